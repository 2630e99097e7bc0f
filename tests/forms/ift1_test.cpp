// What the IFT-1 and IFT-1R windows read that no typing shows: the company fill, stored documents of the older
// variant and of the identification only, and Ministry files of the other form or of a foreign payer.
#include "support/testing.h"

#include "core/clock.h"
#include "declaration/ministry.h"
#include "declaration/storedxml.h"
#include "forms/cit8_fixture.h"
#include "forms/registry.h"
#include "xml/qsxml.h"

namespace tarvo::forms {
namespace {

using namespace declaration;

// Both forms are taken in version 7. The dictionaries are static because the declaration keeps
// working with them after this call returns, turning codes such as DE into names. Dates are
// proposed from the clock in force here, so a FixedClock has to be created before the call.
Declaration newInformation(const QString& type)
{
    static const test::Dictionaries dictionaries;
    const RegisteredForm& form = registry().find(type, 7);
    Declaration declaration(*form.form, *form.rules, &dictionaries);
    declaration.recalculate();
    return declaration;
}

// Reads over the declaration as it stands, so a test can enter values first and see which of them
// the document replaces.
void readMinistry(Declaration& declaration, const QString& text, bool identificationOnly = false)
{
    QsXml xml;
    xml.loadXml(text);
    ministry::read(declaration, xml, identificationOnly);
}

// The register text holds two people, Kowalska under TARVO and Nowak under OSOBA, so the expected
// names show which element was read. The names of the country and the office also differ from the
// expected ones: "Deutschland" must become "Niemcy", which shows that the ID attribute is looked
// up and the element's text is not taken over.
TEST(Ift1CompanyFill, ThePayerAndTheOfficeFromFirmaAndTheOwnerFromOsoba)
{
    const QString company = "<FIRMA ID=\"ALFA\"><DANE><NIP>526-10-20-300</NIP><RODZAJ>2</RODZAJ>"
                            "<NAZWA>Jan Nowak Usługi</NAZWA><KRAJ ID=\"DE\">Deutschland</KRAJ>"
                            "<MIEJSCOWOSC>Berlin</MIEJSCOWOSC><US ID=\"1471\">Urząd</US></DANE>"
                            "<TARVO><NAZWISKO>Kowalska</NAZWISKO><IMIE>Anna</IMIE></TARVO>"
                            "<OSOBA><NAZWISKO>Nowak</NAZWISKO><IMIE>Jan</IMIE><DATA_UR>1970-05-17</DATA_UR>"
                            "<PESEL>70051712345</PESEL><IMIEOJCA>Adam</IMIEOJCA></OSOBA></FIRMA>";
    Declaration declaration = newInformation("IFT-1");
    // Entered before the fill, so that the last expectation can show that the fill leaves the
    // recipient alone.
    declaration.enter("c_form.odb_nazwisko", "Smith");
    fillFromCompany(declaration, RegisterCompany{.info = company});
    const std::pair<const char*, Value> filled[] = {{"dane_nip", "526-10-20-300"}, {"dane_rodzaj", 2},
        {"dane_nazwa", "Jan Nowak Usługi"}, {"dane_krajid", "DE"}, {"dane_kraj", "Niemcy"},
        {"dane_miejscowosc", "Berlin"}, {"info_uskid", "1471"},
        {"info_us", "Pierwszy Urząd Skarbowy Warszawa-Śródmieście"}, {"dane_nazwisko", "Nowak"}, {"dane_imie", "Jan"},
        {"dane_dataur", QDate(1970, 5, 17)}, {"dane_pesel", "70051712345"},
        // Neither the preparer nor the recipient comes from the register.
        {"info_nazwisko", ""}, {"info_imie", ""}, {"odb_nazwisko", "Smith"}};
    for (const auto& [field, expected] : filled)
        EXPECT_EQ(declaration.value(QStringLiteral("c_form.") + field), expected) << field;
}

TEST(Ift1OwnXml, TheOlderVariantAndTheIdentificationOnlyLeaveOutWhatTheyDoNotRead)
{
    Declaration stored = newInformation("IFT-1");
    for (const auto& [field, value] :
        std::initializer_list<std::pair<const char*, Value>>{{"info_okresdo", QDate(2009, 7, 15)},
            {"info_uskid", "1471"}, {"info_nazwisko", "Nowak"}, {"dane_nazwisko", "Kowalski"},
            {"odb_nazwisko", "Smith"}, {"odb_rodzajid", 3}, {"p40", 19.5_dec}, {"p74", QDate(2010, 1, 10)}})
        stored.enter(QStringLiteral("c_form.") + field, value);
    const QString sheet = stored.addSheet("ORD-ZU");
    stored.enter(sheet, stored.field("c_ordzu.p13"), "Uzasadnienie.");
    const QString own = writeOwnXml(stored);
    // The period key is the year and month of info_okresdo: 15 July 2009 gives 200907.
    EXPECT_EQ(textsToStore(stored).period, "200907");

    Declaration older = newInformation("IFT-1");
    // QString::replace changes the string in place, so the attribute is cut from a copy; own is
    // needed intact for the identification-only load below.
    QString variant0 = own;
    loadStoredXml(older, {}, variant0.replace(" WARIANT=\"1\"", ""), false);
    // The amount still arrives, so the missing sheet checked next is not the result of a load that
    // failed as a whole.
    EXPECT_EQ(older.value("c_form.p40"), 19.5_dec);
    EXPECT_EQ(older.sheetCount("ORD-ZU"), 0) << "the older variant's attachments are not read";

    // Set before the copy is created, whose info_okresdo is then proposed as 1 March 2012. Had the
    // load carried the stored date over, 15 July 2009 would stand there instead.
    const FixedClock clock(QDateTime(QDate(2012, 3, 1), QTime(9, 0)));
    Declaration copy = newInformation("IFT-1");
    loadStoredXml(copy, {}, own, true);
    EXPECT_EQ(copy.value("c_form.info_us"), "Pierwszy Urząd Skarbowy Warszawa-Śródmieście");
    EXPECT_EQ(copy.value("c_form.dane_nazwisko"), "Kowalski");
    EXPECT_EQ(copy.value("c_form.info_nazwisko"), "Nowak") << "section F's names are identification";
    EXPECT_EQ(copy.value("c_form.info_okresdo"), QDate(2012, 3, 1));
    // The recipient and the dates of the boxes are not identification, so they stay as empty as in
    // a new declaration.
    EXPECT_EQ(copy.value("c_form.odb_nazwisko"), "");
    EXPECT_EQ(copy.value("c_form.p74"), QDate());
    EXPECT_EQ(copy.sheetCount("ORD-ZU"), 0);
}

// The values entered first are there to be contested. The document has an OsobaFizyczna element,
// so dane_rodzaj must change from 1 to 2, while its foreign address says nothing of a voivodeship
// and dane_wojewodztwo must survive.
TEST(Ift1Ministry, AForeignPayerKeepsThePolishLinesAndAnUnknownKindHasNoText)
{
    Declaration declaration = newInformation("IFT-1");
    declaration.enter("c_form.dane_wojewodztwo", "mazowieckie");
    declaration.enter("c_form.dane_rodzaj", 1);
    readMinistry(declaration,
        "<Deklaracja><Naglowek><KodUrzedu>1471</KodUrzedu><CelZlozenia>2</CelZlozenia></Naglowek>"
        "<Podmiot1><OsobaFizyczna><NIP>5260001246</NIP><Nazwisko>Nowak</Nazwisko></OsobaFizyczna>"
        "<AdresZamieszkaniaSiedziby><AdresZagr><KodKraju>DE</KodKraju><Miejscowosc>Berlin</Miejscowosc></AdresZagr>"
        "</AdresZamieszkaniaSiedziby></Podmiot1><Podmiot2><OsobaFizZagr><RodzajNrId>6</RodzajNrId></OsobaFizZagr>"
        "</Podmiot2></Deklaracja>");
    EXPECT_EQ(declaration.value("c_form.dane_rodzaj"), 2) << "the element present tells the kind";
    EXPECT_EQ(declaration.value("c_form.dane_kraj"), "Niemcy");
    EXPECT_EQ(declaration.value("c_form.dane_wojewodztwo"), "mazowieckie");
    EXPECT_EQ(declaration.value("c_form.info_cel"), 2);
    EXPECT_EQ(declaration.value("c_form.odb_rodzajid"), 6);
    // The code 6 is kept as read, though it has no text to go with it; the text stays empty and
    // the code is not dropped.
    EXPECT_EQ(declaration.value("c_form.odb_rodzajidtxt"), "");
}

TEST(Ift1Ministry, TheAnnualFormReadsAnIft1FileWithoutItsBox74)
{
    Declaration plain = newInformation("IFT-1");
    plain.enter("c_form.p74", QDate(2010, 1, 10));
    plain.enter("c_form.p75", QDate(2010, 1, 20));
    plain.enter("c_form.p45", 150);
    QsXml xml;
    const QString text = ministry::write(plain, xml);
    // Without this element in the written file the rest would prove nothing, so the test stops
    // here if it is absent.
    ASSERT_TRUE(text.contains("<P_74>2010-01-10</P_74>"));
    Declaration annual = newInformation("IFT-1R");
    readMinistry(annual, text);
    // The annual form must get past P_74 and still take the boxes it shares with IFT-1, here the
    // date in p75 and the amount in p45.
    EXPECT_EQ(annual.value("c_form.p75"), QDate(2010, 1, 20));
    EXPECT_EQ(annual.value("c_form.p45"), 150);
}

} // namespace
} // namespace tarvo::forms
