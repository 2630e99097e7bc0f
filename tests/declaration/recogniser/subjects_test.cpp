// The taxpayer, the address, the second subject and the company XML read from declarations of several generations.
#include "support/testing.h"

#include "declaration/recogniser/fixture.h"
#include "declaration/recogniser/subjectreaders.h"
#include "declaration/recogniser/subjectrules.h"
#include "xml/qsxml.h"

#include <QRegularExpression>

#include <set>

namespace tarvo::declaration {
namespace {

using test::declaration;

/// Loads the declaration with its form registered and its root schema in the table.
Recognised recognise(
    const QString& typ, const QString& wersja, const QString& kod, const QString& wersjaSchemy, const QString& xml)
{
    // The arguments must agree with what the load reads from the XML, otherwise it fails at the
    // registry or the schema table. The version is therefore given padded, as 01, even where the
    // document has variant 1. Only loads that succeed come back from here; a test of a failing one
    // must keep its own recogniser.
    test::Tables tables;
    tables.frt.add(typ, wersja, "frm");
    tables.sch.addRoot(typ, wersja, kod, wersjaSchemy, "http://crd.gov.pl/schemat.xsd", {});
    auto recogniser = tables.recogniser();
    recogniser->loadXml(xml);
    // Returned by value, because the recogniser ends with this function.
    return recogniser->recognised();
}

// Has no period elements, so the forms that use it leave their period empty or take it from
// elsewhere.
const QString officeHeader = "<KodUrzedu>1471</KodUrzedu>";

// An address in the types' namespace. The etd prefix is not bound here, so the text must go into a
// document that binds it, as declaration() does. Each name is used twice, for the opening and the
// closing tag.
QString etdAddress(const QString& element, const QString& kind = "AdresPol")
{
    return QString("<etd:%1 rodzajAdresu=\"RAD\"><etd:%2><etd:KodKraju>PL</etd:KodKraju>"
                   "<etd:Wojewodztwo>MAZOWIECKIE</etd:Wojewodztwo><etd:Powiat>M. ST. WARSZAWA</etd:Powiat>"
                   "<etd:Gmina>WARSZAWA</etd:Gmina><etd:Ulica>ŚWIĘTOKRZYSKA</etd:Ulica><etd:NrDomu>12</etd:NrDomu>"
                   "<etd:NrLokalu>3</etd:NrLokalu><etd:Miejscowosc>WARSZAWA</etd:Miejscowosc>"
                   "<etd:KodPocztowy>00-916</etd:KodPocztowy><etd:Poczta>WARSZAWA</etd:Poczta></etd:%2></etd:%1>")
        .arg(element, kind);
}

// Podmiot1 has no prefix and takes the form's own namespace, while everything inside it is in that
// of the types. A reader has to change namespace between the two levels.
const QString etdCompany = "<Podmiot1 rola=\"Podatnik\"><etd:OsobaNiefizyczna><etd:NIP>5260250274</etd:NIP>"
                           "<etd:PelnaNazwa>Alfa Sp. z o.o.</etd:PelnaNazwa><etd:REGON>012345678</etd:REGON>"
                           "</etd:OsobaNiefizyczna>"
    + etdAddress("AdresSiedziby") + "</Podmiot1>";

// Filled by position, so the values follow the order of the members of TaxpayerAddress. They
// repeat those of etdAddress; change both together.
const TaxpayerAddress warsaw = {
    "PL", "MAZOWIECKIE", "M. ST. WARSZAWA", "WARSZAWA", "ŚWIĘTOKRZYSKA", "12", "3", "WARSZAWA", "00-916", "WARSZAWA"};

TEST(Subjects, ACompanyOfTheNewerGenerationIsReadInTheTypesNamespace)
{
    struct Form {
        const char* typ;
        const char* wersja;
        const char* kod;
        const char* wersjaSchemy;
    };
    // The schema versions that the application itself writes are read like those before them.
    const Form forms[] = {{"CIT-8", "21", "CIT-8 (21)", "3-0E"}, {"CIT-8", "21", "CIT-8 (21)", "3-1E"},
        {"CIT-8", "21", "CIT-8 (21)", "3-2E"}, {"CIT-8A", "08", "CIT-8A (8)", "2-2E"},
        {"CIT-8B", "07", "CIT-8B (7)", "2-2E"}, {"CIT-ST", "07", "CIT-ST (7)", "2-0E"}};
    // The variant goes into the header padded, 08, while the system code has the plain 8. The
    // version read is 08 either way.
    for (const Form& form : forms) {
        SCOPED_TRACE(std::string(form.kod) + " " + form.wersjaSchemy);
        const Recognised r = recognise(form.typ, form.wersja, form.kod, form.wersjaSchemy,
            declaration(
                test::cit8Namespace, form.typ, form.kod, form.wersja, form.wersjaSchemy, officeHeader, etdCompany));
        // Kind 1 is a company and 2 a natural person.
        EXPECT_EQ(r.podmiot1.firrodzaj, "1");
        EXPECT_EQ(r.podmiot1.firnip, "5260250274");
        EXPECT_EQ(r.podmiot1.firnazwa, "Alfa Sp. z o.o.");
        EXPECT_EQ(r.podmiot1.firregon, "012345678");
        // For a company firma repeats the full name, and the fields of a person stay empty.
        EXPECT_EQ(r.podmiot1.firma, "Alfa Sp. z o.o.");
        EXPECT_EQ(r.podmiot1.firnazwisko, "");
        EXPECT_EQ(r.firkodurzedu, "1471");
        EXPECT_EQ(r.adres, warsaw);
        // Without a Podmiot2 in the document the second subject keeps its default values.
        EXPECT_EQ(r.podmiot2, SecondSubject());
    }
}

TEST(Subjects, TheCompanyXmlCarriesTheTaxpayerAddressAndOffice)
{
    const Recognised r = recognise("CIT-8", "21", "CIT-8 (21)", "3-2E",
        declaration(test::cit8Namespace, "CIT-8", "CIT-8 (21)", "21", "3-2E", officeHeader, etdCompany));
    QsXml firma;
    // Loading the text again shows that it is well-formed XML and lets the next check compare
    // elements apart from their layout.
    firma.loadXml(r.firinfo);
    // Carriage returns and the white space between tags are dropped first. Country and office
    // carry their value in an ID attribute, the others as text, and the person's elements are
    // present although a company leaves them empty.
    EXPECT_EQ(firma.getXml().remove("&#13;").replace(QRegularExpression(">\\s+<"), "><"),
        "<FIRMA><DANE><NIP>5260250274</NIP><RODZAJ>1</RODZAJ><NAZWA>Alfa Sp. z o.o.</NAZWA><REGON>012345678</REGON>"
        "<KRAJ ID=\"PL\"/><WOJEWODZTWO>MAZOWIECKIE</WOJEWODZTWO><POWIAT>M. ST. WARSZAWA</POWIAT>"
        "<GMINA>WARSZAWA</GMINA><ULICA>ŚWIĘTOKRZYSKA</ULICA><NR_DOMU>12</NR_DOMU><NR_LOKALU>3</NR_LOKALU>"
        "<MIEJSCOWOSC>WARSZAWA</MIEJSCOWOSC><KOD>00-916</KOD><POCZTA>WARSZAWA</POCZTA><US ID=\"1471\"/></DANE>"
        "<OSOBA><NAZWISKO/><IMIE/><DATA_UR/><PESEL/><IMIEO/><IMIEM/><MIEJSCE_UR/></OSOBA></FIRMA>");
    // The layout is checked on the raw text: each break is a written-out carriage return, followed
    // by one blank for every level of depth.
    EXPECT_TRUE(r.firinfo.startsWith("<FIRMA>&#13; <DANE>&#13;  <NIP>")) << r.firinfo.toStdString();
}

TEST(Subjects, TheOlderGenerationIsReadByPlainNames)
{
    // No prefixes and no schema version. The address deliberately fills Wojewodztwo and Poczta, to
    // show that the reader drops them for a foreign address instead of finding them absent.
    const QString body = "<Podmiot1><OsobaNiefizyczna><NIP>5260250274</NIP><PelnaNazwa>Alfa</PelnaNazwa>"
                         "</OsobaNiefizyczna><AdresSiedziby><AdresZagr><KodKraju>DE</KodKraju>"
                         "<Wojewodztwo>BAYERN</Wojewodztwo><Ulica>Hauptstraße</Ulica><NrDomu>1</NrDomu>"
                         "<Miejscowosc>München</Miejscowosc><KodPocztowy>80331</KodPocztowy><Poczta>München</Poczta>"
                         "</AdresZagr></AdresSiedziby></Podmiot1>";
    const Recognised r = recognise(
        "CIT-8", "21", "CIT-8 (21)", "", declaration({}, "CIT-8", "CIT-8 (21)", "21", {}, officeHeader, body));
    EXPECT_EQ(r.podmiot1.firnazwa, "Alfa");
    EXPECT_EQ(r.podmiot1.firregon, "");
    // A foreign address has no voivodeship, district, municipality or post office, whatever it holds.
    const TaxpayerAddress munich = {"DE", "", "", "", "Hauptstraße", "1", "", "München", "80331", ""};
    EXPECT_EQ(r.adres, munich);
}

TEST(Subjects, ASchemaVersionInNoRowReadsOnlyTheOffice)
{
    // The helper puts version 9-0E into the schema table, so the load succeeds. What is missing is
    // a subject rule for it, and that is no error.
    const Recognised r = recognise("CIT-8", "21", "CIT-8 (21)", "9-0E",
        declaration(test::cit8Namespace, "CIT-8", "CIT-8 (21)", "21", "9-0E", officeHeader, etdCompany));
    EXPECT_EQ(r.podmiot1, Taxpayer());
    EXPECT_EQ(r.adres, TaxpayerAddress());
    // The office is read apart from the subject rules, and the company XML is built even when
    // nothing else was found.
    EXPECT_EQ(r.firkodurzedu, "1471");
    EXPECT_TRUE(r.firinfo.contains("<US ID=\"1471\"/>"));
    // The raw text writes an empty element as a pair of tags; the short form in the test above
    // comes from loading and printing it again.
    EXPECT_TRUE(r.firinfo.contains("<NIP></NIP>"));
}

TEST(Subjects, ANaturalPersonWithParentsAndBirthplace)
{
    // The identifiers, parents and birthplace all stand directly in OsobaFizyczna, and the address
    // is that of residence, not of a seat.
    const QString body = "<Podmiot1><OsobaFizyczna><NIP>1234563218</NIP><ImiePierwsze>JAN</ImiePierwsze>"
                         "<Nazwisko>KOWALSKI</Nazwisko><DataUrodzenia>1970-02-03</DataUrodzenia>"
                         "<PESEL>70020312345</PESEL><ImieOjca>PIOTR</ImieOjca><ImieMatki>ANNA</ImieMatki>"
                         "<MiejsceUrodzenia>RADOM</MiejsceUrodzenia></OsobaFizyczna><AdresZamieszkania><AdresPol>"
                         "<KodKraju>PL</KodKraju><Miejscowosc>RADOM</Miejscowosc></AdresPol></AdresZamieszkania>"
                         "</Podmiot1>";
    const Recognised r = recognise(
        "PIT-37", "12", "PIT-37 (12)", "", declaration({}, "PIT-37", "PIT-37 (12)", "12", {}, officeHeader, body));
    EXPECT_EQ(r.podmiot1.firrodzaj, "2");
    // For a person firma is put together with the surname first: KOWALSKI and JAN give KOWALSKI
    // JAN.
    EXPECT_EQ(r.podmiot1.firma, "KOWALSKI JAN");
    EXPECT_EQ(r.podmiot1.firdataur, QDate(1970, 2, 3));
    EXPECT_EQ(r.podmiot1.firmiejsceurodzenia, "RADOM");
    EXPECT_EQ(r.adres.firmiejscowosc, "RADOM");
    QsXml firma;
    firma.loadXml(r.firinfo);
    EXPECT_EQ(firma.getNodeText("/FIRMA/DANE/RODZAJ").text(), "2");
    // The composed name does not go into NAZWA, which stays empty for a person; the surname goes
    // into OSOBA instead.
    EXPECT_EQ(firma.getNodeText("/FIRMA/DANE/NAZWA").text(), "");
    EXPECT_EQ(firma.getNodeText("/FIRMA/OSOBA/NAZWISKO").text(), "KOWALSKI");
    // The date is written back as year, month and day with dashes, as it stood in the declaration.
    EXPECT_EQ(firma.getNodeText("/FIRMA/OSOBA/DATA_UR").text(), "1970-02-03");
    EXPECT_EQ(firma.getNodeText("/FIRMA/OSOBA/IMIEO").text(), "PIOTR");
    EXPECT_EQ(firma.getNodeText("/FIRMA/OSOBA/IMIEM").text(), "ANNA");
    EXPECT_EQ(firma.getNodeText("/FIRMA/OSOBA/MIEJSCE_UR").text(), "RADOM");
}

TEST(Subjects, ReadersOfSingleForms)
{
    // A registration's identifiers stand in elements of their own, the last found winning.
    const QString nip7 = "<Podmiot1><OsobaFizyczna><ImiePierwsze>EWA</ImiePierwsze><Nazwisko>NOWAK</Nazwisko>"
                         "<OsobaAktPESEL><NIP>1234563218</NIP><PESEL>80010112345</PESEL>"
                         "<DataUrodzenia>1980-01-01</DataUrodzenia></OsobaAktPESEL></OsobaFizyczna></Podmiot1>";
    // The names stand in OsobaFizyczna itself, but NIP, PESEL and birth date one level deeper, in
    // OsobaAktPESEL, and both levels end up in one taxpayer.
    Recognised r = recognise(
        "NIP-7", "01", "NIP-7 (1)", "1-1E", declaration({}, "NIP-7", "NIP-7 (1)", "1", "1-1E", officeHeader, nip7));
    EXPECT_EQ(r.podmiot1.firnip, "1234563218");
    EXPECT_EQ(r.podmiot1.firpesel, "80010112345");
    EXPECT_EQ(r.podmiot1.firdataur, QDate(1980, 1, 1));
    EXPECT_EQ(r.podmiot1.firma, "NOWAK EWA");

    // The country stands directly in AdresSiedziby, without an AdresPol or AdresZagr around it,
    // and in the types' namespace, unlike the rest of the body.
    const QString vap1 = "<Podmiot1><OsobaNiefizyczna><NIP>5260250274</NIP><PelnaNazwa>Beta</PelnaNazwa>"
                         "</OsobaNiefizyczna><AdresSiedziby><etd:KodKraju>DE</etd:KodKraju></AdresSiedziby></Podmiot1>";
    r = recognise(
        "VAP-1", "01", "VAP-1 (1)", "1-2E", declaration({}, "VAP-1", "VAP-1 (1)", "1", "1-2E", officeHeader, vap1));
    EXPECT_EQ(r.podmiot1.firrodzaj, "1");
    EXPECT_EQ(r.podmiot1.firnazwa, "Beta");
    // The rule for this form takes the name but no NIP, although the document has one.
    EXPECT_EQ(r.podmiot1.firnip, "");
    EXPECT_EQ(r.adres.firkodkraju, "DE");

    // Written out in full because declaration() makes no Dokument. This form takes names from the
    // oso namespace and the address from adr, where house and flat are called Budynek and Lokal.
    const QString dt1 = QString(R"(<Dokument xmlns:oso="%1" xmlns:adr="%2"><TrescDokumentu><Wartosc>
        <Naglowek><KodFormularza>DT-1</KodFormularza><WariantFormularza>4</WariantFormularza><Rok>2011</Rok></Naglowek>
        <Podmiot1><OsobaFizyczna><NIP>1234563218</NIP><oso:Imie>ADAM</oso:Imie><oso:Nazwisko>MAŁY</oso:Nazwisko>
        </OsobaFizyczna><AdresZamieszkaniaSiedziby><adr:Kraj>PL</adr:Kraj><adr:Budynek>7</adr:Budynek>
        <adr:Lokal>2</adr:Lokal></AdresZamieszkaniaSiedziby></Podmiot1></Wartosc></TrescDokumentu></Dokument>)")
                            .arg(ns::oso(), ns::adr());
    r = recognise("DT-1", "04", "DT-1 (4)", "", dt1);
    // This reader sets no kind, although the element is OsobaFizyczna.
    EXPECT_EQ(r.podmiot1.firrodzaj, "");
    EXPECT_EQ(r.podmiot1.firma, "MAŁY ADAM");
    EXPECT_EQ(r.okres, "2011");
    EXPECT_EQ(r.adres.firnrdomu, "7");
    EXPECT_EQ(r.adres.firnrlokalu, "2");

    // There is no header at all: the namespace of the root alone tells the form, its version and
    // its system code.
    const QString ceidg1 = QString(R"(<Dokument xmlns="%1" xmlns:meta="%2" xmlns:adr="%3"><TrescDokumentu><Wartosc>
        <Wnioskodawca><DaneWnioskodawcy><Identyfikatory><NIP>1234563218</NIP><PESEL>70020312345</PESEL>
        </Identyfikatory><Imie>JAN</Imie><Nazwisko>KOWALSKI</Nazwisko><DataUrodzenia><meta:Czas>1970-02-03</meta:Czas>
        </DataUrodzenia></DaneWnioskodawcy><AdresZamieszkania><adr:Kraj>PL</adr:Kraj><adr:Gmina>RADOM</adr:Gmina>
        </AdresZamieszkania></Wnioskodawca><WpisDoEwidencji><EwidencjaGospodarcza>
        <FirmaPrzedsiebiorcy>JAN KOWALSKI USŁUGI</FirmaPrzedsiebiorcy></EwidencjaGospodarcza></WpisDoEwidencji>
        </Wartosc></TrescDokumentu></Dokument>)")
                               .arg(ns::ceidg1(), ns::meta(), ns::adr());
    r = recognise("CEIDG-1", "01", "CEIDG-1 (1)", "", ceidg1);
    EXPECT_EQ(r.podmiot1.firrodzaj, "");
    EXPECT_EQ(r.podmiot1.firpesel, "70020312345");
    EXPECT_EQ(r.podmiot1.firdataur, QDate(1970, 2, 3));
    // The name of the business wins over one composed of surname and first name, which would be
    // KOWALSKI JAN.
    EXPECT_EQ(r.podmiot1.firma, "JAN KOWALSKI USŁUGI");
    EXPECT_EQ(r.adres.firgmina, "RADOM");

    // The raw string needs its own delimiter: the system code ends in a bracket followed by a
    // quotation mark, which would close a plain one. The root is not called Deklaracja, and the
    // form is still recognised.
    const QString zgloszenie =
        R"xml(<ZgloszenieNIP><Naglowek><KodFormularza kodSystemowy="NIP-3 (4)">NIP-3</KodFormularza>
        <WariantFormularza>4</WariantFormularza><KodUrzedu>1471XYZ</KodUrzedu></Naglowek></ZgloszenieNIP>)xml";
    r = recognise("NIP-3", "04", "NIP-3 (4)", "", zgloszenie);
    // The office code is cut from 1471XYZ to 1471.
    EXPECT_EQ(r.firkodurzedu, "1471");
}

TEST(Subjects, TheNewestGenerationsHaveNoAddressRule)
{
    // The address is complete and in the usual form, so an empty result can only mean that this
    // form has no rule for it.
    const QString body = "<Podmiot1><etd:OsobaNiefizyczna><etd:NIP>5260250274</etd:NIP>"
                         "<etd:PelnaNazwa>Alfa</etd:PelnaNazwa></etd:OsobaNiefizyczna>"
        + etdAddress("AdresZamieszkaniaSiedziby") + "</Podmiot1>";
    const Recognised r = recognise("PIT-4R", "04", "PIT-4R (4)", "1-0E",
        declaration("urn:pit4r", "PIT-4R", "PIT-4R (4)", "4", "1-0E", officeHeader, body));
    EXPECT_EQ(r.podmiot1.firnazwa, "Alfa");
    EXPECT_EQ(r.adres, TaxpayerAddress());
}

TEST(Subjects, AForeignSecondSubject)
{
    // Podmiot2 with a foreign person, OsobaFizZagr, and no Podmiot1. The PESEL is there to show
    // that it is not taken.
    const QString body =
        "<Podmiot2><OsobaFizZagr><etd:NIP>1234563218</etd:NIP><etd:ImiePierwsze>JOHN</etd:ImiePierwsze>"
        "<etd:Nazwisko>SMITH</etd:Nazwisko><etd:DataUrodzenia>1960-12-31</etd:DataUrodzenia>"
        "<etd:PESEL>60123112345</etd:PESEL></OsobaFizZagr></Podmiot2>";
    const Recognised r = recognise(
        "IFT-3", "05", "IFT-3 (5)", "1-0E", declaration("urn:ift3", "IFT-3", "IFT-3 (5)", "5", "1-0E", {}, body));
    // Filled by position: NIP, first name, surname and birth date. The three fields after them
    // stay empty, and the document's PESEL appears in none.
    const SecondSubject expected = {"1234563218", "JOHN", "SMITH", QDate(1960, 12, 31), "", "", ""};
    EXPECT_EQ(r.podmiot2, expected);
}

TEST(Subjects, ABirthDateThatIsNoneFailsTheLoad)
{
    // Uses a recogniser of its own, since the result has to be looked at after the load has
    // thrown.
    test::Tables tables;
    auto recogniser = tables.recogniser();
    const QString body = "<Podmiot1><OsobaFizyczna><DataUrodzenia>1970-02-30</DataUrodzenia></OsobaFizyczna>"
                         "</Podmiot1><DaneAutoryzujace/>";
    // The header has no dates, which the period accepts, so the error comes from the birth date,
    // 30 February 1970.
    EXPECT_ERROR(recogniser->loadXml(declaration({}, "CIT-8", "CIT-8 (21)", "21", {}, {}, body)),
        "Błąd podczas konwersji typów - nieprawidłowa data: 19700230");
    // The company XML is not built from a half-read taxpayer, and the flag stays false although
    // the document has the element.
    EXPECT_EQ(recogniser->recognised().firinfo, "");
    EXPECT_FALSE(recogniser->recognised().hasdaneautoryzujace);
}

TEST(Subjects, EveryRuleOfTheTableHasItsReaderAndEveryCodeOneRow)
{
    // Pairs of system code and schema version seen so far, over all rows, so a pair repeated in
    // another row is found as well.
    std::set<std::pair<std::string, std::string>> codes;
    int count = 0;
    for (const SubjectRuleRow& row : subjectRuleTable()) {
        SCOPED_TRACE(std::string(row.podmiot1) + " | " + row.adres + " | " + row.podmiot2);
        // An empty name means that the row has no reader for that part. Any other name must be
        // known, or the table would point to a reader that does not exist.
        EXPECT_TRUE(!*row.podmiot1 || isTaxpayerRule(row.podmiot1));
        EXPECT_TRUE(!*row.adres || isAddressRule(row.adres));
        EXPECT_TRUE(!*row.podmiot2 || isSecondSubjectRule(row.podmiot2));
        for (const SubjectRuleCode& code : row.codes) {
            ++count;
            // A null version becomes a word of its own, since a std::string cannot be made from a
            // null pointer.
            const std::string version = code.wersjaSchemy ? code.wersjaSchemy : "(none)";
            // The insertion reports false when the pair is already there.
            EXPECT_TRUE(codes.insert({code.kodSystemowy, version}).second) << code.kodSystemowy << " " << version;
            // A code read whatever its version has no other row.
            if (version != "*")
                continue;
            // Searches the whole table again, the same row included. The entry is told from the
            // others by its address, so both loops must take references, and the table must give
            // the same objects on each call.
            for (const SubjectRuleRow& other : subjectRuleTable()) {
                for (const SubjectRuleCode& each : other.codes)
                    EXPECT_TRUE(&each == &code || std::string(each.kodSystemowy) != code.kodSystemowy);
            }
        }
    }
    // Counts codes, not rows. Adding or removing a code means changing this number, so that none
    // is lost unnoticed.
    EXPECT_EQ(count, 258);
    // A schema version of blanks alone counts as none.
    EXPECT_EQ(subjectRules("CIT-8 (21)", "  "), subjectRules("CIT-8 (21)", ""));
    // The code compares whole: one cut short finds no row and gives empty rules, not those of
    // CIT-8 (21).
    EXPECT_EQ(subjectRules("CIT-8 (2", ""), SubjectRules());
}

} // namespace
} // namespace tarvo::declaration
