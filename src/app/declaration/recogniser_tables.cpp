#include "app/declaration/recogniser_tables.h"

namespace tarvo::app {

std::vector<declaration::FrtRow> SuppliedFormTypes::formTypes() const
{
    std::vector<declaration::FrtRow> rows;
    for (const store::FormType& type : tables_.formTypes())
        rows.push_back({type.typ, type.wer, type.grupa, type.form, type.mf});
    return rows;
}

std::vector<declaration::SchRow> SuppliedSchemas::schemas() const
{
    std::vector<declaration::SchRow> rows;
    for (const store::FormType& type : tables_.formTypes())
        for (const store::SchemaEntry& schema : tables_.rootSchemas(type.typ, type.wer))
            rows.push_back({schema.root, schema.typ, schema.wer, schema.kod, schema.wers, schema.url});
    return rows;
}

std::optional<QByteArray> SuppliedSchemas::schemaText(const QString& address) const
{
    const auto schema = tables_.schema(address);
    return schema ? std::optional(schema->schema.toUtf8()) : std::nullopt;
}

} // namespace tarvo::app
