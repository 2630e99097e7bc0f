// The declaration window over the CIT-8 return of version 21: its pages as the definition lays them out, the purpose
// box that offers ORD-ZU, and a return saved, checked and opened again.
#include "support/testing.h"

#include "window_fixture.h"

#include "forms/registry.h"
#include "ui/option_group.h"

#include <QLineEdit>

namespace tarvo::app::test {
namespace {

using declaration::Value;

class Cit8Window : public WindowFixture {
protected:
    // The schemas are set up before a test opens its first window.
    Cit8Window() { suppliedSchemas(); }

    FrmForm* openCit8() { return open(forms::registry().find("CIT-8", 21)); }
};

TEST_F(Cit8Window, EveryTabBuildsWithEachInputNamedAndTheWindowFitsTheScreen)
{
    FrmForm* window = openCit8();
    ASSERT_TRUE(window->addDeclaration());
    EXPECT_EQ(window->windowTitle(), "Zeznanie CIT-8");
    EXPECT_EQ(window->shownPage()->tabCaptions(), QStringList({"A, C", "B", "D", "E", "F", "G", "H", "I, J, K", "L"}));
    // findChildren() sees only widgets that exist, so every tab is built before the search.
    window->shownPage()->buildAll();
    int inputs = 0;
    // controlOf() can also answer for a widget inside a control. Comparing with the control's own
    // widget counts each input once and asks no name of its inner parts.
    for (QWidget* widget : window->shownPage()->findChildren<QWidget*>())
        if (window->shownPage()->controlOf(widget) == nullptr)
            continue;
        else if (window->shownPage()->controlOf(widget)->widget() == widget) {
            ++inputs;
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
        }
    // Without this, a page on which no input was found would pass, since the loop would have
    // checked nothing.
    EXPECT_GT(inputs, 50);
    // The hint is the least size that the layout accepts, so a window above 1280 by 720 could not
    // be shrunk to fit.
    EXPECT_LE(window->minimumSizeHint().width(), 1280);
    EXPECT_LE(window->minimumSizeHint().height(), 720);
}

// Every attachment of the returns that carry most of them: each page builds whole and fits the screen.
TEST_F(Cit8Window, EveryAttachmentOfTheReturnsBuildsWholeAndFits)
{
    for (const auto& [type, version] : {std::pair{"CIT-8", 21}, std::pair{"CIT-8A", 8}}) {
        FrmForm* window = open(forms::registry().find(type, version));
        ASSERT_TRUE(window->addDeclaration()) << type;
        expectWholeAndFitting(*window, window->form().info().report);
        // The kinds come from the form itself, so an attachment added to its definition is covered
        // here too. The sheets pile up in one declaration, each shown as it is added.
        for (const auto& attachment : window->form().attachments()) {
            ASSERT_TRUE(window->addZal(attachment.key())) << attachment.key().toStdString();
            // The dash is removed from the type, so the names for CIT-8A begin with CIT8A_.
            expectWholeAndFitting(*window, QString(type).remove(u'-') + u'_' + attachment.report());
        }
        // The added sheets count as a change, so closing asks a question; its answer has to be
        // waiting before close() runs.
        answer("Tak");
        window->close();
    }
}

TEST_F(Cit8Window, ACorrectionAsksForItsJustificationAndShowsIt)
{
    FrmForm* window = openCit8();
    window->addDeclaration();
    BoundControl* purpose = window->shownPage()->controlFor(window->declaration().field("c_form.info_cel"));
    ASSERT_TRUE(purpose);
    auto* group = qobject_cast<ui::QsOptionGroup*>(purpose->widget());
    ASSERT_TRUE(group);
    group->setValue(2);
    // The value was set from code, so the box is marked as changed by hand, and leave() then
    // treats it as an exit after an edit. The question appears inside leave(), hence the answer
    // queued before it.
    purpose->protocol()->setChanged(true);
    answer("Tak");
    window->leave(*purpose);
    EXPECT_THAT(said_, testing::ElementsAre(testing::StartsWith("Chcesz dodać załącznik ORD-ZU?")));
    EXPECT_EQ(window->declaration().sheetCount("ORD-ZU"), 1);
    EXPECT_EQ(window->windowTitle(), "Uzasadnienie ORD-ZU");
    EXPECT_EQ(window->declaration().value("c_form.info_cel"), Value(2));
}

TEST_F(Cit8Window, AnOptionGroupWithEveryButtonDisabledOnlyShowsItsValue)
{
    FrmForm* window = openCit8();
    window->addDeclaration();
    ASSERT_TRUE(window->addZal("CIT-D"));
    BoundControl* purpose = window->shownPage()->controlFor(window->declaration().field("c_citd.info_cel"));
    ASSERT_TRUE(purpose);
    // All buttons of this group are disabled, which makes the whole control read-only. In the
    // group checked below at least one button can still be chosen.
    EXPECT_TRUE(purpose->isReadOnly());
    // The focus policy is a set of flags; the mask tests the Tab flag alone, whatever the others
    // are.
    EXPECT_EQ(purpose->widget()->focusPolicy() & Qt::TabFocus, 0) << "Tab passes over it";
    BoundControl* kind = window->shownPage()->controlFor(window->declaration().field("c_citd.info_rodzaj"));
    ASSERT_TRUE(kind);
    EXPECT_FALSE(kind->isReadOnly()) << "a group with a button left to choose takes input";
}

TEST_F(Cit8Window, AReturnSavedWithItsCheckOpensAgainAsTyped)
{
    FrmForm* window = openCit8();
    window->addDeclaration();
    type(*window, "c_form.p27", "1000");
    type(*window, "c_form.p31", "1500,5");
    // The rules have filled p36: 1500.5 less 1000 is 500.5, written as 5005 units with one decimal
    // place. The reopened box shows it with two places.
    EXPECT_EQ(window->declaration().value("c_form.p36"), Value(Decimal::fromUnits(5005, 1)));
    // save() puts up a dialog, so the button is queued first.
    answers_.press("Zapisz");
    ASSERT_TRUE(window->save());
    const store::Declaration stored = store_->declaration(window->formId());
    EXPECT_EQ(stored.sendstat, 1);
    // Either result of the check will do, but the two fields must agree: E comes with a text in
    // valinfo and O without one.
    EXPECT_TRUE(stored.valid == "O" || stored.valid == "E");
    EXPECT_EQ(stored.valid == "E", !stored.valinfo.value_or("").isEmpty());
    EXPECT_EQ(stored.opis, "Zeznanie");
    window->release();

    FrmForm* reopened = openCit8();
    ASSERT_TRUE(reopened->editDeclaration(stored.frmid));
    EXPECT_EQ(qobject_cast<QLineEdit*>(control(*reopened, "c_form.p36"))->text(), "500,50");
    // Loading a stored return must not count as an edit.
    EXPECT_FALSE(reopened->isDataModified());
}

// The group return's limits are checked on every exit from a deduction, whether the box changed or not.
TEST_F(Cit8Window, AWarningShowsOnEveryExitFromItsBox)
{
    FrmForm* window = open(forms::registry().find("CIT-8A", 8));
    window->addDeclaration();
    type(*window, "c_form.p25", "1000");
    // The warning comes up while type() runs, as 1500 is deducted against an income of 1000, so
    // its answer is queued beforehand.
    answer("Zamknij");
    type(*window, "c_form.p34", "1500");
    ASSERT_EQ(said_.size(), 1u);
    EXPECT_THAT(said_.front(), testing::StartsWith("Zbyt duża suma odliczeń!"));

    BoundControl* box = window->shownPage()->controlOf(control(*window, "c_form.p34"));
    ASSERT_TRUE(box);
    // With the mark taken off, leave() sees an untouched box, and the warning must still come a
    // second time.
    box->protocol()->setChanged(false);
    answer("Zamknij");
    // The result is true: the warning informs but does not hold the user in the box.
    EXPECT_TRUE(window->leave(*box));
    EXPECT_EQ(said_.size(), 2u) << "left again unchanged";
    EXPECT_EQ(window->declaration().value("c_form.p34"), Value(1500)) << "the value stays";

    // No answer is queued here, because 500 stays under 1000 and no warning is due.
    type(*window, "c_form.p34", "500");
    EXPECT_EQ(said_.size(), 2u) << "within the limit";
}

} // namespace
} // namespace tarvo::app::test
