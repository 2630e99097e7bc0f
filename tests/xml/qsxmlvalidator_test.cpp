/*
 * Validates documents against XML schemas held in memory under their addresses. The fixture fills
 * a SchemaSet with three schemas that refer to one another, and a validator loads the main one,
 * follows its references within the set and then checks a document. What it finds is kept until
 * the next check as a list of errors, a readable summary and a list of the schemas used. The later
 * tests cover schemas that are missing or broken, and the same checks made through QsXml itself.
 */
#include "support/testing.h"

#include "core/files.h"
#include "xml/qsxml.h"
#include "xml/qsxmlvalidator.h"

#include <QTemporaryDir>

#include <libxml/parserInternals.h>

namespace tarvo {
namespace {

constexpr auto main = "http://schemas.example/wzor/Deklaracja.xsd";

// The declaration imports the types, which import the declaration back; the types include a list of codes given by a
// relative location.
const char* const declarationSchema = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:wzor" xmlns:w="urn:wzor"
    xmlns:t="urn:typy" targetNamespace="urn:wzor" elementFormDefault="qualified">
  <xs:import namespace="urn:typy" schemaLocation="http://schemas.example/typy/Typy.XSD"/>
  <xs:element name="Deklaracja">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="Kod" type="t:TKod"/>
        <xs:element name="Nazwa" type="t:TNazwa"/>
        <xs:element name="Nip" type="t:TNip" minOccurs="0"/>
        <xs:element name="Kwota" type="t:TKwota" minOccurs="0"/>
        <xs:element name="Procent" type="t:TProcent" minOccurs="0"/>
        <xs:element name="Data" type="t:TData" minOccurs="0"/>
        <xs:element name="Liczba" type="xs:integer" minOccurs="0"/>
        <xs:element name="Wiersz" minOccurs="0" maxOccurs="unbounded">
          <xs:complexType>
            <xs:attribute name="nr" type="xs:int"/><xs:attribute name="ile" type="xs:byte"/>
          </xs:complexType>
        </xs:element>
      </xs:sequence>
    </xs:complexType>
    <xs:unique name="JedenNumer"><xs:selector xpath="w:Wiersz"/><xs:field xpath="@nr"/></xs:unique>
  </xs:element>
</xs:schema>)";

// The limits here are what the error cases run into: a name of 3 to 10 characters, an amount of at
// most five digits with two after the point, a percentage below 100 and a date from 1900 on. The
// relative Kody.xsd is resolved against this schema's own address, which gives typy/Kody.xsd.
const char* const typesSchema = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:t="urn:typy" targetNamespace="urn:typy">
  <xs:import namespace="urn:wzor" schemaLocation="http://schemas.example/wzor/Deklaracja.xsd"/>
  <xs:include schemaLocation="Kody.xsd"/>
  <xs:simpleType name="TNazwa">
    <xs:restriction base="xs:token"><xs:minLength value="3"/><xs:maxLength value="10"/></xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="TKwota">
    <xs:restriction base="xs:decimal"><xs:totalDigits value="5"/><xs:fractionDigits value="2"/></xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="TProcent">
    <xs:restriction base="xs:decimal"><xs:maxExclusive value="100"/></xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="TData">
    <xs:restriction base="xs:date"><xs:minInclusive value="1900-01-01"/></xs:restriction>
  </xs:simpleType>
</xs:schema>)";

// An included schema must have the target namespace of the one including it, or none, so this
// repeats urn:typy. TKod and TNip, which the declaration uses, are defined here.
const char* const codesSchema = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:t="urn:typy" targetNamespace="urn:typy">
  <xs:simpleType name="TKod">
    <xs:restriction base="xs:string"><xs:enumeration value="CIT"/><xs:enumeration value="PIT"/></xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="TNip">
    <xs:restriction base="xs:string"><xs:pattern value="\d{10}"/></xs:restriction>
  </xs:simpleType>
</xs:schema>)";

class QsXmlValidatorTest : public testing::Test {
protected:
    QsXmlValidatorTest()
    {
        schemas_.add(main, declarationSchema);
        // The import in the declaration spells the ending as XSD and this address as xsd. The
        // tests pass because addresses are compared without regard to case.
        schemas_.add("http://schemas.example/typy/Typy.xsd", typesSchema);
        schemas_.add("http://schemas.example/typy/Kody.xsd", codesSchema);
    }

    // Puts the content into the namespace of the schema; without the default declaration the
    // elements would not be the declared ones.
    static QString document(const QString& content)
    {
        return "<Deklaracja xmlns=\"urn:wzor\">" + content + "</Deklaracja>";
    }

    SchemaSet schemas_;
};

TEST_F(QsXmlValidatorTest, AValidDocumentHasNoErrors)
{
    QsXmlValidator validator(schemas_);
    // The address is written in another case than the stored one and still finds the schema.
    EXPECT_TRUE(validator.validate("HTTP://Schemas.Example/wzor/Deklaracja.xsd",
        document("<Kod>CIT</Kod>\n<Nazwa>Spółka</Nazwa><Kwota>123.45</Kwota><Data>2015-02-28</Data>")));
    EXPECT_TRUE(validator.xmlErrors().isEmpty());
    EXPECT_EQ(validator.getSummary(), "");
    // Each schema once, depth first, though the types import the declaration back.
    EXPECT_EQ(validator.schemaList(),
        "http://schemas.example/wzor/deklaracja.xsd\r"
        "http://schemas.example/typy/typy.xsd\r"
        "http://schemas.example/typy/kody.xsd\r");
}

TEST_F(QsXmlValidatorTest, EachErrorHasItsCodeDescriptionAndNode)
{
    // One faulty document and everything expected of the single error it causes.
    struct Case {
        const char* content;
        const char* code;
        const char* description;
        const char* path;
        // For a value fault these are the rejected value and the name of the facet or type that
        // rejected it. An undeclared attribute gives just its name, and faults of structure or
        // uniqueness give nothing.
        QStringList params;
    };
    // The contents are otherwise valid, so that exactly one error arises. The same facet can have
    // several descriptions: an empty Nazwa and the two letters ab both miss the minimum length of
    // 3, but the first is reported as empty and the second as too short. A Procent of 100 fails
    // because its limit is exclusive.
    const Case cases[] = {
        {"<Kod>CIT</Kod><Nazwa>abc</Nazwa><Nip>123</Nip>", errorcode::facet, "Wartośc niezgodna z wzorcem.",
            "/Deklaracja/Nip", {"123", "pattern"}},
        {"<Kod>ABC</Kod><Nazwa>abc</Nazwa>", errorcode::facet, "Wartość spoza dopuszczalnych wartości.",
            "/Deklaracja/Kod", {"ABC", "enumeration"}},
        {"<Kod>CIT</Kod><Nazwa></Nazwa>", errorcode::facet, "Element nie może być pusty.", "/Deklaracja/Nazwa",
            {"", "minLength"}},
        {"<Kod>CIT</Kod><Nazwa>ab</Nazwa>", errorcode::facet, "Wartość zbyt krótka.", "/Deklaracja/Nazwa",
            {"ab", "minLength"}},
        {"<Kod>CIT</Kod><Nazwa>abcdefghijk</Nazwa>", errorcode::facet, "Wartośc przekracza dopuszczalną długość.",
            "/Deklaracja/Nazwa", {"abcdefghijk", "maxLength"}},
        {"<Kod>CIT</Kod><Nazwa>abc</Nazwa><Kwota>1.234</Kwota>", errorcode::facet,
            "Niepoprawna ilość cyfr po przecinku.", "/Deklaracja/Kwota", {"1.234", "fractionDigits"}},
        {"<Kod>CIT</Kod><Nazwa>abc</Nazwa><Procent>100</Procent>", errorcode::facet, "Niepoprawna wartość.",
            "/Deklaracja/Procent", {"100", "maxExclusive"}},
        {"<Kod>CIT</Kod><Nazwa>abc</Nazwa><Data>1899-12-31</Data>", errorcode::facet, "Wartość spoza zakresu.",
            "/Deklaracja/Data", {"1899-12-31", "minInclusive"}},
        // The type of the declaration is derived from the built-in date.
        {"<Kod>CIT</Kod><Nazwa>abc</Nazwa><Data>2015-02-30</Data>", errorcode::dataType,
            "Nieprawidłowy typ wartości. Oczekiwano daty.", "/Deklaracja/Data", {"2015-02-30", "date"}},
        {"<Kod>CIT</Kod><Nazwa>abc</Nazwa><Liczba>1.5</Liczba>", errorcode::dataType,
            "Nieprawidłowy typ wartości. Oczekiwano liczby całkowitej.", "/Deklaracja/Liczba", {"1.5", "integer"}},
        {"<Kod>CIT</Kod><Nazwa>abc</Nazwa><Wiersz nr='1' ile='x'/>", errorcode::dataType, "Nieprawidłowy typ wartości.",
            "ile", {"x", "byte"}},
        {"<Kod>CIT</Kod><Nazwa>abc</Nazwa><Wiersz nr='1'/><Wiersz nr='1'/>", errorcode::unique,
            "Wartość musi być unikalna.", "/Deklaracja/Wiersz", {}},
        {"<Nazwa>abc</Nazwa>", errorcode::contentModel, "Nieprawidłowa struktura dokumentu.", "/Deklaracja/Nazwa", {}},
        {"<Kod>CIT</Kod><Nazwa>abc</Nazwa><Wiersz inny='1'/>", "0000074A", "Nieznany kod błędu - 0000074A", "inny",
            {"inny"}},
    };
    // One validator serves all the cases, so an error left over from an earlier one would show up
    // in the count.
    QsXmlValidator validator(schemas_);
    for (const Case& expected : cases) {
        EXPECT_FALSE(validator.validate(main, document(expected.content))) << expected.content;
        // An assertion that ends the test, since taking the front of an empty list is undefined.
        ASSERT_EQ(validator.xmlErrors().size(), 1) << expected.content;
        const XmlValidationError& error = validator.xmlErrors().front();
        EXPECT_EQ(error.code, expected.code) << expected.content;
        EXPECT_EQ(QsXmlValidator::getErrDesc(error), expected.description) << expected.content;
        // For a faulty attribute the path is just its name, such as ile, not the path of its
        // element.
        EXPECT_EQ(error.nodepath, expected.path) << expected.content;
        EXPECT_EQ(error.params, expected.params) << expected.content;
        EXPECT_FALSE(error.xpath.isEmpty());
        EXPECT_FALSE(error.reason.isEmpty());
    }
}

TEST_F(QsXmlValidatorTest, ASchemaThatIncludesItself)
{
    // Adding under an address already in the set replaces that schema. The new one includes
    // itself, which must neither loop nor load it twice.
    schemas_.add("http://schemas.example/typy/Kody.xsd",
        QByteArray(codesSchema)
            .replace("<xs:simpleType name=\"TKod\">",
                "<xs:include schemaLocation=\"Kody.xsd\"/><xs:simpleType name=\"TKod\">"));
    QsXmlValidator validator(schemas_);
    EXPECT_TRUE(validator.validate(main, document("<Kod>CIT</Kod><Nazwa>abc</Nazwa>")))
        << validator.getSummary().toStdString();
    // A carriage return ends each address, so counting them counts the schemas: still three.
    EXPECT_EQ(validator.schemaList().count(u'\r'), 3);
}

TEST_F(QsXmlValidatorTest, TheSummaryHasThreeLinesAnError)
{
    QsXmlValidator validator(schemas_);
    EXPECT_FALSE(validator.validate(main, document("<Kod>CIT</Kod><Nazwa>ab</Nazwa><Kwota>1234.567</Kwota>")));
    // Nazwa is too short, and 1234.567 breaks two limits at once with seven digits against five
    // and three decimals against two, which makes three errors.
    ASSERT_EQ(validator.xmlErrors().size(), 3);
    const XmlValidationError& first = validator.xmlErrors()[0];
    EXPECT_EQ(first.nodename, "Nazwa");
    EXPECT_EQ(first.nodetext, "ab");
    const QStringList lines = validator.getSummary().split(u'\r');
    // Three errors of three lines make nine, and as the last line also ends in a carriage return,
    // splitting gives a tenth, empty part.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], "Element: /Deklaracja/Nazwa");
    EXPECT_EQ(lines[1], "Opis: Wartość zbyt krótka.");
    EXPECT_EQ(lines[2], first.reason);
    EXPECT_EQ(lines[3], "Element: /Deklaracja/Kwota");
    EXPECT_EQ(lines[4], "Opis: Niepoprawna ilość cyfr.");
    EXPECT_EQ(lines[9], "");

    // The next check starts afresh.
    EXPECT_TRUE(validator.validate(main, document("<Kod>PIT</Kod><Nazwa>abc</Nazwa>")));
    EXPECT_TRUE(validator.xmlErrors().isEmpty());
    // The list of schemas is rebuilt for each check; if it were added to, there would be six by
    // now.
    EXPECT_EQ(validator.schemaList().count(u'\r'), 3);
}

TEST_F(QsXmlValidatorTest, TextThatDoesNotParseNeverPasses)
{
    QsXmlValidator validator(schemas_);
    // An empty text, one that breaks off and one that is not XML at all. These count as validation
    // errors and do not raise, unlike a missing schema.
    for (const QString text : {"", "<Deklaracja xmlns='urn:wzor'><Kod>", "nie XML"}) {
        EXPECT_FALSE(validator.validate(main, text)) << text.toStdString();
        ASSERT_EQ(validator.xmlErrors().size(), 1);
        EXPECT_EQ(validator.xmlErrors().front().nodepath, "");
        // The code is eight hexadecimal digits, the last of them not zero. Such codes have no
        // description of their own, so the summary falls back to the wording for an unknown code.
        EXPECT_THAT(validator.xmlErrors().front().code.toStdString(), testing::MatchesRegex("0000[0-9A-F]{3}[1-9A-F]"));
        EXPECT_THAT(validator.getSummary().toStdString(), testing::StartsWith("Element: \rOpis: Nieznany kod"));
    }
}

TEST_F(QsXmlValidatorTest, AddressesMatchWhole)
{
    SchemaSet schemas;
    schemas.add(main, declarationSchema);
    // The stored address begins with the wanted one but goes on after it, which must not count as
    // a match.
    schemas.add("http://schemas.example/typy/Typy.xsd.old", typesSchema);
    schemas.add("http://schemas.example/typy/Kody.xsd", codesSchema);
    QsXmlValidator validator(schemas);
    // The error comes from loading the schemas, so the content of the document does not matter.
    // The message has a general first line and then the cause, naming the import in lower case.
    EXPECT_ERROR(validator.validate(main, document("")),
        "xmlValidator:LoadSchema: Wystąpił błąd podczas pobierania schemy.\r"
        "xmlValidator:getSchema - nie znaleziono schemy: http://schemas.example/typy/typy.xsd");
    // The opposite case: the wanted address is just the beginning of a stored one.
    EXPECT_ERROR(validator.validate("http://schemas.example/wzor/Deklaracja", document("")),
        "nie znaleziono schemy: http://schemas.example/wzor/deklaracja");
    EXPECT_ERROR(validator.validate("", document("")), "Brak schemy");
}

TEST_F(QsXmlValidatorTest, ASchemaThatDoesNotParseOrHoldTogether)
{
    // This replaces the list of codes with a text that breaks off, so the schema is found but
    // cannot be parsed, and the message names it.
    schemas_.add("http://schemas.example/typy/Kody.xsd", "<xs:schema");
    QsXmlValidator validator(schemas_);
    EXPECT_ERROR(validator.validate(main, document("")),
        "xmlValidator:LoadSchema: Wystąpił błąd podczas pobierania schemy.\r"
        "xmlValidator: Wystąpił błąd podczas ładowania schemy: http://schemas.example/typy/kody.xsd");

    // This one parses but defines nothing, so the types TKod and TNip used by the declaration are
    // missing and the schemas do not fit together.
    schemas_.add("http://schemas.example/typy/Kody.xsd",
        R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:typy"/>)");
    EXPECT_ERROR(
        validator.validate(main, document("")), "xmlValidator:LoadSchema: Wystąpił błąd podczas pobierania schemy.\r");
}

TEST_F(QsXmlValidatorTest, NothingIsFetchedForAnAddressOutsideTheSet)
{
    // A document's own pointer to a schema is no reason to read anything.
    QsXmlValidator validator(schemas_);
    // The document is valid apart from the hint, so the result shows that a location given for
    // urn:inny changes nothing.
    EXPECT_TRUE(validator.validate(main,
        "<Deklaracja xmlns='urn:wzor' xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
        "xsi:schemaLocation='urn:inny http://127.0.0.1:9/inny.xsd'><Kod>CIT</Kod><Nazwa>abc</Nazwa></Deklaracja>"));
    SchemaSet schemas;
    // The import now leads to an address that is not in the set. The expected message is that of a
    // failed lookup in the set.
    schemas.add(
        main, QByteArray(declarationSchema).replace("http://schemas.example/typy/Typy.XSD", "file:///etc/passwd"));
    QsXmlValidator other(schemas);
    EXPECT_ERROR(other.validate(main, document("")), "nie znaleziono schemy: file:///etc/passwd");
}

TEST_F(QsXmlValidatorTest, IncludesComeFromTheSetWhateverLoaderOthersSet)
{
    // The libxml2 entity loader is one setting for the whole process, so it is remembered here and
    // put back at the end for the tests that follow.
    const xmlExternalEntityLoader previous = xmlGetExternalEntityLoader();
    // This loader refuses network addresses. The schemas include one another by http addresses, so
    // validation can succeed only if their text comes from the set.
    xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
    QsXmlValidator validator(schemas_);
    EXPECT_TRUE(validator.validate(main, document("<Kod>CIT</Kod><Nazwa>abc</Nazwa>")));
    // EXPECT_TRUE lets the test go on after a failure, so the loader is restored in that case too.
    xmlSetExternalEntityLoader(previous);
}

TEST_F(QsXmlValidatorTest, ADocumentChecksItself)
{
    QsXml xml;
    xml.createDocument("Deklaracja", "urn:wzor");
    xml.addTextElement("Kod", "CIT", "urn:wzor");
    xml.addTextElement("Nazwa", "ab", "urn:wzor");
    // Checking without a schema raises; it does not return true, which would read as a valid
    // document.
    EXPECT_ERROR(xml.validate(), "Validate(): Brak schemy");
    EXPECT_ERROR(xml.loadSchema(schemas_, "http://schemas.example/brak.xsd"),
        "xmlParser:LoadSchema: Wystąpił błąd podczas ładowania schemy.\r"
        "xmlValidator:getSchema - nie znaleziono schemy: http://schemas.example/brak.xsd");
    // The schema stays with the document until clearSchema, so the repeated checks below need not
    // load it again.
    xml.loadSchema(schemas_, main);
    EXPECT_EQ(xml.schemaList().count(u'\r'), 3);
    EXPECT_FALSE(xml.validate());
    ASSERT_EQ(xml.xmlErrors().size(), 1);
    EXPECT_THAT(
        xml.getXmlErrSummary().toStdString(), testing::StartsWith("Element: /Deklaracja/Nazwa\rOpis: Wartość zbyt"));
    // The second child of the root is Nazwa, and the wildcards spare binding a prefix. The new
    // value has exactly the minimum of three characters, so the next check, made on the document
    // as it now stands, passes.
    xml.setNodeText("/*/*[2]", "abc");
    EXPECT_TRUE(xml.validate());
    xml.clearSchema();
    EXPECT_ERROR(xml.validate(), "Validate(): Brak schemy");
}

TEST_F(QsXmlValidatorTest, Validate1ChecksAgainstOneFile)
{
    // Unlike the other tests, this one reads its schema from a file on disk, and the document is
    // passed in as text and not taken from the object.
    QTemporaryDir folder;
    const QString file = folder.filePath("kody.xsd");
    writeFile(file, R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"><xs:element name="A" type="xs:int"/>
        </xs:schema>)");
    QsXml xml;
    EXPECT_TRUE(xml.validate1(file, "<A>1</A>"));
    EXPECT_EQ(xml.validationErrorCount(), 0);
    EXPECT_FALSE(xml.validate1(file, "<A>x</A>"));
    // The count belongs to the latest call: none after the valid document, one after the value x
    // that is not a number.
    EXPECT_EQ(xml.validationErrorCount(), 1);
    // This summary has its own layout, with the code first, then the element and the reason, and
    // an empty line closing the entry.
    EXPECT_THAT(
        xml.validationErrorSummary().toStdString(), testing::MatchesRegex("Kod: C00CE201\rElement: /A\r.*'x'.*\r\r"));
    EXPECT_ERROR(xml.validate1("", "<A/>"), "Brak schemy");
}

} // namespace
} // namespace tarvo
