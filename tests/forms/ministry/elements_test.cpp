/*
 * Types values into annex sheets of a CIT-8 return, writes the return as its Ministry XML, and
 * checks which boxes stand in each annex element, in what order and with what defaults. The
 * table-driven tests go through check(), which builds a new return for each case and searches the
 * annex part of the text. Several others import the written text into a new return and compare
 * sheet fields, which shows how list entries are packed into sheets and what survives the round
 * trip. Two of them edit the XML before importing it, to give the reader a layout the writer did
 * not produce.
 */
#include "support/testing.h"

#include "forms/ministry/ministry_fixture.h"

namespace tarvo::forms::test {
namespace {

using namespace declaration;

/// A sheet's fields, and what its element must and must not hold.
struct Case {
    const char* name;
    // Typed in the order listed, on a sheet that otherwise keeps its defaults.
    std::vector<std::pair<QString, Value>> typed;
    // Exact pieces of XML, brackets included, so "<P_8>" cannot match "<P_80A>". They are searched
    // for one after another and must be listed in document order.
    QStringList present;
    QStringList absent;
};

/// Each case as the one sheet of its kind in a template return, and, when asked, in one without namespace.
void check(const QString& kind, const std::vector<Case>& cases, bool plain = false)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new return for each case keeps one case's sheet out of the next one's text.
        Declaration declaration = plain ? plainReturn() : templateReturn();
        sheetWith(declaration, kind, c.typed);
        const QString text = written(declaration);
        // The main return has boxes of the same names, P_27 for one, so the search starts behind
        // the tag that opens the annexes. Otherwise the "<P_27>" that an empty CIT-D must not have
        // would be found in the main form.
        expectInOrder(text.section("<Zalaczniki>", 1), c.present, c.absent);
    }
}

TEST(Cit8ElementCit8o, GroupsAreWrittenWholeOnceAnyMemberIsSet)
{
    // An empty sheet still writes P_49, P_52 and P_64 as 0.00. Setting one member brings in the
    // rest of its group: 5 in p19 puts an empty P_18 before it. Dates are the exception, since a
    // decision typed without one gets P_57 as 0.00 but no P_58. The number format belongs to the
    // box: 1500 is written as 1500 in P_68 and as 1500.00 in P_70.
    check("CIT-8/O",
        {{"empty", {}, {"<P_49>0.00</P_49>", "<P_52>0.00</P_52>", "<P_64>0.00</P_64>"},
             {"<P_8>", "<P_18>", "<P_21>", "<P_56>", "<P_68>"}},
            {"other exempt income", {{"c_cit8o.p19", 5}}, {"<P_18></P_18>", "<P_19>5.00</P_19>"}},
            {"a year of loss alone", {{"c_cit8o.p21", "2010"}},
                {"<P_21>2010</P_21>", "<P_22>0.00</P_22>", "<P_24>0.00</P_24>"}, {"<P_23>", "<P_25>"}},
            {"a decision without its date", {{"c_cit8o.p56", "DEC/1"}}, {"<P_56>DEC/1</P_56>", "<P_57>0.00</P_57>"},
                {"<P_58>", "<P_59>"}},
            {"a decision with its date", {{"c_cit8o.p57", 9}, {"c_cit8o.p58", QDate(2012, 3, 1)}},
                {"<P_56></P_56>", "<P_57>9.00</P_57>", "<P_58>2012-03-01</P_58>"}},
            {"a negative amount", {{"c_cit8o.p8", -5}}, {"<P_8>-5.00</P_8>"}},
            {"plain numbers", {{"c_cit8o.p68", 1500}, {"c_cit8o.p70", 1500}, {"c_cit8o.p71", 1234.5_dec}},
                {"<P_68>1500</P_68>", "<P_70>1500.00</P_70>", "<P_71>1234.5</P_71>"}}});
    // The document without namespace gives P_68 two decimals, where the template writes the same
    // 1500 without them.
    check("CIT-8/O", {{"amounts without namespace", {{"c_cit8o.p68", 1500}}, {"<P_68>1500.00</P_68>"}}}, true);
}

TEST(Cit8ElementCitd, DonorsAndDoneesAreWrittenWhenTheyHoldMoreThanACountry)
{
    // A country code does not count as content: DE alone for the second donor writes neither P_38
    // nor P_39A. A postal code does, and brings P_27, P_28A and P_35 as empty elements before
    // P_36, while P_29 and P_37 stay out. A donee's deduction of 7 likewise brings P_75 as 0.00.
    // With both p60 and p61 typed, P_60 alone is written.
    check("CIT-D",
        {{"empty", {}, {"<P_6>1</P_6>", "<P_8>2</P_8>", "<P_10>1</P_10>", "</PozycjeSzczegolowe>"},
             {"<P_23>", "<P_24>", "<P_27>", "<P_60>", "<P_75>"}},
            {"an amount without a donor", {{"c_citd.dar1_kwota", 10}}, {"<P_24>10.00</P_24>"}, {"<P_27>"}},
            {"a donor's country alone", {{"c_citd.dar2_krajid", "DE"}}, {}, {"<P_38>", "<P_39A>"}},
            {"a donor's postal code", {{"c_citd.dar1_kod", "00-001"}},
                {"<P_27></P_27>", "<P_28A></P_28A>", "<P_35></P_35>", "<P_36>00-001</P_36>"}, {"<P_29>", "<P_37>"}},
            {"a donee's deduction", {{"c_citd.obd1_kwotao", 7}},
                {"<P_75>0.00</P_75>", "<P_76>7.00</P_76>", "<P_77></P_77>", "<P_78></P_78>", "<P_79></P_79>",
                    "<P_80A></P_80A>", "<P_87></P_87>"},
                {"<P_81>", "<P_88>"}},
            {"purposes", {{"c_citd.p60", 1}, {"c_citd.p61", 2}}, {"<P_60>1</P_60>"}, {"<P_61>"}},
            {"a sheet for no return", {{"c_citd.info_zezn", 1}, {"c_citd.info_rodzaj", 0}},
                {"<P_8>2</P_8>", "<P_10>0</P_10>"}}});
}

TEST(Cit8ElementCitd, EveryElementGivesItsOwnSheet)
{
    Declaration declaration = templateReturn();
    // Each sheet carries its own number as the amount, so sheets merged or read in another order
    // would show: the third must hold 3.
    for (int n = 1; n <= 4; ++n)
        sheetWith(declaration, "CIT-D", {{"c_citd.p23", n}});
    const Declaration read = imported(written(declaration));
    // A wrong count ends the test here, before nth() is asked for sheets that do not exist.
    ASSERT_EQ(read.sheetsOf("CIT-D").size(), 4);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(nth(read, "c_citd.p23", n), Value(Decimal(n)));
        EXPECT_EQ(nth(read, "c_citd.info_zalno", n), Value(n));
    }
    EXPECT_EQ(read.value("c_form.info_citd"), Value(4));
}

// Empty slots are not written, and the reader fills the slots of each sheet from the first on, 18
// to a sheet. Two sheets of ten establishments therefore come back as one of 18 and one of 2.
TEST(Cit8ElementCitst, EstablishmentsTravelAsOneListAndArePackedAgain)
{
    Declaration declaration = templateReturn();
    const QDate filled(2014, 3, 1);
    for (int sheet = 0; sheet < 2; ++sheet) {
        std::vector<std::pair<QString, Value>> fields{{"c_citst.p22", 30}, {"c_citst.info_data", filled}};
        // Ten establishments a sheet, every other slot left empty.
        int n = 0;
        // The counter restarts with each sheet, so the names run from Z1 to Z10 on the first and
        // from Z11 (10 * 1 + 1) to Z20 on the second. The unbroken run makes the order of the
        // joined list visible.
        for (const int slot : {1, 3, 5, 7, 9, 11, 13, 15, 17, 18})
            fields.emplace_back(
                QStringLiteral("c_citst.zak%1_nazwa").arg(slot), QStringLiteral("Z%1").arg(10 * sheet + ++n));
        sheetWith(declaration, "CIT-ST", fields);
    }
    const QString text = written(declaration);
    EXPECT_EQ(text.count("<P_E typ=\"G\">"), 20);
    expectInOrder(text,
        {"<P_22>30</P_22>", "<P_E1>Z1</P_E1>", "<P_G>0</P_G>", "<P_E1>Z20</P_E1>", "<P_169>2014-03-01</P_169>"},
        {"<P_F1>", "<P_F2>", "Zalacznik_CIT-ST_A"});

    const Declaration read = imported(text);
    ASSERT_EQ(read.sheetsOf("CIT-ST").size(), 2);
    // Z18 was typed in slot 15 of the second sheet and now closes the first. Z19 and Z20 take
    // slots 1 and 2 of the second, and slot 3 stays empty.
    EXPECT_EQ(nth(read, "c_citst.zak18_nazwa", 1).text().trimmed(), "Z18");
    EXPECT_EQ(nth(read, "c_citst.zak2_nazwa", 2).text().trimmed(), "Z20");
    EXPECT_EQ(nth(read, "c_citst.zak3_nazwa", 2).text().trimmed(), "");
    for (int sheet = 1; sheet <= 2; ++sheet) {
        EXPECT_EQ(nth(read, "c_citst.p22", sheet), Value(30));
        EXPECT_EQ(nth(read, "c_citst.info_data", sheet), Value(filled));
    }
}

TEST(Cit8ElementCitst, ASheetWithoutEstablishmentsStillComesBack)
{
    Declaration declaration = templateReturn();
    // A count of 0 does not make an establishment, so no P_E is written, yet the sheet must come
    // back with its p22.
    sheetWith(declaration, "CIT-ST", {{"c_citst.p22", 3}, {"c_citst.zak1_ilosc", 0}});
    const QString text = written(declaration);
    expectInOrder(text, {"<P_6>1</P_6>", "<P_9>2</P_9>", "<P_22>3</P_22>", "<P_169>"}, {"<P_E "});
    const Declaration read = imported(text);
    ASSERT_EQ(read.sheetsOf("CIT-ST").size(), 1);
    EXPECT_EQ(nth(read, "c_citst.p22", 1), Value(3));
    // A count of 12 does make one, with P_A and P_E1 written empty.
    check("CIT-ST",
        {{"a count alone", {{"c_citst.zak5_ilosc", 12}}, {"<P_A></P_A>", "<P_E1></P_E1>", "<P_G>12</P_G>"},
            {"<P_F1>", "<P_F2>"}}});
}

// Three establishments on the first sheet and four on the second make seven, written in slot order
// and read back as five and two.
TEST(Cit8ElementCitsta, EstablishmentsArePackedFiveASheet)
{
    Declaration declaration = templateReturn();
    sheetWith(declaration, "CIT-ST", {});
    // Slot 4 has a street and no name. It still counts as an establishment, and its P_1 is written
    // empty.
    sheetWith(declaration, "CIT-ST/A",
        {{"c_citsta.zak2_nazwa", "A1"}, {"c_citsta.zak4_ulica", "Długa"}, {"c_citsta.zak5_nazwa", "A3"}});
    sheetWith(declaration, "CIT-ST/A",
        {{"c_citsta.zak1_nazwa", "A4"}, {"c_citsta.zak2_nazwa", "A5"}, {"c_citsta.zak3_nazwa", "A6"},
            {"c_citsta.zak4_nazwa", "A7"}});
    const QString text = written(declaration);
    EXPECT_EQ(text.count("<P_B1 typ=\"G\">"), 7);
    expectInOrder(text,
        {"<P_2A>1</P_2A>", "<P_1>A1</P_1>", "<P_6A>PL</P_6A>", "<P_13></P_13>", "<P_1></P_1>", "<P_10>Długa</P_10>",
            "<P_1>A7</P_1>"},
        {"<P_2>", "<P_5>"});

    const Declaration read = imported(text);
    ASSERT_EQ(read.sheetsOf("CIT-ST/A").size(), 2);
    EXPECT_EQ(nth(read, "c_citsta.zak1_nazwa", 1).text().trimmed(), "A1");
    EXPECT_EQ(nth(read, "c_citsta.zak2_ulica", 1).text().trimmed(), "Długa");
    // The first sheet now holds A1, the nameless one, A3, A4 and A5, which leaves A6 and A7 for
    // the second.
    EXPECT_EQ(nth(read, "c_citsta.zak5_nazwa", 1).text().trimmed(), "A5");
    EXPECT_EQ(nth(read, "c_citsta.zak2_nazwa", 2).text().trimmed(), "A7");
    EXPECT_EQ(nth(read, "c_citsta.zak1_kraj", 2).text().trimmed(), "Polska");
    // No establishment was read into this slot, and its country is PL all the same.
    EXPECT_EQ(nth(read, "c_citsta.zak3_krajid", 2).text().trimmed(), "PL");
}

TEST(Cit8ElementSser, Version4WritesItsGroupsAndItsSubject)
{
    // The kind of subject picks the element inside Podmiot1: 2 gives OsobaFizyczna, and 3 gives no
    // person element. The NIP expected there is the return's own 526-000-12-46 with its hyphens
    // dropped. A cost in p28 brings P_30 along but not P_26. Ruling out "1500.<" catches a decimal
    // point left standing after the zeros are cut.
    check("SSE-R4",
        {{"neither", {}, {"<P_42>"}, {"<P_45>", "<P_46>", "<P_20A>", "<P_26>", "<P_30>", "<P_73>", "<P_63>"}},
            {"other aid described", {{"c_sser.p20a", "dotacja"}}, {"<P_20A>dotacja</P_20A>"}, {"<P_20>", "<P_21>"}},
            {"other aid as an amount", {{"c_sser.p21", 5}}, {"<P_20A></P_20A>", "<P_21>5.00</P_21>"}, {"<P_20>"}},
            {"one cost of the group of box 30", {{"c_sser.p28", 5}}, {"<P_28>5.00</P_28>", "<P_30>"}, {"<P_26>"}},
            {"a whole amount in box 56", {{"c_sser.p56", 1500}}, {"<P_56>1500</P_56>"}, {"1500.<"}},
            {"a partnership's zone alone", {{"c_sser.sp2_strefa", "03"}},
                {"<P_68></P_68>", "<P_69>0</P_69>", "<P_70></P_70>", "<P_71>03</P_71>", "<P_72></P_72>"}},
            {"a natural person",
                {{"c_sser.dane_rodzaj", 2}, {"c_sser.dane_imie", "Jan"}, {"c_sser.dane_nazwisko", "Nowak"},
                    {"c_sser.dane_dataur", QDate(1970, 1, 2)}},
                {"<etd:OsobaFizyczna>", "<etd:NIP>5260001246</etd:NIP>", "<etd:ImiePierwsze>Jan</",
                    "<etd:Nazwisko>Nowak</", "<etd:DataUrodzenia>1970-01-02</"},
                {"OsobaNiefizyczna"}},
            {"another kind of subject", {{"c_sser.dane_rodzaj", 3}}, {"<Podmiot1 rola=\"Podatnik\">"}, {"Osoba"}}});
    // Version 2 has fields of its own, under c_sser2, and is checked in the document without
    // namespace. The 0 in p53 is left out while p54 holds 4.
    check("SSE-R",
        {{"version 2", {{"c_sser2.p53", 0}, {"c_sser2.p54", 4}, {"c_sser2.p18a", "x"}},
            {"<P_18A>x</P_18A>", "<P_54>4.00</P_54>"}, {"<P_53>", "<P_18>"}}},
        true);
}

TEST(Cit8ElementSser, APercentageWinsOverAnAmount)
{
    Declaration declaration = templateReturn();
    const QString sheet = declaration.addSheet("SSE-R4");
    // Both boxes are stored past the rules of typing, so the choice between 10 and 5 falls to the
    // writer.
    storeInSheet(declaration, sheet, "c_sser.p45", 10);
    storeInSheet(declaration, sheet, "c_sser.p46", 5);
    expectInOrder(written(declaration), {"<P_45>10</P_45>"}, {"<P_46>"});
}

TEST(Cit8ElementSser, ReadingTakesTheSubjectAndBothListsInTheirOrder)
{
    Declaration declaration = templateReturn();
    sheetWith(declaration, "SSE-R4",
        {{"c_sser.dane_rodzaj", 2}, {"c_sser.dane_imie", "Jan"}, {"c_sser.dane_dataur", QDate(1970, 1, 2)}});
    sheetWith(declaration, "SSE/A", {{"c_ssea.sp1_nazwa", "A"}});
    sheetWith(declaration, "SSE-R/A", {{"c_ssera.pop1_podstawa", "B"}});
    QString text = written(declaration);
    // The SSE-R/A element before the SSE/A one.
    const qsizetype from = text.indexOf("<Zalacznik_SSE_A ");
    // The 18 is the length of the closing tag, so the cut takes the whole element with both its
    // tags.
    const QString ssea = text.mid(from, text.indexOf("</Zalacznik_SSE_A>") + 18 - from);
    text.remove(from, ssea.size());
    // The place is looked up after the removal, because the cut shifted the text behind it. The 20
    // is again the length of the closing tag.
    text.insert(text.indexOf("</Zalacznik_SSE-R_A>") + 20, ssea);
    const Declaration read = imported(text);
    EXPECT_EQ(nth(read, "c_sser.dane_rodzaj", 1), Value(2));
    EXPECT_EQ(nth(read, "c_sser.dane_imie", 1).text().trimmed(), "Jan");
    EXPECT_EQ(nth(read, "c_sser.dane_dataur", 1), Value(QDate(1970, 1, 2)));
    EXPECT_EQ(nth(read, "c_ssea.sp1_nazwa", 1).text().trimmed(), "A");
    EXPECT_EQ(nth(read, "c_ssera.pop1_podstawa", 1).text().trimmed(), "B");
}

// A slot takes five box numbers from P_6 on, so the third starts at 6 + 2 * 5 = P_16. The first
// slot is written even when empty, while P_11 to P_15 of the second are skipped. The gap survives
// reading, unlike in the lists of CIT-ST: the NIP returns to slot 3, without its hyphens.
TEST(Cit8ElementSsea, EmptySlotsAfterTheFirstAreLeftOut)
{
    Declaration declaration = templateReturn();
    sheetWith(declaration, "SSE-R4", {});
    sheetWith(declaration, "SSE/A", {{"c_ssea.sp3_nip", "526-000-12-46"}});
    const QString text = written(declaration);
    expectInOrder(elementText(text, "Zalacznik_SSE_A"),
        {"<P_4>1</P_4>", "<P_6></P_6>", "<P_7>0</P_7>", "<P_9>0</P_9>", "<P_10></P_10>", "<P_16>5260001246</P_16>",
            "<P_17>0</P_17>", "<P_20></P_20>"},
        {"<P_11>", "<P_15>", "<P_21>"});
    const Declaration read = imported(text);
    EXPECT_EQ(nth(read, "c_ssea.sp3_nip", 1).text().trimmed(), "5260001246");
    EXPECT_EQ(nth(read, "c_ssea.sp2_nip", 1).text().trimmed(), "");
}

// Slots take five numbers here too. The fourth pop slot covers P_19 to P_23 and the first kos slot
// P_34 to P_38, so the 26th starts at 34 + 25 * 5 = P_159 and ends at P_163. One value is enough
// to write a slot's other boxes as empty or zero.
TEST(Cit8ElementSsera, AFilledSlotIsWrittenWholeInItsPlace)
{
    Declaration declaration = templateReturn();
    sheetWith(declaration, "SSE-R4", {});
    sheetWith(declaration, "SSE-R/A",
        {{"c_ssera.pop4_data", QDate(2010, 6, 7)}, {"c_ssera.kos26_rodzaj", 4}, {"c_ssera.kos1_miesiac", "3"}});
    const QString text = written(declaration);
    expectInOrder(elementText(text, "Zalacznik_SSE-R_A"),
        {"<P_2>1</P_2>", "<P_19></P_19>", "<P_20>2010-06-07</P_20>", "<P_21>0.00</P_21>", "<P_22>0.00</P_22>",
            "<P_23></P_23>", "<P_34>3</P_34>", "<P_35></P_35>", "<P_38>0</P_38>", "<P_159></P_159>",
            "<P_163>4</P_163>"},
        {"<P_14>", "<P_39>", "<P_1>", "<P_3>"});
    const Declaration read = imported(text);
    EXPECT_EQ(nth(read, "c_ssera.pop4_data", 1), Value(QDate(2010, 6, 7)));
    EXPECT_EQ(nth(read, "c_ssera.kos26_rodzaj", 1), Value(4));
    EXPECT_EQ(nth(read, "c_ssera.kos1_miesiac", 1).text().trimmed(), "3");
}

TEST(Cit8ElementSprmt, TheRelatedEntityIsNamedByItsNipOrByItsForeignNumber)
{
    // Without a NIP, P_15 and P_16 are written empty. A NIP alone puts P_14 in their place, and a
    // foreign number beside it brings both back. This NIP keeps its hyphen, unlike the taxpayer's.
    check("SPR/MT",
        {{"defaults", {},
             {"<etd:NIP>5260001246</etd:NIP>", "<etd:REGON>012345678</etd:REGON>", "<P_7></P_7>", "<P_11>1</P_11>",
                 "<P_12></P_12>", "<P_15></P_15>", "<P_16></P_16>", "<P_17A></P_17A>", "<P_24></P_24>", "<P_30></P_30>",
                 "<P_34>"},
             {"<P_13>", "<P_14>", "<P_18>", "<P_25>", "<P_31>"}},
            {"a NIP alone", {{"c_sprmt.podm_nip", "1-2"}}, {"<P_14>1-2</P_14>"}, {"<P_15>", "<P_16>"}},
            {"a NIP and a foreign number", {{"c_sprmt.podm_nip", "1-2"}, {"c_sprmt.podm_numer", "X9"}},
                {"<P_14>1-2</P_14>", "<P_15>X9</P_15>", "<P_16></P_16>"}},
            {"a cause of change alone", {{"c_sprmt.decy_przyczyna", "zmiana"}},
                {"<P_31></P_31>", "<P_32>zmiana</P_32>", "<P_33></P_33>"}}});
}

TEST(Cit8ElementOrdzu, AnElementWithoutItsTextStillGivesTheSheet)
{
    Declaration declaration = templateReturn();
    sheetWith(declaration, "ORD-ZU", {{"c_ordzu.p13", "x"}});
    // Cutting out P_13 leaves an ORD-ZU element without its text. Had nothing been cut, the x
    // would come back and fail the last check.
    const QString text = QString(written(declaration)).replace("<P_13>x</P_13>", "");
    const Declaration read = imported(text);
    ASSERT_EQ(read.sheetsOf("ORD-ZU").size(), 1);
    EXPECT_EQ(nth(read, "c_ordzu.p13", 1).text(), "");
}

} // namespace
} // namespace tarvo::forms::test
