// The CIT-ST window: the first copy, a further copy and a CIT-ST/A sheet each build every tab with every input named
// and fit the screen, under the caption of the document shown; TARVO_SHOT_DIR keeps a picture of each tab.
#include "support/testing.h"

#include "window_fixture.h"

#include "forms/registry.h"

namespace tarvo::app::test {
namespace {

using CitstWindow = WindowFixture;

TEST_F(CitstWindow, EachKindOfCopyBuildsWholeAndFits)
{
    FrmForm* window = open(forms::registry().find("CIT-ST", 7));
    ASSERT_TRUE(window->addDeclaration());
    EXPECT_EQ(window->windowTitle(), "Informacja CIT-ST");
    expectWholeAndFitting(*window, "citst_07");
    ASSERT_TRUE(window->addZal("CIT-ST"));
    EXPECT_EQ(window->windowTitle(), "Kolejny egzemplarz CIT-ST");
    expectWholeAndFitting(*window, "citst_07_further");
    ASSERT_TRUE(window->addZal("CIT-ST/A"));
    EXPECT_EQ(window->windowTitle(), "Informacja CIT-ST/A");
    expectWholeAndFitting(*window, "citsta_05");
    // The sheets are a change, which closing asks to drop.
    answer("Tak");
    window->close();
}

} // namespace
} // namespace tarvo::app::test
