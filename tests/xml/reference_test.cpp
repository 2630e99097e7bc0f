/*
 * Checks the schema validator, the schema catalogue and the canonical form against published
 * schemas and signed receipts read from reference files. Declarations are built as text and pass
 * through a validator whose summary, schema list and errors are then compared. Receipts are
 * loaded, and either their digests are computed again or the confirmation inside is validated.
 * Each test begins with the same guard, as none can run without those files.
 */
#include "support/testing.h"

#include "core/files.h"
#include "support/published_schemas.h"
#include "xml/qsxml.h"
#include "xml/qsxmlvalidator.h"

#include <QCryptographicHash>

namespace tarvo {
namespace {

// Serves as a namespace and also as the start of a file's address, so the closing slash has to
// stay: file names are appended to it directly.
constexpr auto types2016 = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/";
constexpr auto types2011 = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/";
constexpr auto wrapper = "http://schemas.example/test/Deklaracja.xsd";

/// A schema of our own before the published ones.
class WithPublished : public tarvo::test::OwnBeforePublished {
public:
    // Fills every %1 with the address of the types and %2 with their version, so types2016 imports
    // ElementarneTypyDanych_v4-0E.xsd and types2011 the file with v3-0E. The comparison is by
    // text, since a QString is compared with a C string.
    explicit WithPublished(const QString& types)
    {
        add(wrapper,
            QString(R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:etd="%1"
    targetNamespace="urn:test" elementFormDefault="qualified">
  <xs:import namespace="%1" schemaLocation="%1ElementarneTypyDanych_v%2E.xsd"/>
  <xs:element name="Deklaracja">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="KodUrzedu" type="etd:TKodUS"/>
        <xs:element name="NIP" type="etd:TNrNIP"/>
        <xs:element name="Kwota" type="etd:TKwota2"/>
        <xs:element name="Data" type="etd:TData"/>
        <xs:element name="KodKraju" type="etd:TKodKraju"/>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>)")
                .arg(types, types == types2016 ? "4-0" : "3-0")
                .toUtf8());
    }
};

// The values go in unescaped, so they must be valid as XML text. The date is fixed and good, which
// keeps it out of the errors expected below.
QString declaration(const QString& office, const QString& nip, const QString& amount, const QString& country)
{
    return QString("<Deklaracja xmlns='urn:test'><KodUrzedu>%1</KodUrzedu><NIP>%2</NIP><Kwota>%3</Kwota>"
                   "<Data>2016-01-25</Data><KodKraju>%4</KodKraju></Deklaracja>")
        .arg(office, nip, amount, country);
}

TEST(PublishedSchemas, CheckDeclarationsAgainstBothGenerationsOfTheCommonTypes)
{
    SKIP_WITHOUT_REFERENCE_FILES();
    for (const char* types : {types2016, types2011}) {
        const WithPublished schemas(types);
        QsXmlValidator validator(schemas);
        EXPECT_TRUE(validator.validate(wrapper, declaration("1471", "5260250995", "1234.50", "PL")))
            << validator.getSummary().toStdString();
        EXPECT_EQ(validator.schemaList().count(u'\r'), 4) << validator.schemaList().toStdString();

        // Four values break their types and the date does not: 1.234, for instance, has three
        // digits after the point. The list below therefore also proves that checking goes on after
        // the first error and reports in document order.
        EXPECT_FALSE(validator.validate(wrapper, declaration("9999", "0260250995", "1.234", "XX")));
        QStringList descriptions;
        for (const XmlValidationError& error : validator.xmlErrors())
            descriptions.append(error.nodepath + " " + QsXmlValidator::getErrDesc(error));
        EXPECT_EQ(descriptions,
            QStringList({"/Deklaracja/KodUrzedu Wartość spoza dopuszczalnych wartości.",
                "/Deklaracja/NIP Wartośc niezgodna z wzorcem.",
                "/Deklaracja/Kwota Niepoprawna ilość cyfr po przecinku.",
                "/Deklaracja/KodKraju Wartość spoza dopuszczalnych wartości."}));
    }
}

TEST(PublishedSchemas, TheCatalogueKeepsToItsFolder)
{
    SKIP_WITHOUT_REFERENCE_FILES();
    const SchemaCatalogue catalogue(test::referenceFile("schemas/catalog.xml"));
    EXPECT_TRUE(catalogue.schemaText(QString(types2016) + "KodyKrajow_v4-1E.xsd"));
    EXPECT_FALSE(catalogue.schemaText(QString(types2016) + "KodyKrajow_v4-1E"));
    // Begins like a known address and then climbs out with "..", so matching the beginning alone
    // is not enough to give a file.
    EXPECT_FALSE(catalogue.schemaText(QString(types2016) + "../../../../../../../../catalog.xml"));
    EXPECT_EQ(catalogue.fileFor(QString(types2016) + "../../../../../../../../../../etc/passwd"), "");
}

/// Each reference of a receipt's signature digests what it points to: checked with our canonical form.
TEST(PublishedReceipts, TheirDigestsMatchOurCanonicalForm)
{
    SKIP_WITHOUT_REFERENCE_FILES();
    for (const char* name : {"receipts/upo-signed-2016.xml", "receipts/upo-signed-2026-test-gateway.xml"}) {
        QsXml receipt;
        // Has to precede loadFile: white space between elements is part of the canonical form, and
        // dropping it at loading would change the digests.
        receipt.setPreserveWhitespace(true);
        receipt.setSelectionNamespaces("xmlns:ds='http://www.w3.org/2000/09/xmldsig#'");
        receipt.loadFile(test::referenceFile(name));
        receipt.selectNode("/ds:Signature/ds:SignedInfo");
        int checked = 0;
        while (receipt.readNext("ds:Reference")) {
            // A reference within the document reads #id; mid(1) drops the # to leave the bare Id
            // for the XPath below.
            const QString id = receipt.getAttribute("URI").text().mid(1);
            const QString method = receipt.getNodeText("ds:DigestMethod/@Algorithm").text();
            const QByteArray canonical =
                receipt.canonicalXml(QsXml::Canonical::Inclusive, QString("//*[@Id='%1']").arg(id));
            const auto algorithm = method.endsWith("sha256") ? QCryptographicHash::Sha256 : QCryptographicHash::Sha1;
            EXPECT_EQ(QCryptographicHash::hash(canonical, algorithm).toBase64(),
                receipt.getNodeText("ds:DigestValue").text().trimmed().toLatin1())
                << name << " " << id.toStdString();
            ++checked;
        }
        // Without this count a receipt in which no reference was found would pass with nothing
        // compared.
        EXPECT_EQ(checked, 2) << name;
    }
}

TEST(PublishedReceipts, TheReceiptInsideIsChecked)
{
    SKIP_WITHOUT_REFERENCE_FILES();
    SchemaSet schemas;
    const QString address = "http://schemas.example/upo/UPO_6_0.xsd";
    schemas.add(address, readFile(test::referenceFile("schemas/upo/UPO_6_0.xsd")));
    QsXmlValidator validator(schemas);
    const auto confirmation = [](const char* name) {
        QsXml receipt;
        receipt.loadFile(test::referenceFile(name));
        return receipt.getNodeXml("//Potwierdzenie");
    };
    EXPECT_TRUE(validator.validate(address, confirmation("receipts/upo-signed-2016.xml")))
        << validator.getSummary().replace(u'\r', u'\n').toStdString();
    // The test gateway names itself otherwise than the schema's fixed value.
    EXPECT_FALSE(validator.validate(address, confirmation("receipts/upo-signed-2026-test-gateway.xml")));
    // Stops the test here when the count is wrong, as front() on an empty list is undefined.
    ASSERT_EQ(validator.xmlErrors().size(), 1);
    EXPECT_EQ(validator.xmlErrors().front().nodepath, "/Potwierdzenie/NazwaPodmiotuPrzyjmujacego");
    EXPECT_EQ(validator.xmlErrors().front().nodetext, "e-Deklaracje - system testowy");
}

} // namespace
} // namespace tarvo
