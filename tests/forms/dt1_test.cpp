// The DT-1 declaration of version 3: what a company gives it, its period key, and a copy of its fixed parts.
#include "support/testing.h"

#include "core/clock.h"
#include "declaration/declaration.h"
#include "declaration/storedxml.h"
#include "forms/registry.h"

namespace tarvo::forms {
namespace {

using namespace declaration;

// No dictionaries are given, and the tests check the country by its code DE rather than by its
// name.
Declaration newDt1()
{
    const RegisteredForm& registered = registry().find("DT-1", 3);
    return Declaration(*registered.form, *registered.rules);
}

TEST(Dt1, TheCompanyAndItsOwnerFillTheTaxpayerAndEveryAnnex)
{
    Declaration declaration = newDt1();
    // The annex is added before the fill, because the test must show that the company's data also
    // reaches sheets already attached.
    const QString annex = declaration.addSheet("DT-1/A");
    fillFromCompany(declaration,
        RegisterCompany{.info = "<FIRMA><DANE><NIP>526-10-20-300</NIP><RODZAJ>1</RODZAJ><NAZWA>Trans</NAZWA>"
                                "<NAZWA_SKR>T</NAZWA_SKR><REGON>012345678</REGON><KRAJ ID=\"DE\">Niemcy</KRAJ>"
                                "<ULICA>Długa</ULICA><US ID=\"1471\">US</US></DANE><OSOBA><NAZWISKO>Nowak</NAZWISKO>"
                                "<IMIE>Jan</IMIE><DATA_UR>1980-01-01</DATA_UR><PESEL>80010112345</PESEL></OSOBA>"
                                "</FIRMA>"});
    // The array has an explicit type because its values are text, numbers and a date. Company and
    // owner land in the same dane group: the NIP comes from DANE, the surname and birth date from
    // OSOBA.
    const std::pair<const char*, Value> filled[] = {{"dane_nip", "526-10-20-300"}, {"dane_rodzaj", 1},
        {"dane_nazwaskr", "T"}, {"dane_krajid", "DE"}, {"dane_ulica", "Długa"}, {"dane_nazwisko", "Nowak"},
        {"dane_dataur", QDate(1980, 1, 1)}, {"dane_pesel", "80010112345"}, {"dane_imieo", ""}};
    for (const auto& [field, expected] : filled)
        EXPECT_EQ(declaration.value(QStringLiteral("c_form.") + field), expected) << field;
    EXPECT_EQ(declaration.value(annex, declaration.field("c_dt1a.dane_nip")), "526-10-20-300");
    EXPECT_EQ(declaration.value(annex, declaration.field("c_dt1a.dane_pesel")), "80010112345");
}

TEST(Dt1, TheYearAsTypedIsThePeriodKey)
{
    const FixedClock clock(QDateTime(QDate(2010, 2, 3), QTime(9, 0)));
    Declaration declaration = newDt1();
    // The default follows the fixed clock. Typing 2009 next makes the key differ from it, so the
    // key must come from the box and not from the clock. The year is text, not a number.
    EXPECT_EQ(declaration.value("c_form.info_okres"), "2010");
    declaration.enter("c_form.info_okres", "2009");
    EXPECT_EQ(textsToStore(declaration).period, "2009");
}

TEST(Dt1, ACopyOfTheFixedPartsTakesNoAnnexAndNoBox)
{
    const FixedClock clock(QDateTime(QDate(2010, 2, 3), QTime(9, 0)));
    Declaration source = newDt1();
    source.enter("c_form.info_okres", "2009");
    source.enter("c_form.info_organ", "Burmistrz Miasta");
    source.enter("c_form.dane_pesel", "80010112345");
    source.enter("c_form.p25", 100);
    const QString annex = source.addSheet("DT-1/A");
    source.enter(annex, source.field("c_dt1a.p42"), "WX 1");
    // One stored text serves both halves of the test, so they differ only in the last argument of
    // fillFromDeclaration.
    const QString stored = textsToStore(source).own;

    Declaration copy = newDt1();
    fillFromDeclaration(copy, {}, stored, true);
    EXPECT_EQ(copy.value("c_form.info_organ"), "Burmistrz Miasta");
    EXPECT_EQ(copy.value("c_form.dane_pesel"), "80010112345");
    // The source says 2009; the copy keeps the year proposed for 2010.
    EXPECT_EQ(copy.value("c_form.info_okres"), "2010");
    EXPECT_EQ(copy.value("c_form.p25"), 0);
    EXPECT_EQ(copy.sheetCount("DT-1/A"), 0);

    Declaration whole = newDt1();
    // With false the whole declaration is taken, annexes and boxes included. It proves that the
    // stored text did contain them, so their absence from the first copy is due to the flag.
    fillFromDeclaration(whole, {}, stored, false);
    ASSERT_EQ(whole.sheetCount("DT-1/A"), 1);
    const QString back = whole.sheetsOf("DT-1/A").front();
    EXPECT_EQ(whole.value(back, whole.field("c_dt1a.p42")), "WX 1") << "box 4 of the second vehicle";
    EXPECT_EQ(whole.value(back, whole.field("c_dt1a.dane_pesel")), "80010112345");
    // Box 25 is the one amount entered, so the 100 in box 82 follows from it. The annex count in
    // info_dt1a likewise agrees with the single annex added.
    EXPECT_EQ(whole.value("c_form.p82"), 100);
    EXPECT_EQ(whole.value("c_form.info_dt1a"), 1);
}

} // namespace
} // namespace tarvo::forms
