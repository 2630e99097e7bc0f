// The newer paper windows, DT-1 with a DT-1/A annex, CFR-1, CFR-2, IKE-2, IKE-1 and NIP-1 (4, 5) with their sheets:
// each document builds every tab with every input named and fits the screen; TARVO_SHOT_DIR keeps a picture of each
// tab.
#include "support/testing.h"

#include "window_fixture.h"

#include "forms/registry.h"

namespace tarvo::app::test {
namespace {

using PaperWindows = WindowFixture;

TEST_F(PaperWindows, TheDeclarationAndAnAnnexBuildWholeAndFit)
{
    FrmForm* window = open(forms::registry().find("DT-1", 3));
    ASSERT_TRUE(window->addDeclaration());
    EXPECT_EQ(window->windowTitle(), "Deklaracja DT-1");
    expectWholeAndFitting(*window, "dt1_03");
    ASSERT_TRUE(window->addZal("DT-1/A"));
    expectWholeAndFitting(*window, "dt1a_03");
    // The annex is a change, which closing asks to drop.
    answer("Tak");
    window->close();
}

TEST_F(PaperWindows, TheCertificatesAndTheRetirementInformationBuildWholeAndFit)
{
    for (const auto& [type, version, report] :
        {std::tuple{"CFR-1", 3, "cfr1_03"}, std::tuple{"CFR-2", 2, "cfr2_02"}, std::tuple{"IKE-2", 1, "ike2_01"},
            std::tuple{"IKE-1", 2, "ike1_02"}, std::tuple{"NIP-1", 4, "nip1_04"}, std::tuple{"NIP-1", 5, "nip1_05"}}) {
        FrmForm* window = open(forms::registry().find(type, version));
        ASSERT_TRUE(window->addDeclaration()) << type;
        expectWholeAndFitting(*window, report);
        // The sheets of IKE-1.
        for (const auto& attachment : window->form().attachments()) {
            ASSERT_TRUE(window->addZal(attachment.key())) << attachment.key().toStdString();
            expectWholeAndFitting(*window, attachment.report());
        }
        if (!window->form().attachments().empty())
            answer("Tak");
        window->close();
    }
}

} // namespace
} // namespace tarvo::app::test
