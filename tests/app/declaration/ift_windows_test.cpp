// The declaration window over IFT-1, IFT-2, IFT-3, their annual twins, IFT/A and GHD-1: every tab builds with each
// input named and fits the screen, the payer's boxes of IFT-1 follow its kind, and the months of IFT-2 are greyed
// where only its twin enters them, with their captions and headings. TARVO_SHOT_DIR keeps a picture of each tab.
#include "support/testing.h"

#include "window_fixture.h"

#include "forms/registry.h"
#include "ui/simple_controls.h"

#include <QGroupBox>

namespace tarvo::app::test {
namespace {

using declaration::Value;

// Opens registered IFT and GHD-1 forms with the supplied schemas and looks at the widgets their
// pages build. openNew() takes a form by type and version and adds a declaration to it, which the
// cases then change through typing or through the declaration itself. A change made in the
// declaration reaches the widgets with refresh(), so that call stands between the change and the
// checks of what is visible or enabled.
class IftWindows : public WindowFixture {
protected:
    IftWindows() { suppliedSchemas(); }

    FrmForm* openNew(const QString& type, int version)
    {
        FrmForm* window = open(forms::registry().find(type, version));
        EXPECT_TRUE(window->addDeclaration());
        return window;
    }

    bool shown(FrmForm& window, const QString& key)
    {
        // isVisibleTo() tells whether the widget would show if the window did, so the window need
        // not be on screen. A hidden parent between the two also makes it false. The control is
        // used without a null check, so the key must name a box already built.
        return window.shownPage()->controlFor(window.declaration().field(key))->widget()->isVisibleTo(&window);
    }
};

TEST_F(IftWindows, EveryTabBuildsNamedAndFits)
{
    struct Case {
        const char* type;
        int version;
        QStringList tabs;
    };
    // IFT-2 and its twin come in two versions because the tabs differ: version 4 has five, while
    // version 5 spreads section E over two tabs, months 1-12 and 13-23, and so has seven.
    for (const Case& c :
        {Case{"IFT-1", 7, {"A", "B", "C", "D", "E, F"}}, Case{"IFT-1R", 7, {"A", "B", "C", "D", "E, F"}},
            Case{"IFT-2", 4, {"A", "B", "C", "D", "E, F"}}, Case{"IFT-2R", 4, {"A", "B", "C", "D", "E, F"}},
            Case{"IFT-2", 5, {"A", "B", "C", "D", "E (1-12)", "E (13-23)", "F, G, H"}},
            Case{"IFT-2R", 5, {"A", "B", "C", "D", "E (1-12)", "E (13-23)", "F, G, H"}},
            Case{"IFT-3", 4, {"A", "B", "C.1", "C.2", "D, E", "F, G"}},
            Case{"IFT-3R", 4, {"A", "B", "C.1", "C.2", "D, E", "F, G"}}, Case{"GHD-1", 1, {"A", "B", "C, D", "E"}},
            Case{"IFT/A", 2, {"Dane identyfikacyjne", "Rachunek 1", "Rachunek 2"}}}) {
        SCOPED_TRACE(c.type);
        FrmForm* window = openNew(c.type, c.version);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Informacja ") + c.type);
        EXPECT_EQ(window->shownPage()->tabCaptions(), c.tabs);
        // A slash would read as a folder in a file name, so IFT/A in version 2 becomes IFT_A2.
        expectWholeAndFitting(*window, QString(c.type).replace(u'/', u'_') + QString::number(c.version));
        window->close();
    }
}

TEST_F(IftWindows, ThePayersBoxesFollowItsKindAndKeepTheOtherKindsValues)
{
    FrmForm* window = openNew("IFT-1", 7);
    // Builds every tab first, so that shown() finds a control for each box it asks about.
    window->shownPage()->buildAll();
    type(*window, "c_form.dane_nazwisko", "Kowalski");
    EXPECT_TRUE(shown(*window, "c_form.dane_pesel"));
    EXPECT_FALSE(shown(*window, "c_form.dane_regon"));
    // A new declaration starts with the boxes of a person, PESEL shown and REGON not. Entering 1
    // swaps the two sets, which the widgets follow after refresh().
    window->declaration().enter("c_form.dane_rodzaj", 1);
    window->refresh();
    EXPECT_TRUE(shown(*window, "c_form.dane_nazwa"));
    EXPECT_TRUE(shown(*window, "c_form.dane_regon"));
    EXPECT_FALSE(shown(*window, "c_form.dane_nazwisko"));
    EXPECT_FALSE(shown(*window, "c_form.dane_pesel"));
    // Hiding a box does not clear it: the surname typed before the switch is still in the
    // declaration.
    EXPECT_EQ(window->declaration().value("c_form.dane_nazwisko"), Value("Kowalski"));
}

TEST_F(IftWindows, TheMonthsOfIft2AreGreyedWhereOnlyTheTwinEntersThemAndTheirHeadingsCarryHelp)
{
    // The flag says whether the type lets the months be entered. Checks compare with it instead of
    // a fixed answer, so one body proves both the greyed and the open case.
    for (const auto& [type, entered] : {std::pair{"IFT-2", false}, std::pair{"IFT-2R", true}}) {
        SCOPED_TRACE(type);
        FrmForm* window = openNew(type, 5);
        window->shownPage()->buildAll();
        window->refresh();
        QWidget* month = window->shownPage()->controlFor(window->declaration().field("c_form.p65"))->widget();
        EXPECT_EQ(month->isEnabled(), entered) << "a disabled box is greyed and takes no focus";
        QWidget* total = window->shownPage()->controlFor(window->declaration().field("c_form.p106"))->widget();
        EXPECT_EQ(total->isEnabled(), entered) << "the totals with their months";
        int headings = 0;
        int rows = 0;
        // Labels are recognised by their text. A caption that no longer matched would skip its
        // checks silently, which is why matches are counted and the counts compared after the
        // loops.
        for (const ui::QsLabel* label : window->shownPage()->findChildren<ui::QsLabel*>()) {
            if (label->text() == "Dochód" || label->text() == "Podatek") {
                ++headings;
                EXPECT_EQ(label->infoTitle(), "Wypłacone dywidendy lub kwota udziału w zyskach osób prawnych");
                EXPECT_EQ(label->isEnabled(), entered) << "a column's heading greys with its boxes";
            }
            if (label->text().startsWith("Miesiąc ") || label->text().startsWith("Razem")) {
                ++rows;
                EXPECT_EQ(label->isEnabled(), entered) << label->text().toStdString();
            }
            // The twin has no request, IFT-2 no number of months: the label of the box disabled greys with it.
            if (label->text().startsWith("Liczba miesięcy")) {
                EXPECT_EQ(label->isEnabled(), entered);
            } else if (label->text().startsWith("Data wniosku")) {
                EXPECT_EQ(label->isEnabled(), !entered);
            } else if (label->text().startsWith("Data przekazania")) {
                EXPECT_TRUE(label->isEnabled());
            }
        }
        int sections = 0;
        // Section E has a frame on each of its two pages, and both follow the flag. The frames of
        // F, G and H stay enabled for both types.
        for (const QGroupBox* group : window->shownPage()->findChildren<QGroupBox*>()) {
            if (group->title().startsWith("E. Zobowiązania")) {
                ++sections;
                EXPECT_EQ(group->isEnabled(), entered) << "the months' heading and frame grey with them";
            } else if (group->title().startsWith("F.") || group->title().startsWith("G.")
                || group->title().startsWith("H.")) {
                EXPECT_TRUE(group->isEnabled()) << group->title().toStdString();
            }
        }
        EXPECT_EQ(sections, 2);
        // Two captions, Dochód and Podatek, on two pages give 4 headings; 23 month labels and one
        // total give 24 rows.
        EXPECT_EQ(headings, 4) << "two on each page of the months";
        EXPECT_EQ(rows, 24) << "23 months and their totals";
    }
}

} // namespace
} // namespace tarvo::app::test
