// The CIT-10Z window: its nine tabs and the justification build whole, every input named, and fit the screen;
// TARVO_SHOT_DIR keeps a picture of each tab.
#include "support/testing.h"

#include "window_fixture.h"

#include "forms/registry.h"
#include "ui/simple_controls.h"

namespace tarvo::app::test {
namespace {

using Cit10zWindow = WindowFixture;

TEST_F(Cit10zWindow, EveryTabAndTheJustificationBuildWholeAndFit)
{
    FrmForm* window = open(forms::registry().find("CIT-10Z", 1));
    ASSERT_TRUE(window->addDeclaration());
    EXPECT_EQ(window->windowTitle(), "Deklaracja CIT-10Z");
    expectWholeAndFitting(*window, "cit10z_01");
    // A row's caption shows the help of its first box.
    const auto helpOf = [&](const QString& caption) {
        for (const ui::QsLabel* label : window->findChildren<ui::QsLabel*>())
            if (label->text() == caption)
                return label->infoTitle();
        return QStringLiteral("no such label");
    };
    EXPECT_EQ(helpOf("Razem (212):"), "Kwota dochodu podlegającego opodatkowaniu - Razem");
    EXPECT_EQ(helpOf("Miesiąc 7 (61):"), "Kwota dochodu podlegającego opodatkowaniu - Miesiąc 7");
    EXPECT_EQ(helpOf("12 - Prawa autorskie (25):"),
        "12 - Należność z tytułu praw autorskich i pozostałych tytułów wymienionych w art.21 ust.1 pkt 1 ustawy - "
        "Kwota dochodu podlegającego opodatkowaniu");
    ASSERT_TRUE(window->addZal("ORD-ZU"));
    expectWholeAndFitting(*window, "ordzu_02_1");
    answer("Tak");
    window->close();
}

} // namespace
} // namespace tarvo::app::test
