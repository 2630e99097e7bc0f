// Opening the registered window of a form, or the receipt viewer, through the shell's opener.
#include "support/testing.h"

#include "declaration/recogniser/fixture.h"

namespace tarvo::declaration {
namespace {

/// Remembers the modules it was asked for and opens a window that does nothing.
struct Opener : WindowOpener {
    // Both methods are overridden with empty bodies so that the window can be created; the tests
    // look at which module was asked for, not at what the window does.
    struct Window : RegisteredWindow {
        void requery(int) override {}
        void printForm(int, const QString&) override {}
    };

    // Grows with each call and is not cleared within a test, so one comparison at the end checks
    // both the modules and their order.
    QStringList opened;

    std::unique_ptr<RegisteredWindow> openHidden(const QString& module) override
    {
        opened.append(module);
        return std::make_unique<Window>();
    }
};

struct Windows : testing::Test {
    Windows()
    {
        // Version 10 of IFT-1 is added before 08, so taking the row added last would not pass for
        // finding the newest.
        tables.frt.add("IFT-1R", "08", "frmift1r_8");
        tables.frt.add("IFT-1", "07", "frmift1_7");
        tables.frt.add("IFT-1", "10", "frmift1_10");
        tables.frt.add("IFT-1", "08", "frmift1_8");
    }

    test::Tables tables;
    Opener opener;
};

TEST_F(Windows, ATypeAndVersionOpenTheirModuleAndNoVersionTheNewest)
{
    auto recogniser = tables.recogniser();
    // Type and version come padded with spaces, as from columns of fixed width, and must match the
    // unpadded rows.
    EXPECT_NE(recogniser->doForm(opener, "IFT-1     ", "08        "), nullptr);
    recogniser->doForm(opener, "IFT-1");
    // A type that begins another's name is not that other type.
    recogniser->doForm(opener, "IFT-1R");
    EXPECT_EQ(opener.opened, QStringList({"frmift1_8", "frmift1_10", "frmift1r_8"}));

    // An unknown version does not fall back to another one, and a missing version leaves the
    // brackets empty. "IFT-" merely begins registered names and matches none.
    EXPECT_ERROR(recogniser->doForm(opener, "IFT-1", "09"), "Formularz nie jest zarejestrowany.\rIFT-1 (09)");
    EXPECT_ERROR(recogniser->doForm(opener, "IFT-2"), "Formularz nie jest zarejestrowany.\rIFT-2 ()");
    EXPECT_ERROR(recogniser->doForm(opener, "IFT-", "08"), "Formularz nie jest zarejestrowany.");
}

TEST_F(Windows, WithoutATypeTheFormOfTheLastLoad)
{
    auto recogniser = tables.recogniser();
    // Before a load, type and version are both empty, hence the blank before the brackets.
    EXPECT_ERROR(recogniser->doForm(opener), "Formularz nie jest zarejestrowany.\r ()");
    recogniser->loadXml(test::declaration({}, "CIT-8", "CIT-8 (21)", "21", {}, {}, {}));
    recogniser->doForm(opener);
    EXPECT_EQ(opener.opened, QStringList({"frmcit8_21"}));
}

TEST_F(Windows, TheReceiptViewerByItsVersion)
{
    auto recogniser = tables.recogniser();
    // Without a version the viewer opened is 05. "04.1" goes to the same module as version 04,
    // while 02 and 06 have none and are refused.
    recogniser->doForm(opener, "UPO");
    recogniser->doForm(opener, "UPO", "01");
    recogniser->doUpo(opener, "03");
    recogniser->doUpo(opener, "04.1");
    EXPECT_EQ(opener.opened, QStringList({"upo_05", "upo_01", "upo_03", "upo_04"}));
    EXPECT_ERROR(recogniser->doUpo(opener, "02"), "Niewłaściwa wersja UPO");
    EXPECT_ERROR(recogniser->doForm(opener, "UPO", "06"), "Niewłaściwa wersja UPO");
}

} // namespace
} // namespace tarvo::declaration
