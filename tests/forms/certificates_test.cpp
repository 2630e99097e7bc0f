// The certificates of residence CFR-1 (3) and CFR-2 (2): what a company and its owner give them, their period keys
// and a copy of their fixed parts.
#include "support/testing.h"

#include "core/clock.h"
#include "declaration/declaration.h"
#include "declaration/storedxml.h"
#include "forms/cit8_fixture.h"
#include "forms/registry.h"

namespace tarvo::forms {
namespace {

using namespace declaration;

// Opens certificates of residence through the form registry and checks what fills them: a
// company's XML, a stored copy, or values entered by hand. open() hands the declaration a pointer
// to its dictionaries, which are static so that they outlive every declaration returned. The tests
// on periods and copies fix the clock before opening a form, because a new CFR-2 takes its date of
// issue from it.
Declaration open(const QString& type, int version)
{
    static const test::Dictionaries dictionaries;
    const RegisteredForm& registered = registry().find(type, version);
    return Declaration(*registered.form, *registered.rules, &dictionaries);
}

// Holds both a company name and an owner, so one text serves both parts of the subject. The
// country is deliberately written in German, to tell the company's text from the dictionary's name
// for DE.
const QString company = "<FIRMA><DANE><NIP>526-10-20-300</NIP><RODZAJ>1</RODZAJ><NAZWA>Alfa</NAZWA>"
                        "<REGON>012345678</REGON><KRAJ ID=\"DE\">Deutschland</KRAJ><ULICA>Długa</ULICA></DANE>"
                        "<OSOBA><NAZWISKO>Nowak</NAZWISKO><IMIE>Jan</IMIE><DATA_UR>1980-01-02</DATA_UR>"
                        "<MIEJSCE_UR>Kraków</MIEJSCE_UR><PESEL>80010212345</PESEL></OSOBA></FIRMA>";

TEST(Certificates, TheCompanyAndItsOwnerFillTheSubject)
{
    Declaration cfr1 = open("CFR-1", 3);
    fillFromCompany(cfr1, RegisterCompany{.info = company});
    // The company's country is DE, yet p16_krajid is expected empty: the fill does not carry it
    // into that box.
    const std::pair<const char*, Value> first[] = {{"dane_nip", "526-10-20-300"}, {"dane_rodzaj", 1},
        {"dane_regon", "012345678"}, {"dane_ulica", "Długa"}, {"dane_nazwisko", "Nowak"}, {"dane_pesel", "80010212345"},
        {"p16_krajid", ""}, {"p17", 1}};
    for (const auto& [field, expected] : first)
        EXPECT_EQ(cfr1.value(QStringLiteral("c_form.") + field), expected) << "CFR-1 " << field;

    Declaration cfr2 = open("CFR-2", 2);
    fillFromCompany(cfr2, RegisterCompany{.info = company});
    // The country's name is the dictionary's, not the company's own text.
    const std::pair<const char*, Value> second[] = {{"dane_nip", "526-10-20-300"}, {"dane_krajid", "DE"},
        {"dane_kraj", "Niemcy"}, {"dane_dataur", QDate(1980, 1, 2)}, {"dane_miejsceur", "Kraków"}, {"wypl_nazwa", ""}};
    for (const auto& [field, expected] : second)
        EXPECT_EQ(cfr2.value(QStringLiteral("c_form.") + field), expected) << "CFR-2 " << field;

    // This fills the same declaration again, so the owner's name and birth date from the first
    // fill are there to be cleared.
    fillFromCompany(cfr2, RegisterCompany{.info = "<FIRMA><DANE><NIP>1</NIP></DANE></FIRMA>"});
    EXPECT_EQ(cfr2.value("c_form.dane_nazwisko"), "") << "a company without an owner empties the person";
    EXPECT_EQ(cfr2.value("c_form.dane_dataur"), QDate());
}

TEST(Certificates, ThePeriodKeys)
{
    const FixedClock clock(QDateTime(QDate(2011, 5, 20), QTime(9, 0)));
    Declaration cfr1 = open("CFR-1", 3);
    EXPECT_EQ(textsToStore(cfr1).period, std::nullopt) << "no period until box 2 is filled";
    cfr1.enter("c_form.info_okresdo", QDate(2011, 3, 31));
    // The key is the year and month of the closing date: 31 March 2011 gives 201103.
    EXPECT_EQ(textsToStore(cfr1).period, "201103");

    Declaration cfr2 = open("CFR-2", 2);
    EXPECT_EQ(textsToStore(cfr2).period, "201105") << "the month of issue";
    cfr2.enter("c_form.info_data", QDate());
    // Without a date CFR-2 gives six blanks, the width of a key, whereas CFR-1 above gives no
    // value at all.
    EXPECT_EQ(textsToStore(cfr2).period, "      ");
}

TEST(Certificates, ACopyOfTheFixedPartsTakesTheSubjectAndTheAuthority)
{
    const FixedClock clock(QDateTime(QDate(2011, 5, 20), QTime(9, 0)));
    Declaration source = open("CFR-2", 2);
    source.enter("c_form.info_organ", "Naczelnik US");
    source.enter("c_form.info_numer", "7/2011");
    source.enter("c_form.dane_nazwisko", "Nowak");
    source.enter("c_form.wypl_nazwa", "Bank");
    source.enter("c_form.p29", 2);
    source.enter("c_form.p29d", "art. 7");
    source.enter("c_form.info_data", QDate(2011, 1, 3));
    // The copy is made from the stored text and not from the open declaration, so the test also
    // covers writing and reading it back.
    const QString stored = textsToStore(source).own;

    Declaration copy = open("CFR-2", 2);
    // The last argument limits the copy to the fixed parts. The number, the payer of the income
    // and the choice in p29 belong to one certificate and stay as in a new form.
    fillFromDeclaration(copy, {}, stored, true);
    EXPECT_EQ(copy.value("c_form.info_organ"), "Naczelnik US");
    EXPECT_EQ(copy.value("c_form.dane_nazwisko"), "Nowak");
    EXPECT_EQ(copy.value("c_form.info_numer"), "");
    EXPECT_EQ(copy.value("c_form.wypl_nazwa"), "");
    // The new form keeps its own date from the clock, 20 May, and does not take 3 January from the
    // source.
    EXPECT_EQ(copy.value("c_form.info_data"), QDate(2011, 5, 20));
    EXPECT_EQ(copy.value("c_form.p29"), 1);
    EXPECT_EQ(copy.value("c_form.dane_kraj"), "Polska") << "looked up afresh";

    Declaration whole = open("CFR-2", 2);
    // With false the same text is taken whole, which shows that the values missing above were
    // stored and then left out on purpose.
    fillFromDeclaration(whole, {}, stored, false);
    EXPECT_EQ(whole.value("c_form.p29d"), "art. 7");
    EXPECT_EQ(whole.value("c_form.wypl_nazwa"), "Bank");
}

} // namespace
} // namespace tarvo::forms
