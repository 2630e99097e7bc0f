/*
 * Sets up a store in a temporary folder and a workspace over it, and turns the boxes a panel may
 * show into prepared answers. The constructor creates the folder store once and leaves the opening
 * to reopen(), which a test can call again to play a restart on the same data. The add helpers
 * write straight to the store, so a panel shows their rows only after it has read the list. The
 * expect helpers queue one answer each, so they must be called in the order in which the boxes
 * will appear.
 */
#include "support/testing.h"

#include "panel_fixture.h"

#include "core/options.h"
#include "ui/error_dialog.h"
#include "ui/message_dialogs.h"

#include <QApplication>

namespace tarvo::test {

PanelTest::PanelTest()
{
    // The panels' remembered filters belong to the test that stored them.
    for (const char* panel : {"panDeklaracje", "panFirmy"})
        Options(QString::fromLatin1(panel)).set("Parameters", QString());
    store::folder::createFolderStore(folder_.filePath("dane"));
    reopen();
}

PanelTest::~PanelTest()
{
    // Released panels are deleted here, while the store and the workspace they were given still
    // exist; the members go only after this body.
    settle();
}

void PanelTest::reopen()
{
    // The workspace refers to the store, so it goes first. The old store is then closed before the
    // same folder is opened again.
    workspace_.reset();
    store_.reset();
    store_ = std::make_unique<store::folder::FolderStore>(folder_.filePath("dane"));
    workspace_.reset(new app::Workspace{*store_, store::SuppliedTables(store::SuppliedTables::programFolder())});
}

int PanelTest::addCompany(const QString& firma, const QString& grupa, const QString& info)
{
    store::Company company;
    company.firma = firma;
    company.nazwa = firma + " sp. z o.o.";
    company.grupa = grupa;
    company.info = info;
    return store_->addCompany(company);
}

int PanelTest::addDeclaration(
    std::optional<int> firid, const QString& okres, int sendstat, const QString& grupa, const QString& typ)
{
    store::Declaration declaration;
    declaration.firid = firid;
    declaration.grupa = grupa;
    declaration.typ = typ;
    declaration.wer = "21";
    // An empty text leaves the period unset, which the lists treat differently from a period that
    // is given.
    if (!okres.isEmpty())
        declaration.okres = okres;
    declaration.opis = typ + " " + okres;
    declaration.data = QDateTime(QDate(2024, 3, 1), QTime(12, 0));
    declaration.form = "<FORM TYP=\"" + typ + "\"/>";
    declaration.formmf = "<Deklaracja/>";
    declaration.sendstat = sendstat;
    const int frmid = store_->addDeclaration(declaration);
    return frmid;
}

void PanelTest::expectMessage(PresetAnswers& answers, const QString& title, const QString& description)
{
    answers.then([title, description](QDialog& dialog) {
        auto* box = dynamic_cast<ui::DlgMessageBox*>(&dialog);
        // A check that lets the code go on: the button below must be pressed even when the wrong
        // box came up, or the dialog would stay open.
        EXPECT_TRUE(box) << "a message " << title.toStdString() << " was awaited";
        if (box) {
            EXPECT_EQ(box->title(), title);
            // Without a description only the headline is compared.
            if (!description.isEmpty()) {
                EXPECT_EQ(box->description(), description);
            }
        }
        PresetAnswers::pressButton(dialog, "Zamknij");
    });
}

void PanelTest::expectQuestion(PresetAnswers& answers, const QString& title, bool yes)
{
    answers.then([title, yes](QDialog& dialog) {
        auto* box = dynamic_cast<ui::DlgQuestionBox*>(&dialog);
        EXPECT_TRUE(box) << "a question " << title.toStdString() << " was awaited";
        if (box) {
            EXPECT_EQ(box->title(), title);
        }
        PresetAnswers::pressButton(dialog, yes ? "Tak" : "Nie");
    });
}

void PanelTest::expectError(PresetAnswers& answers, const QString& title, const QString& details)
{
    answers.then([title, details](QDialog& dialog) {
        auto* box = dynamic_cast<ui::DlgErrorBox*>(&dialog);
        EXPECT_TRUE(box) << "an error " << title.toStdString() << " was awaited";
        if (box) {
            EXPECT_EQ(box->title(), title);
            // The details need only contain the text, so the default matches whatever they say.
            EXPECT_THAT(box->details().toStdString(), testing::HasSubstr(details.toStdString()));
        }
        PresetAnswers::pressButton(dialog, "Zamknij");
    });
}

void PanelTest::settle()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace tarvo::test
