// The registry and schema tables as the program reads them back: a row a form, a row a schema, official ones in place.
#include "support/testing.h"

#include "declaration/schema/commontypes.h"
#include "declaration/schema/derivation.h"
#include "declaration/schema/suppliedtables.h"
#include "store/supplied_tables.h"
#include "toy_form.h"
#include "xml/qsxmlvalidator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tarvo::declaration::schema {
namespace {

using test::toyForm;

/// The toy in two versions: the first is superseded by the second.
Registry toyRegistry()
{
    Registry registry;
    registry.add(toyForm());
    // Version 2 has a bare layout, with no attachments and no Ministry document. It is there to
    // supersede version 1 and to show a form without schemas.
    registry.add(Form({.type = "TOY", .version = 2, .group = "TEST", .name = "Deklaracja TOY"}, Layout("c_form")));
    return registry;
}

TEST(RegistryTables, FrtHoldsARowAFormAsTheRegistryGivesIt)
{
    const QTemporaryDir folder;
    const Registry registry = toyRegistry();
    writeRegistryTables(folder.path(), formTypeRows(registry), suppliedSchemas(registry));
    // Opens the written files afresh, so the comparison covers both writing and reading back.
    const std::vector<store::FormType> rows = store::SuppliedTables(folder.path()).formTypes();
    ASSERT_EQ(rows.size(), 2u);
    // Rows are matched by position, so the table must keep the registry's order. The arch field is
    // left out of the loop because row() is given one form and cannot tell that another version
    // supersedes it.
    for (size_t i = 0; i < rows.size(); ++i) {
        const store::FormType expected = Registry::row(*registry.forms()[i].form);
        EXPECT_EQ(rows[i].typ, expected.typ);
        EXPECT_EQ(rows[i].wer, expected.wer);
        EXPECT_EQ(rows[i].grupa, expected.grupa);
        EXPECT_EQ(rows[i].opis, expected.opis);
        EXPECT_EQ(rows[i].zal, expected.zal);
        EXPECT_EQ(rows[i].zalInfo, expected.zalInfo);
        EXPECT_EQ(rows[i].mf, expected.mf);
        EXPECT_EQ(rows[i].form, expected.form);
    }
    // The kinds stand in the order in which makeForm attaches them, not in the order ownXml sets
    // for the document.
    EXPECT_EQ(rows[0].zalInfo, "ITEM;EXTRA;ORD");
    EXPECT_TRUE(rows[0].arch) << "version 2 supersedes it";
    EXPECT_FALSE(rows[1].arch);
    // Asked for without a version, a type gives its newest row. Versions are kept as two digits,
    // hence "02" and the "01" used for schemas.
    EXPECT_EQ(store::SuppliedTables(folder.path()).formType("TOY").wer, "02");
}

TEST(RegistryTables, SchHoldsEverySchemaUnderItsAddressAndTheDocumentsPassThroughIt)
{
    const QTemporaryDir folder;
    const Registry registry = toyRegistry();
    writeRegistryTables(folder.path(), formTypeRows(registry), suppliedSchemas(registry));
    const store::SuppliedTables tables(folder.path());

    // Two main schemas, one for each generation of the toy's Ministry document. The version 1-0E
    // is the wersjaSchemy attribute that only the newer header writes.
    const std::vector<store::SchemaEntry> roots = tables.rootSchemas("TOY", "01");
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0].kod, "TOY (1)");
    EXPECT_EQ(roots[1].wers, "1-0E");
    // Version 2 was registered without a Ministry document, so it has no main schema.
    EXPECT_TRUE(tables.rootSchemas("TOY", "02").empty());

    // Every schema that a main schema needs is found in the table, and the table's texts check a document.
    SchemaSet fromTable;
    for (const SchemaDocument& document : suppliedSchemas(registry)) {
        // Looked up by the address as supplied, while the row holds it in lower case. The set for
        // the validator is filled from the rows, not from the supplied documents, so a schema
        // damaged on its way through the table would show.
        const std::optional<store::SchemaEntry> entry = tables.schema(document.address);
        ASSERT_TRUE(entry) << document.address.toStdString();
        EXPECT_EQ(entry->url, document.address.toLower());
        EXPECT_EQ(entry->schema.toUtf8(), document.text);
        fromTable.add(entry->url, entry->schema.toUtf8());
    }
    QsXmlValidator validator(fromTable);
    const QString document = R"(<DaneAutoryzujace xmlns="http://e-deklaracje.mf.gov.pl/Repozytorium/Definicje/Podpis/">
        <PESEL>70013112345</PESEL><ImiePierwsze>Jan</ImiePierwsze><Nazwisko>Kowalski</Nazwisko>
        <DataUrodzenia>1970-01-31</DataUrodzenia><Kwota>0.00</Kwota></DaneAutoryzujace>)";
    // The address is given in upper case to show that finding a schema does not depend on case.
    EXPECT_TRUE(validator.validate(authorisingAddress().toUpper(), document)) << validator.getSummary().toStdString();
    for (const store::SchemaEntry& root : roots)
        EXPECT_FALSE(validator.validate(root.url, "<Deklaracja/>"));
}

/// A folder of official schemas with its catalogue: the toy's older main schema, which includes another.
class OfficialSchemas : public testing::Test {
protected:
    void SetUp() override
    {
        const auto& generation = toyForm().ministryXml()->generations().front();
        // The address is computed from the toy's first generation, the older one, so the catalogue
        // entry below names exactly the schema that has to be replaced.
        address_ = rootAddress(toyForm(), generation);
        write("catalog.xml",
            QStringLiteral(R"(<catalog xmlns="urn:oasis:names:tc:entity:xmlns:xml:catalog">
  <uri name="%1" uri="official.xsd"/>
  <uri name="urn:official:part.xsd" uri="part.xsd"/>
</catalog>)")
                .arg(address_)
                .toUtf8());
        // The include gives a name, not a file, so it can be resolved only through the catalogue's
        // second entry.
        write("official.xsd", R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:include schemaLocation="urn:official:part.xsd"/>
  <xs:element name="Deklaracja" type="Official"/>
</xs:schema>)");
        write("part.xsd", R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:complexType name="Official"><xs:sequence><xs:element name="Oficjalny"/></xs:sequence></xs:complexType>
</xs:schema>)");
    }

    void write(const QString& name, const QByteArray& text)
    {
        QFile file(folder_.filePath(name));
        // ASSERT_TRUE returns from this helper only, not from the test that called it. The file is
        // closed when the function ends, so its text is complete before a catalogue reads it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir folder_;
    QString address_;
};

TEST_F(OfficialSchemas, ReplaceOursByAddressAndBringWhatTheyInclude)
{
    const SchemaCatalogue official(folder_.filePath("catalog.xml"));
    Registry registry;
    registry.add(toyForm());
    // The toy form itself never mentions part.xsd; it gets into the list because the official main
    // schema includes it.
    const std::vector<SchemaDocument> schemas = suppliedSchemas(registry, &official);
    SchemaSet set;
    for (const SchemaDocument& schema : schemas)
        set.add(schema.address, schema.text);
    QsXmlValidator validator(set);
    // Only the official schema knows the element Oficjalny, so a valid result proves that ours was
    // replaced.
    EXPECT_TRUE(validator.validate(address_, "<Deklaracja><Oficjalny/></Deklaracja>"))
        << validator.getSummary().toStdString();
    // The list names the main schema first, then what it includes, in lower case and with a
    // carriage return after each address.
    EXPECT_EQ(validator.schemaList(), address_.toLower() + "\rurn:official:part.xsd\r");
    // The replaced main schema is still the one the recogniser finds for the form.
    const auto root = std::ranges::find(schemas, address_, &SchemaDocument::address);
    ASSERT_NE(root, schemas.end());
    // The official text holds neither the root mark nor the code, so both have to be carried over
    // from the form's own entry.
    EXPECT_TRUE(root->root);
    EXPECT_EQ(root->kod, "TOY (1)");
}

TEST_F(OfficialSchemas, ThatNameASchemaTheFolderLacksAreRefused)
{
    // Removed before the catalogue is opened; the catalogue still lists the file, and the main
    // schema still includes it. The error must name the address that could not be supplied.
    QFile::remove(folder_.filePath("part.xsd"));
    const SchemaCatalogue official(folder_.filePath("catalog.xml"));
    Registry registry;
    registry.add(toyForm());
    EXPECT_ERROR(suppliedSchemas(registry, &official), "urn:official:part.xsd");
}

} // namespace
} // namespace tarvo::declaration::schema
