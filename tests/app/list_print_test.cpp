/*
 * Prints the declaration and company lists to PDF and reads the text back with pdftotext, to check
 * that the paper shows what the panel shows. The fixture first points the documents folder at a
 * temporary one, so the printed file is found there and nowhere else. Each test then fills the
 * store, sets the panel's filters, queues the answer to the print dialog and calls print().
 * printed() expects exactly one PDF in the folder, so a test can print successfully only once
 * before reading.
 */
#include "support/testing.h"

#include "panel_fixture.h"

#include "app/panels/pandeklaracje.h"
#include "app/panels/panfirmy.h"
#include "printing/print_engine.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace tarvo::app {
namespace {

using test::PresetAnswers;

/// The lists print as PDF files into a documents folder of the test's own.
class PanelPrintTest : public test::PanelTest {
protected:
    // XDG_CONFIG_HOME must name an existing folder of the test run, as the file written here
    // decides where QStandardPaths finds the documents. EXPECT is used because ASSERT cannot
    // return from a constructor.
    PanelPrintTest()
    {
        QFile dirs(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("user-dirs.dirs"));
        EXPECT_TRUE(dirs.open(QIODevice::WriteOnly));
        // A new user's documents folder, which does not exist yet.
        dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(folder()) + "\"\n");
    }

    QString folder() const { return documents.filePath("Dokumenty"); }

    /// The text of the one PDF file printed.
    QString printed() const
    {
        const QStringList files = QDir(folder()).entryList({"*.pdf"}, QDir::Files);
        EXPECT_EQ(files.size(), 1) << files.join(", ").toStdString();
        if (files.isEmpty())
            return {};
        QProcess process;
        process.start("pdftotext", {"-layout", QDir(folder()).filePath(files.first()), "-"});
        EXPECT_TRUE(process.waitForFinished(60000));
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir documents;
};

TEST_F(PanelPrintTest, TheDeclarationsListPrintsAsItShowsUnderItsFilters)
{
    // Stops the test before anything is printed into some other documents folder.
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), folder());
    const int firid = addCompany("Żółć & O'Neil");
    addDeclaration(firid, "202401");
    addDeclaration(std::nullopt, "202402");
    auto* panel = ui::QsForm::create<PanDeklaracje>(workspace());
    // The declaration without a company matches the period but not the company filter, so only
    // 2024-01 may be printed.
    panel->requery(QString::number(firid), QString("*"), QString("2024*"));
    PresetAnswers answers;
    // Cancelled first, while the folder is still empty, so any PDF found afterwards comes from
    // this print.
    answers.press("Anuluj");
    panel->print();
    EXPECT_TRUE(QDir(folder()).entryList({"*.pdf"}).isEmpty()) << "a cancelled print prints nothing";

    answers.press("OK");
    panel->print();
    const std::string text = printed().toStdString();
    EXPECT_THAT(text, testing::HasSubstr("Lista deklaracji"));
    EXPECT_THAT(text, testing::HasSubstr("Firma: Żółć & O'Neil, grupa: (wszystkie), okres: 2024 (cały rok)"));
    EXPECT_THAT(text, testing::HasSubstr("2024-01"));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("2024-02"))) << "the other company's declaration is not shown";
    panel->release();
}

TEST_F(PanelPrintTest, TheCompaniesListPrintsTheTextFilterAndOrderItShows)
{
    addCompany("Alfa", {}, "<FIRMA><DANE><NIP>111</NIP><MIEJSCOWOSC>Łódź</MIEJSCOWOSC></DANE></FIRMA>");
    addCompany("Beta & \"Syn\" 100%");
    addCompany("Gamma");
    auto* panel = ui::QsForm::create<PanFirmy>(workspace());
    panel->requery("*");
    // All three names contain an "a", so the filter keeps them all and descending order gives
    // Gamma, Beta, Alfa.
    panel->filter("a");
    panel->sort("colFirma", "Desc");
    PresetAnswers answers;
    answers.press("OK");
    panel->print();
    const QString text = printed();
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Lista firm"));
    const qsizetype gamma = text.indexOf("Gamma");
    const qsizetype beta = text.indexOf("Beta & \"Syn\" 100%");
    const qsizetype alfa = text.indexOf("Alfa");
    // indexOf() gives -1 for a missing name, so the chain of comparisons fails on a lost row as
    // well as on a wrong order.
    EXPECT_TRUE(gamma >= 0 && beta > gamma && alfa > beta) << text.toStdString();
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Łódź"));
    panel->release();
}

} // namespace
} // namespace tarvo::app
