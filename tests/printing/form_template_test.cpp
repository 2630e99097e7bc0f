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
        QVariantList values{QString("Zakład Usługowy „Łąka” Sp. j."), QString("1500.5"), QString(""), true};
        QList<QStringList> rows;
        for (int row = 1; row <= 60; ++row) {
            fields << QString("kraj_%1").arg(row) << QString("kwota_%1").arg(row);
            values << QString("Kraj-%1").arg(row) << QString("%1.%2").arg(row * 100).arg(row, 2, 10, QChar(u'0'));
            rows.append({QString("kraj_%1").arg(row), QString("kwota_%1").arg(row)});
        }
        cursor_ = std::make_unique<TableCursor>("c_form", fields, QList<QVariantList>{values});

        FormTemplateBuilder form("test_01", "Deklaracja testowa");
        form.heading("TEST-1", "DEKLARACJA O WYSOKOŚCI PRZYCHODÓW");
        form.section("A. DANE PODATNIKA");
        form.boxes({{1, "Nazwa pełna", "c_form.nazwa", FieldFormat::text, 0, 3},
            {2, "Korekta", "korekta", FieldFormat::tick}});
        form.section("B. PRZYCHODY");
        form.boxes({{27, "Przychody", "p27", FieldFormat::amount, 2}, {28, "Koszty", "p28", FieldFormat::amount, 2},
            {29, "Podpis", ""}});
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
        headings += word.text == "Lp.";
        lastPage = std::max(lastPage, word.page);
    }
    EXPECT_EQ(lastPage, 2);
    EXPECT_EQ(headings, 2);
    EXPECT_EQ(pdfWord(words, "„Łąka”").page, 1);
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
    for (const QString value : {"„Łąka”", "X", "500,50", "000,60", "Kraj-60"})
        EXPECT_EQ(pdfWord(overprinted, value).box, pdfWord(complete, value).box) << value.toStdString();
    for (const test::PdfWord& word : overprinted)
        EXPECT_NE(word.text, "Lp.") << "the blank form is left out";
}

} // namespace
} // namespace tarvo::printing
