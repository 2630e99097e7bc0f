/*
 * Checks the steps that adapt a report template to its printout, then the template's text format.
 * Most tests take a template from sample(), run one step on a copy and compare it with the state
 * before. The form step goes by the marks T and Z, which stamping overwrites on the objects it
 * assigns to a band, while the font, rotation and margin steps are run on stamped copies, so the
 * order of calls matters. Positions are reckoned in pixels at 96 per inch and converted to
 * template units by px and u().
 */
#include "support/testing.h"

#include "printing/adaptation.h"

namespace tarvo::printing {
namespace {

// Pixels at 96 per inch, in template units.
constexpr double px = 10000.0 / 96;

/// So many pixels, written as a template writes units.
QString u(double pixels)
{
    // u(100) gives 10416.667; three decimals keep the rounding far below the tolerances used in
    // the tests.
    return QString::number(pixels * px, 'f', 3);
}

/// Bands of 100 px each: title 0-100, page header 120-220, detail 240-340, page footer 360-460, summary 480-580.
Template sample(bool withTitle = true)
{
    // The header is record 0, and each band is followed by its label. With a title, detail is
    // therefore record 5 and the box in the bar is the last, record 11.
    QString text = "report-template 1\nheader font=\"DejaVu Sans\" size=10\n";
    const QStringList bands = withTitle ? QStringList{"title", "page-header", "detail", "page-footer", "summary"}
                                        : QStringList{"page-header", "detail", "page-footer", "summary"};
    for (qsizetype i = 0; i < bands.size(); ++i) {
        text += QString("band code=%1 height=%2%3\n").arg(bands[i]).arg(u(100)).arg(i == 2 ? " comment=\"R\"" : "");
        // Bands repeat every 120 px, 100 of content and 20 of bar, and each label sits 10 px below
        // its band's start: detail, the third, has its label at 2 * 120 + 10 = 250.
        text +=
            QString("label top=%1 left=%2 width=%3 height=%4 font=\"DejaVu Sans\" size=10 expr=\"%5\" comment=\"T\"\n")
                .arg(u(i * 120 + 10))
                .arg(u(50))
                .arg(u(200))
                .arg(u(20))
                .arg(bands[i]);
    }
    // In the bar below the first band: it belongs to no band.
    text += QString("box top=%1 left=0 width=%2 height=%2 comment=\"Z\"\n").arg(u(110)).arg(u(10));
    return Template::parse(text, "sample");
}

// Finds a label by the start of its text. The reference points into the template passed in, so it
// holds only while that template lives and its records are not added to or removed.
const Record& labelOf(const Template& copy, const QString& text)
{
    for (const Record& record : copy.records)
        if (record.kind == RecordKind::label && record.expression.startsWith(text))
            return record;
    throw Error("no label " + text);
}

TEST(AdaptationTest, TheVariantsLeaveOutTheFormOrItsGreyAreas)
{
    Template overprinted = sample();
    presetForm(overprinted, 2);
    // Twelve records before: the header, five bands, five labels and the box. Without the labels,
    // 7 are left.
    EXPECT_EQ(overprinted.records.size(), 7) << "the five labels go, the bands stay";

    Template withoutGrey = sample();
    presetForm(withoutGrey, 3);
    // The last record is the box marked Z; it is painted white instead of being removed.
    EXPECT_EQ(withoutGrey.records.back().fill, QColor(255, 255, 255));
    EXPECT_EQ(withoutGrey.records.size(), sample().records.size());

    Template complete = sample();
    presetForm(complete, 1);
    EXPECT_EQ(complete.toText(), sample().toText());
}

TEST(AdaptationTest, ObjectsAreStampedWithTheirBandAndBandsKeepTheirMarks)
{
    Template copy = sample();
    preassignBands(copy);
    EXPECT_EQ(labelOf(copy, "title").comment, "0*0");
    // The stamp is the band's code, a star and the band's place counted from 0: detail has code 4
    // and stands third, so 4*2.
    EXPECT_EQ(labelOf(copy, "detail").comment, "4*2");
    EXPECT_EQ(labelOf(copy, "summary").comment, "8*4");
    // The box starts at 110 px, after the title ends at 100 and before the page header begins at
    // 120.
    EXPECT_EQ(copy.records.back().comment, "Z") << "an object in a band bar keeps its comment";
    // Rotation looks for this mark on the band later, so stamping must leave it alone.
    EXPECT_EQ(copy.records[5].comment, "R");
}

TEST(AdaptationTest, AReportFontNeedsBothNameAndSizeAndScalesTheLayout)
{
    Template copy = sample();
    preassignBands(copy);
    // Taken after stamping, so that any difference found below comes from the font step alone.
    const Template stamped = copy;
    presetFont(copy, "DejaVu Sans", 0);
    presetFont(copy, "", 20);
    EXPECT_EQ(copy.toText(), stamped.toText());

    presetFont(copy, "Liberation Sans", 20);
    const Record& before = labelOf(stamped, "detail");
    const Record& after = labelOf(copy, "detail");
    EXPECT_EQ(after.fontFace, "Liberation Sans");
    EXPECT_EQ(after.fontSize, 20);
    // The factor comes from the measured heights, since doubling the size need not double them
    // exactly. The two 20 px bars above detail keep their size, so its label moves from 250 to 210
    // * factor + 40, which is 460 for a factor of 2.
    const double heightFactor = toPixels(after.height) / toPixels(before.height);
    EXPECT_GT(heightFactor, 1.5);
    EXPECT_LT(heightFactor, 2.5);
    // The band bars above the detail band do not scale.
    EXPECT_NEAR(toPixels(after.top), 250 * heightFactor + 2 * 20 * (1 - heightFactor), 1.5);
    EXPECT_NEAR(toPixels(copy.records[5].height), 100 * heightFactor, 1.5);
}

TEST(AdaptationTest, RotationTurnsOnlyTheMarkedBandsOntoA4)
{
    Template copy = sample();
    preassignBands(copy);
    presetRotation(copy);
    EXPECT_EQ(copy.header().width, 82666);
    const Record& turned = labelOf(copy, "detail");
    EXPECT_EQ(turned.rotation, 270);
    // Two bands and two bars lie above detail, so in the sample it starts at 240 px.
    const double bandStart = 2 * (100 * px + bandBarUnits);
    // Turning swaps the axes: the label's 10 px below the band's start become its left. Its old
    // left of 50 px is taken off the page length of 116916, so it is now measured from the far end
    // of the turned page.
    EXPECT_NEAR(turned.left, 250 * px - bandStart, 0.1);
    EXPECT_NEAR(turned.top, bandStart + 116916 - 50 * px, 0.1);
    // The title carries no R mark, so its label keeps both angle and position.
    EXPECT_EQ(labelOf(copy, "title").rotation, 0);
    EXPECT_NEAR(labelOf(copy, "title").left, 50 * px, 0.01);
}

TEST(AdaptationTest, MarginsMoveTheBandsContent)
{
    struct Case {
        bool title;
        double left, top, bottom;
        // Movement in pixels of the labels of the title, page header, detail and summary.
        std::array<double, 4> down;
        double right;
    };
    // 96 / 2.54 is 37.8, rounded to 38.
    const double cm = 38; // one centimetre in whole pixels
    // A left margin shifts everything to the right. A top margin is added to the title and to the
    // page header, so labels from the page header down move twice, or once if there is no title. A
    // bottom margin enlarges the page footer, so only the summary after it moves.
    for (const Case& c : {Case{true, 1, 0, 0, {0, 0, 0, 0}, cm}, Case{true, 0, 1, 0, {cm, 2 * cm, 2 * cm, 2 * cm}, 0},
             Case{false, 0, 1, 0, {0, cm, cm, cm}, 0}, Case{true, 0, 0, 1, {0, 0, 0, cm}, 0}}) {
        Template copy = sample(c.title);
        preassignBands(copy);
        const Template before = copy;
        // The arguments run left, right, top, bottom in centimetres, then the paper width in
        // pixels.
        presetMargins(copy, c.left, 0, c.top, c.bottom, 794);
        const QStringList labels = {"title", "page-header", "detail", "summary"};
        // Without a title there is no such label, and labelOf would throw.
        for (qsizetype i = c.title ? 0 : 1; i < labels.size(); ++i) {
            const Record& moved = labelOf(copy, labels[i]);
            const Record& original = labelOf(before, labels[i]);
            EXPECT_EQ(toPixels(moved.top) - toPixels(original.top), c.down[i]) << labels[i].toStdString();
            EXPECT_EQ(toPixels(moved.left) - toPixels(original.left), c.right) << labels[i].toStdString();
        }
        for (qsizetype i = 0; i < copy.records.size(); ++i)
            if (copy.records[i].isBand()) {
                const BandCode code = copy.records[i].bandCode;
                const bool grows = (code == BandCode::title && c.top > 0) || (code == BandCode::pageHeader && c.top > 0)
                    || (code == BandCode::pageFooter && c.bottom > 0);
                // A band that takes in a margin is rounded down to whole units and given one more;
                // the other bands keep their height.
                EXPECT_NEAR(copy.records[i].height, grows ? std::floor((100 + cm) * px) + 1 : 100 * px, 0.01);
            }
    }
}

TEST(AdaptationTest, TheRightMarginCutsWhatReachesBeyondThePaper)
{
    // The records after the header and the band are the label at 600 px, the label at 699, the box
    // at 600 and the line at 750.
    Template copy = Template::parse(QString("report-template 1\nheader\nband code=detail height=%1\n"
                                            "label top=0 left=%2 width=%3 height=10 expr=\"abcdefghij\"\n"
                                            "label top=0 left=%4 width=%3 height=10 expr=\"abcdefghij\"\n"
                                            "box top=0 left=%2 width=%3 height=10\n"
                                            "line top=0 left=%5 width=%3 height=10\n")
                                        .arg(u(100))
                                        .arg(u(600))
                                        .arg(u(200))
                                        .arg(u(699))
                                        .arg(u(750)),
        "cut");
    preassignBands(copy);
    // 794 pixels of paper, less a margin of 1 cm (38 pixels): 756 printable.
    presetMargins(copy, 0, 0, 0, 0, 794);
    EXPECT_EQ(copy.records.size(), 6) << "no right margin, no cut";
    presetMargins(copy, 0, 1, 0, 0, 794);
    ASSERT_EQ(copy.records.size(), 6);
    // 156 of the label's 200 px fit before 756, so 7.8 of its ten characters would; only whole
    // ones are kept, which makes 7.
    EXPECT_EQ(copy.records[2].expression, "abcdefg");
    EXPECT_NEAR(copy.records[2].width, 156 * px, 0.01);
    EXPECT_EQ(copy.records[3].expression, "ab") << "ten characters in 200 pixels, 57 of them printable";
    EXPECT_NEAR(copy.records[4].width, 156 * px, 0.01);
    // 7.3 cm are 276 pixels: the line at 750 goes, the label at 699 would keep less than one of its two characters.
    presetMargins(copy, 0, 7.3, 0, 0, 1000);
    ASSERT_EQ(copy.records.size(), 5);
    // The second cut works on what the first one left. With 724 px printable, 124 of the label's
    // 156 px remain, and 7 * 124 / 156 = 5.6 gives five characters. The other label keeps 25 of 57
    // px, less than one character, and becomes a blank instead of being removed.
    EXPECT_EQ(copy.records[2].expression, "abcde");
    EXPECT_EQ(copy.records[3].expression, " ");
}

TEST(AdaptationTest, ThePrinterSetupReplacesTheStoredDeviceSettings)
{
    Template copy = Template::parse("report-template 1\nheader device=\"old\" device-extra=\"older\"\n", "setup");
    AdaptationSettings settings;
    settings.printerName = "HP";
    settings.printerPort = "LPT1:";
    settings.orientation = 2;
    settings.paperSize = "9";
    settings.copies = 2;
    // A duplex of 0 writes no DUPLEX line, and the tray, which is not set here, gets no line
    // either.
    settings.duplex = 0;
    presetPrintSettings(copy, settings);
    // Orientation is written one lower than it is set, 2 as 1. The stored device data is cleared
    // as well, so it cannot compete with these lines.
    EXPECT_EQ(copy.header().expression, "DEVICE=HP\r\nOUTPUT=LPT1:\r\nORIENTATION=1\r\nPAPERSIZE=9\r\nCOPIES=2\r\n");
    EXPECT_TRUE(copy.header().deviceData.isEmpty());
    EXPECT_TRUE(copy.header().deviceDataExtra.isEmpty());
}

TEST(TemplateFileTest, ReadsWhatItWritesAndNamesTheDamagedLine)
{
    const Template original = sample();
    EXPECT_EQ(Template::parse(original.toText(), "again").toText(), original.toText());
    Template quoted = sample();
    // A quote, a backslash and a line break would each end or split a quoted attribute if they
    // were not escaped when written.
    quoted.records[2].expression = "Cudzysłów \" i ukośnik \\\nw dwóch wierszach";
    EXPECT_EQ(Template::parse(quoted.toText(), "again").records[2].expression, quoted.records[2].expression);

    // The texts break the format one rule at a time: the version line, a single header right after
    // it, numbers, attribute names, quotes, known values and ranges. Each must end in the error
    // for a damaged template.
    for (const auto& [text, reason] : std::initializer_list<std::pair<QString, QString>>{
             {"", "brak nagłówka"},
             {"report-template 2\nheader", "wiersz 1: to nie jest szablon wydruku"},
             {"report-template 1\nlabel top=1", "wiersz 2: nagłówek musi"},
             {"report-template 1\nheader\nheader", "wiersz 3: nagłówek musi"},
             {"report-template 1\nheader\nlabel top=x", "wiersz 3: \"x\" nie jest liczbą"},
             {"report-template 1\nheader\nlabel colour=red", "nieznany atrybut \"colour\""},
             {"report-template 1\nheader\nlabel expr=\"open", "niezamknięty cudzysłów"},
             {"report-template 1\nheader\nband code=middle", "nieznana wartość \"middle\""},
             {"report-template 1\nheader\nbox fill=1,2", "nie jest kolorem"},
             {"report-template 1\nheader\nbox fill=1,2,256", "256 nie mieści się w granicach od 0 do 255"},
             {"report-template 1\nheader\nbox width=1e300", "wykracza poza stronę"},
             {"report-template 1\nheader\nlabel size=100000", "nie mieści się"},
         })
        EXPECT_ERROR(Template::parse(text, "broken"), "Uszkodzony szablon wydruku broken") << text.toStdString();
}

TEST(TemplateFileTest, GarbageIsRefusedAsDamagedAndNeverCrashes)
{
    const QString valid = sample().toText();
    // A fixed start makes every run damage the same places, so a failure can be repeated.
    quint32 seed = 12345;
    // Unsigned 32-bit arithmetic wraps round by definition, so the sequence never overflows into
    // undefined behaviour.
    const auto next = [&] { return seed = seed * 1664525 + 1013904223; };
    for (int round = 0; round < 2000; ++round) {
        // Each round starts from the intact text, so damage does not add up from round to round.
        QString text = valid;
        for (int change = 0; change < 4; ++change)
            text[qsizetype(next() % text.size())] = QChar(char16_t(next() % 128));
        // A changed character may still leave a readable template, and that is accepted. What
        // parses is also written out again, to put the records through toText.
        try {
            (void)Template::parse(text, "garbled").toText();
        } catch (const Error& error) {
            // Only the program's own Error is caught; an exception of another type would escape
            // and fail the test.
            EXPECT_THAT(error.message().toStdString(), testing::StartsWith("Uszkodzony szablon wydruku garbled"));
        }
    }
}

} // namespace
} // namespace tarvo::printing
