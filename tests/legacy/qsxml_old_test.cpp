// The older XML document class: schemas kept by namespace from files, and a check that gives the first error.
#include "support/testing.h"

#include "legacy/qsxml_old.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tarvo::legacy {
namespace {

class QsXmlOldTest : public testing::Test {
protected:
    // Writes a file below the temporary folder and returns its full path, ready for addSchema. The
    // folder and its files go when the fixture is destroyed.
    QString write(const QString& name, const QByteArray& text)
    {
        const QString path = folder_.filePath(name);
        // QFile does not create folders, and a name such as typy/kwota.xsd needs one.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // An EXPECT because the ASSERT macros can be used only in functions that return void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    QTemporaryDir folder_;
};

// A plain character pointer, so the texts below start from a QByteArray: two literals cannot be
// joined with +.
constexpr auto xs = "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"";

TEST_F(QsXmlOldTest, ChecksAgainstEverySchemaKeptAndGivesTheFirstError)
{
    write("typy/kwota.xsd",
        QByteArray("<xs:schema ") + xs
            + " targetNamespace=\"urn:dekl\"><xs:simpleType name=\"Kwota\">"
              "<xs:restriction base=\"xs:integer\"/></xs:simpleType></xs:schema>");
    // The include is relative to this file, hence the subfolder above. The wildcard takes an
    // element without a namespace, and "strict" demands a declaration for it, which only the
    // second schema can supply.
    const QString declaration = write("deklaracja.xsd",
        QByteArray("<xs:schema ") + xs
            + " xmlns:d=\"urn:dekl\" targetNamespace=\"urn:dekl\" "
              "elementFormDefault=\"qualified\"><xs:include schemaLocation=\"typy/kwota.xsd\"/>"
              "<xs:element name=\"Deklaracja\"><xs:complexType><xs:sequence><xs:element name=\"P_1\" type=\"d:Kwota\"/>"
              "<xs:any namespace=\"##local\" processContents=\"strict\" minOccurs=\"0\"/></xs:sequence>"
              "</xs:complexType></xs:element></xs:schema>");
    // This schema has no target namespace, so it is kept beside the urn:dekl one instead of
    // replacing it.
    const QString note = write(
        "uwaga.xsd", QByteArray("<xs:schema ") + xs + "><xs:element name=\"Uwaga\" type=\"xs:string\"/></xs:schema>");

    QsXmlOld document;
    EXPECT_ERROR(document.validate(), "Brak schemy");
    document.addSchema(declaration);
    document.addSchema(note);
    // Valid only if both schemas are used together: P_1 is an integer by the first, Uwaga is
    // declared in the second.
    document.loadXml("<d:Deklaracja xmlns:d=\"urn:dekl\"><d:P_1>150</d:P_1><Uwaga>tekst</Uwaga></d:Deklaracja>");
    EXPECT_TRUE(document.validate().valid());

    // Two errors in document order: "sto" is not an integer, and Nieznany is declared nowhere.
    document.loadXml("<d:Deklaracja xmlns:d=\"urn:dekl\"><d:P_1>sto</d:P_1><Nieznany/></d:Deklaracja>");
    const QsXmlOld::ValidationResult result = document.validate();
    EXPECT_FALSE(result.valid());
    EXPECT_EQ(result.errorCode, "C00CE201") << "the first error only: the value, not the unknown element";
    EXPECT_FALSE(result.reason.isEmpty());

    // The document stays loaded; without schemas the check is refused, not passed.
    document.clearSchema();
    EXPECT_ERROR(document.validate(), "Brak schemy");
}

TEST_F(QsXmlOldTest, ASchemaThatCannotBeLoadedIsRefusedByItsLocation)
{
    // This file exists, but the one it includes does not. The error must still name the file
    // handed to addSchema, not the included one.
    const QString broken =
        write("zla.xsd", QByteArray("<xs:schema ") + xs + "><xs:include schemaLocation=\"brak.xsd\"/></xs:schema>");
    const QString missing = folder_.filePath("nie-ma.xsd");
    QsXmlOld document;
    for (const QString& location : {broken, missing, QStringLiteral("https://example.invalid/schemat.xsd")})
        EXPECT_ERROR(document.addSchema(location), ("Nie można załadować schematu " + location).toStdString());
}

TEST_F(QsXmlOldTest, AMissingNodeReadsAsTheConvertedEmptyText)
{
    QsXmlOld document;
    document.loadXml("<A><B>7</B></A>");
    // The type letter N asks for a number. A missing node is no error: it reads as empty text,
    // which N turns into 0.
    EXPECT_EQ(document.getNodeText("/A/B", "N").decimal(), Decimal(7));
    EXPECT_EQ(document.getNodeText("/A/C").text(), "");
    EXPECT_EQ(document.getNodeText("/A/C", "N").decimal(), Decimal(0));
}

} // namespace
} // namespace tarvo::legacy
