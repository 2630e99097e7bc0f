// The tables frt and sch, written as table files through the table layer.
#include "declaration/schema/suppliedtables.h"

#include "core/error.h"
#include "dbf/table.h"
#include "declaration/schema/commontypes.h"
#include "declaration/schema/derivation.h"
#include "xml/schemasource.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>

namespace tarvo::declaration::schema {
namespace {

dbf::Field column(const char* name, dbf::FieldType type, int width = 0)
{
    dbf::Field field;
    field.name = QString::fromLatin1(name);
    field.type = type;
    field.width = type == dbf::FieldType::Logical ? 1 : width;
    return field;
}

constexpr auto character = dbf::FieldType::Character;
constexpr auto logical = dbf::FieldType::Logical;

const QList<dbf::Field>& formTypeColumns()
{
    // Wide enough for what the definitions say; a longer text is refused, never cut.
    static const QList<dbf::Field> columns{column("typ", character, 10), column("wer", character, 10),
        column("grupa", character, 30), column("opis", character, 250), column("okresod", character, 10),
        column("okresdo", character, 10), column("podstawa", character, 254), column("zal", logical),
        column("zal_info", character, 250), column("mf", logical), column("arch", logical),
        column("form", character, 30)};
    return columns;
}

const QList<dbf::Field>& schemaColumns()
{
    static const QList<dbf::Field> columns{column("url", character, 254), column("schema", dbf::FieldType::Memo),
        column("root", logical), column("typ", character, 10), column("wer", character, 10),
        column("kod", character, 30), column("wers", dbf::FieldType::Varchar, 20)};
    return columns;
}

QString dateText(const QDate& date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

/// The value, refused when its column cannot hold it whole.
dbf::Value fitted(const dbf::Field& field, const dbf::Value& value)
{
    const auto* text = std::get_if<QString>(&value);
    if (text && field.type != dbf::FieldType::Memo && text->size() > field.width)
        throw Error(QStringLiteral("Wartość \"%1\" nie mieści się w kolumnie %2.").arg(*text, field.name));
    return value;
}

/// The table file and its memo file.
QStringList filesOf(const QString& path)
{
    const QFileInfo table(path);
    return {path, table.dir().filePath(table.completeBaseName() + ".fpt")};
}

void writeTable(const QString& path, const QList<dbf::Field>& columns, const std::vector<QList<dbf::Value>>& rows)
{
    for (const QString& file : filesOf(path))
        if (QFile::exists(file) && !QFile::remove(file))
            throw Error(QStringLiteral("Nie można usunąć pliku %1.").arg(QDir::toNativeSeparators(file)));
    try {
        dbf::Table::create(path, {.fields = columns});
        dbf::Table table(path, dbf::OpenMode::Exclusive);
        for (const QList<dbf::Value>& row : rows) {
            dbf::Changes values;
            for (qsizetype i = 0; i < columns.size(); ++i)
                values.append({columns[i].name, fitted(columns[i], row[i])});
            table.append(values);
        }
    } catch (...) {
        // A registry without some of its forms would tell the user that they are not registered.
        for (const QString& file : filesOf(path))
            QFile::remove(file);
        throw;
    }
}

/// The addresses that a schema includes, imports or redefines, as given relative to it.
QStringList referencedAddresses(const SchemaDocument& schema)
{
    QStringList addresses;
    QXmlStreamReader reader(schema.text);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const bool reference = reader.namespaceUri() == u"http://www.w3.org/2001/XMLSchema"
            && (reader.name() == u"include" || reader.name() == u"import" || reader.name() == u"redefine");
        const QString location = reader.attributes().value("schemaLocation").toString();
        if (reference && !location.isEmpty())
            addresses << QUrl(schema.address).resolved(QUrl(location)).toString();
    }
    if (reader.hasError())
        throw Error(QStringLiteral("Schemat %1 nie jest poprawnym XML: %2").arg(schema.address, reader.errorString()));
    return addresses;
}

void replaceByOfficial(std::vector<SchemaDocument>& schemas, const SchemaCatalogue& official)
{
    QSet<QString> known;
    for (const SchemaDocument& schema : schemas)
        known.insert(schema.address.toLower());
    std::vector<size_t> pending;
    for (size_t i = 0; i < schemas.size(); ++i)
        if (const std::optional<QByteArray> text = official.schemaText(schemas[i].address)) {
            schemas[i].text = *text;
            pending.push_back(i);
        }
    // What an official schema names comes from the official folder too: ours would not fit it.
    while (!pending.empty()) {
        const SchemaDocument schema = schemas[pending.back()];
        pending.pop_back();
        for (const QString& address : referencedAddresses(schema)) {
            if (known.contains(address.toLower()))
                continue;
            const std::optional<QByteArray> text = official.schemaText(address);
            if (!text)
                throw Error(QStringLiteral("Schemat %1 odwołuje się do %2, którego nie ma w folderze schematów.")
                                .arg(schema.address, address));
            known.insert(address.toLower());
            schemas.push_back({.address = address, .text = *text});
            pending.push_back(schemas.size() - 1);
        }
    }
}

} // namespace

std::vector<FormTypeRow> formTypeRows(const Registry& registry)
{
    std::vector<FormTypeRow> rows;
    for (const RegisteredForm& registered : registry.forms()) {
        FormTypeRow row = Registry::row(*registered.form);
        const FormInfo& info = registered.form->info();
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
    const QString& folder, const std::vector<FormTypeRow>& forms, const std::vector<SchemaDocument>& schemas)
{
    try {
        std::vector<QList<dbf::Value>> formRows;
        for (const FormTypeRow& row : forms)
            formRows.push_back({row.typ, row.wer, row.grupa, row.opis, dateText(row.okresod), dateText(row.okresdo),
                row.podstawa, row.zal, row.zalInfo, row.mf, row.arch, row.form});
        writeTable(QDir(folder).filePath("frt.dbf"), formTypeColumns(), formRows);

        std::vector<QList<dbf::Value>> schemaRows;
        for (const SchemaDocument& schema : schemas)
            schemaRows.push_back({schema.address.toLower(), QString::fromUtf8(schema.text), schema.root, schema.typ,
                schema.wer, schema.kod, schema.wers});
        writeTable(QDir(folder).filePath("sch.dbf"), schemaColumns(), schemaRows);
    } catch (const Error& error) {
        throw Error("WriteRegistryTables(): " + error.message());
    }
}

} // namespace tarvo::declaration::schema
