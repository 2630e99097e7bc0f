// The older windows, CIT-8 (20), CIT-2 (17) and CIT-2/O (4) of 2006, the AZ-O statement and NIP-1 (3): their registry
// rows, the periods they propose, what a company and a copy of the fixed parts give them, and their own documents.
#include "support/testing.h"

#include "core/clock.h"
#include "declaration/declaration.h"
#include "declaration/storedxml.h"
#include "forms/registry.h"

namespace tarvo::forms {
namespace {

using namespace declaration;

// Builds a new declaration from the form and the rules that the registry holds for this type and
// version. Values proposed from the current date depend on the clock, so a test that compares them
// sets a FixedClock before calling this.
Declaration open(const QString& type, int version)
{
    const RegisteredForm& registered = registry().find(type, version);
    return Declaration(*registered.form, *registered.rules);
}

TEST(OlderCit, RegistryRowsOfPrintOnlyWindows)
{
    // The name of the report is the one column that differs between the three rows; the group, the
    // flags and the year are expected to be the same, so one loop covers them.
    for (const auto& [type, version, report] : {std::tuple{"CIT-8", 20, "cit8_20"}, std::tuple{"CIT-2", 17, "cit2_17"},
             std::tuple{"CIT-2/O", 4, "cit2o_04"}}) {
        const Form& form = *registry().find(type, version).form;
        const store::FormType row = Registry::row(form);
        EXPECT_EQ(row.grupa, "CIT") << type;
        EXPECT_FALSE(row.mf) << type;
        EXPECT_FALSE(row.zal) << type;
        EXPECT_EQ(row.okresod, QDate(2006, 1, 1)) << type;
        EXPECT_EQ(row.okresdo, QDate(2006, 12, 31)) << type;
        EXPECT_EQ(row.form, report) << type;
        EXPECT_TRUE(form.info().olderStyle) << type;
        EXPECT_FALSE(form.ministryXml()) << type;
    }
}

// CIT-2 and CIT-2/O propose the month before today, CIT-8 the whole year before. The key is the
// year and month in which the period ends: for CIT-8 opened in June 2007 the period starts in
// January 2006 and the key is still "200612".
TEST(OlderCit, TheProposedPeriodsAndTheirKeys)
{
    struct Case {
        QDate today;
        const char* type;
        int version;
        QDate from;
        QDate to;
        const char* key;
    };
    // The dates are chosen for their edges: January steps back into December of the year before,
    // and February ends on the 28th in 2006 and on the 29th in 2008. The 2008 case also lies past
    // the end of the registry row for CIT-2/O, which does not hold the proposal back.
    const Case cases[] = {
        {QDate(2007, 1, 15), "CIT-2", 17, QDate(2006, 12, 1), QDate(2006, 12, 31), "200612"},
        {QDate(2006, 3, 15), "CIT-2", 17, QDate(2006, 2, 1), QDate(2006, 2, 28), "200602"},
        {QDate(2008, 3, 1), "CIT-2/O", 4, QDate(2008, 2, 1), QDate(2008, 2, 29), "200802"},
        {QDate(2007, 6, 30), "CIT-8", 20, QDate(2006, 1, 1), QDate(2006, 12, 31), "200612"},
    };
    for (const Case& c : cases) {
        // Has to stand before open(), since the proposed dates are reckoned from it; each turn of
        // the loop sets its own day.
        const FixedClock clock(QDateTime(c.today, QTime(9, 0)));
        const Declaration declaration = open(c.type, c.version);
        EXPECT_EQ(declaration.value("c_form.info_okresod"), c.from)
            << c.type << c.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(declaration.value("c_form.info_okresdo"), c.to)
            << c.type << c.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(textsToStore(declaration).period, QString::fromLatin1(c.key))
            << c.type << c.today.toString(Qt::ISODate).toStdString();
    }
}

TEST(OlderCit, ACompanyFillsTheNarrowFieldsAndComputesNothing)
{
    // The street and the postal code are longer than the boxes take. The street is expected to end
    // after "Generała", at 39 characters, and the code to lose the town, while the 13 characters
    // of the tax number fit whole.
    const QString company = "<FIRMA><DANE><NIP>526-10-20-300</NIP><NAZWA>Alfa</NAZWA><REGON>012345678</REGON>"
                            "<ULICA>Aleja Jana Chrystiana Szucha i Generała Władysława Andersa</ULICA>"
                            "<KOD>00-950 Warszawa</KOD></DANE></FIRMA>";
    for (const auto& [type, version] : {std::pair{"CIT-8", 20}, std::pair{"CIT-2", 17}}) {
        Declaration declaration = open(type, version);
        fillFromCompany(declaration, RegisterCompany{.info = company});
        EXPECT_EQ(declaration.value("c_form.dane_nip"), "526-10-20-300") << type;
        EXPECT_EQ(declaration.value("c_form.dane_ulica"), "Aleja Jana Chrystiana Szucha i Generała") << type;
        EXPECT_EQ(declaration.value("c_form.dane_kod"), "00-950") << type;
        // No country and no office in the company: the proposed "PL" and "Polska" go too.
        for (const char* emptied : {"dane_krajid", "dane_kraj", "info_uskid", "info_us"})
            EXPECT_EQ(declaration.value(QStringLiteral("c_form.") + emptied), "") << type << emptied;
    }
}

TEST(OlderCit, TheStatementTakesTheNumberAndTheOwnerAndItsYearIsThePeriod)
{
    const FixedClock clock(QDateTime(QDate(2024, 5, 6), QTime(9, 0)));
    Declaration statement = open("AZ-O", 1);
    // The statement opened in 2024 proposes the year before, and the year alone is the key, with
    // no month after it.
    EXPECT_EQ(statement.value("c_form.info_okres"), "2023");
    EXPECT_EQ(textsToStore(statement).period, "2023");
    // Entered before the company is filled in, so that a fill which also touched the fields of the
    // second person would be caught.
    statement.enter("c_form.danem_pesel", "80010212345");
    fillFromCompany(statement,
        RegisterCompany{.info = "<FIRMA><DANE><NIP>1</NIP><NAZWA>Alfa</NAZWA></DANE>"
                                "<OSOBA><NAZWISKO>Nowak</NAZWISKO><PESEL>75063012345</PESEL></OSOBA></FIRMA>"});
    EXPECT_EQ(statement.value("c_form.dane_nip"), "1");
    EXPECT_EQ(statement.value("c_form.dane_nazwisko"), "Nowak");
    EXPECT_EQ(statement.value("c_form.dane_pesel"), "75063012345");
    EXPECT_EQ(statement.value("c_form.danem_pesel"), "80010212345") << "the spouse is not the company's";
    // The period follows the box and not the clock: with the year emptied the key is empty too,
    // and 2023 does not come back.
    statement.enter("c_form.info_okres", "");
    EXPECT_EQ(textsToStore(statement).period, "");
}

TEST(OlderCit, TheApplicationTakesTheCompanyAndItsOwnerAndACopyCountsNoAnnexes)
{
    const FixedClock clock(QDateTime(QDate(2005, 7, 8), QTime(9, 0)));
    Declaration source = open("NIP-1", 3);
    fillFromCompany(source,
        RegisterCompany{.info = "<FIRMA><DANE><NIP>526-10-20-300</NIP><REGON>012345678</REGON>"
                                "<KRAJ ID=\"PL\">Polska</KRAJ><ULICA>Długa</ULICA><US ID=\"1471\">US Śródmieście</US>"
                                "</DANE><OSOBA><NAZWISKO>Nowak</NAZWISKO><PESEL>75063012345</PESEL></OSOBA></FIRMA>"});
    // The REGON of the company is given above and still expected to be empty here, so this form
    // does not take it over. The name and the PESEL come from the OSOBA part, the rest of the
    // given data from DANE.
    const std::pair<const char*, Value> filled[] = {{"dane_nip", "526-10-20-300"}, {"dane_ulica", "Długa"},
        {"info_uskid", "1471"}, {"info_us", "US Śródmieście"}, {"dane_nazwisko", "Nowak"},
        {"dane_pesel", "75063012345"}, {"dzial_regon", ""}, {"dane_zam_krajid", "PL"}};
    for (const auto& [field, expected] : filled)
        EXPECT_EQ(source.value(QStringLiteral("c_form.") + field), expected) << field;

    source.enter("c_form.info_nipa", 2);
    source.enter("c_form.info_nipb", 1);
    // January, against a clock in July, shows that the key is made from the date of filling in:
    // "200501" and not "200507".
    source.enter("c_form.info_data", QDate(2005, 1, 3));
    source.enter("c_form.dzial_pkd", "5010Z");
    EXPECT_EQ(textsToStore(source).period, "200501");
    Declaration copy = open("NIP-1", 3);
    fillFromDeclaration(copy, {}, textsToStore(source).own, true);
    // The source counted two annexes and one, but a copy brings no sheets with it, so both counts
    // start again from 0. The date likewise is that of the clock and not the January one.
    EXPECT_EQ(copy.value("c_form.info_nipa"), 0);
    EXPECT_EQ(copy.value("c_form.info_nipb"), 0);
    EXPECT_EQ(copy.value("c_form.info_data"), QDate(2005, 7, 8));
    EXPECT_EQ(copy.value("c_form.dzial_pkd"), "5010Z");
    EXPECT_EQ(copy.value("c_form.info_us"), "US Śródmieście");
}

TEST(OlderCit, TheInformationTakesOnlyTheNumberAndTheNameOfTheCompany)
{
    Declaration declaration = open("CIT-2/O", 4);
    fillFromCompany(declaration,
        RegisterCompany{.info = "<FIRMA><DANE><NIP>526-10-20-300</NIP><NAZWA>Alfa</NAZWA></DANE></FIRMA>"});
    EXPECT_EQ(declaration.value("c_form.dane_nip"), "526-10-20-300");
    EXPECT_EQ(declaration.value("c_form.dane_nazwa"), "Alfa");
    // Both elements are left open. For the number to survive, the text has to be parsed before the
    // first field is written.
    EXPECT_THROW(fillFromCompany(declaration, RegisterCompany{.info = "<FIRMA><DANE>"}), Error);
    EXPECT_EQ(declaration.value("c_form.dane_nip"), "526-10-20-300") << "a company that does not parse changes nothing";
}

// Each value entered in the source differs from the default, so the copy shows which fields were
// carried over and which were left alone.
TEST(OlderCit, ACopyOfTheFixedPartsKeepsTheDefaultsOfEverythingElse)
{
    const FixedClock clock(QDateTime(QDate(2006, 6, 10), QTime(9, 0)));
    Declaration source = open("CIT-2", 17);
    source.enter("c_form.info_okresod", QDate(2006, 4, 1));
    source.enter("c_form.info_okresdo", QDate(2006, 4, 30));
    source.enter("c_form.info_cel", 2);
    // Entering this amount also computes p22, which is why the stored document has 1000.00 there
    // though the test never enters it.
    source.enter("c_form.p19", 1000);
    source.enter("c_form.p37", 19);
    source.enter("c_form.info_telefon", "22 555");
    source.enter("c_form.dane_nip", "526-10-20-300");
    const QString stored = textsToStore(source).own;
    EXPECT_TRUE(stored.contains("<P37>19.</P37>")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("<P22>1000.00</P22>")) << "the boxes computed when they were left";
    EXPECT_FALSE(stored.contains("WARIANT")) << "the older documents have no variant";

    Declaration copy = open("CIT-2", 17);
    fillFromDeclaration(copy, {}, stored, true);
    EXPECT_EQ(copy.value("c_form.dane_nip"), "526-10-20-300");
    EXPECT_EQ(copy.value("c_form.info_telefon"), "22 555");
    EXPECT_EQ(copy.value("c_form.info_okresod"), QDate(2006, 5, 1)) << "the default period in June";
    EXPECT_EQ(copy.value("c_form.info_cel"), 1);
    EXPECT_EQ(copy.value("c_form.p19"), 0);
    EXPECT_EQ(copy.value("c_form.p22"), 0) << "a copy computes nothing";

    // The same document read with false as the last argument brings everything back, so the source
    // itself serves as the expected result, the period and the computed boxes included.
    Declaration whole = open("CIT-2", 17);
    fillFromDeclaration(whole, {}, stored, false);
    for (const char* field : {"info_okresod", "info_cel", "p19", "p22", "p37", "p38", "dane_nip"})
        EXPECT_EQ(whole.value(QStringLiteral("c_form.") + field), source.value(QStringLiteral("c_form.") + field))
            << field;
}

} // namespace
} // namespace tarvo::forms
