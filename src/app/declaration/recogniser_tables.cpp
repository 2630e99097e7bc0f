/*
 * Gives the recogniser the root schemas, gathered form type by form type in the registry's order,
 * and the text of one schema by its address.
 */
#include "app/declaration/recogniser_tables.h"

namespace tarvo::app {

std::vector<store::SchemaEntry> SuppliedSchemas::schemas() const
{
    std::vector<store::SchemaEntry> rows;
    for (const store::FormType& type : tables_.formTypes())
        for (store::SchemaEntry& schema : tables_.rootSchemas(type.typ, type.wer))
            rows.push_back(std::move(schema));
    return rows;
}

std::optional<QByteArray> SuppliedSchemas::schemaText(const QString& address) const
{
    const auto schema = tables_.schema(address);
    // An unknown address gives nullopt, which differs from a schema whose text is empty.
    return schema ? std::optional(schema->schema.toUtf8()) : std::nullopt;
}

} // namespace tarvo::app
