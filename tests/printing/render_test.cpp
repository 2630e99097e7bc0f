/*
 * Prints a declaration template to real PDF files and reads them back with pdftotext, to check
 * what is printed and where. Each print goes through the whole engine: settings string, template,
 * cursor, listener, file. Most position tests print the same record under different settings and
 * compare the boxes of the same words.
 */
#include "support/testing.h"

#include "pdf_words.h"

#include "printing/listener.h"
#include "printing/print_engine.h"

#include "support/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace tarvo::printing {
namespace {

using test::pdfWord;
using test::pdfWords;

// With KEEP set to anything in the environment, the folder outlives the test, so its PDFs can be
// opened and looked at.
QTemporaryDir keptFolder()
{
    QTemporaryDir dir;
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("KEEP"));
    return dir;
}

/// Prints the test declaration on the PDF printer with the given settings (the declaration window's layout).
class RenderTest : public testing::Test {
protected:
    RenderTest()
        : engine_(SettingsLayout::declarationWindow())
        , cursor_("c_form", {"nazwa", "data", "p27", "korekta"},
              {{QString("Firma Testowa Sp. z o.o."), QDate(2026, 12, 28), QString("1234567.89"), true}})
    {
        engine_.reportsFolder = test::sourceFile("tests/printing/fixtures");
    }

    // The settings are appended to the printer's name, so they must be empty or begin with a
    // comma: ",,,,,,2" sets only the seventh field, the print variant.
    QString print(const QString& settings)
    {
        // A new number for each run keeps several prints of one test side by side.
        const QString file = folder_.filePath(QString("run%1.pdf").arg(++runs_));
        QsReportListener listener(QsReportListener::printerOutput, "Deklaracja");
        listener.outputFile = file;
        // Empty fields leave a setting as it is, so without this a variant or margin of the
        // previous print would carry over into the next.
        engine_.loadDefault();
        engine_.processReport(&listener, "declaration", pdfPrinterName() + settings, cursor_, "next 1");
        return file;
    }

    QsPrint engine_;
    TableCursor cursor_;
    QTemporaryDir folder_ = keptFolder();
    int runs_ = 0;
};

TEST_F(RenderTest, ThePdfPrinterTellsOfTheFilesItNamedInTheDocumentsNotOfThoseItWasGiven)
{
    QStringList told;
    setPdfWrittenNotice([&](const QString& file) { told.append(file); });
    print("");
    EXPECT_TRUE(told.isEmpty()) << "the caller named that file";

    const QByteArray home = qgetenv("HOME");
    // Without an outputFile the printer makes up a path under the home folder's Documents, so HOME
    // points into the temporary folder for this one run.
    qputenv("HOME", QFile::encodeName(folder_.path()));
    QsReportListener listener(QsReportListener::printerOutput, "Deklaracja");
    engine_.loadDefault();
    engine_.processReport(&listener, "declaration", pdfPrinterName(), cursor_, "next 1");
    qputenv("HOME", home);
    // The notice holds a reference to the local list told, so it has to be cleared before the test
    // returns.
    setPdfWrittenNotice({});
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.front(), listener.writtenFile());
    EXPECT_TRUE(told.front().startsWith(QDir(folder_.path()).filePath("Documents/Deklaracja")))
        << told.front().toStdString();
    EXPECT_TRUE(QFileInfo::exists(told.front()));
}

TEST_F(RenderTest, PrintsEveryValueInItsPolishForm)
{
    const QString text = test::pdfText(print(""));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Firma Testowa Sp. z o.o."));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("28.12.2026"));
    // The cursor holds the text "1234567.89"; grouping and the decimal comma are added in
    // printing.
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("1 234 567,89"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("27. Przychody"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("A. DANE PODATNIKA"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Data złożenia"));
}

TEST_F(RenderTest, AmountsStandRightAlignedInTheirBox)
{
    const auto words = pdfWords(print(""));
    // The box of box 27 ends 5.5 inches from the paper's edge, and the default left margin adds 1 cm.
    const double boxRight = (54500.0 / 10000 + 38.0 / 96) * 72;
    // The amount is printed with spaces between its groups, so pdftotext sees several words and
    // the last one carries the right edge. Expected: (5.45 + 0.396) inches × 72, about 420.9
    // points.
    EXPECT_NEAR(pdfWord(words, "567,89").box.right(), boxRight, 2);
}

// The seventh field selects the variant: 1 prints form and values, 2 the values alone, 3 the form
// without its grey. Variant 2 goes onto a preprinted form, so its values may not shift against
// variant 1.
TEST_F(RenderTest, TheThreeVariantsPutEachValueInTheSamePlace)
{
    const auto complete = pdfWords(print(",,,,,,1"));
    const auto overprinted = pdfWords(print(",,,,,,2"));
    const auto withoutGrey = pdfWords(print(",,,,,,3"));
    for (const QString value : {"Testowa", "28.12.2026", "567,89", "X"}) {
        EXPECT_EQ(pdfWord(overprinted, value).box, pdfWord(complete, value).box) << value.toStdString();
        EXPECT_EQ(pdfWord(withoutGrey, value).box, pdfWord(complete, value).box) << value.toStdString();
    }
    const auto texts = [](const QList<test::PdfWord>& words) {
        QStringList list;
        for (const auto& word : words)
            list.append(word.text);
        return list;
    };
    EXPECT_TRUE(texts(complete).contains("DEKLARACJA"));
    EXPECT_FALSE(texts(overprinted).contains("DEKLARACJA"));
    EXPECT_FALSE(texts(overprinted).contains("Przychody"));
    EXPECT_TRUE(texts(withoutGrey).contains("Przychody"));
}

TEST_F(RenderTest, AMarginOfOneCentimetreMovesTheTextByOneCentimetre)
{
    const auto none = pdfWords(print(",,,,,,1,0,0"));
    const auto left = pdfWords(print(",,,,,,1,100,0"));
    const auto top = pdfWords(print(",,,,,,1,0,100"));
    const double centimetre = 72 / 2.54;
    // Margins go in whole pixels of 1/96 inch: 1 cm is 38 of them.
    const double tolerance = 0.5;
    // 38 pixels are 38 / 96 × 72 = 28.5 points, against 28.35 for a true centimetre; the tolerance
    // covers that difference. The other axis must not move at all.
    for (const QString value : {"DEKLARACJA", "Testowa", "567,89"}) {
        EXPECT_NEAR(pdfWord(left, value).box.left() - pdfWord(none, value).box.left(), centimetre, tolerance);
        EXPECT_NEAR(pdfWord(left, value).box.top() - pdfWord(none, value).box.top(), 0, tolerance);
        EXPECT_NEAR(pdfWord(top, value).box.top() - pdfWord(none, value).box.top(), centimetre, tolerance);
        EXPECT_NEAR(pdfWord(top, value).box.left() - pdfWord(none, value).box.left(), 0, tolerance);
    }
}

TEST_F(RenderTest, ALongValueShrinksToItsBoxAndStaysWhole)
{
    cursor_ = TableCursor("c_form", {"nazwa", "data", "p27", "korekta"},
        {{QString("Przedsiębiorstwo Wielobranżowe Produkcyjno-Handlowo-Usługowe Zażółć Gęślą Jaźń Spółka Akcyjna"),
            QDate(2026, 1, 2), QString("999999999999.99"), false}});
    const auto words = pdfWords(print(",,,,,,1,0,0"));
    // With both margins at 0 the box stands where the template puts it, from 36 to 396 points.
    const double boxLeft = 5000.0 / 10000 * 72;
    const double boxRight = 55000.0 / 10000 * 72;
    // Words from the start and the end of each value: if the text were cut off instead of shrunk,
    // "Akcyjna" or "999,99" would be missing and pdfWord() would fail the test.
    for (const QString value : {"Przedsiębiorstwo", "Jaźń", "Akcyjna", "999", "999,99"}) {
        const auto word = pdfWord(words, value);
        EXPECT_GE(word.box.left(), boxLeft) << value.toStdString();
        EXPECT_LE(word.box.right(), boxRight) << value.toStdString();
    }
}

} // namespace
} // namespace tarvo::printing
