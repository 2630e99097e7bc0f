// The declaration window's Ministry XML: export, import, the schema check with its messages, and the preview.
#include "support/testing.h"

#include "window_fixture.h"

#include "app/declaration/xml_dialogs.h"

#include <QFile>
#include <QTemporaryDir>

namespace tarvo::app::test {
namespace {

using declaration::Value;

class MinistryXml : public WindowFixture {};

TEST_F(MinistryXml, AnExportedDeclarationImportsIntoANewWindow)
{
    FrmForm* window = openToy();
    window->addDeclaration();
    type(*window, "c_form.p1", "40");
    const QString file = folder_.filePath("Deklaracja.xml");
    ASSERT_TRUE(window->exportMf(file));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_THAT(written.readAll().toStdString(), testing::StartsWith("<?xml version='1.0' encoding='UTF-8'?>"));
    // The first window is gone before the import, so the value found later can come from nowhere
    // but the file.
    window->release();

    FrmForm* other = openToy();
    other->addDeclaration();
    // This import asks before it reads the file in. "Nie" ends it with false, "Tak" lets the same
    // file through.
    answer("Nie");
    EXPECT_FALSE(other->import(file));
    EXPECT_THAT(said_, testing::ElementsAre(testing::StartsWith("Czy nadal chcesz wczytać ten plik?")));
    answer("Tak");
    ASSERT_TRUE(other->import(file));
    // The exported p1 of 40 is seen again in p5. An import counts as a change, unlike filling in a
    // company.
    EXPECT_EQ(other->declaration().value("c_form.p5"), Value(40));
    EXPECT_TRUE(other->isDataModified());
}

TEST_F(MinistryXml, AFileThatIsNoDeclarationChangesNothing)
{
    FrmForm* window = openToy();
    window->addDeclaration();
    // The added sheet serves as a witness: an import that cleared the declaration before reading
    // the file would lose it.
    window->addZal("ITEM");
    const QString file = folder_.filePath("zly.xml");
    QFile bad(file);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("<Inny/>");
    // Closing writes out the buffered bytes, so the import finds the full content.
    bad.close();
    answer("Zamknij");
    EXPECT_FALSE(window->import(file));
    EXPECT_THAT(said_, testing::ElementsAre(testing::StartsWith("Wystąpił błąd podczas importu formularza z pliku.")));
    EXPECT_EQ(window->declaration().sheetCount("ITEM"), 1);
}

TEST_F(MinistryXml, ValidationReportsAndOffersTheErrors)
{
    FrmForm* window = openToy();
    window->addDeclaration();
    answer("Zamknij");
    EXPECT_TRUE(window->validateMf());
    EXPECT_THAT(said_, testing::ElementsAre(testing::StartsWith("Dokument jest poprawny.")));

    // The schema is exchanged while the window is open. The next check uses it because the window
    // refers to the fixture's table and keeps no copy from its opening.
    toySchema(false);
    // Two dialogs follow one another: "Tak" accepts the offer to see the errors, and the second
    // reply closes the list that then appears.
    answer("Tak");
    answers_.then([](QDialog& dialog) {
        EXPECT_FALSE(static_cast<DlgXmlErrors&>(dialog).errorSummary().isEmpty());
        tarvo::test::PresetAnswers::pressButton(dialog, "Zamknij");
    });
    EXPECT_FALSE(window->validateMf());
    EXPECT_THAT(said_.back(), testing::HasSubstr("Liczba znalezionych błędów: "));

    answers_.press("Zapisz");
    ASSERT_TRUE(window->save()) << "a declaration with schema errors is saved all the same";
    const store::Declaration stored = store_->declaration(window->formId());
    // Schema errors do not block saving; they are stored with the row as "E" and a description in
    // valinfo, where a valid declaration has "O".
    EXPECT_EQ(stored.valid, "E");
    EXPECT_FALSE(stored.valinfo.value_or("").isEmpty());
}

TEST_F(MinistryXml, ThePreviewShowsTheDocumentAndLeavesNoFileBehind)
{
    FrmForm* window = openToy();
    window->addDeclaration();
    // The path is known only while the dialog is open, so the reply copies it out. The file must
    // exist then and be gone once showXml() has returned.
    QString tmp;
    answers_.then([&](QDialog& dialog) {
        auto& preview = static_cast<DlgXmlPreview&>(dialog);
        tmp = preview.tmpFile();
        EXPECT_TRUE(QFile::exists(tmp));
        EXPECT_THAT(preview.shown().toStdString(), testing::StartsWith("<?xml version='1.0' encoding='utf-8'?>"));
        EXPECT_TRUE(preview.shown().contains(toyNamespace));
        tarvo::test::PresetAnswers::pressButton(dialog, "Zamknij");
    });
    window->showXml();
    EXPECT_FALSE(tmp.isEmpty());
    EXPECT_FALSE(QFile::exists(tmp));

    // The unclosed element cannot be parsed. The error message comes first and takes "Zamknij";
    // the preview opens after it and needs a reply of its own.
    answer("Zamknij");
    answers_.then([](QDialog& dialog) { tarvo::test::PresetAnswers::pressButton(dialog, "Zamknij"); });
    window->showXml("<niedomknięty>");
    EXPECT_THAT(said_, testing::ElementsAre(testing::StartsWith("Wystąpił błąd podczas wyświetlania XMLa.")));
}

TEST(XmlPreview, ShowsOneElementALineIndentedAndSavesTheDocumentAsItWas)
{
    DlgXmlPreview preview;
    const QString document =
        "<d:Deklaracja xmlns:d=\"urn:wzor\"><d:Naglowek a=\"1 &amp; 2\"><d:Kod>CIT-8</d:Kod></d:Naglowek>"
        "<d:Pusty/><d:Tekst>Ala <![CDATA[<ma>]]> kota</d:Tekst></d:Deklaracja>";
    preview.displayXml(document);
    // The first line, the XML declaration, is cut off by section() and the rest compared in full.
    // Elements that hold only elements are broken into lines, two spaces a level, while text with
    // CDATA stays on one line, where added blanks would change its content.
    EXPECT_EQ(preview.shown().section(u'\n', 1).toStdString(),
        "<d:Deklaracja xmlns:d=\"urn:wzor\">\n"
        "  <d:Naglowek a=\"1 &amp; 2\">\n"
        "    <d:Kod>CIT-8</d:Kod>\n"
        "  </d:Naglowek>\n"
        "  <d:Pusty/>\n"
        "  <d:Tekst>Ala <![CDATA[<ma>]]> kota</d:Tekst>\n"
        "</d:Deklaracja>\n");

    QTemporaryDir folder;
    const QString file = folder.filePath("Dokument.xml");
    preview.saveDocAs(file);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // d:Kod directly follows its parent's tag: the saved file holds the document as given, not the
    // indented text on show.
    EXPECT_THAT(saved.readAll().toStdString(), testing::HasSubstr("<d:Naglowek a=\"1 &amp; 2\"><d:Kod>"));
}

} // namespace
} // namespace tarvo::app::test
