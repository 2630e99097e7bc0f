/*
 * Checks the pages of the list attachments SSE/A and SSE-R/A. Both are put through the same checks
 * of their header and of what their editable boxes report, with the page, cursor and expected
 * label taken from a table; labels and masks of single boxes are then compared one by one.
 */
#include "support/testing.h"

#include "page_checks.h"

namespace tarvo::forms {
namespace {

using namespace declaration;
using test::boxOf;

const Page& sseaPage()
{
    return test::pageOf(test::cit8(), "SSE/A");
}

const Page& sseraPage()
{
    return test::pageOf(test::cit8(), "SSE-R/A");
}

TEST(ZoneListPages, Tabs)
{
    EXPECT_EQ(sseaPage().name, "pagSsea");
    EXPECT_EQ(test::tabCaptions(sseaPage()), QStringList({"A, B.1", "B.2-4", "B.5-7"}));
    EXPECT_EQ(sseraPage().name, "pagSsera");
    EXPECT_EQ(test::tabCaptions(sseraPage()),
        QStringList({"A", "B (1-3)", "B (4-6)", "C (1-4)", "C (5-8)", "C (9-12)", "C (13-16)", "C (17-20)", "C (21-24)",
            "C (25-26)"}));
    // Index 9 is the tenth and last tab, "C (25-26)". The blank at the start of the heading is
    // part of the expected text.
    EXPECT_EQ(
        test::headingsOf(sseraPage().tabs[9]), QStringList{" C. Rozliczenie zdyskontowanej wartości kosztów (25-26)"});
}

TEST(ZoneListPages, TheHeaderNumbersTheSheetAndShowsTheFiler)
{
    const std::tuple<const Page*, const char*, const char*> headers[] = {
        {&sseaPage(), "c_ssea", "Liczba załączników (4):"}, {&sseraPage(), "c_ssera", "Liczba załączników (2):"}};
    // The two headers differ in the number within the count label, 4 on SSE/A and 2 on SSE-R/A;
    // access and mask must agree.
    for (const auto& [page, cursor, count] : headers) {
        SCOPED_TRACE(cursor);
        const QString prefix = QString(cursor) + u'.';
        EXPECT_EQ(boxOf(*page, prefix + "dane_nip").access(), Box::Access::Computed);
        EXPECT_EQ(boxOf(*page, prefix + "dane_nazwa").access(), Box::Access::Computed);
        const Box& sheets = boxOf(*page, prefix + "info_zalcount");
        EXPECT_EQ(sheets.label(), count);
        EXPECT_EQ(sheets.access(), Box::Access::ReadOnly);
        EXPECT_EQ(sheets.mask(), "99");
    }
    EXPECT_EQ(boxOf(sseaPage(), "c_ssea.dane_nazwa").label(), "Nazwa (5):");
}

TEST(ZoneListPages, CompaniesAidsAndCostsStoreWithoutReporting)
{
    for (const Page* page : {&sseaPage(), &sseraPage()})
        for (const Box* box : declaration::boxesOf(*page)) {
            if (box->access() == Box::Access::Editable) {
                EXPECT_FALSE(box->reports()) << box->label().toStdString();
            }
        }

    const Box& share = boxOf(sseaPage(), "c_ssea.sp7_udzial");
    EXPECT_EQ(share.label(), "Udział (37):");
    EXPECT_EQ(share.mask(), "999.99");
    EXPECT_EQ(share.help().title, "Spółka 7 - Udział w %");
    EXPECT_EQ(boxOf(sseaPage(), "c_ssea.sp2_adres").label(), "Adres siedziby (15):");

    EXPECT_EQ(boxOf(sseraPage(), "c_ssera.pop6_podstawa").label(), "6) Podstawa prawna (29):");
    EXPECT_EQ(boxOf(sseraPage(), "c_ssera.pop1_dyskont").mask(), "999,999,999.99");
    // The blanks after the cost's number pad the label to 31 characters: 16 of them after "1)"
    // with box 34, but 14 after "26)" with box 159. The box numbers rise by five a cost, so 34 +
    // 25 * 5 gives 159.
    EXPECT_EQ(boxOf(sseraPage(), "c_ssera.kos1_miesiac").label(), "1)                Miesiąc (34):");
    EXPECT_EQ(boxOf(sseraPage(), "c_ssera.kos26_miesiac").label(), "26)              Miesiąc (159):");
    // Cost 12 has two digits before the bracket and two in its box number, a mix that neither
    // label above covers; its length must come to 31 too.
    EXPECT_EQ(boxOf(sseraPage(), "c_ssera.kos12_miesiac").label().size(), 31);
    const Box& kind = boxOf(sseraPage(), "c_ssera.kos26_rodzaj");
    EXPECT_EQ(kind.label(), "Rodzaj kosztu (163):");
    EXPECT_EQ(kind.kind(), Box::Kind::List);
    EXPECT_EQ(boxOf(sseraPage(), "c_ssera.kos3_rok").mask(), "9999");
}

} // namespace
} // namespace tarvo::forms
