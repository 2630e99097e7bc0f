#include "declaration/recogniser/storetables.h"

#include <QSet>

namespace tarvo::declaration {

void SuppliedFormTypes::open()
{
    rows_ = tables_.formTypes();
}

void SuppliedSchemas::open()
{
    rows_.clear();
    QSet<QString> asked;
    for (const store::FormType& type : tables_.formTypes()) {
        if (asked.contains(type.typ + u'\n' + type.wer))
            continue;
        asked.insert(type.typ + u'\n' + type.wer);
        for (store::SchemaEntry& entry : tables_.rootSchemas(type.typ, type.wer))
            rows_.push_back(std::move(entry));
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
