// The tables frt and sch, written as table files through the table layer.
#include "declaration/schema/suppliedtables.h"

#include "core/error.h"
#include "declaration/schema/commontypes.h"
#include "declaration/schema/derivation.h"
#include "store/supplied_tables.h"
#include "xml/schemasource.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>

namespace tarvo::declaration::schema {
namespace {

/// The addresses that a schema includes, imports or redefines, as given relative to it.
QStringList referencedAddresses(const SchemaDocument& schema)
{
    // The result holds resolved addresses: "d.xsd" named by a schema kept at ".../x/c.xsd" comes
    // out as ".../x/d.xsd", so it can be looked up in the catalogue as it stands.
    QStringList addresses;
    QXmlStreamReader reader(schema.text);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The namespace is compared rather than the prefix, so xs:include and xsd:include both
        // count. An import without schemaLocation names only a namespace and gives nothing to
        // fetch.
        const bool reference = reader.namespaceUri() == u"http://www.w3.org/2001/XMLSchema"
            && (reader.name() == u"include" || reader.name() == u"import" || reader.name() == u"redefine");
        const QString location = reader.attributes().value("schemaLocation").toString();
        if (reference && !location.isEmpty())
            addresses << QUrl(schema.address).resolved(QUrl(location)).toString();
    }
    // atEnd() is also true after a parse error, so the loop ends quietly on broken text; without
    // this check a shortened list would pass for the full one.
    if (reader.hasError())
        throw Error(QStringLiteral("Schemat %1 nie jest poprawnym XML: %2").arg(schema.address, reader.errorString()));
    return addresses;
}

// Works in two passes: first it exchanges the texts of the schemas already in the list, then it
// follows the references of each exchanged or added schema until nothing new turns up.
void replaceByOfficial(std::vector<SchemaDocument>& schemas, const SchemaCatalogue& official)
{
    // Addresses are compared in lower case, the form in which writeRegistryTables() stores them.
    QSet<QString> known;
    for (const SchemaDocument& schema : schemas)
        known.insert(schema.address.toLower());
    // Indices are kept instead of pointers, since push_back below may move the elements.
    std::vector<size_t> pending;
    for (size_t i = 0; i < schemas.size(); ++i)
        if (const std::optional<QByteArray> text = official.schemaText(schemas[i].address)) {
            // Only the text is exchanged. The root mark and the recognition texts stay, so an
            // official main schema is still found by them.
            schemas[i].text = *text;
            pending.push_back(i);
        }
    // What an official schema names comes from the official folder too: ours would not fit it.
    while (!pending.empty()) {
        // This must be a copy: the loop appends to the vector while it still reads the schema's
        // address.
        const SchemaDocument schema = schemas[pending.back()];
        pending.pop_back();
        for (const QString& address : referencedAddresses(schema)) {
            // An address in the list needs no fetching, as the first pass has already exchanged it
            // where an official text exists. This also ends circles, where A includes B and B
            // includes A.
            if (known.contains(address.toLower()))
                continue;
            const std::optional<QByteArray> text = official.schemaText(address);
            if (!text)
                throw Error(QStringLiteral("Schemat %1 odwołuje się do %2, którego nie ma w folderze schematów.")
                                .arg(schema.address, address));
            known.insert(address.toLower());
            // A schema brought along is no main schema: root stays false and the recognition texts
            // stay empty.
            schemas.push_back({.address = address, .text = *text});
            pending.push_back(schemas.size() - 1);
        }
    }
}

} // namespace

std::vector<store::FormType> formTypeRows(const Registry& registry)
{
    std::vector<store::FormType> rows;
    for (const RegisteredForm& registered : registry.forms()) {
        store::FormType row = Registry::row(*registered.form);
        const FormInfo& info = registered.form->info();
        // The mark is only ever set here, so one that Registry::row() has given survives. With
        // versions 3, 4 and 5 of one type registered, 3 and 4 are marked and 5 keeps what its row
        // says.
        for (const RegisteredForm& other : registry.forms())
            if (other.form->info().type == info.type && other.form->info().version > info.version)
                row.arch = true;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<SchemaDocument> suppliedSchemas(const Registry& registry, const SchemaCatalogue* official)
{
    std::vector<SchemaDocument> schemas;
    for (const RegisteredForm& registered : registry.forms()) {
        std::vector<SchemaDocument> more = formSchemas(*registered.form);
        schemas.insert(schemas.end(), more.begin(), more.end());
    }
    for (SchemaDocument& common : commonSchemas())
        schemas.push_back(std::move(common));
    // Addresses that differ only in case count as one, because they would become the same key in
    // the table. Checking before the replacement is enough: replaceByOfficial() adds no address
    // that is already known.
    QSet<QString> addresses;
    for (const SchemaDocument& schema : schemas)
        if (const QString key = schema.address.toLower(); addresses.contains(key))
            throw Error(QStringLiteral("SuppliedSchemas(): Dwa schematy mają adres %1.").arg(schema.address));
        else
            addresses.insert(key);
    if (official)
        replaceByOfficial(schemas, *official);
    return schemas;
}

void writeRegistryTables(
    const QString& folder, const std::vector<store::FormType>& forms, const std::vector<SchemaDocument>& schemas)
{
    try {
        // The tables are written one after the other, so when the schemas fail, the form types
        // have already been written.
        store::writeFormTypes(folder, forms);
        std::vector<store::SchemaEntry> rows;
        // The values are given by position and must follow the order of the members of
        // store::SchemaEntry.
        for (const SchemaDocument& schema : schemas)
            rows.push_back({schema.address.toLower(), QString::fromUtf8(schema.text), schema.root, schema.typ,
                schema.wer, schema.kod, schema.wers});
        store::writeSchemas(folder, rows);
    } catch (const Error& error) {
        throw Error("WriteRegistryTables(): " + error.message());
    }
}

} // namespace tarvo::declaration::schema
