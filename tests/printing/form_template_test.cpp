/*
 * Builds form templates with the builder and checks both what it lays out and what the engine
 * prints from it. The fixture prints one form with a sixty-row table in a chosen variant and reads
 * the words back from the PDF. The later tests work on the template's records and find the band,
 * and so the page, that a heading or box falls into, or compare positions within a row. The last
 * one does both, first checking the bands and then printing a turned table.
 */
#include "support/testing.h"

#include "pdf_words.h"

#include "printing/form_template.h"
#include "printing/print_engine.h"

#include <QTemporaryDir>

namespace tarvo::printing {
namespace {

using test::pdfWord;
using test::pdfWords;

class FormTemplateTest : public testing::Test {
protected:
    FormTemplateTest()
        : engine_(SettingsLayout::declarationWindow())
    {
        QStringList fields{"nazwa", "p27", "p28", "korekta"};
        // Values pair with the field names by position, so the two lists must grow together, here
        // and in the loop below.
        QVariantList values{QString("Zakład Usługowy „Łąka” Sp. j."), QString("1500.5"), QString(""), true};
        QList<QStringList> rows;
        for (int row = 1; row <= 60; ++row) {
            fields << QString("kraj_%1").arg(row) << QString("kwota_%1").arg(row);
            // Row 5 becomes 500.05 and row 60 becomes 6000.60. On paper the latter is split at the
            // thousands, which is why the tests look for 000,60.
            values << QString("Kraj-%1").arg(row) << QString("%1.%2").arg(row * 100).arg(row, 2, 10, QChar(u'0'));
            rows.append({QString("kraj_%1").arg(row), QString("kwota_%1").arg(row)});
        }
        // The sixty table rows are fields of one record, not sixty records, so the cursor holds a
        // single row.
        cursor_ = std::make_unique<TableCursor>("c_form", fields, QList<QVariantList>{values});

        FormTemplateBuilder form("test_01", "Deklaracja testowa");
        form.heading("TEST-1", "DEKLARACJA O WYSOKOŚCI PRZYCHODÓW");
        form.section("A. DANE PODATNIKA");
        form.boxes({{"1", "Nazwa pełna", "c_form.nazwa", FieldFormat::text, 0, 3},
            {"2", "Korekta", "korekta", FieldFormat::tick}});
        form.section("B. PRZYCHODY");
        // `p28` holds an empty text, which must not come out as 0,00; box 29 has no field at all.
        form.boxes({{"27", "Przychody", "p27", FieldFormat::amount, 2}, {"28", "Koszty", "p28", FieldFormat::amount, 2},
            {"29", "Podpis", ""}});
        form.table({{"Kraj", 3}, {"Kwota", 2, FieldFormat::amount, 2}}, rows);
        // As a generator would write the template and the program read it.
        template_ = Template::parse(form.result().toText(), "test_01");
        folder_.setAutoRemove(qEnvironmentVariableIsEmpty("KEEP"));
    }

    QList<test::PdfWord> print(int variant)
    {
        const QString file = folder_.filePath(QString("form%1.pdf").arg(variant));
        QsReportListener listener(QsReportListener::printerOutput, "TEST-1 - Deklaracja");
        listener.outputFile = file;
        engine_.loadDefault();
        // The variant is the seventh item of the settings; the items between it and the printer's
        // name stay empty.
        engine_.processReport(
            &listener, template_, QString("%1,,,,,,%2").arg(pdfPrinterName()).arg(variant), *cursor_, "next 1");
        return pdfWords(file);
    }

    QsPrint engine_;
    std::unique_ptr<TableCursor> cursor_;
    Template template_;
    QTemporaryDir folder_;
};

TEST_F(FormTemplateTest, ATableRunsOntoTheNextPageWithItsHeadingsAgain)
{
    const auto words = print(1);
    int headings = 0;
    int lastPage = 0;
    for (const test::PdfWord& word : words) {
        // Adds 1 for each Lp., the heading of the number column, which the builder puts beside the
        // two columns given to it.
        headings += word.text == "Lp.";
        lastPage = std::max(lastPage, word.page);
    }
    EXPECT_EQ(lastPage, 2);
    EXPECT_EQ(headings, 2);
    EXPECT_EQ(pdfWord(words, "„Łąka”").page, 1);
    // The amount 1500.5 prints with its thousands apart, so its last word is 500,50.
    EXPECT_EQ(pdfWord(words, "500,50").page, 1);
    EXPECT_EQ(pdfWord(words, "Kraj-1").page, 1);
    EXPECT_EQ(pdfWord(words, "000,60").page, 2);
    EXPECT_EQ(pdfWord(words, "Kraj-60").page, 2);
    for (const test::PdfWord& word : words)
        EXPECT_NE(word.text, "0,00") << "an empty amount leaves its box empty";
    EXPECT_EQ(pdfWord(words, "60.").page, 2);
}

TEST_F(FormTemplateTest, EverythingStaysInsideTheMarginsAndValuesKeepTheirPlaceInEachVariant)
{
    const auto complete = print(1);
    const double centimetre = 72 / 2.54;
    for (const test::PdfWord& word : complete) {
        EXPECT_GE(word.box.left(), centimetre - 0.5) << word.text.toStdString();
        EXPECT_LE(word.box.right(), 20 * centimetre + 0.5) << word.text.toStdString();
        EXPECT_GE(word.box.top(), 0.7 * centimetre - 0.5) << word.text.toStdString();
        EXPECT_LE(word.box.bottom(), 28.7 * centimetre) << word.text.toStdString();
    }
    const auto overprinted = print(2);
    // Covers texts, a tick and amounts on both pages; the X comes from `korekta` being true.
    for (const QString value : {"„Łąka”", "X", "500,50", "000,60", "Kraj-60"})
        EXPECT_EQ(pdfWord(overprinted, value).box, pdfWord(complete, value).box) << value.toStdString();
    for (const test::PdfWord& word : overprinted)
        EXPECT_NE(word.text, "Lp.") << "the blank form is left out";
}

} // namespace
} // namespace tarvo::printing

namespace tarvo::printing {
namespace {

/// The band, counted from 0 in the layout, that holds the record's top.
int bandOf(const Template& report, const Record& object)
{
    // Bands lie one under another in layout units, each followed by a bar of `bandBarUnits`. With
    // heights 100 and 500, band 1 starts at 100 plus the bar and runs for 500 units, its bottom
    // edge excluded. A record on a bar or below the last band gives -1.
    double start = 0;
    int band = -1;
    for (const Record& record : report.records)
        if (record.isBand()) {
            ++band;
            if (object.top >= start && object.top < start + record.height)
                return band;
            start += record.height + bandBarUnits;
        }
    return -1;
}

// Finds the first label with exactly this text. When there is none it fails the test but goes on
// with the first record, so the caller still gets a reference; the report needs at least one
// record for that and must outlive the reference.
const Record& labelled(const Template& report, const QString& text)
{
    for (const Record& record : report.records)
        if (record.kind == RecordKind::label && record.expression == text)
            return record;
    ADD_FAILURE() << "no label " << text.toStdString();
    return report.records.front();
}

TEST(FormTemplateBuilder, HeadingsGoToTheNextPageWithTheFirstBoxesUnderThem)
{
    const auto form = [](int rows, int notes, bool sections) {
        FormTemplateBuilder builder("test_01", "Deklaracja testowa", "TEST-1 (1)");
        builder.heading("TEST-1 (1)", "DEKLARACJA");
        for (int row = 1; row <= rows; ++row)
            builder.boxes({{QString::number(row), "Kwota", QString("p%1").arg(row), FieldFormat::amount, 2}});
        for (int note = 1; note <= notes; ++note)
            builder.note(QString("Uwaga %1").arg(note));
        if (sections) {
            builder.section("A. DANE");
            builder.subsection("A.1. Dane szczegółowe");
            builder.boxes({{"999", "Ostatnia", "p999", FieldFormat::amount, 2}});
        }
        return builder.result();
    };
    // Band 0 is the footer, band 1 the first page: find how many rows the first page holds.
    int fitting = 0;
    // Adds a row until the last record falls off band 1. The count left in `fitting` is the
    // greatest that kept it there.
    while (bandOf(form(fitting + 1, 0, false), form(fitting + 1, 0, false).records.back()) == 1)
        ++fitting;
    ASSERT_GT(fitting, 10);
    // Rows and notes leave every amount of room at the page's end, in steps finer than a heading.
    for (int rows = fitting - 4; rows <= fitting; ++rows)
        for (int notes = 0; notes <= 3; ++notes) {
            const Template report = form(rows, notes, true);
            const int last = bandOf(report, labelled(report, "999. Ostatnia"));
            EXPECT_EQ(bandOf(report, labelled(report, "A. DANE")), last) << rows << " rows, " << notes << " notes";
            EXPECT_EQ(bandOf(report, labelled(report, "A.1. Dane szczegółowe")), last)
                << rows << " rows, " << notes << " notes";
            int headings = 0;
            // Needed besides the band checks, because `labelled` stops at the first match and
            // would not see a second copy of the heading.
            for (const Record& record : report.records)
                headings += record.expression == "A. DANE";
            EXPECT_EQ(headings, 1) << "the heading moved, not copied";
        }
}

/// A rate that the paper form prints in a cell without a box stands in that cell, which is not shaded as a hole is.
TEST(FormTemplateBuilder, AFixedValueOfTheFormStandsInItsGridCellUnshaded)
{
    // Cells 1 and 3, counted from 0, have no box. The fixed value 25% is given for cell 1, so cell
    // 3 remains the only hole.
    FormGridRow row{"Gry liczbowe (21):",
        {FormBox{"21", {}, "c_form.p21", FieldFormat::amount, 2}, std::nullopt,
            FormBox{"23", {}, "c_form.p23", FieldFormat::amount, 2}, std::nullopt},
        {{1, "25%"}}};
    FormTemplateBuilder builder("test_01", "Deklaracja testowa", "TEST-1 (1)");
    builder.heading("TEST-1 (1)", "DEKLARACJA");
    builder.grid({"Podstawa", "Stawka", "Dopłaty", "Uwagi"}, {row});
    const Template report = Template::parse(builder.result().toText(), "test_01");
    const Record& rate = labelled(report, "25%");
    const Record& base = labelled(report, "21.");
    const Record& surcharge = labelled(report, "23.");
    EXPECT_GT(rate.left, base.left + base.width);
    EXPECT_LT(rate.left + rate.width, surcharge.left);
    QList<double> shaded;
    // Picks the records marked TZ whose top lies within a label's height plus 2 units of the label
    // 23., which leaves out shading elsewhere on the form.
    for (const Record& record : report.records)
        if (record.comment == "TZ" && qAbs(record.top - surcharge.top) < surcharge.height + 2)
            shaded.append(record.left);
    ASSERT_EQ(shaded.size(), 1) << "the last column of the row alone is a hole";
    EXPECT_GT(shaded.front(), surcharge.left);
}

/// A grid of twelve months is too wide for an upright page: a window that asks for rotation gets it on a page of its
/// own, turned onto the paper with its heading, and every value of it on the paper; any other narrows it.
TEST(FormTemplateBuilder, ATableTooWideForThePageIsTurnedOntoItWhenTheWindowAsksForRotation)
{
    QStringList months;
    QStringList fields{"p1"};
    QVariantList values{QString("1.00")};
    FormGridRow row{"Zaliczki", {}};
    for (int month = 1; month <= 12; ++month) {
        months << QString("Miesiąc %1").arg(month);
        fields << QString("m%1").arg(month);
        // Gives the months 11.00 to 22.00, all different, so a printed word such as 11,00 tells
        // which month it belongs to.
        values << QString("%1.00").arg(10 + month);
        row.cells.append(
            FormBox{QString::number(100 + month), {}, QString("c_form.m%1").arg(month), FieldFormat::amount, 2});
    }
    const auto form = [&](bool turns) {
        FormTemplateBuilder builder("test_01", "Deklaracja testowa", "TEST-1 (1)");
        builder.setTurnsWideTables(turns);
        builder.heading("TEST-1 (1)", "DEKLARACJA");
        builder.boxes({{"1", "Kwota", "c_form.p1", FieldFormat::amount, 2}});
        builder.section("G. ZALICZKI");
        builder.grid(months, {row});
        builder.boxes({{"200", "Po tabeli", "c_form.p1", FieldFormat::amount, 2}});
        return Template::parse(builder.result().toText(), "test_01");
    };
    const auto marked = [](const Template& report) {
        QList<int> bands;
        int band = -1;
        // The condition does the counting: `++band` runs only for bands and is never negative
        // here, so what decides is the R in the band's comment.
        for (const Record& record : report.records)
            if (record.isBand() && ++band >= 0 && record.comment.contains(u'R'))
                bands.append(band);
        return bands;
    };
    const Template upright = form(false);
    EXPECT_TRUE(marked(upright).isEmpty());
    EXPECT_EQ(bandOf(upright, labelled(upright, "G. ZALICZKI")), 1) << "narrowed onto the first page";
    const Template turned = form(true);
    ASSERT_EQ(marked(turned), QList<int>{2}) << "the table's page alone";
    EXPECT_EQ(bandOf(turned, labelled(turned, "G. ZALICZKI")), 2) << "the heading goes with its table";
    EXPECT_EQ(bandOf(turned, labelled(turned, "200. Po tabeli")), 3) << "upright again after the table";

    SettingsLayout layout = SettingsLayout::declarationWindow();
    // The template only marks the band to be turned; this preset is the window's request to turn
    // it when printing.
    layout.presets.rotateReport = true;
    QsPrint engine(layout);
    QTemporaryDir folder;
    folder.setAutoRemove(qEnvironmentVariableIsEmpty("KEEP"));
    const QString file = folder.filePath("turned.pdf");
    QsReportListener listener(QsReportListener::printerOutput, "TEST-1");
    listener.outputFile = file;
    TableCursor cursor("c_form", fields, {values});
    engine.loadDefault();
    engine.processReport(&listener, turned, pdfPrinterName(), cursor, "next 1");
    const auto words = pdfWords(file);
    const double centimetre = 72 / 2.54;
    for (int month = 1; month <= 12; ++month) {
        const test::PdfWord value = pdfWord(words, QString("%1,00").arg(10 + month));
        EXPECT_EQ(value.page, 2) << month;
        EXPECT_GE(value.box.left(), centimetre - 0.5) << month;
        EXPECT_LE(value.box.right(), 20 * centimetre + 0.5) << month;
        EXPECT_GE(value.box.top(), 0.7 * centimetre - 0.5) << month;
        EXPECT_LE(value.box.bottom(), 28.7 * centimetre) << month;
        // Turned, the months run up the page: a later month stands higher on it.
        if (month > 1) {
            // Vertical positions grow downwards, so standing higher means a smaller top: 12,00 of
            // month 2 must lie above 11,00 of month 1.
            EXPECT_LT(value.box.top(), pdfWord(words, QString("%1,00").arg(9 + month)).box.top());
        }
    }
}

} // namespace
} // namespace tarvo::printing
