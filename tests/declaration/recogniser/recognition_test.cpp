// Loading a declaration: which form it is, where the registry and the schema table have it, and what fails.
#include "support/testing.h"

#include "declaration/recogniser/fixture.h"
#include "support/folders.h"

#include <QFile>
#include <QTemporaryDir>

namespace tarvo::declaration {
namespace {

using test::declaration;
using test::Tables;

// Loads whole declarations through a recogniser over in-memory tables and checks what recognised()
// holds afterwards. A load reads type, version and codes from the header, finds the registry row
// by type and version, then looks for the root schema; the period is read before the subjects. A
// step that fails throws, and the result keeps what earlier steps found while the later fields
// stay empty. Many tests rely on that to show how far a load came. The tables are filled before
// the recogniser is made, and one recogniser may load several documents in turn.
const QString cit8Header = "<OkresOd>2012-01-01</OkresOd><OkresDo>2012-12-31</OkresDo><KodUrzedu>1471</KodUrzedu>";

TEST(Recognition, ReadsTheFormFromTheHeaderAndFindsItsRegistryRowAndRootSchema)
{
    // Declared before the recogniser, so the tables are destroyed after it.
    Tables tables;
    auto recogniser = tables.recogniser();
    recogniser->loadXml(declaration(test::cit8Namespace, "CIT-8", "CIT-8 (21)", "21", "3-2E", cit8Header, {}));
    const Recognised& r = recogniser->recognised();
    EXPECT_EQ(r.typ, "CIT-8");
    EXPECT_EQ(r.wersja, "21");
    EXPECT_EQ(r.kodsystemowy, "CIT-8 (21)");
    EXPECT_EQ(r.wersjaschemy, "3-2E");
    EXPECT_EQ(r.formnamespace, test::cit8Namespace);
    // Group and form come from the registry row of CIT-8 and 21, not from the document.
    EXPECT_EQ(r.grupa, "CIT");
    EXPECT_EQ(r.form, "frmcit8_21");
    EXPECT_TRUE(r.wysylka);
    EXPECT_EQ(r.schema, (test::cit8Namespace + "schemat.xsd").toLower());
    // The text validated is the root alone, without declaration or the blanks between elements.
    EXPECT_TRUE(r.xml.startsWith("<Deklaracja xmlns=")) << r.xml.toStdString();
    // The fixture writes a line break and two blanks before Naglowek, so this text would be found
    // if the white space had survived.
    EXPECT_FALSE(r.xml.contains("\n  <"));
    EXPECT_EQ(r.okres, "201212");
}

TEST(Recognition, TheSameNamesWithoutNamespaceAreReadWithoutOne)
{
    Tables tables;
    auto recogniser = tables.recogniser();
    // Both CIT-8 root schemas share type, version and code and differ only in schema version. With
    // none in the header, the row without one is chosen, hence the e-deklaracje address below.
    recogniser->loadXml(declaration({}, "CIT-8", "CIT-8 (21)", "21", {}, cit8Header, {}));
    EXPECT_EQ(recogniser->recognised().formnamespace, "");
    EXPECT_EQ(recogniser->recognised().schema, "http://e-deklaracje.mf.gov.pl/cit-8_21.xsd");
    EXPECT_EQ(recogniser->recognised().okrestxt, "2012-01-01 - 2012-12-31");

    // Names of the form's namespace are not those of no namespace.
    const QString unqualified = declaration({}, "CIT-8", "CIT-8 (21)", "21", {}, cit8Header, {});
    QString wrapped = unqualified;
    // Only the start tag changes, yet KodFormularza moves along, since children inherit the
    // default namespace. The root stays in no namespace, so the header is no longer found.
    wrapped.replace("<Naglowek>", "<Naglowek xmlns=\"urn:inny\">");
    EXPECT_ERROR(recogniser->loadXml(wrapped), "Dokument XML nie zawiera deklaracji.");
}

// A document with its title for the trace, followed by the four header values that the load must
// give. The document is a QString because some are assembled at run time.
struct HeaderCase {
    const char* title;
    QString document;
    const char* typ;
    const char* wersja;
    const char* kodsystemowy;
    const char* wersjaschemy;
};

// The version is always two digits here: 5 becomes 05, a 7 with a leading blank becomes 07, and a
// missing or non-numeric variant becomes 00.
TEST(Recognition, TypeAndVersionByTheKindOfHeader)
{
    // This kind of header has no kodSystemowy attribute and carries its schema version in an
    // element. The system code is put together from the type and the variant as written: ORD-IN
    // and 5 give ORD-IN (5), and without a variant ORD-IN ().
    const QString dokument = R"(<Dokument xmlns="urn:ord"><TrescDokumentu><Wartosc><Naglowek>
        <KodFormularza>ORD-IN</KodFormularza><WariantFormularza>5</WariantFormularza><WersjaSchemy>1-0E</WersjaSchemy>
        </Naglowek></Wartosc></TrescDokumentu></Dokument>)";
    // The system code can overrule the header's own type and variant: IFT-1R (8) turns IFT-1 into
    // IFT-1R, and PIT16Z (10) turns PIT-16Z with variant 10 into PIT-16 with version 09. PIT11K
    // (19) changes neither.
    const HeaderCase cases[] = {
        {"a Dokument header", dokument, "ORD-IN", "05", "ORD-IN (5)", "1-0E"},
        {"a Dokument header comes before a Naglowek",
            QString(dokument).replace("<TrescDokumentu>",
                "<Naglowek><KodFormularza kodSystemowy=\"X (1)\">X</KodFormularza></Naglowek><TrescDokumentu>"),
            "ORD-IN", "05", "ORD-IN (5)", "1-0E"},
        {"a Dokument header without a variant",
            QString(dokument).replace("<WariantFormularza>5</WariantFormularza>", ""), "ORD-IN", "00", "ORD-IN ()",
            "1-0E"},
        {"the CEIDG-1 template", R"(<Dokument xmlns="http://crd.gov.pl/wzor/2011/08/04/640/"/>)", "CEIDG-1", "01",
            "CEIDG-1 (1)", ""},
        {"an annual variant told by its code alone", declaration({}, "IFT-1", "IFT-1R (8)", "8", "1-0E", {}, {}),
            "IFT-1R", "08", "IFT-1R (8)", "1-0E"},
        {"a code whose type differs", declaration({}, "PIT-16Z", "PIT16Z (10)", "10", {}, {}, {}), "PIT-16", "09",
            "PIT16Z (10)", ""},
        {"PIT-11K", declaration({}, "PIT-11K", "PIT11K (19)", "19", "1-0E", {}, {}), "PIT-11K", "19", "PIT11K (19)",
            "1-0E"},
        {"any other code", declaration({}, "VAT-7", "VAT-7 (14)", "14", "1-0E", {}, {}), "VAT-7", "14", "VAT-7 (14)",
            "1-0E"},
        {"no system code", declaration({}, "CIT-8", {}, " 7", {}, {}, {}), "CIT-8", "07", "", ""},
        {"a variant that is no number", declaration({}, "CIT-8", {}, "x", {}, {}, {}), "CIT-8", "00", "", ""},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.title);
        // New tables for each case, so no value can come from the case before. The CIT-8 cases
        // miss the registry too, because the fixture registers version 21 and they give 07 and 00.
        Tables tables;
        auto recogniser = tables.recogniser();
        // None is registered; what the header gave stays after the registry refused it.
        EXPECT_ERROR(
            recogniser->loadXml(c.document), QString("Nieznany formularz: %1 (%2)").arg(c.typ, c.wersja).toStdString());
        const Recognised& r = recogniser->recognised();
        EXPECT_EQ(r.typ, c.typ);
        EXPECT_EQ(r.wersja, c.wersja);
        EXPECT_EQ(r.kodsystemowy, c.kodsystemowy);
        EXPECT_EQ(r.wersjaschemy, c.wersjaschemy);
        // An empty group shows that the load stopped at the registry.
        EXPECT_EQ(r.grupa, "");
    }
}

TEST(Recognition, ADocumentWithoutAFormIsNoDeclaration)
{
    // The last document has a form code of one blank, which counts as no code at all.
    const QString documents[] = {
        "<FORM TYP=\"CIT-8\" WERSJA=\"21\"><NIP>1</NIP></FORM>",
        // A form's header in another namespace than its root's.
        R"(<Deklaracja xmlns="urn:a"><Naglowek xmlns="urn:b"><KodFormularza>CIT-8</KodFormularza></Naglowek></Deklaracja>)",
        // Only the CEIDG-1 template itself is recognised without a header.
        R"(<Dokument xmlns="http://crd.gov.pl/wzor/2011/08/04/640/inny/"/>)",
        declaration({}, " ", {}, "21", {}, {}, {}),
    };
    for (const QString& document : documents) {
        Tables tables;
        auto recogniser = tables.recogniser();
        EXPECT_ERROR(recogniser->loadXml(document), "Dokument XML nie zawiera deklaracji.");
        // Not even the blank code is kept as the type.
        EXPECT_EQ(recogniser->recognised().typ, "");
    }
}

TEST(Recognition, AFormWithoutItsRootSchemaDoesNotLoad)
{
    // PIT-11 is registered but has no root schema of its own: one row belongs to PIT-11K, the
    // other is entered as included only. A lookup by the start of the name, or one that ignored
    // the kind of row, would wrongly succeed.
    Tables tables;
    tables.frt.add("PIT-11", "16", "frmpit11_16");
    tables.frt.add("PIT-11K", "16", "frmpit11k_16");
    tables.sch.addRoot("PIT-11K", "16", "PIT11K (16)", "", "http://e-deklaracje.mf.gov.pl/pit11k.xsd", {});
    tables.sch.addIncluded("http://e-deklaracje.mf.gov.pl/pit11.xsd", {});
    auto recogniser = tables.recogniser();

    // The schema of a form whose name is longer is not this form's, nor is a schema that only others include.
    EXPECT_ERROR(
        recogniser->loadXml(declaration({}, "PIT-11", {}, "16", {}, {}, {})), "Schema nieznaleziona: PIT-11\\16\\\\");
    // The form is filled and the schema is not, so the registry is consulted first. The message
    // joins type, version, system code and schema version with backslashes; the last two are empty
    // here, which leaves two backslashes at the end.
    EXPECT_EQ(recogniser->recognised().form, "frmpit11_16");
    EXPECT_EQ(recogniser->recognised().schema, "");

    // The schema version compares whole: an empty one matches only a row without one.
    EXPECT_ERROR(recogniser->loadXml(declaration({}, "CIT-8", "CIT-8 (21)", "21", "3-2", cit8Header, {})),
        "Schema nieznaleziona: CIT-8\\21\\CIT-8 (21)\\3-2");
    // The missing system code does not prevent a match: the row of CIT-8 (21) is found by type,
    // version and the empty schema version.
    EXPECT_NO_THROW(recogniser->loadXml(declaration({}, "CIT-8", {}, "21", {}, cit8Header, {})));
    EXPECT_EQ(recogniser->recognised().schema, "http://e-deklaracje.mf.gov.pl/cit-8_21.xsd");
}

TEST(Recognition, ALoadLeavesNothingOfTheDocumentBefore)
{
    Tables tables;
    auto recogniser = tables.recogniser();
    const QString body = "<Podmiot1><OsobaNiefizyczna><NIP>5260250274</NIP><PelnaNazwa>Alfa</PelnaNazwa>"
                         "</OsobaNiefizyczna></Podmiot1><DaneAutoryzujace/>";
    recogniser->loadXml(declaration({}, "CIT-8", "CIT-8 (21)", "21", {}, cit8Header, body));
    // Asserted, not just expected: the checks for empty values further down prove something only
    // if the first load really filled these fields.
    ASSERT_EQ(recogniser->recognised().podmiot1.firnip, "5260250274");
    ASSERT_TRUE(recogniser->recognised().hasdaneautoryzujace);

    recogniser->loadXml(declaration({}, "CIT-8", "CIT-8 (21)", "21", {}, {}, {}));
    Recognised expected = recogniser->recognised();
    EXPECT_EQ(expected.podmiot1.firnip, "");
    // The text is still built from two missing dates, which leaves the separator alone.
    EXPECT_EQ(expected.okrestxt, " - ");
    EXPECT_FALSE(expected.hasdaneautoryzujace);

    // A load that fails, even in parsing, leaves no result of the one before; the company XML neither.
    EXPECT_ERROR(recogniser->loadXml("<Deklaracja>"), "Błąd podczas odczytu danych XML: ");
    // The root is never closed, so parsing fails. The result is then equal to a new one, which
    // means that it is reset before the text is parsed.
    EXPECT_EQ(recogniser->recognised(), Recognised());
    // Fills the result again, so that the next failure has old values it could leave behind.
    recogniser->loadXml(declaration({}, "CIT-8", "CIT-8 (21)", "21", {}, cit8Header, body));
    EXPECT_ERROR(
        recogniser->loadXml(declaration({}, "CIT-8", "CIT-8 (21)", "21", {}, "<OkresDo>2012-02-30</OkresDo>", body)),
        "Błąd podczas konwersji typów - nieprawidłowa data: 20120230");
    // The header was read before the date of 30 February failed, so the type stands. The subjects
    // come after the period, so this document's own NIP is not read either.
    EXPECT_EQ(recogniser->recognised().typ, "CIT-8");
    EXPECT_EQ(recogniser->recognised().podmiot1.firnip, "");
    EXPECT_EQ(recogniser->recognised().firinfo, "");
}

TEST(Recognition, AFileIsReadInTheEncodingThatItDeclares)
{
    Tables tables;
    auto recogniser = tables.recogniser();
    QTemporaryDir folder;
    const QString file = folder.filePath("deklaracja.xml");
    {
        // The block closes the file, and so writes it out, before loadFile opens it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        const QString body = "<Podmiot1><OsobaNiefizyczna><PelnaNazwa>Żółw Sp. z o.o.</PelnaNazwa></OsobaNiefizyczna>"
                             "</Podmiot1>";
        QString xml = declaration({}, "CIT-8", "CIT-8 (21)", "21", {}, cit8Header, body);
        // Only the declaration changes here. Apart from the name the text is ASCII, with the same
        // bytes in UTF-8 and windows-1250, so replacing the bytes of that one word makes the file
        // a true windows-1250 document.
        xml.replace("encoding=\"UTF-8\"", "encoding=\"windows-1250\"");
        // "Żół" in code page 1250.
        out.write(xml.toUtf8().replace("Żółw", "\xaf\xf3\xb3w"));
    }
    recogniser->loadFile(file);
    EXPECT_EQ(recogniser->recognised().typ, "CIT-8");
    EXPECT_EQ(recogniser->recognised().podmiot1.firnazwa, "Żółw Sp. z o.o.");
}

TEST(Recognition, FilesAndTextsThatAreNoSafeXmlAreRefused)
{
    Tables tables;
    auto recogniser = tables.recogniser();
    // An empty path gives the same error as a path that does not exist.
    EXPECT_ERROR(recogniser->loadFile(""), "Brak pliku: ");
    EXPECT_ERROR(recogniser->loadFile("/nie/ma/takiego.xml"), "Brak pliku: ");

    QTemporaryDir folder;
    // The file really exists and holds a valid-looking NIP, so an entity that was expanded would
    // show up in firnip.
    const QString secret = folder.filePath("sekret.txt");
    {
        QFile file(secret);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("5260250274");
    }
    // An entity that names a file must not bring its content into the declaration.
    const QString external = QString(R"xml(<?xml version="1.0"?><!DOCTYPE Deklaracja [<!ENTITY nip SYSTEM "file://%1">]>
        <Deklaracja><Naglowek><KodFormularza kodSystemowy="CIT-8 (21)">CIT-8</KodFormularza>
        <WariantFormularza>21</WariantFormularza></Naglowek><Podmiot1><OsobaNiefizyczna><NIP>&nip;</NIP>
        </OsobaNiefizyczna></Podmiot1></Deklaracja>)xml")
                                 .arg(secret);
    EXPECT_THROW(recogniser->loadXml(external), Error);
    // Asks only that the file's content did not arrive, whatever else the failed load left in the
    // field.
    EXPECT_NE(recogniser->recognised().podmiot1.firnip, "5260250274");

    // Entity a has ten letters and each of the six after it repeats the one before ten times, so g
    // would grow to ten million letters from a few hundred bytes.
    const QString bomb = R"(<?xml version="1.0"?><!DOCTYPE D [<!ENTITY a "aaaaaaaaaa">
        <!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">
        <!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;"><!ENTITY e "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;">
        <!ENTITY f "&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;"><!ENTITY g "&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;">]><D>&g;</D>)";
    const QString file = folder.filePath("bomba.xml");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bomb.toUtf8());
    }
    // An error in a file is reported as one of reading the file, unlike the message that loadXml
    // gives for a text.
    EXPECT_ERROR(recogniser->loadFile(file), "Błąd podczas odczytu pliku ");
}

TEST(Recognition, TablesThatCannotBeOpenedAreNamed)
{
    // A registry whose opening fails. The recogniser opens its tables in its constructor, so the
    // error comes when it is made, before any load, and FRT in the message tells which table it
    // was.
    struct Closed : MemoryFormTypeRegistry {
        void open() override { throw Error("brak dostępu"); }
    } frt;
    MemorySchemaTable sch;
    EXPECT_ERROR(QsFormFactory recogniser(frt, sch), "xmlValidator.dataCheck: FRT: brak dostępu");
}

} // namespace
} // namespace tarvo::declaration
