/*
 * Checks how the main record and its attached sheets keep each other up to date. Downwards, the
 * header is copied to a sheet when it is added and again when a header box changes; upwards, the
 * main record counts the sheets and takes the totals of CIT-8/O. Adding or deleting a sheet
 * renumbers its kind, and some kinds also change others, as ORD-ZU does with the purpose of the
 * return. The last test covers sheets read from storage, where part of this must not happen.
 */
#include "support/testing.h"

#include "cit8_fixture.h"

namespace tarvo::forms {
namespace {

using namespace declaration;
using test::sheetValue;

/// A return whose header is filled in, as the user types it.
Declaration filledIn()
{
    Declaration declaration = test::newCit8();
    // Entered and not just set, so the rules run: the office code gets its name here, before a
    // sheet copies it. The country is left out on purpose of the list, so it stays at the default.
    const std::pair<const char*, Value> header[] = {{"c_form.info_okresOd", QDate(2013, 4, 1)},
        {"c_form.info_okresDo", QDate(2014, 3, 31)}, {"c_form.info_uskid", "1471"},
        {"c_form.info_nazwisko", "Jan Maria Kowalski"}, {"c_form.info_data", QDate(2014, 6, 30)},
        {"c_form.dane_nip", "526-000-12-46"}, {"c_form.dane_nazwa", "Przykład sp. z o.o."},
        {"c_form.dane_regon", "012345678"}, {"c_form.dane_wojewodztwo", "mazowieckie"},
        {"c_form.dane_powiat", "Warszawa"}, {"c_form.dane_gmina", "Warszawa"}, {"c_form.dane_ulica", "Prosta"},
        {"c_form.dane_nrdomu", "1"}, {"c_form.dane_nrlokalu", "2"}, {"c_form.dane_miejscowosc", "Warszawa"},
        {"c_form.dane_kod", "00-001"}, {"c_form.dane_poczta", "Warszawa"}};
    for (const auto& [key, value] : header)
        declaration.enter(key, value);
    return declaration;
}

TEST(Cit8Sheets, ANewCitDSheetTakesTheHeader)
{
    Declaration declaration = filledIn();
    const QString sheet = declaration.addSheet("CIT-D");
    EXPECT_EQ(declaration.value("c_form.info_citd"), 1);
    // The name of the office, the purpose 1 and the country Polska were not typed; they come from
    // the code and from the defaults of the return, so computed boxes are copied too. The person
    // is split on the way: the first word to info_imie, the rest to info_nazwisko.
    const std::pair<const char*, Value> copied[] = {{"info_zalno", 1}, {"info_zalcount", 1},
        {"info_okresod", QDate(2013, 4, 1)}, {"info_okresdo", QDate(2014, 3, 31)},
        {"info_us", "Pierwszy Urząd Skarbowy Warszawa-Śródmieście"}, {"info_cel", 1}, {"info_imie", "Jan"},
        {"info_nazwisko", "Maria Kowalski"}, {"info_data", QDate(2014, 6, 30)}, {"dane_nip", "526-000-12-46"},
        {"dane_nazwa", "Przykład sp. z o.o."}, {"dane_regon", "012345678"}, {"dane_kraj", "Polska"},
        {"dane_wojewodztwo", "mazowieckie"}, {"dane_ulica", "Prosta"}, {"dane_nrlokalu", "2"}, {"dane_kod", "00-001"},
        {"dane_poczta", "Warszawa"}};
    for (const auto& [field, value] : copied)
        EXPECT_EQ(sheetValue(declaration, sheet, QStringLiteral("c_citd.") + field), value) << field;
}

TEST(Cit8Sheets, SheetsAreNumberedAndCountedInTheirOrder)
{
    Declaration declaration = test::newCit8();
    const QString first = declaration.addSheet("CIT-D");
    const QString second = declaration.addSheet("CIT-D");
    const QString third = declaration.addSheet("CIT-D");
    // Deleting the first of three closes the gap: the sheets that were 2 and 3 become 1 and 2, and
    // the count on each drops from 3 to 2.
    declaration.deleteSheet(first);
    EXPECT_EQ(declaration.value("c_form.info_citd"), 2);
    EXPECT_EQ(sheetValue(declaration, second, "c_citd.info_zalno"), 1);
    EXPECT_EQ(sheetValue(declaration, third, "c_citd.info_zalno"), 2);
    EXPECT_EQ(sheetValue(declaration, second, "c_citd.info_zalcount"), 2);
    EXPECT_EQ(sheetValue(declaration, third, "c_citd.info_zalcount"), 2);

    // The second sheet of each further kind: the main count, its number and the count on the sheet, where it has them.
    const std::tuple<const char*, const char*, const char*, const char*> numbered[] = {
        {"CIT-ST", "c_form.info_citst", "c_citst.info_zalno", "c_citst.info_zalcount"},
        {"CIT-ST/A", "", "c_citsta.info_zalno", ""}, {"SSE/A", "", "c_ssea.info_zalno", "c_ssea.info_zalcount"},
        {"SSE-R/A", "", "c_ssera.info_zalno", "c_ssera.info_zalcount"}, {"SPR/MT", "c_form.info_spr2", "", ""}};
    // Two sheets of each kind are added, so the main count, the number of the last sheet and the
    // count printed on it all have to be 2. An empty key means that the kind has no such field.
    for (const auto& [kind, count, number, total] : numbered) {
        declaration.addSheet(kind);
        const QString last = declaration.addSheet(kind);
        for (const QString key : {count, number, total}) {
            if (key.isEmpty())
                continue;
            // Keys of the main record are read there, the others from the sheet added last;
            // valueOf would not do, as it reads the first sheet, whose number is 1.
            EXPECT_EQ(key.startsWith("c_form.") ? declaration.value(key) : sheetValue(declaration, last, key), 2)
                << key.toStdString();
        }
    }
}

TEST(Cit8Sheets, AHeaderChangeReachesTheKindsThatCopyIt)
{
    Declaration declaration = test::newCit8();
    // Two sheets of one kind, to show that a change reaches each of them and not just the first.
    const QString donations[] = {declaration.addSheet("CIT-D"), declaration.addSheet("CIT-D")};
    const QString partnerships = declaration.addSheet("SSE/A");
    declaration.enter("c_form.dane_nip", "5260001246");
    declaration.enter("c_form.dane_regon", "012345678");
    for (const QString& sheet : donations) {
        EXPECT_EQ(sheetValue(declaration, sheet, "c_citd.dane_nip"), "5260001246");
        EXPECT_EQ(sheetValue(declaration, sheet, "c_citd.dane_regon"), "012345678");
    }
    EXPECT_EQ(sheetValue(declaration, partnerships, "c_ssea.dane_nip"), "5260001246");

    // The tax year reaches the six kinds that carry it.
    for (const char* kind : {"CIT-8/O", "CIT-ST", "SSE-R", "SSE-R4", "SPR/MT", "CIT-ST/A", "SSE-R/A", "ORD-ZU"})
        declaration.addSheet(kind);
    // The change comes after the sheets exist, so the date has to be carried to them. The CIT-D
    // sheets were added at the top of the test, which makes c_citd the sixth cursor below.
    declaration.enter("c_form.info_okresOd", QDate(2012, 7, 1));
    for (const char* cursor : {"c_cit8o", "c_citd", "c_citst", "c_sser2", "c_sser", "c_sprmt"})
        EXPECT_EQ(test::valueOf(declaration, QStringLiteral("%1.info_okresod").arg(cursor)), QDate(2012, 7, 1))
            << cursor;
    // For these kinds the number and the REGON were typed before the sheets were added, so this
    // checks the copy made on adding and not the later update.
    const std::pair<const char*, Value> subject[] = {{"c_ordzu.dane_nip", "5260001246"},
        {"c_ordzu.dane_regon", "012345678"}, {"c_ordzu.dane_rodzaj", 1}, {"c_citsta.dane_regon", "012345678"},
        {"c_sprmt.dane_regon", "012345678"}, {"c_cit8o.dane_regon", "012345678"}, {"c_sser2.dane_nip", "5260001246"},
        {"c_ssera.dane_nip", "5260001246"}};
    for (const auto& [key, value] : subject)
        EXPECT_EQ(test::valueOf(declaration, key), value) << key;
}

TEST(Cit8Sheets, ThePersonIsSplitIntoFirstNameAndSurname)
{
    // The first space divides the name, and a single word counts as the first name. The lengths
    // are bounded: 35 letters before the space are cut to 30, and 120 letters without a space
    // leave the first name empty and 81 in the surname.
    const std::tuple<QString, QString, QString> cases[] = {{"Jan Kowalski", "Jan", "Kowalski"},
        {"Jan Maria Kowalski", "Jan", "Maria Kowalski"}, {"Kowalski", "Kowalski", ""}, {"", "", ""},
        {QString(120, u'k'), "", QString(81, u'k')}, {QString(35, u'j') + " Kowalski", QString(30, u'j'), "Kowalski"}};
    Declaration declaration = test::newCit8();
    const QString sheet = declaration.addSheet("CIT-D");
    const QString establishments = declaration.addSheet("CIT-ST");
    // The same declaration takes the names one after another, so each has to replace the last: the
    // empty name must clear the first name left by "Kowalski".
    for (const auto& [person, first, surname] : cases) {
        declaration.enter("c_form.info_nazwisko", person);
        EXPECT_EQ(sheetValue(declaration, sheet, "c_citd.info_imie"), first) << person.toStdString();
        EXPECT_EQ(sheetValue(declaration, sheet, "c_citd.info_nazwisko"), surname) << person.toStdString();
        // CIT-ST has one box for the person, so the name goes there unsplit, even at its full 120
        // characters.
        EXPECT_EQ(sheetValue(declaration, establishments, "c_citst.info_nazwisko"), person) << "whole";
    }
}

TEST(Cit8Sheets, TheJustificationMakesACorrection)
{
    Declaration declaration = test::newCit8();
    const QString donation = declaration.addSheet("CIT-D");
    const QString establishments = declaration.addSheet("CIT-ST");
    // Added after the other two, so the purpose 2 has to reach sheets that already took over 1.
    const QString justification = declaration.addSheet("ORD-ZU");
    EXPECT_EQ(declaration.value("c_form.info_cel"), 2);
    EXPECT_EQ(sheetValue(declaration, donation, "c_citd.info_cel"), 2);
    EXPECT_EQ(sheetValue(declaration, establishments, "c_citst.info_cel"), 2);
    EXPECT_EQ(sheetValue(declaration, declaration.addSheet("CIT-D"), "c_citd.info_cel"), 2) << "a sheet added later";

    // Without the justification the purpose goes back to 1, on the return and on the sheets that
    // still exist.
    declaration.deleteSheet(justification);
    EXPECT_EQ(declaration.value("c_form.info_cel"), 1);
    EXPECT_EQ(sheetValue(declaration, donation, "c_citd.info_cel"), 1);
    EXPECT_EQ(sheetValue(declaration, establishments, "c_citst.info_cel"), 1);
}

TEST(Cit8Sheets, TheBoxesOfCit8OFollowItsSheet)
{
    Declaration declaration = test::newCit8();
    declaration.enter("c_form.p27", 10000);
    declaration.enter("c_form.p53", 19);
    const QString sheet = declaration.addSheet("CIT-8/O");
    EXPECT_EQ(declaration.value("c_form.info_cit8o"), 1);
    // One input for each total that reaches the return: p8 goes to box 40, p24 to box 41, p50 to
    // box 42, p53 to box 46 and p54 to box 55.
    const std::pair<const char*, int> totals[] = {{"p8", 100}, {"p24", 200}, {"p50", 300}, {"p53", 400}, {"p54", 50}};
    for (const auto& [box, amount] : totals)
        test::enterInSheet(declaration, sheet, QStringLiteral("c_cit8o.") + box, amount);
    // 10000 - 100 - 200 - 300 = 9400, then less 400 is a base of 9000. The tax of 19% is 1710, and
    // less 50 it is 1660.
    EXPECT_EQ(declaration.value("c_form.p44"), 9400);
    EXPECT_EQ(declaration.value("c_form.p51"), 9000);
    EXPECT_EQ(declaration.value("c_form.p56"), 1660);

    // The boxes fed by the sheet have to fall back to 0 and the chain after them has to run again:
    // the base returns to 10000 and the tax to 1900. Otherwise the return would keep deductions
    // that no sheet supports.
    declaration.deleteSheet(sheet);
    EXPECT_EQ(declaration.value("c_form.info_cit8o"), 0);
    for (const char* box : {"p40", "p41", "p42", "p46", "p55"})
        EXPECT_EQ(declaration.value(QStringLiteral("c_form.") + box), 0) << box;
    EXPECT_EQ(declaration.value("c_form.p51"), 10000);
    EXPECT_EQ(declaration.value("c_form.p56"), 1900);
}

TEST(Cit8Sheets, SettlementsCountTheirListsWhicheverCameFirst)
{
    Declaration declaration = test::newCit8();
    // The settlement is there before its list, so its count has to be updated when the SSE/A is
    // added.
    const QString version4 = declaration.addSheet("SSE-R4");
    declaration.addSheet("SSE/A");
    EXPECT_EQ(sheetValue(declaration, version4, "c_sser.info_ssea"), 1);

    declaration.addSheet("SSE/A");
    declaration.addSheet("SSE-R/A");
    // The opposite order: two SSE/A and one SSE-R/A already exist, so the new settlement has to
    // count them itself instead of waiting for the next one.
    const QString version2 = declaration.addSheet("SSE-R");
    EXPECT_EQ(sheetValue(declaration, version2, "c_sser2.info_ssea"), 2) << "added after its lists";
    EXPECT_EQ(sheetValue(declaration, version2, "c_sser2.info_ssera"), 1);
    EXPECT_EQ(sheetValue(declaration, version4, "c_sser.info_ssera"), 1);
    EXPECT_EQ(declaration.value("c_form.info_sser"), 2) << "both versions together";

    // A deletion is counted too, and in both settlements: two lists less one leaves 1.
    declaration.deleteSheet(declaration.sheetsOf("SSE/A").front());
    EXPECT_EQ(sheetValue(declaration, version2, "c_sser2.info_ssea"), 1);
    EXPECT_EQ(sheetValue(declaration, version4, "c_sser.info_ssea"), 1);
}

TEST(Cit8Sheets, SheetsReadBackKeepWhatWasStored)
{
    Declaration declaration = test::newCit8();
    declaration.main().set("info_cel", 1);
    // Set before the CIT-D sheet is read, because that sheet takes its header from the main record
    // when it is read, and set itself reports nothing.
    declaration.main().set("dane_nip", "111");
    // One SSE/A is read after this, so a recount would turn the 3 into 1. Keeping 3 shows that
    // readSheet doesn't run the count of the lists.
    declaration.readSheet("SSE-R").set("info_ssea", 3);
    declaration.readSheet("SSE/A");
    // With addSheet this would change the purpose to 2; read back, it leaves the stored 1.
    declaration.readSheet("ORD-ZU");
    const QString sheet = declaration.readSheet("CIT-D").dokid();
    EXPECT_EQ(test::valueOf(declaration, "c_sser2.info_ssea"), 3) << "the settlement's count as stored";
    EXPECT_EQ(declaration.value("c_form.info_cel"), 1) << "the purpose as stored";
    // The counts on the main record are still kept for sheets that are read, and so are the header
    // and the number of the CIT-D sheet below. Only the settlement's count and the purpose stay as
    // stored here.
    EXPECT_EQ(declaration.value("c_form.info_sser"), 1);
    EXPECT_EQ(declaration.value("c_form.info_citd"), 1);
    EXPECT_EQ(sheetValue(declaration, sheet, "c_citd.dane_nip"), "111");
    EXPECT_EQ(sheetValue(declaration, sheet, "c_citd.info_zalno"), 1);
}

} // namespace
} // namespace tarvo::forms
