// The earlier recogniser: where it reads a declaration differently from the live one, and that it agrees with it
// on a return the application writes.
#include "support/testing.h"

#include "declaration/declaration.h"
#include "declaration/ministry.h"
#include "declaration/recogniser/fixture.h"
#include "declaration/schema/suppliedtables.h"
#include "forms/registry.h"
#include "legacy/qsformfactory_old.h"
#include "xml/qsxml.h"

#include <QRegularExpression>

namespace tarvo::legacy {
namespace {

using declaration::test::declaration;

const QString vatNamespace = "http://crd.gov.pl/wzor/2010/01/01/1/";

/// The company XML without its line breaks and indentation.
QString flat(const QString& xml)
{
    // Carriage returns go first, both as characters and as references, as a reference between two
    // tags is not white space to the pattern. White space beside text stays, which matters where a
    // value ends in a line break.
    return QString(xml).remove("&#13;").remove(u'\r').replace(QRegularExpression(">\\s+<"), "><");
}

/// The fixture's tables with one more form, whose root schema takes anything.
struct Tables : declaration::test::Tables {
    // Both tables must know a form before a document of it loads: the registry by type and
    // version, the schemas by type, version, system code and schema version. VAT-7 gets the form
    // name frmvat-7. Returning the tables lets calls be chained.
    Tables& with(const QString& typ, const QString& wersja, const QString& kod, const QString& wersjaSchemy = {})
    {
        frt.add(typ, wersja, "frm" + typ.toLower());
        sch.addRoot(typ, wersja, kod, wersjaSchemy, "http://crd.gov.pl/" + typ + wersja + wersjaSchemy + ".xsd", {});
        return *this;
    }
    std::unique_ptr<QsFormFactoryOld> old() { return std::make_unique<QsFormFactoryOld>(frt, sch); }
};

RecognisedOld recognise(Tables& tables, const QString& xml)
{
    auto recogniser = tables.old();
    recogniser->loadXml(xml);
    return recogniser->recognised();
}

const QString office = "<KodUrzedu>1471</KodUrzedu>";

// Holds every personal field that the company XML carries over, but no REGON, so tests can tell a
// missing value from a missing element.
const QString naturalPerson = "<OsobaFizyczna><NIP>1111111111</NIP><ImiePierwsze>Jan</ImiePierwsze>"
                              "<Nazwisko>Kowalski</Nazwisko><DataUrodzenia>1970-01-31</DataUrodzenia>"
                              "<PESEL>70013112345</PESEL><ImieOjca>Adam</ImieOjca><ImieMatki>Ewa</ImieMatki>"
                              "<MiejsceUrodzenia>Radom</MiejsceUrodzenia></OsobaFizyczna>";
const QString polishAddress = "<AdresZamieszkaniaSiedziby><AdresPol><KodKraju>PL</KodKraju>"
                              "<Wojewodztwo>MAZOWIECKIE</Wojewodztwo><Powiat>Radom</Powiat><Gmina>Radom</Gmina>"
                              "<Ulica>Prosta</Ulica><NrDomu>1</NrDomu><NrLokalu>2</NrLokalu>"
                              "<Miejscowosc>Radom</Miejscowosc><KodPocztowy>26-600</KodPocztowy>"
                              "<Poczta>Radom</Poczta></AdresPol></AdresZamieszkaniaSiedziby>";

// The surname comes before the first name, in the record and in NAZWA. RODZAJ is 2 for a natural
// person, and the NIP is used twice, as an element and as the ID.
TEST(QsFormFactoryOld, ANaturalPersonsCompanyXmlIsNamedAfterThePersonAndKeyedByTheNip)
{
    Tables tables;
    tables.with("VAT-7", "14", "VAT-7 (14)");
    const RecognisedOld r = recognise(tables,
        declaration(
            {}, "VAT-7", "VAT-7 (14)", "14", {}, office, "<Podmiot1>" + naturalPerson + polishAddress + "</Podmiot1>"));
    EXPECT_EQ(r.firma, "Kowalski Jan");
    EXPECT_EQ(r.firnip, "1111111111");
    EXPECT_EQ(r.firdataur, QDate(1970, 1, 31));
    EXPECT_EQ(r.firpesel, "70013112345");
    EXPECT_EQ(r.firkodurzedu, "1471");
    // Elements and their order are compared exactly. The person has no REGON, yet its element is
    // written empty; country and office go into ID attributes.
    EXPECT_EQ(flat(r.firinfo),
        "<FIRMA ID=\"1111111111\"><DANE><NIP>1111111111</NIP><RODZAJ>2</RODZAJ><NAZWA>Kowalski Jan</NAZWA>"
        "<REGON></REGON><KRAJ ID=\"PL\"/><WOJEWODZTWO>MAZOWIECKIE</WOJEWODZTWO><POWIAT>Radom</POWIAT>"
        "<GMINA>Radom</GMINA><ULICA>Prosta</ULICA><NR_DOMU>1</NR_DOMU><NR_LOKALU>2</NR_LOKALU>"
        "<MIEJSCOWOSC>Radom</MIEJSCOWOSC><KOD>26-600</KOD><POCZTA>Radom</POCZTA><US ID=\"1471\"/></DANE>"
        "<OSOBA><NAZWISKO>Kowalski</NAZWISKO><IMIE>Jan</IMIE><DATA_UR>1970-01-31</DATA_UR>"
        "<PESEL>70013112345</PESEL><IMIEO>Adam</IMIEO><IMIEM>Ewa</IMIEM><MIEJSCE_UR>Radom</MIEJSCE_UR></OSOBA>"
        "</FIRMA>");
}

TEST(QsFormFactoryOld, ADeclarationWithoutSubjectsGivesACompanyXmlOfTheOfficeAlone)
{
    // Without any subject the elements of company and person are left out altogether, where a
    // subject that lacks a value would give an empty element. The ID is still written, but empty.
    Tables tables;
    tables.with("VAT-7", "14", "VAT-7 (14)");
    const RecognisedOld r = recognise(tables, declaration({}, "VAT-7", "VAT-7 (14)", "14", {}, office, {}));
    EXPECT_EQ(flat(r.firinfo), "<FIRMA ID=\"\"><DANE><US ID=\"1471\"/></DANE><OSOBA/></FIRMA>");
    EXPECT_EQ(r.firma, "");
}

TEST(QsFormFactoryOld, AForeignAddressUnderTheSeatIsNotHiddenByTheSeatItself)
{
    Tables tables;
    tables.with("VAT-7", "14", "VAT-7 (14)");
    // The fields lie in AdresZagr, one level below AdresSiedziby. Were the outer element taken for
    // the address, street, town and country would not be found directly under it.
    const QString body = "<Podmiot1><OsobaNiefizyczna><NIP>5260250274</NIP><PelnaNazwa>Alfa GmbH</PelnaNazwa>"
                         "<REGON>012345678</REGON></OsobaNiefizyczna><AdresSiedziby><AdresZagr>"
                         "<KodKraju>DE</KodKraju><Wojewodztwo>BAYERN</Wojewodztwo><Ulica>Hauptstraße</Ulica>"
                         "<NrDomu>1</NrDomu><Miejscowosc>München</Miejscowosc><KodPocztowy>80331</KodPocztowy>"
                         "</AdresZagr></AdresSiedziby></Podmiot1>";
    const RecognisedOld r = recognise(tables, declaration({}, "VAT-7", "VAT-7 (14)", "14", {}, office, body));
    EXPECT_EQ(r.firma, "Alfa GmbH");
    EXPECT_EQ(r.firregon, "012345678");
    // A foreign address has no voivodeship, whatever it holds.
    EXPECT_EQ(flat(r.firinfo),
        "<FIRMA ID=\"5260250274\"><DANE><NIP>5260250274</NIP><RODZAJ>1</RODZAJ><NAZWA>Alfa GmbH</NAZWA>"
        "<REGON>012345678</REGON><KRAJ ID=\"DE\"/><WOJEWODZTWO></WOJEWODZTWO><POWIAT></POWIAT><GMINA></GMINA>"
        "<ULICA>Hauptstraße</ULICA><NR_DOMU>1</NR_DOMU><NR_LOKALU></NR_LOKALU><MIEJSCOWOSC>München</MIEJSCOWOSC>"
        "<KOD>80331</KOD><POCZTA></POCZTA><US ID=\"1471\"/></DANE><OSOBA><NAZWISKO></NAZWISKO><IMIE></IMIE>"
        "<DATA_UR></DATA_UR><PESEL></PESEL><IMIEO></IMIEO><IMIEM></IMIEM><MIEJSCE_UR></MIEJSCE_UR></OSOBA></FIRMA>");
}

TEST(QsFormFactoryOld, WithoutANamespaceEveryTaxpayerFoundIsReadALaterOneReplacingWhatItReads)
{
    Tables tables;
    // The table has version 04 and the document says 4: a single digit is filled up to two before
    // the look-up, as the error text PIT-4R (04) in a later test also shows.
    tables.with("DT-1", "04", "DT-1(4)");
    const QString body = "<Podmiot1>" + naturalPerson
        + "</Podmiot1><Podatnik><OsobaPrawna><NIP>5260250274</NIP><PelnaNazwa>Alfa S.A.</PelnaNazwa>"
          "</OsobaPrawna><AdresSiedzibyZamieszkania><KodKraju>PL</KodKraju><Miejscowosc>Kielce</Miejscowosc>"
          "</AdresSiedzibyZamieszkania></Podatnik>";
    // Podmiot1 is read first and Podatnik over it. The legal person has a NIP and a name, which
    // replace Jan's, but neither first name nor PESEL, so those two stay from the person before.
    const RecognisedOld r = recognise(tables, declaration({}, "DT-1", "DT-1(4)", "4", {}, office, body));
    EXPECT_EQ(r.firnip, "5260250274");
    EXPECT_EQ(r.firma, "Alfa S.A.");
    EXPECT_EQ(r.firnazwa, "Alfa S.A.");
    EXPECT_EQ(r.firimie, "Jan");
    EXPECT_EQ(r.firpesel, "70013112345");
    // The company XML takes the first subject and the first address found, each on its own.
    QsXml firma;
    firma.loadXml(r.firinfo);
    EXPECT_EQ(firma.getNodeText("/FIRMA/DANE/RODZAJ").text(), "2");
    EXPECT_EQ(firma.getNodeText("/FIRMA/DANE/NAZWA").text(), "Kowalski Jan");
    // The person has no address, so the first one found is the company's: the XML joins Kowalski
    // Jan with Kielce, while the record above names Alfa S.A.
    EXPECT_EQ(firma.getNodeText("/FIRMA/DANE/MIEJSCOWOSC").text(), "Kielce");
}

TEST(QsFormFactoryOld, InANamespaceOnlyTheNamedFormsReadPlainFieldsOfTheirPersons)
{
    const QString plainPersons = "<Podmiot1>" + naturalPerson + "</Podmiot1><Podmiot2><OsobaNiefizyczna>"
        + "<NIP>5260250274</NIP><PelnaNazwa>Beta</PelnaNazwa><REGON>1</REGON></OsobaNiefizyczna></Podmiot2>";
    struct Case {
        const char* typ;
        const char* wersja;
        const char* kod;
        const char* wersjaSchemy;
        bool plain;
    };
    // The last column says whether fields outside the types' namespace are read. VAT-10 appears on
    // both sides, read in version 03 and not in 05, so the type alone does not settle it.
    const Case cases[] = {{"VAT-10", "03", "VAT-10 (3)", "1-0E", true}, {"ZAP-3", "01", "ZAP-3 (1)", "1-1E", true},
        {"NIP-7", "01", "NIP-7 (1)", "1-0E", true}, {"VAT-7", "14", "VAT-7 (14)", "1-0E", false},
        {"VAT-10", "05", "VAT-10 (5)", "1-0E", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kod) + " " + c.wersjaSchemy);
        Tables tables;
        tables.with(c.typ, c.wersja, c.kod, c.wersjaSchemy);
        const RecognisedOld r =
            recognise(tables, declaration(vatNamespace, c.typ, c.kod, c.wersja, c.wersjaSchemy, office, plainPersons));
        EXPECT_EQ(r.firnip, c.plain ? "1111111111" : "");
        // The name is surname, space and first name joined whatever they hold, so two empty parts
        // leave a single space rather than an empty text.
        EXPECT_EQ(r.firma, c.plain ? "Kowalski Jan" : " ");
        EXPECT_EQ(r.firdataur, c.plain ? QDate(1970, 1, 31) : QDate());
        // Second subjects are read by the fields of the types' namespace alone.
        EXPECT_EQ(r.podmiot2.podnip, "");
        EXPECT_EQ(r.podmiot2.podnazwa, "");
        QsXml firma;
        firma.loadXml(r.firinfo);
        // The kind comes from the element OsobaFizyczna being there, so it is 2 even when none of
        // its fields could be read.
        EXPECT_EQ(firma.getNodeText("/FIRMA/DANE/RODZAJ").text(), "2");
        EXPECT_EQ(firma.getNodeText("/FIRMA/OSOBA/IMIEO").text(), c.plain ? "Adam" : "");
    }
}

TEST(QsFormFactoryOld, ARegistrationTakesItsIdentifiersFromEachOfItsElements)
{
    Tables tables;
    tables.with("NIP-7", "01", "NIP-7 (1)", "1-1E");
    // Two elements carry identifiers, each with something the other lacks: the first has the
    // PESEL, the second the NIP, and both have a birth date, one day apart.
    const QString body = "<Podmiot1><OsobaFizyczna><ImiePierwsze>Jan</ImiePierwsze><Nazwisko>Kowalski</Nazwisko>"
                         "<ImieOjca>Adam</ImieOjca><OsobaIdentPESEL><PESEL>70013112345</PESEL>"
                         "<DataUrodzenia>1970-01-31</DataUrodzenia></OsobaIdentPESEL><OsobaAktNiePESEL>"
                         "<NIP>1111111111</NIP><DataUrodzenia>1970-02-01</DataUrodzenia></OsobaAktNiePESEL>"
                         "</OsobaFizyczna></Podmiot1>";
    const RecognisedOld r =
        recognise(tables, declaration(vatNamespace, "NIP-7", "NIP-7 (1)", "01", "1-1E", office, body));
    EXPECT_EQ(r.firma, "Kowalski Jan");
    EXPECT_EQ(r.firnip, "1111111111");
    EXPECT_EQ(r.firpesel, "70013112345");
    // The record has room for one date, and the later element wins: 1 February replaces 31
    // January. The PESEL stays, as the later element has none.
    EXPECT_EQ(r.firdataur, QDate(1970, 2, 1));
    // One NIP, PESEL and birth date for each element, the NIP empty where the element has none.
    EXPECT_EQ(flat(r.firinfo),
        "<FIRMA ID=\"\"><DANE><RODZAJ>2</RODZAJ><NAZWA>Kowalski Jan</NAZWA><REGON></REGON><NIP></NIP>"
        "<NIP>1111111111</NIP><US ID=\"1471\"/></DANE><OSOBA><NAZWISKO>Kowalski</NAZWISKO><IMIE>Jan</IMIE>"
        "<IMIEO>Adam</IMIEO><IMIEM></IMIEM><MIEJSCE_UR></MIEJSCE_UR><PESEL>70013112345</PESEL>"
        "<DATA_UR>1970-01-31</DATA_UR><PESEL></PESEL><DATA_UR>1970-02-01</DATA_UR></OSOBA></FIRMA>");
}

TEST(QsFormFactoryOld, AnApplicantIsNamedAfterTheFirm)
{
    Tables tables;
    tables.with("CEIDG-1", "01", "CEIDG-1 (1)");
    const QString meta = declaration::ns::meta();
    // Written out by hand, as an application has another root and no KodFormularza. The line
    // breaks inside Nazwisko and FirmaPrzedsiebiorcy belong to the values, which is why the firm's
    // name is compared by its beginning only.
    const QString document = R"(<Dokument xmlns="http://crd.gov.pl/wzor/2011/08/04/640/" xmlns:meta=")" + meta
        + R"("><TrescDokumentu><Wartosc><Wnioskodawca><DaneWnioskodawcy><Identyfikatory><NIP>1111111111</NIP>
        <PESEL>70013112345</PESEL><REGON>123456785</REGON></Identyfikatory><Imie>Jan</Imie><Nazwisko>Kowalski
        </Nazwisko><DataUrodzenia><meta:Czas>1970-01-31</meta:Czas></DataUrodzenia></DaneWnioskodawcy>
        </Wnioskodawca><WpisDoEwidencji><EwidencjaGospodarcza><FirmaPrzedsiebiorcy>Kowalski Usługi
        </FirmaPrzedsiebiorcy></EwidencjaGospodarcza></WpisDoEwidencji></Wartosc></TrescDokumentu></Dokument>)";
    const RecognisedOld r = recognise(tables, document);
    // The firm's name, not Kowalski Jan, though RODZAJ below is 2: an applicant counts as a person
    // but goes by the name of the firm.
    EXPECT_EQ(r.firma, r.firnazwa);
    EXPECT_TRUE(r.firma.startsWith("Kowalski Usługi"));
    EXPECT_EQ(r.firdataur, QDate(1970, 1, 31));
    QsXml firma;
    firma.loadXml(r.firinfo);
    EXPECT_EQ(firma.getNodeText("/FIRMA/@ID").text(), "1111111111");
    EXPECT_EQ(firma.getNodeText("/FIRMA/DANE/RODZAJ").text(), "2");
    EXPECT_EQ(firma.getNodeText("/FIRMA/DANE/REGON").text(), "123456785");
    EXPECT_TRUE(firma.getNodeText("/FIRMA/DANE/NAZWA").text().startsWith("Kowalski Usługi"));
    EXPECT_EQ(firma.getNodeText("/FIRMA/OSOBA/DATA_UR").text(), "1970-01-31");
}

TEST(QsFormFactoryOld, TheOfficeOfAnIdentificationFormIsCutByTypeButInTheCompanyXmlByRoot)
{
    // The type is NIP-3 in both rounds and only the root differs. The record cuts 147101 to its
    // first four characters each time; the company XML does so only under ZgloszenieNIP.
    for (const char* root : {"ZgloszenieNIP", "Deklaracja"}) {
        SCOPED_TRACE(root);
        Tables tables;
        tables.with("NIP-3", "04", "NIP-3 (4)");
        const RecognisedOld r = recognise(
            tables, declaration({}, "NIP-3", "NIP-3 (4)", "4", {}, "<KodUrzedu>147101</KodUrzedu>", {}, root));
        EXPECT_EQ(r.firkodurzedu, "1471");
        QsXml firma;
        firma.loadXml(r.firinfo);
        EXPECT_EQ(firma.getNodeText("/FIRMA/DANE/US/@ID").text(), QString(root) == "ZgloszenieNIP" ? "1471" : "147101");
    }
}

TEST(QsFormFactoryOld, AForeignSecondSubjectHasNoNip)
{
    const QString foreign = "<Podmiot2><OsobaFizZagr><NIP>999</NIP><ImiePierwsze>John</ImiePierwsze>"
                            "<Nazwisko>Smith</Nazwisko><DataUrodzenia>1980-05-06</DataUrodzenia></OsobaFizZagr>"
                            "</Podmiot2>";
    QString namespaced = foreign;
    // Puts the prefix on opening and closing tags alike, as the first group holds the slash if
    // there is one: NIP becomes etd:NIP. Podmiot2 and OsobaFizZagr are not in the list and keep
    // their names.
    namespaced.replace(QRegularExpression("<(/?)(NIP|ImiePierwsze|Nazwisko|DataUrodzenia)>"), "<\\1etd:\\2>");
    const std::pair<QString, QString> documents[] = {{QString(), foreign}, {vatNamespace, namespaced}};
    for (const auto& [nameSpace, body] : documents) {
        SCOPED_TRACE(nameSpace.toStdString());
        Tables tables;
        tables.with("IFT-3", "06", "IFT-3 (6)", "1-0E");
        const RecognisedOld r =
            recognise(tables, declaration(nameSpace, "IFT-3", "IFT-3 (6)", "6", "1-0E", office, body));
        // The document does hold 999, so the empty value shows that the number is passed over for
        // OsobaFizZagr, not that it was absent.
        EXPECT_EQ(r.podmiot2.podnip, "");
        EXPECT_EQ(r.podmiot2.podimie, "John");
        EXPECT_EQ(r.podmiot2.podnazwisko, "Smith");
        EXPECT_EQ(r.podmiot2.poddataur, QDate(1980, 5, 6));
    }
}

TEST(QsFormFactoryOld, AFailedLoadLeavesThePreviousDocumentInWhatItDidNotReach)
{
    Tables tables;
    tables.with("VAT-7", "14", "VAT-7 (14)");
    // In the registry but without a schema, so that a load of it gets past the form and stops at
    // the schema.
    tables.frt.add("VAT-8", "05", "frmvat8");
    auto recogniser = tables.old();
    recogniser->loadXml(
        declaration({}, "VAT-7", "VAT-7 (14)", "14", {}, office, "<Podmiot1>" + naturalPerson + "</Podmiot1>"));
    // A copy, since the later loads change the recogniser's own record.
    const RecognisedOld first = recogniser->recognised();

    EXPECT_ERROR(recogniser->loadXml("<Inny xmlns=\"urn:inny\"/>"), "Dokument XML nie zawiera deklaracji.");
    // The namespace is noted before the search for a declaration fails, so it is the one field
    // that changes.
    RecognisedOld expected = first;
    expected.formnamespace = "urn:inny";
    EXPECT_EQ(recogniser->recognised(), expected);

    EXPECT_ERROR(recogniser->loadXml(declaration({}, "PIT-4R", "PIT-4R (4)", "4", {}, {}, {})),
        "Nieznany formularz: PIT-4R (04)");
    // The form is looked up before anything but the namespace is stored. This document has none,
    // like the first, so the record equals the first one again.
    EXPECT_EQ(recogniser->recognised(), first);

    // The new document's text is taken before its schema is looked for; the schema stays the previous one.
    const QString unschematised = declaration({}, "VAT-8", "VAT-8 (5)", "5", {}, {}, {});
    // The key in the message is type, version, system code and schema version, parted by
    // backslashes; the last is empty here, so the text ends in a backslash.
    EXPECT_ERROR(recogniser->loadXml(unschematised), "Schema nieznaleziona: VAT-8\\05\\VAT-8 (5)\\");
    const RecognisedOld& r = recogniser->recognised();
    EXPECT_EQ(r.typ, "VAT-8");
    EXPECT_EQ(r.form, "frmvat8");
    EXPECT_TRUE(r.xml.contains("<KodFormularza kodSystemowy=\"VAT-8 (5)\">")) << r.xml.toStdString();
    EXPECT_EQ(r.schema, first.schema);
    // The taxpayer's fields are read after the schema, so the NIP is still the first document's:
    // after a failed load the record can mix two declarations.
    EXPECT_EQ(r.firnip, "1111111111");
}

/// A registry that opens once, and fails when it is opened again.
class OnceOpenedRegistry : public declaration::MemoryFormTypeRegistry {
public:
    void open() override
    {
        if (opened_)
            throw Error("tabela zamknięta");
        opened_ = true;
    }

private:
    bool opened_ = false;
};

TEST(QsFormFactoryOld, TheRegistryOpenedAgainByALoadFailsWithItsOwnReason)
{
    OnceOpenedRegistry frt;
    declaration::MemorySchemaTable sch;
    // Construction uses up the one opening that succeeds, so the load is where the second one
    // fails. The registry is empty as well, but its own error comes out, not the one for an
    // unknown form.
    QsFormFactoryOld recogniser(frt, sch);
    EXPECT_ERROR(recogniser.loadXml(declaration({}, "VAT-7", "VAT-7 (14)", "14", {}, {}, {})), "tabela zamknięta");
}

TEST(QsFormFactoryOld, TheShorterCompanyXmlHasNeitherOfficeNorShortName)
{
    Tables tables;
    tables.with("VAT-7", "14", "VAT-7 (14)");
    QsFormFactoryOld recogniser(tables.frt, tables.sch);
    QsXml document;
    document.loadXml(declaration(
        {}, "VAT-7", "VAT-7 (14)", "14", {}, office, "<Podmiot1>" + naturalPerson + polishAddress + "</Podmiot1>"));
    // Works on the document handed in, with no loadXml() on the recogniser before. Besides the
    // office, NAZWA, REGON and the ID are left out.
    EXPECT_EQ(flat(recogniser.getFormFirmaXmlOld(document)),
        "<FIRMA><DANE><NIP>1111111111</NIP><RODZAJ>2</RODZAJ><KRAJ ID=\"PL\"/><WOJEWODZTWO>MAZOWIECKIE"
        "</WOJEWODZTWO><POWIAT>Radom</POWIAT><GMINA>Radom</GMINA><ULICA>Prosta</ULICA><NR_DOMU>1</NR_DOMU>"
        "<NR_LOKALU>2</NR_LOKALU><MIEJSCOWOSC>Radom</MIEJSCOWOSC><KOD>26-600</KOD><POCZTA>Radom</POCZTA></DANE>"
        "<OSOBA><NAZWISKO>Kowalski</NAZWISKO><IMIE>Jan</IMIE><DATA_UR>1970-01-31</DATA_UR>"
        "<PESEL>70013112345</PESEL><IMIEO>Adam</IMIEO><IMIEM>Ewa</IMIEM><MIEJSCE_UR>Radom</MIEJSCE_UR></OSOBA>"
        "</FIRMA>");
    QsXml other;
    other.loadXml("<ZgloszenieNIP><Podmiot1>" + naturalPerson + "</Podmiot1></ZgloszenieNIP>");
    // A root of ZgloszenieNIP gives an empty text, even with a person in it, so callers must
    // expect to get no XML.
    EXPECT_EQ(recogniser.getFormFirmaXmlOld(other), "");
}

/// A CIT-8 return as the application writes it, in the generation that its period calls for.
QString writtenReturn(const QDate& from, const QDate& to)
{
    const declaration::RegisteredForm& cit8 = forms::registry().find("CIT-8", 21);
    declaration::Declaration typed(*cit8.form, *cit8.rules);
    // Values go in by enter() under their box keys, the NIP with dashes as a user may type it. The
    // period must be among them, since the writer picks the generation by it.
    for (const auto& [key, value] :
        std::vector<std::pair<QString, declaration::Value>>{{"c_form.info_okresod", from}, {"c_form.info_okresdo", to},
            {"c_form.info_uskid", "1471"}, {"c_form.dane_nip", "526-000-12-46"},
            {"c_form.dane_nazwa", "Przykład Sp. z o.o."}, {"c_form.dane_regon", "012345678"},
            {"c_form.dane_wojewodztwo", "MAZOWIECKIE"}, {"c_form.dane_powiat", "Warszawa"},
            {"c_form.dane_gmina", "Warszawa"}, {"c_form.dane_ulica", "Prosta"}, {"c_form.dane_nrdomu", "1"},
            {"c_form.dane_miejscowosc", "Warszawa"}, {"c_form.dane_kod", "00-001"}, {"c_form.dane_poczta", "Warszawa"}})
        typed.enter(key, value);
    QsXml xml;
    return declaration::ministry::write(typed, xml);
}

TEST(QsFormFactoryOld, AgreesWithTheLiveRecogniserOnAReturnOfEachGeneration)
{
    declaration::MemoryFormTypeRegistry frt;
    declaration::MemorySchemaTable sch;
    // Rows and schemas come from the forms registry, not from the small fixture, so the return can
    // be validated below against the schema of its own generation.
    for (const store::FormType& row : declaration::schema::formTypeRows(forms::registry()))
        frt.add(row.typ, row.wer, row.form, row.grupa, row.mf);
    for (const declaration::schema::SchemaDocument& document :
        declaration::schema::suppliedSchemas(forms::registry())) {
        // A root schema is found by type, version and codes; an included one only by its address,
        // so it needs no type.
        if (document.root)
            sch.addRoot(document.typ, document.wer, document.kod, document.wers, document.address, document.text);
        else
            sch.addIncluded(document.address, document.text);
    }
    // Each year calls for another generation of the form's XML, so the recognisers are compared on
    // both.
    for (const int year : {2010, 2013}) {
        SCOPED_TRACE(year);
        const QString text = writtenReturn(QDate(year, 1, 1), QDate(year, 12, 31));
        declaration::QsFormFactory live(frt, sch);
        live.loadXml(text);
        const declaration::Recognised& l = live.recognised();
        QsFormFactoryOld old(frt, sch);
        old.loadXml(text);
        const RecognisedOld& r = old.recognised();

        EXPECT_EQ(r.typ, l.typ);
        EXPECT_EQ(r.wersja, l.wersja);
        EXPECT_EQ(r.kodsystemowy, l.kodsystemowy);
        EXPECT_EQ(r.wersjaschemy, l.wersjaschemy);
        EXPECT_EQ(r.form, l.form);
        EXPECT_EQ(r.schema, l.schema);
        EXPECT_EQ(r.xml, l.xml);
        EXPECT_EQ(r.okrestxt, QString("%1-01-01 - %1-12-31").arg(year));
        EXPECT_EQ(r.okres, l.okres);
        EXPECT_EQ(r.firnip, l.podmiot1.firnip);
        EXPECT_EQ(r.firnazwa, "Przykład Sp. z o.o.");
        EXPECT_EQ(r.firma, l.podmiot1.firma);
        EXPECT_EQ(r.firregon, l.podmiot1.firregon);
        EXPECT_EQ(r.firkodurzedu, "1471");
        // Starts at -1, so that 0 can only come from validateXml() itself.
        int errors = -1;
        QString summary;
        EXPECT_TRUE(old.validateXml(errors, summary)) << summary.toStdString();
        EXPECT_EQ(errors, 0);

        // Both company XMLs carry the same company; the earlier one also keys it by its NIP.
        QsXml earlier;
        earlier.loadXml(r.firinfo);
        QsXml current;
        current.loadXml(l.firinfo);
        EXPECT_EQ(earlier.getNodeText("/FIRMA/@ID").text(), l.podmiot1.firnip);
        // Compared field by field, as the ID alone already makes the two texts differ.
        for (const char* path :
            {"NIP", "RODZAJ", "NAZWA", "REGON", "KRAJ/@ID", "WOJEWODZTWO", "ULICA", "KOD", "POCZTA", "US/@ID"})
            EXPECT_EQ(earlier.getNodeText(QString("/FIRMA/DANE/") + path).text(),
                current.getNodeText(QString("/FIRMA/DANE/") + path).text())
                << path;
    }
}

} // namespace
} // namespace tarvo::legacy
