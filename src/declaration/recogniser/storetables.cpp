/*
 * Feeds the recogniser's registry and schema interfaces from the supplied tables. Opening copies
 * the rows, so both lists are empty before it and stay unchanged until the next opening. Schema
 * texts are instead looked up in the tables at each request.
 */
#include "declaration/recogniser/storetables.h"

#include <QSet>

#include <map>

namespace tarvo::declaration {

void SuppliedFormTypes::open()
{
    rows_ = tables_.formTypes();
}

void SuppliedSchemas::open()
{
    // One reading of the table, handed out by form type in the registry's order.
    std::map<std::pair<QString, QString>, std::vector<store::SchemaEntry>> byForm;
    for (store::SchemaEntry& entry : tables_.rootSchemas())
        byForm[{entry.typ, entry.wer}].push_back(std::move(entry));
    rows_.clear();
    QSet<QString> asked;
    for (const store::FormType& type : tables_.formTypes()) {
        // A repeated form would list its schemas twice. The line break keeps "A" with "BC" apart
        // from "AB" with "C".
        if (asked.contains(type.typ + u'\n' + type.wer))
            continue;
        asked.insert(type.typ + u'\n' + type.wer);
        // The registry's values are trimmed to meet the schema keys, which are used as they come.
        if (const auto found = byForm.find({type.typ.trimmed(), type.wer.trimmed()}); found != byForm.end())
            for (const store::SchemaEntry& entry : found->second)
                rows_.push_back(entry);
    }
}

std::optional<QByteArray> SuppliedSchemas::schemaText(const QString& address) const
{
    const std::optional<store::SchemaEntry> entry = tables_.schema(address);
    if (!entry)
        return std::nullopt;
    return entry->schema.toUtf8();
}

} // namespace tarvo::declaration
