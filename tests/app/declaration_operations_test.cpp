#include "support/testing.h"

#include "panel_fixture.h"

#include "app/panels/pandeklaracje.h"
#include "ui/option_group.h"

#include <QRegularExpression>

#include <memory>

namespace tarvo::app {
namespace {

using test::PresetAnswers;

/// Stands in for the form engine's windows and records what the panel asks of them.
class RecordedWindows : public DeclarationWindows {
public:
    // Each method writes its name and arguments as one line into the owner's list. The quotes
    // around some arguments make an empty one visible, as in "printForm 5 ''".
    class Window : public DeclarationWindow {
    public:
        explicit Window(RecordedWindows& owner)
            : owner_(owner)
        {
        }
        bool add() override { return note("add"); }
        bool fillFirma() override { return note("fillFirma"); }
        bool fillFirma(const QString& info, int firid) override
        {
            return note(QString("fillFirma '%1' %2").arg(info).arg(firid));
        }
        bool fillForm(const QString& formmf, const QString& form, bool frontOnly) override
        {
            return note(QString("fillForm %1 %2 %3").arg(formmf, form, frontOnly ? "front" : "whole"));
        }
        bool importMf(const QString& file) override { return note("importMf " + file); }
        int storeFile(const QString& file) override
        {
            note("storeFile " + file);
            return 0;
        }
        bool edit(int frmid) override { return note(QString("edit %1").arg(frmid)); }
        bool requery(int frmid) override { return note(QString("requery %1").arg(frmid)); }
        bool printForm(int frmid, const QString& settings) override
        {
            // The call is noted before the flag is looked at, so a failed print leaves its line
            // too.
            return note(QString("printForm %1 '%2'").arg(frmid).arg(settings)) && owner_.printSucceeds;
        }
        QWidget* widget() override { return nullptr; }
        // A release is just recorded. The object stays with its owner, so the panel's pointer does
        // not dangle afterwards.
        void release() override { note("release"); }

    private:
        // Returns true so that a method can record and report success in one expression.
        bool note(const QString& call)
        {
            owner_.calls.append(call);
            return true;
        }
        RecordedWindows& owner_;
    };

    DeclarationWindow* formCreate(const QString& typ, const QString& wer) override
    {
        // Noted before the refusal, so a form that is not registered leaves a line as well. With
        // an empty version the outer trim removes the trailing blank, giving "formCreate CIT-8".
        calls.append(QString("formCreate %1 %2").arg(typ.trimmed(), wer.trimmed()).trimmed());
        if (!registered)
            throw Error(QStringLiteral("Formularz nie jest zarejestrowany."));
        windows_.push_back(std::make_unique<Window>(*this));
        return windows_.back().get();
    }

    QStringList calls;
    bool registered = true;
    bool printSucceeds = true;

private:
    // Held by unique_ptr, so the pointers given out stay valid when the vector grows.
    std::vector<std::unique_ptr<Window>> windows_;
};

class DeclarationOperationsTest : public test::PanelTest {
protected:
    DeclarationOperationsTest() { workspace().declarations = &windows; }

    // Rows must be added before this call, since the list is read here.
    PanDeklaracje* listed()
    {
        auto* panel = ui::QsForm::create<PanDeklaracje>(workspace());
        panel->requery(QString("*"), QString("*"), QString("**"));
        return panel;
    }

    RecordedWindows windows;
};

/// Chooses the kind of copy in the copy dialog and confirms it.
void chooseCopy(PresetAnswers& answers, int kind)
{
    answers.then([kind](QDialog& dialog) {
        dialog.findChild<ui::QsOptionGroup*>()->setValue(kind);
        PresetAnswers::pressButton(dialog, "OK");
    });
}

TEST_F(DeclarationOperationsTest, ACopyAsksForItsKindAndKeepsTheCompanyButNotItsRegisterData)
{
    const int firid = addCompany("Żółć & O'Neil", {}, "<FIRMA><DANE><NIP>111</NIP></DANE></FIRMA>");
    addDeclaration(firid, "202401");
    PanDeklaracje* panel = listed();
    PresetAnswers answers;

    // A correction: the same version, the whole declaration.
    chooseCopy(answers, 1);
    EXPECT_TRUE(panel->cloneDeclaration());
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments. The company is passed on by its key with an empty text, so the NIP of 111 from
    // the register does not travel with the copy.
    EXPECT_EQ(windows.calls,
        (QStringList{"formCreate CIT-8 21", "add", "fillFirma", QString("fillFirma '' %1").arg(firid),
            "fillForm <Deklaracja/> <FORM TYP=\"CIT-8\"/> whole"}));

    // A duplicate: the newest version, its fixed parts only.
    windows.calls.clear();
    chooseCopy(answers, 2);
    EXPECT_TRUE(panel->cloneDeclaration());
    // No version is named here, unlike the 21 of the correction, which leaves the choice of
    // version to the windows.
    EXPECT_EQ(windows.calls.first(), "formCreate CIT-8");
    EXPECT_EQ(windows.calls.last(), "fillForm <Deklaracja/> <FORM TYP=\"CIT-8\"/> front");

    windows.calls.clear();
    answers.press("Anuluj");
    // The kind is asked for before a window is requested, so giving up leaves no trace in calls.
    EXPECT_FALSE(panel->cloneDeclaration());
    EXPECT_TRUE(windows.calls.isEmpty());
    panel->release();
}

TEST_F(DeclarationOperationsTest, PrintingPrintsTheCurrentDeclarationAndReportsWhatStopsIt)
{
    // Listed before a declaration is added, so there is no current row to print.
    PanDeklaracje* empty = listed();
    PresetAnswers answers;
    expectMessage(answers, "Brak wybranej deklaracji.", "Wybierz deklarację, którą chcesz wydrukować.");
    EXPECT_FALSE(empty->printForm());
    empty->release();

    const int frmid = addDeclaration(std::nullopt, "202401");
    PanDeklaracje* panel = listed();
    EXPECT_TRUE(panel->printForm());
    // The window made for printing is released once it has printed.
    EXPECT_EQ(windows.calls, (QStringList{"formCreate CIT-8 21", QString("printForm %1 ''").arg(frmid), "release"}));

    // No reply is queued: the panel passes the failure on without a message of its own.
    windows.printSucceeds = false;
    EXPECT_FALSE(panel->printForm()) << "the window reported its own failure";

    windows.registered = false;
    // The error thrown by formCreate() is caught by the panel, and its text becomes the
    // description under the panel's heading.
    expectMessage(answers, "Wystąpił błąd podczas drukowania formularza.", "Formularz nie jest zarejestrowany.");
    EXPECT_FALSE(panel->printForm());
    panel->release();
}

TEST_F(DeclarationOperationsTest, TheShortcutMenuOffersTheCopyAndThePrint)
{
    addDeclaration(std::nullopt, "202401");
    PanDeklaracje* panel = listed();
    PresetAnswers answers;
    // The choice is queued before the right click, which opens the menu.
    answers.choose("Drukuj");
    panel->grid()->rightClick();
    ASSERT_EQ(answers.menus.size(), 1);
    EXPECT_THAT(answers.menus.front(), testing::IsSupersetOf({QString("Utwórz &kopię..."), QString("Drukuj")}));
    // Searches for the print line among the calls, whatever else was recorded; on failure the
    // whole list is printed.
    EXPECT_FALSE(windows.calls.filter(QRegularExpression("^printForm ")).isEmpty())
        << windows.calls.join(", ").toStdString();
    panel->release();
}

TEST_F(DeclarationOperationsTest, TheCompanyFilterTellsWhichSingleCompanyItNames)
{
    const int firid = addCompany("Żółć & O'Neil");
    auto* panel = ui::QsForm::create<PanDeklaracje>(workspace());
    QList<std::optional<int>> told;
    // Set after the panel is created, so the list holds what the four requery() calls below
    // report.
    panel->companyChosen = [&](std::optional<int> chosen) { told.append(chosen); };
    for (const QString& key : {QString::number(firid), QString("*"), QString("0"), QString("-")})
        panel->requery(key);
    // One report for each call, in order: the company's own number gives its key, while "*", "0"
    // and "-" name no single company and give an empty value.
    EXPECT_EQ(told, (QList<std::optional<int>>{firid, std::nullopt, std::nullopt, std::nullopt}));
    panel->release();
}

} // namespace
} // namespace tarvo::app
