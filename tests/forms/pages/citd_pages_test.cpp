/*
 * Compares the CIT-D page of the CIT-8 form with literal expectations. The tests go from the tabs
 * to the header, then to the donor and donee slots, and end with the closing statement. They tell
 * apart boxes that are merely shown from those open to input, and country boxes that report from
 * the other dictionaries. All of them read one shared page and change nothing.
 */
#include "support/testing.h"

#include "page_checks.h"

namespace tarvo::forms {
namespace {

using namespace declaration;
using test::boxOf;

const Page& citdPage()
{
    return test::pageOf(test::cit8(), "CIT-D");
}

TEST(CitDPages, TabsAndTheirSections)
{
    EXPECT_EQ(citdPage().name, "pagCitd");
    EXPECT_EQ(
        test::tabCaptions(citdPage()), QStringList({"A", "B", "C, C.1", "C.2, 3", "C.4", "D.1", "D.2", "D.3", "E"}));
    // Index 3 is the tab "C.2, 3", which holds two donors, and index 7 is "D.3" with a single
    // donee.
    EXPECT_EQ(
        test::headingsOf(citdPage().tabs[3]), QStringList({" C.2. Dane darczyńcy (2)", " C.3. Dane darczyńcy (3)"}));
    EXPECT_EQ(test::headingsOf(citdPage().tabs[7]), QStringList{" D.3. Informacja o obdarowanym (3)"});
}

TEST(CitDPages, TheHeaderIsShownAndNotTyped)
{
    // Taken by position, as the third box of tab A, so a box inserted before it would shift this
    // check. Its number (6) also stands in the label of info_zalcount, so the paper number alone
    // does not identify a box.
    const Box& number = *test::boxesOf(citdPage().tabs[0])[2];
    EXPECT_EQ(number.label(), "Nr formularza (6):");
    EXPECT_EQ(number.mask(), "99");
    EXPECT_EQ(number.access(), Box::Access::ReadOnly);
    EXPECT_EQ(boxOf(citdPage(), "c_citd.info_zalcount").label(), "Liczba formularzy (6):");

    const Box& kind = boxOf(citdPage(), "c_citd.info_zezn");
    EXPECT_EQ(kind.kind(), Box::Kind::Options);
    // Two of the choices are disabled here, whereas the taxpayer's kind below has three captions
    // and none disabled.
    EXPECT_EQ(kind.disabledButtons(), (std::vector<int>{1, 2}));
    EXPECT_EQ(
        boxOf(citdPage(), "c_citd.info_cel").captions(), QStringList({"złożenie informacji", "korekta informacji"}));

    // The taxpayer's kind is the one choice of pages A and B.
    const Box& taxpayer = boxOf(citdPage(), "c_citd.info_rodzaj");
    EXPECT_EQ(taxpayer.captions().size(), 3);
    EXPECT_TRUE(taxpayer.disabledButtons().empty());
    const Box& country = boxOf(citdPage(), "c_citd.dane_kraj");
    EXPECT_EQ(country.label(), "Kraj (13):");
    EXPECT_EQ(country.maxLength(), 36);
    EXPECT_EQ(country.access(), Box::Access::ReadOnly);
    EXPECT_EQ(boxOf(citdPage(), "c_citd.dane_poczta").label(), "Poczta (22):");

    // The date is shown twice, on A and on E, and Tab passes over it on both.
    int dates = 0;
    // The whole page is walked because a lookup by key gives a single box and could not show that
    // the date stands there twice.
    for (const Box* box : declaration::boxesOf(citdPage()))
        if (box->field().name() == "info_data") {
            EXPECT_EQ(box->access(), Box::Access::Computed);
            ++dates;
        }
    EXPECT_EQ(dates, 2);
}

TEST(CitDPages, OnlyTheCountriesOfTheSeatsReport)
{
    struct Expected {
        const char* key;
        const char* caption;
        Box::Kind kind;
        bool reports;
    };
    using enum Box::Kind;
    // Being a dictionary is not enough to report: obd1_kodkraju and obd1_krajid both are, yet just
    // the second reports. The same holds for the third donee.
    const Expected cases[] = {
        {"c_citd.p23", "Darowizny ogółem (23):", Text, false},
        {"c_citd.dar3_kwota", "w tym od osoby prawnej (3) (26):", Text, false},
        {"c_citd.dar2_krajid", "Kraj (39):", Dictionary, true},
        {"c_citd.dar3_poczta", "Poczta (59):", Text, false},
        {"c_citd.p73", "(73): Działalność charytatywno - opiekuńcza", Check, false},
        {"c_citd.obd1_kodkraju", "Kod kraju (78):", Dictionary, false},
        {"c_citd.obd1_krajid", "Kraj (80):", Dictionary, true},
        {"c_citd.obd3_kodkraju", "Kod kraju (108):", Dictionary, false},
        {"c_citd.obd3_krajid", "Kraj (110):", Dictionary, true},
        {"c_citd.obd2_nrdomu", "Nr domu (100):", Text, false},
    };
    for (const Expected& expected : cases) {
        SCOPED_TRACE(expected.key);
        const Box& box = boxOf(citdPage(), expected.key);
        EXPECT_EQ(box.label(), expected.caption);
        EXPECT_EQ(box.kind(), expected.kind);
        EXPECT_EQ(box.reports(), expected.reports);
    }
    EXPECT_EQ(boxOf(citdPage(), "c_citd.obd2_kwotap").mask(), "999,999,999.99");
    EXPECT_EQ(boxOf(citdPage(), "c_citd.obd1_numer").maxLength(), 30);
    // A slot's help names the slot, and the box its amount stands in.
    const Help& help = boxOf(citdPage(), "c_citd.obd2_ulica").help();
    // The prefix obd2 must come out as "(2)" in the title, and the text must point to box 90, the
    // amount of that donee.
    EXPECT_EQ(help.title, "Ulica obdarowanego (2)");
    EXPECT_THAT(help.text.toStdString(), testing::HasSubstr("poz. 90"));
}

TEST(CitDPages, TheStatementIsTheReturnsAndTakesNoInput)
{
    // Index 8 is the last tab, "E".
    for (const Box* box : test::boxesOf(citdPage().tabs[8]))
        EXPECT_EQ(box->access(), Box::Access::Computed) << box->label().toStdString();
    EXPECT_EQ(boxOf(citdPage(), "c_citd.info_imie").label(), "Imię (121):");
}

} // namespace
} // namespace tarvo::forms
