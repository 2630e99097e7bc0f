// Validating a loaded declaration against its schema, and its authorising data against theirs.
#include "support/testing.h"

#include "declaration/recogniser/fixture.h"
#include "support/folders.h"

#include <QFile>

namespace tarvo::declaration {
namespace {

using test::cit8Namespace;

// The form's schema that has a target namespace is registered under this address in each table
// built here; the one without a namespace gets an address of its own in ValidationTables.
const QString schemaUrl = cit8Namespace + "schemat.xsd";

/// A header of any content and an optional whole number: the number's error shows that the declaration was checked.
QByteArray formSchema(const QString& nameSpace)
{
    // An empty name leaves the attribute out altogether, because XSD does not allow an empty
    // targetNamespace. Elements of such a schema are then matched by their bare names.
    const QString target = nameSpace.isEmpty() ? QString() : QString(" targetNamespace=\"%1\"").arg(nameSpace);
    // The wildcard with processContents="skip" accepts whatever the header holds, so no header
    // adds to the error counts. The sequence ends after P_1: anything that follows it in the
    // declaration is an error under this schema, which the tests use to tell whether authorising
    // data were taken out before the check.
    return QString(R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"%1 elementFormDefault="qualified">
        <xs:element name="Deklaracja"><xs:complexType><xs:sequence>
        <xs:element name="Naglowek"><xs:complexType><xs:sequence><xs:any processContents="skip" minOccurs="0"
        maxOccurs="unbounded"/></xs:sequence></xs:complexType></xs:element>
        <xs:element name="P_1" type="xs:int" minOccurs="0"/>
        </xs:sequence></xs:complexType></xs:element></xs:schema>)")
        .arg(target)
        .toUtf8();
}

/// Authorising data of a kind: a NIP of ten digits.
QByteArray signatureSchema(const QString& nameSpace, const QString& element)
{
    // Handled as in formSchema(): without a namespace the attribute is absent, not empty.
    const QString target = nameSpace.isEmpty() ? QString() : QString(" targetNamespace=\"%1\"").arg(nameSpace);
    // An XSD pattern has to match the whole value, so "12" and "zły" fail while "5260250274"
    // passes. The namespace part and the element's name go in with one arg() call, so that neither
    // is searched for place markers of the other.
    return QString(R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"%1 elementFormDefault="qualified">
        <xs:element name="%2"><xs:complexType><xs:sequence><xs:element name="NIP"><xs:simpleType>
        <xs:restriction base="xs:string"><xs:pattern value="\d{10}"/></xs:restriction></xs:simpleType></xs:element>
        </xs:sequence></xs:complexType></xs:element></xs:schema>)")
        .arg(target, element)
        .toUtf8();
}

// The registered form and the schemas that a QsFormFactory looks up. The tests declare it before
// the recogniser, so that it outlives it.
struct ValidationTables {
    MemoryFormTypeRegistry frt;
    MemorySchemaTable sch;

    ValidationTables()
    {
        frt.add("CIT-8", "21", "frmcit8_21");
        // Both roots share type, version and system code and differ in the schema version and the
        // address. A declaration from cit8() with wersjaSchemy="3-2E" goes with the first, one
        // without that attribute with the second.
        sch.addRoot("CIT-8", "21", "CIT-8 (21)", "3-2E", schemaUrl, formSchema(cit8Namespace));
        sch.addRoot("CIT-8", "21", "CIT-8 (21)", "", "http://e-deklaracje.mf.gov.pl/cit-8_21.xsd", formSchema({}));
        // The first address holds the schema for authorising data without a namespace. The other
        // two hold schemas of the same target namespace and are told apart by the root element, so
        // each kind needs its own address.
        sch.addIncluded(ns::sig2008v1(), signatureSchema({}, "DaneAutoryzujace"));
        sch.addIncluded(ns::sig2008v2(), signatureSchema(ns::podpis(), "DaneAutoryzujace"));
        sch.addIncluded(ns::sigVap(), signatureSchema(ns::podpis(), "DaneAutoryzujaceVAP"));
    }
};

/// A CIT-8 in the namespace of its generation, or in none, with the number and whatever else.
QString cit8(const QString& p1, const QString& extra, bool inNamespace = true)
{
    // The podp prefix is declared in both cases, so the extra markup can put its elements in the
    // signature namespace whether or not the declaration itself has one. Unprefixed extra markup
    // takes the declaration's namespace, or none.
    const QString root = inNamespace
        ? QString("<Deklaracja xmlns=\"%1\" xmlns:podp=\"%2\">").arg(cit8Namespace, ns::podpis())
        : QString("<Deklaracja xmlns:podp=\"%1\">").arg(ns::podpis());
    const QString version = inNamespace ? " wersjaSchemy=\"3-2E\"" : "";
    // The extra markup goes in unescaped right after P_1 and must be well formed. The three texts
    // are filled in by one arg() call, so a percent sign in one of them is not taken for a marker.
    return root
        + QString(R"xml(<Naglowek><KodFormularza kodSystemowy="CIT-8 (21)"%1>CIT-8</KodFormularza>
        <WariantFormularza>21</WariantFormularza></Naglowek><P_1>%2</P_1>%3</Deklaracja>)xml")
              .arg(version, p1, extra);
}

// The count starts at -1, which no test expects, so a validation that leaves it alone cannot pass
// for one that found no errors.
struct Check {
    bool valid = false;
    int count = -1;
    QString summary;
};

Check validate(const QsFormFactory& recogniser)
{
    // A fresh Check for each call keeps the count and summary of an earlier validation out of the
    // result.
    Check check;
    check.valid = recogniser.validateXml(check.count, check.summary);
    return check;
}

Check validateAuthorising(const QsFormFactory& recogniser)
{
    Check check;
    check.valid = recogniser.validateDaneAutoryzujace(check.count, check.summary);
    return check;
}

TEST(Validation, AuthorisingDataInTheirNamespaceAreCheckedApartAndTheCountsAdded)
{
    ValidationTables tables;
    QsFormFactory recogniser(tables.frt, tables.sch);
    // "x" is no xs:int and "12" is no NIP of ten digits, so each part carries one error.
    recogniser.loadXml(cit8("x", "<podp:DaneAutoryzujace><podp:NIP>12</podp:NIP></podp:DaneAutoryzujace>"));
    EXPECT_TRUE(recogniser.recognised().hasdaneautoryzujace);
    EXPECT_EQ(recogniser.recognised().sigtype, "A");

    const Check check = validate(recogniser);
    EXPECT_FALSE(check.valid);
    // One error for P_1 and one for the NIP. Had the authorising data stayed in the declaration
    // while it was checked, the form's schema would have objected to the element as well.
    EXPECT_EQ(check.count, 2);
    // The declaration's error comes first.
    EXPECT_LT(check.summary.indexOf("P_1"), check.summary.indexOf("NIP")) << check.summary.toStdString();
    EXPECT_NE(check.summary.indexOf("NIP"), -1);

    // Checked by themselves, the authorising data give their own error without that of P_1.
    const Check alone = validateAuthorising(recogniser);
    EXPECT_FALSE(alone.valid);
    EXPECT_EQ(alone.count, 1);

    // Loading again on the same recogniser replaces the declaration, and nothing of the two
    // earlier errors may remain in the count or the summary.
    recogniser.loadXml(cit8("7", "<podp:DaneAutoryzujace><podp:NIP>5260250274</podp:NIP></podp:DaneAutoryzujace>"));
    const Check clean = validate(recogniser);
    EXPECT_TRUE(clean.valid);
    EXPECT_EQ(clean.count, 0);
    EXPECT_EQ(clean.summary, "");
    // The loaded text itself keeps the authorising data.
    EXPECT_TRUE(recogniser.recognised().xml.contains("DaneAutoryzujace"));
}

TEST(Validation, AuthorisingDataWithoutNamespaceInADeclarationWithoutOne)
{
    ValidationTables tables;
    QsFormFactory recogniser(tables.frt, tables.sch);
    // Both the declaration and its authorising data are without a namespace, so this takes the
    // root with the empty schema version and the first signature schema.
    recogniser.loadXml(cit8("7", "<DaneAutoryzujace><NIP>1</NIP></DaneAutoryzujace>", false));
    EXPECT_EQ(recogniser.recognised().sigtype, "A");
    const Check check = validate(recogniser);
    EXPECT_EQ(check.count, 1);
    EXPECT_TRUE(check.summary.contains("NIP"));
    // The same single error as in the whole validation: P_1 is 7 and correct, so the declaration
    // itself added none.
    EXPECT_EQ(validateAuthorising(recogniser).count, 1);
}

TEST(Validation, AuthorisingDataInTheFormsNamespaceArePartOfTheDeclaration)
{
    ValidationTables tables;
    QsFormFactory recogniser(tables.frt, tables.sch);
    // Without a prefix the element falls under the default namespace, which is the form's. It is
    // still recognised as authorising data, but it is checked as an ordinary element of the
    // declaration, and the correct NIP does not help it.
    recogniser.loadXml(cit8("7", "<DaneAutoryzujace><NIP>5260250274</NIP></DaneAutoryzujace>"));
    EXPECT_EQ(recogniser.recognised().sigtype, "A");
    // The form's schema has no place for them.
    EXPECT_EQ(validate(recogniser).count, 1);

    // Values that no validation would give. They show that a call with no authorising data to
    // check apart returns false and leaves both arguments as they were.
    int count = 42;
    QString summary = "nietknięte";
    EXPECT_FALSE(recogniser.validateDaneAutoryzujace(count, summary));
    EXPECT_EQ(count, 42);
    EXPECT_EQ(summary, "nietknięte");
}

TEST(Validation, OfBothKindsOnlyTheVapDataAreChecked)
{
    ValidationTables tables;
    QsFormFactory recogniser(tables.frt, tables.sch);
    // Both numbers break the pattern, so checking both elements would count two errors.
    recogniser.loadXml(cit8("7",
        "<podp:DaneAutoryzujace><podp:NIP>zły</podp:NIP></podp:DaneAutoryzujace>"
        "<podp:DaneAutoryzujaceVAP><podp:NIP>1</podp:NIP></podp:DaneAutoryzujaceVAP>"));
    EXPECT_EQ(recogniser.recognised().sigtype, "A");
    const Check check = validate(recogniser);
    EXPECT_EQ(check.count, 1);

    // With the VAP data alone the kind becomes "V", and their schema accepts the correct number.
    recogniser.loadXml(
        cit8("7", "<podp:DaneAutoryzujaceVAP><podp:NIP>5260250274</podp:NIP></podp:DaneAutoryzujaceVAP>"));
    EXPECT_EQ(recogniser.recognised().sigtype, "V");
    EXPECT_TRUE(validate(recogniser).valid);
    EXPECT_TRUE(validateAuthorising(recogniser).valid);
}

TEST(Validation, WithoutALoadOrASchemaItFails)
{
    ValidationTables tables;
    QsFormFactory recogniser(tables.frt, tables.sch);
    int count = 0;
    QString summary;
    // Before a load there is no schema to choose, which is raised as an error; the check of the
    // authorising data merely returns false.
    EXPECT_ERROR(recogniser.validateXml(count, summary), "Brak schemy");
    EXPECT_FALSE(recogniser.validateDaneAutoryzujace(count, summary));

    // The form's schema is here but none for signatures. The declaration and the NIP are both
    // correct, so what fails is the lookup: it is raised as an error that names the address
    // sought, and is not counted among the validation errors.
    MemorySchemaTable withoutSignatures;
    withoutSignatures.addRoot("CIT-8", "21", "CIT-8 (21)", "3-2E", schemaUrl, formSchema(cit8Namespace));
    QsFormFactory partial(tables.frt, withoutSignatures);
    partial.loadXml(cit8("7", "<podp:DaneAutoryzujace><podp:NIP>5260250274</podp:NIP></podp:DaneAutoryzujace>"));
    EXPECT_ERROR(partial.validateXml(count, summary),
        "xmlValidator:LoadSchema: Wystąpił błąd podczas pobierania schemy.\r"
        "xmlValidator:getSchema - nie znaleziono schemy: http://e-deklaracje.mf.gov.pl/documents/766655/1198691/"
        "sig-2008_v2-0.xsd");
}

TEST(Validation, ThePublishedSignatureSchemaChecksAuthorisingData)
{
    // This has to come before the file is opened, or a machine without the reference files would
    // fail at the assertion instead of skipping.
    SKIP_WITHOUT_REFERENCE_FILES();
    QFile file(tarvo::test::referenceFile("schemas/sig/SIG-2008_v2-0.xsd"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The tables are filled by hand because ValidationTables already holds a small schema of its
    // own under the address that the published one needs.
    MemoryFormTypeRegistry frt;
    frt.add("CIT-8", "21", "frmcit8_21");
    MemorySchemaTable sch;
    sch.addRoot("CIT-8", "21", "CIT-8 (21)", "3-2E", schemaUrl, formSchema(cit8Namespace));
    sch.addIncluded(ns::sig2008v2(), file.readAll());
    QsFormFactory recogniser(frt, sch);

    // Shared by both loads, so that the amount is the one thing that differs between them.
    const QString person = "<podp:NIP>5260250274</podp:NIP><podp:ImiePierwsze>JAN</podp:ImiePierwsze>"
                           "<podp:Nazwisko>KOWALSKI</podp:Nazwisko><podp:DataUrodzenia>1970-02-03</podp:DataUrodzenia>";
    recogniser.loadXml(cit8("7",
        "<podp:DaneAutoryzujace>" + person
            + "<podp:Kwota>1234.56</podp:Kwota>"
              "</podp:DaneAutoryzujace>"));
    // The second validation in the message runs only when the expectation fails, since the
    // streamed part is not evaluated otherwise.
    EXPECT_TRUE(validate(recogniser).valid) << validate(recogniser).summary.toStdString();
    recogniser.loadXml(cit8("7",
        "<podp:DaneAutoryzujace>" + person
            + "<podp:Kwota>-1</podp:Kwota>"
              "</podp:DaneAutoryzujace>"));
    // The person is unchanged and was accepted above, so the one error comes from the negative
    // amount.
    EXPECT_EQ(validate(recogniser).count, 1);
}

} // namespace
} // namespace tarvo::declaration
