/*
 * Prints declarations to PDF through the report engine, reads the words back with their page and
 * box, and compares them with the values that were stored. The filler stores a numbered value
 * behind the boxes and keeps the word expected for it under the document's key, the empty key
 * being the main document. The fixture writes the templates into a temporary folder first and then
 * turns one document at a time into words. Two tests at the end look at template records directly
 * and print nothing.
 */
#include "support/testing.h"

#include "pdf_words.h"

#include "core/files.h"
#include "declaration/declaration.h"
#include "forms/registry.h"
#include "printing/declaration_print.h"
#include "printing/declaration_template.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace tarvo::printing {
namespace {

using declaration::Box;
using declaration::Declaration;
using declaration::FieldType;
using declaration::Value;

/// A declaration of the form with a sheet of each kind, every box of every page holding a value of its own, and
/// the words that each document's print must show for them.
class Filled {
public:
    explicit Filled(const declaration::RegisteredForm& registered)
        : declaration_(*registered.form, *registered.rules)
    {
        // The sheets first: adding one counts the sheets into the main document.
        QStringList sheets;
        for (const declaration::Attachment& attachment : registered.form->attachments())
            sheets.append(declaration_.addSheet(attachment.key()));
        // The empty key stands for the main document. Its page is filled before the sheets, so a
        // main field that a sheet shows too already has its word.
        fill({}, registered.form->page());
        for (qsizetype kind = 0; kind < sheets.size(); ++kind)
            fill(sheets[kind], registered.form->attachments()[size_t(kind)].page());
    }

    Declaration& declaration() { return declaration_; }
    QStringList expected(const QString& dokid) const { return expected_.value(dokid); }

private:
    // Stores a value the first time a field is met and afterwards only adds its word to the list
    // of the document showing it. A field with two boxes is thus stored once and expected twice.
    void fill(const QString& dokid, const declaration::Page& page)
    {
        for (const Box* box : declaration::boxesOf(page)) {
            const declaration::FieldRef ref = declaration_.field(printedField(declaration_.form(), *box));
            // A sheet may show fields of the main document. Those are stored under the empty key,
            // while their words are still expected in the print of the sheet.
            const QString owner = ref.cursor == declaration::Document::mainCursor ? QString() : dokid;
            // Packs cursor and field into one number: field 15 of cursor 2 becomes 200015. Two
            // fields cannot meet as long as a field's index stays below 100000.
            const auto key = std::pair(ref.cursor * 100000 + ref.field, owner);
            if (!words_.contains(key))
                words_.insert(key, enter(owner, ref, *box));
            if (!words_[key].isEmpty())
                expected_[dokid].append(words_[key]);
        }
    }

    /// The word that the value prints as; none where a tick or a narrow box shows no word of its own.
    QString enter(const QString& dokid, declaration::FieldRef ref, const Box& box)
    {
        const FieldType& type = declaration_.document().layout(ref.cursor).field(ref.field).type();
        // Taken before the early returns, so a skipped box uses up a number too; the numbers may
        // have gaps but do not repeat within a declaration.
        const int number = next_++;
        if (box.kind() == Box::Kind::Options || box.kind() == Box::Kind::List || box.kind() == Box::Kind::Check
            || type.kind() == FieldType::Kind::Logical)
            return {};
        try {
            switch (type.kind()) {
            case FieldType::Kind::Date: {
                // Number 101 gives 12.04.2001, and each further number the day after.
                const QDate date = QDate(2001, 1, 1).addDays(number);
                declaration_.store(dokid, ref, date);
                return date.toString("dd.MM.yyyy");
            }
            case FieldType::Kind::Currency:
            case FieldType::Kind::Number:
            case FieldType::Kind::Integer:
                declaration_.store(dokid, ref, Value(number));
                // Expects the bare digits; where the paper shows decimals, such as 101,00,
                // `printedAs` accepts the word by its beginning.
                return QString::number(number);
            default:
                // The word has five characters from number 1000 on, as in W1000, so shorter text
                // fields are left without a value.
                if (type.kind() == FieldType::Kind::Text && type.width() < 5)
                    return {};
                declaration_.store(dokid, ref, QString("W%1").arg(number));
                return QString("W%1").arg(number);
            }
        } catch (const Error&) {
            // A box too narrow for the number.
            return {};
        }
    }

    Declaration declaration_;
    QMap<std::pair<int, QString>, QString> words_;
    QMap<QString, QStringList> expected_;
    int next_ = 101;
};

/// The word that shows the value: itself, or an amount that begins with it.
std::optional<test::PdfWord> printedAs(const QList<test::PdfWord>& words, const QString& expected)
{
    // The comma ends the number: 101 is found in 101,00 but not in 1015,00. The first match in the
    // order of the words wins.
    for (const test::PdfWord& word : words)
        if (word.text == expected || word.text.startsWith(expected + u','))
            return word;
    return std::nullopt;
}

class DeclarationPrintTest : public testing::Test {
protected:
    DeclarationPrintTest()
        : engine_(SettingsLayout::declarationWindow())
    {
        folder_.setAutoRemove(qEnvironmentVariableIsEmpty("KEEP"));
        // As the build lays them out beside the program.
        for (const declaration::RegisteredForm& registered : forms::registry().forms())
            for (const Template& report : formTemplates(*registered.form))
                writeFile(QDir(folder_.path()).filePath(report.name() + ".report"), report.toText().toUtf8());
        engine_.reportsFolder = folder_.path();
    }

    // Prints one document into a PDF of its own and returns its words. The settings are joined
    // straight to the printer's name, so they begin with a comma: in ",,,,,,1" the variant is the
    // seventh item, the name being the first. The tests use 1 for the complete print, 2 for the
    // overprint of values alone and 3 for the form without grey.
    QList<test::PdfWord> print(const Declaration& declaration, const QString& dokid, const QString& settings)
    {
        const QString file =
            folder_.filePath(QString("%1%2-%3.pdf").arg(declaration.form().info().report, dokid).arg(++printed_));
        QsReportListener listener(QsReportListener::printerOutput, printJobName(declaration, dokid, "Zeznanie"));
        listener.outputFile = file;
        printDocument(engine_, listener, declaration, dokid, pdfPrinterName() + settings);
        return test::pdfWords(file);
    }

    QsPrint engine_;
    QTemporaryDir folder_;
    int printed_ = 0;
};

TEST_F(DeclarationPrintTest, EveryValueOfEveryFormIsOnPaperInsideTheMarginsInTheSamePlaceInEachVariant)
{
    // Word boxes are measured in PDF points, 72 to the inch, so a centimetre is about 28.35 of
    // them.
    const double centimetre = 72 / 2.54;
    for (const declaration::RegisteredForm& registered : forms::registry().forms()) {
        SCOPED_TRACE(registered.form->info().name.toStdString());
        Filled filled(registered);
        for (const QString& dokid : printedDocuments(filled.declaration(), true, {})) {
            const QString document = printJobName(filled.declaration(), dokid, {});
            SCOPED_TRACE(document.toStdString());
            const auto words = print(filled.declaration(), dokid, ",,,,,,1");
            EXPECT_GT(filled.expected(dokid).size(), 0) << "a page with boxes";
            const auto overprinted = print(filled.declaration(), dokid, ",,,,,,2");
            const auto withoutGrey = print(filled.declaration(), dokid, ",,,,,,3");
            for (const QString& value : filled.expected(dokid)) {
                const auto placed = printedAs(words, value);
                ASSERT_TRUE(placed) << value.toStdString();
                for (const auto& variant : {overprinted, withoutGrey}) {
                    const auto elsewhere = printedAs(variant, value);
                    ASSERT_TRUE(elsewhere) << value.toStdString();
                    EXPECT_EQ(elsewhere->box, placed->box) << value.toStdString();
                    EXPECT_EQ(elsewhere->page, placed->page) << value.toStdString();
                }
            }
            // The limits are 1 and 20 cm across and 0.7 and 28.7 cm down. On A4 paper of 21 by
            // 29.7 cm that leaves 1 cm free on the right and at the bottom. The left, right and
            // top limits allow half a point for rounding.
            for (const test::PdfWord& word : words) {
                EXPECT_GE(word.box.left(), centimetre - 0.5) << word.text.toStdString();
                EXPECT_LE(word.box.right(), 20 * centimetre + 0.5) << word.text.toStdString();
                EXPECT_GE(word.box.top(), 0.7 * centimetre - 0.5) << word.text.toStdString();
                EXPECT_LE(word.box.bottom(), 28.7 * centimetre) << word.text.toStdString();
            }
        }
    }
}

TEST_F(DeclarationPrintTest, AnOverprintLeavesOutTheBlankFormAndAMarginMovesTheValues)
{
    Filled filled(forms::registry().forms().front());
    const QString value = filled.expected({}).front();
    const auto complete = print(filled.declaration(), {}, ",,,,,,1");
    const auto withoutGrey = print(filled.declaration(), {}, ",,,,,,3");
    const auto overprinted = print(filled.declaration(), {}, ",,,,,,2");
    // The two extra settings push the values right and down, each by the one centimetre that is
    // checked at the end, about 28.35 points.
    const auto moved = print(filled.declaration(), {}, ",,,,,,1,200,170");
    // The form's symbol belongs to the blank form and not to the values, so it must keep its place
    // without grey and vanish from the overprint.
    const QString symbol = filled.declaration().form().info().type;
    EXPECT_EQ(test::pdfWord(withoutGrey, symbol).box, test::pdfWord(complete, symbol).box);
    for (const test::PdfWord& word : overprinted)
        EXPECT_NE(word.text, symbol) << "the blank form is left out of an overprint";
    const test::PdfWord placed = test::pdfWord(complete, value);
    EXPECT_EQ(test::pdfWord(withoutGrey, value).box, placed.box);
    EXPECT_EQ(test::pdfWord(overprinted, value).box, placed.box);
    const QPointF shift = test::pdfWord(moved, value).box.topLeft() - placed.box.topLeft();
    EXPECT_NEAR(shift.x(), 72 / 2.54, 0.3);
    EXPECT_NEAR(shift.y(), 72 / 2.54, 0.3);
}

TEST_F(DeclarationPrintTest, ALongTextWrapsOrShrinksInItsBoxAndLosesNoWord)
{
    const declaration::RegisteredForm& registered = forms::registry().forms().front();
    Declaration declaration(*registered.form, *registered.rules);
    QStringList words;
    for (const Box* box : declaration::boxesOf(registered.form->page())) {
        const declaration::FieldRef ref = declaration.field(printedField(declaration.form(), *box));
        const FieldType& type = declaration.document().layout(ref.cursor).field(ref.field).type();
        // Takes the first plain text box whose field holds 200 characters or more and passes over
        // the others; the break below ends the search.
        if (box->kind() != Box::Kind::Text || type.kind() != FieldType::Kind::Text || type.width() < 200)
            continue;
        QString text;
        // Stops while the next word still fits. With a width of 200, the text grows while it is
        // shorter than 188 characters and ends with 25 words in 191, of which the trim removes the
        // last space.
        for (int word = 1; text.size() + 12 < type.width(); ++word) {
            words.append(QString("Słowo%1").arg(word));
            text += words.back() + u' ';
        }
        declaration.store({}, ref, text.trimmed());
        break;
    }
    // Fails when no such box was found; otherwise an empty list of words would let the test pass.
    ASSERT_FALSE(words.isEmpty()) << "the form has a long text box";
    const auto printed = print(declaration, {}, ",,,,,,1");
    for (const QString& word : words)
        EXPECT_TRUE(printedAs(printed, word).has_value()) << word.toStdString();
}

TEST_F(DeclarationPrintTest, AnOptionGroupTicksTheSquareOfTheChosenButtonOnly)
{
    const declaration::RegisteredForm& registered = forms::registry().forms().front();
    Declaration declaration(*registered.form, *registered.rules);
    const Box* options = nullptr;
    // The first option group with two captions or more gets 2 and the other groups get 0, so the
    // page should carry exactly one X.
    for (const Box* box : declaration::boxesOf(registered.form->page()))
        if (box->kind() == Box::Kind::Options && box->captions().size() >= 2 && !options) {
            options = box;
            declaration.store({}, declaration.field(printedField(declaration.form(), *box)), Value(2));
        } else if (box->kind() == Box::Kind::Options) {
            declaration.store({}, declaration.field(printedField(declaration.form(), *box)), Value(0));
        }
    ASSERT_NE(options, nullptr);
    const auto words = print(declaration, {}, ",,,,,,1");
    // Value 2 is the second button, at index 1 of the captions. Only the caption's first word is
    // looked up, because the PDF is read word by word.
    const test::PdfWord chosen = test::pdfWord(words, options->captions()[1].section(u' ', 0, 0));
    int ticks = 0;
    for (const test::PdfWord& word : words) {
        if (word.text != "X")
            continue;
        ++ticks;
        // The centres may differ by 3 points in height, and the right edge of the X must lie
        // within 12 points, about 4 mm, before the caption.
        EXPECT_NEAR(word.box.center().y(), chosen.box.center().y(), 3);
        EXPECT_LT(word.box.right(), chosen.box.left());
        EXPECT_GT(word.box.right(), chosen.box.left() - 12) << "in the square just before its caption";
    }
    EXPECT_EQ(ticks, 1);
}

TEST_F(DeclarationPrintTest, TheMainDocumentComesFirstThenTheSheetsByKindAndKey)
{
    Declaration declaration(*forms::registry().forms().front().form, *forms::registry().forms().front().rules);
    const QString first = declaration.addSheet("CIT-D");
    const QString justification = declaration.addSheet("ORD-ZU");
    const QString second = declaration.addSheet("CIT-D");
    // The keys need not rise in the order of adding, so the two are sorted before they serve as
    // the expected order.
    QStringList sheets{first, second};
    sheets.sort();
    // The sheet of the other kind was added between these two and still comes last: kind outranks
    // key, and the order of adding does not count.
    EXPECT_EQ(
        printedDocuments(declaration, true, second), QStringList({QString()}) + sheets + QStringList{justification});
    EXPECT_EQ(printedDocuments(declaration, false, second), QStringList{second});
    EXPECT_EQ(reportOf(declaration, second), "citd_03");
    EXPECT_EQ(printJobName(declaration, second, " Zeznanie "), "CIT-D - Zeznanie");
    EXPECT_ERROR(reportOf(declaration, "_NOSUCH123"), "Brak dokumentu.");

    // Each document into a listener of its own, as a preview holds them.
    std::map<QString, QsReportListener> held;
    QStringList jobs;
    // The callback hands out a listener per document by reference. A map's entries stay where they
    // are when others are added, so earlier references hold while later documents are printed, and
    // the pages can be counted afterwards.
    printDeclaration(engine_, declaration, "Zeznanie", {}, true, {},
        [&](const QString& dokid, const QString& job) -> QsReportListener& {
            jobs.append(job);
            return held.try_emplace(dokid, QsReportListener::heldPages, job).first->second;
        });
    EXPECT_EQ(jobs, QStringList({"CIT-8 - Zeznanie", "CIT-D - Zeznanie", "CIT-D - Zeznanie", "ORD-ZU - Zeznanie"}));
    EXPECT_GE(held[QString()].outputPageCount(), 2);
    EXPECT_EQ(held[justification].outputPageCount(), 1);
    EXPECT_ERROR(printDeclaration(engine_, declaration, {}, {}, false, "_NOSUCH123",
                     [&](const QString&, const QString&) -> QsReportListener& { return held[QString()]; }),
        "Brak dokumentu.");
}

// A tick with its own text beside it under a caption of the box keeps that text on paper, and is ticked only for 1.
TEST_F(DeclarationPrintTest, ATickUnderACaptionPrintsWhatItSaysTickedByItsValue)
{
    const declaration::RegisteredForm& cit10z = forms::registry().find("CIT-10Z", 1);
    Declaration declaration(*cit10z.form, *cit10z.rules);
    declaration.enter("c_form.info_tytul1", 1);
    const auto words = print(declaration, {}, ",,,,,,1");
    const test::PdfWord ticked = test::pdfWord(words, "przychody");
    const test::PdfWord left = test::pdfWord(words, "dywidendy");
    // Looks for an X on the caption's page that ends left of it, with centres less than 3 points
    // apart in height.
    const auto tickOnLineOf = [&](const test::PdfWord& caption) {
        for (const test::PdfWord& word : words)
            if (word.text == "X" && word.page == caption.page && word.box.right() <= caption.box.left()
                && std::abs(word.box.center().y() - caption.box.center().y()) < 3)
                return true;
        return false;
    };
    EXPECT_TRUE(tickOnLineOf(ticked));
    EXPECT_FALSE(tickOnLineOf(left));
}

TEST(DeclarationTemplate, ABoxNumberedWithALetterPrintsItsNumberAsThePageGivesIt)
{
    // "Rodzaj podatku (6a):" of a sheet: its number is no whole number, and neither lost nor printed as 0.
    static const QRegularExpression lettered(QStringLiteral(R"(\((\d+[a-z]+)\)\s*:?\s*$)"));
    // Counts the lettered boxes over all forms and sheets, so that the test cannot pass when the
    // pattern matches none. The pattern needs a letter: (6a) at the end of a label matches, (6)
    // does not.
    int seen = 0;
    for (const declaration::RegisteredForm& registered : forms::registry().forms()) {
        const auto check = [&](const Template& printed, const declaration::Page& page) {
            QStringList labels;
            for (const Record& record : printed.records)
                if (record.kind == RecordKind::label)
                    labels.append(record.expression);
            EXPECT_FALSE(labels.contains(QStringLiteral("0."))) << printed.name().toStdString();
            for (const Box* box : declaration::boxesOf(page))
                if (const QRegularExpressionMatch match = lettered.match(box->label()); match.hasMatch()) {
                    ++seen;
                    const QString number = match.captured(1) + u'.';
                    // Accepts 6a. alone or followed by a space and more text. A label starting
                    // with 16a. does not count.
                    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                        [&](const QString& label) { return label == number || label.startsWith(number + u' '); }))
                        << printed.name().toStdString() << " " << number.toStdString();
                }
        };
        check(formTemplate(*registered.form), registered.form->page());
        for (const declaration::Attachment& attachment : registered.form->attachments())
            check(attachmentTemplate(*registered.form, attachment), attachment.page());
    }
    EXPECT_GT(seen, 0) << "a registered form with a lettered box";
}

TEST(DeclarationTemplate, ACodeNumberedAfterItsIdPrintsItsNameAndANumberingMarkLeadsTheBoxesAfterIt)
{
    const declaration::Form& nip = *forms::registry().find("NIP-1", 5).form;
    const Template printed = formTemplate(nip);
    QStringList labels;
    QStringList fields;
    for (const Record& record : printed.records)
        (record.kind == RecordKind::label ? labels : fields).append(record.expression);
    // `dane_obywatkrajid1` keeps its country's name in `dane_obywatkraj1`, as `dane_nipkraj1id` does in
    // `dane_nipkraj1`.
    EXPECT_TRUE(fields.contains(QStringLiteral("dane_obywatkraj1")));
    EXPECT_FALSE(fields.contains(QStringLiteral("dane_obywatkrajid1")));
    EXPECT_TRUE(fields.contains(QStringLiteral("dane_nipkraj1")));
    // " 1)" and " 2)" head the two business accounts; they are no unit of the box before them.
    EXPECT_TRUE(labels.contains(QStringLiteral("1)")));
    EXPECT_TRUE(labels.contains(QStringLiteral("2)")));
    // Had a mark been read as the unit of the box before it, that box's label would contain
    // Likwidacja and end in a bracket.
    EXPECT_FALSE(std::any_of(labels.begin(), labels.end(),
        [](const QString& label) { return label.endsWith(u')') && label.contains(QStringLiteral("Likwidacja")); }));
}

} // namespace
} // namespace tarvo::printing
