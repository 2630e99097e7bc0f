/*
 * Checks the pages of CIT-ST and CIT-ST/A as attachments of the CIT-8 form, and in one test CIT-ST
 * as a form of its own taken from the registry. Labels, access, numbering and help are read from
 * the pages; no declaration is involved. Establishment boxes are told apart by the prefix of their
 * field name, such as zak18_ or zak5_, and the tests use it to select or verify one slot.
 */
#include "support/testing.h"

#include "page_checks.h"

#include "forms/registry.h"

namespace tarvo::forms {
namespace {

using namespace declaration;
using test::boxOf;

const Page& citstPage()
{
    return test::pageOf(test::cit8(), "CIT-ST");
}

const Page& citstaPage()
{
    return test::pageOf(test::cit8(), "CIT-ST/A");
}

TEST(CitStPages, Tabs)
{
    EXPECT_EQ(citstPage().name, "pagCitst");
    EXPECT_EQ(test::tabCaptions(citstPage()),
        QStringList({"A, B", "C, D", "E (1-3)", "E (4-6)", "E (7-9)", "E (10-12)", "E (13-15)", "E (16-18)", "F"}));
    EXPECT_EQ(citstaPage().name, "pagCitsta");
    EXPECT_EQ(test::tabCaptions(citstaPage()), QStringList({"A", "B.1", "B.2", "B.3", "B.4", "B.5"}));
}

TEST(CitStPages, OnlyTheSheetsDateAndTheTotalTakeInputAmongTheHeader)
{
    std::vector<QString> typed;
    // Tabs "A, B", "C, D" and "F" are the ones without establishments. Option boxes are left out
    // because they are chosen, not typed. The labels gather in tab order and then box order, so
    // the expected list depends on both.
    for (const int tab : {0, 1, 8})
        for (const Box* box : test::boxesOf(citstPage().tabs[size_t(tab)]))
            if (box->access() == Box::Access::Editable && box->kind() != Box::Kind::Options)
                typed.push_back(box->label());
    EXPECT_EQ(typed, (std::vector<QString>{"Data (169):", "Liczba zatrudnionych - ogółem (22):"}));

    EXPECT_EQ(boxOf(citstPage(), "c_citst.info_sposob").disabledButtons(), (std::vector<int>{1, 2}));
    EXPECT_EQ(boxOf(citstPage(), "c_citst.dane_kraj").label(), "Kraj (12):");
    EXPECT_EQ(boxOf(citstPage(), "c_citst.dane_nrdomu").access(), Box::Access::Computed);
    const Box& total = boxOf(citstPage(), "c_citst.p22");
    EXPECT_EQ(total.mask(), "999,999,999");
    EXPECT_TRUE(total.reports());
    // Page F shows the return's person, not a copy.
    EXPECT_EQ(boxOf(citstPage(), "c_form.info_nazwisko").label(), "Imię i nazwisko (167):");
}

TEST(CitStPages, EstablishmentsRunWithoutGapsAndSkipTheMunicipalitysName)
{
    QStringList last;
    // Tab 7 holds establishments 16 to 18, and the prefix keeps just the last. The labels go from
    // (161) to (163): number 162, the municipality's name, has no box of its own here.
    for (const Box* box : test::boxesOf(citstPage().tabs[7]))
        if (box->field().name().startsWith("zak18_"))
            last << box->label();
    EXPECT_EQ(last,
        QStringList({"Województwo (159):", "Powiat (160):", "Gmina (161):", "Nazwa pełna (163):", "REGON (164):",
            "Liczba zatr. (165):", "NIP (166):"}));
    const Box& municipality = boxOf(citstPage(), "c_citst.zak1_gminaid");
    EXPECT_EQ(municipality.kind(), Box::Kind::Dictionary);
    EXPECT_EQ(municipality.dictionary(), "gmi");
    EXPECT_TRUE(municipality.reports());
    EXPECT_FALSE(boxOf(citstPage(), "c_citst.zak1_nazwa").reports());
    EXPECT_EQ(boxOf(citstPage(), "c_citst.zak7_ilosc").help().title, "Liczba zatrudnionych w zakładzie (oddziale) 7");
    // The third heading of the tab "E (1-3)" belongs to establishment 3.
    EXPECT_EQ(test::headingsOf(citstPage().tabs[2])[2], " E. Liczba zatrudnionych w zakładach (oddziałach) (3)");
}

TEST(CitStPages, TheInformationOnItsOwnNamesTheSeatsBoxesWithoutTheirNumbers)
{
    const Form& information = *registry().find("CIT-ST", 7).form;
    // The same checks run on the form's own page, with cursor c_form, and on its CIT-ST sheet,
    // with cursor c_citst.
    for (const auto& [page, cursor] :
        {std::pair{&information.page(), "c_form"}, std::pair{&test::pageOf(information, "CIT-ST"), "c_citst"}}) {
        SCOPED_TRACE(cursor);
        // Returns the whole help despite its name, since the last check reads the text instead of
        // the title.
        const auto title = [&](const char* field) {
            return boxOf(*page, QStringLiteral("%1.%2").arg(cursor, field)).help();
        };
        // The country field is dane_krajid on the form's page but dane_kraj on the sheet.
        // Comparing with a QString compares the characters, not the pointers.
        EXPECT_EQ(title(cursor == QStringLiteral("c_form") ? "dane_krajid" : "dane_kraj").title, "Kraj siedziby");
        EXPECT_EQ(title("dane_wojewodztwo").title, "Województwo siedziby");
        EXPECT_EQ(title("dane_nrdomu").title, "Nr domu siedziby");
        EXPECT_EQ(title("dane_nrlokalu").title, "Nr lokalu siedziby");
        EXPECT_EQ(title("dane_kod").title, "Kod pocztowy siedziby");
        EXPECT_EQ(title("dane_poczta").text, "");
    }
}

TEST(CitStAPages, EveryEstablishmentNumbersItsBoxesFromOne)
{
    const Box& number = boxOf(citstaPage(), "c_citsta.info_zalno");
    EXPECT_EQ(number.label(), "Nr załącznika (2):");
    EXPECT_EQ(number.access(), Box::Access::ReadOnly);

    // Tab "A" takes index 0, so index 5 is "B.5", the fifth establishment.
    const Tab& fifth = citstaPage().tabs[5];
    EXPECT_EQ(test::headingsOf(fifth),
        QStringList({" B.5.1. Dane identyfikacyjne zakładu (oddziału) (5)", " B.5.2. Adres zakładu (oddziału) (5)"}));
    QStringList reporting;
    for (const Box* box : test::boxesOf(fifth)) {
        EXPECT_TRUE(box->field().name().startsWith("zak5_"));
        // Two spellings are accepted because the Polish noun is inflected: "Adres zakładu
        // (oddziału) 5 - Kraj" but "Zakład (oddział) 5 - Data rozpoczęcia działalności".
        EXPECT_TRUE(box->help().title.contains("(oddziału) 5 - ") || box->help().title.contains("(oddział) 5 - "))
            << box->help().title.toStdString();
        if (box->reports())
            reporting << box->label();
    }
    EXPECT_EQ(reporting, QStringList({"Data rozpoczęcia (5):", "Kraj (6):"}));
    EXPECT_EQ(boxOf(citstaPage(), "c_citsta.zak5_nrdomu").label(), "Nr domu (11):");
    // The flat number carries no box number in its label, unlike the house number (11) just before
    // it.
    EXPECT_EQ(boxOf(citstaPage(), "c_citsta.zak5_nrlokalu").label(), "Nr lokalu:");
    EXPECT_EQ(boxOf(citstaPage(), "c_citsta.zak2_nazwaskr").maxLength(), 70);
    // The address boxes' help names the box without its number.
    EXPECT_EQ(boxOf(citstaPage(), "c_citsta.zak5_krajid").help().title, "Adres zakładu (oddziału) 5 - Kraj");
    EXPECT_EQ(boxOf(citstaPage(), "c_citsta.zak5_nrlokalu").help().title, "Adres zakładu (oddziału) 5 - Nr lokalu");
}

} // namespace
} // namespace tarvo::forms
