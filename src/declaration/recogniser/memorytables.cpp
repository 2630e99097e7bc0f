// The registry and the schema table held in memory.
#include "declaration/recogniser/memorytables.h"

namespace tarvo::declaration {

void MemoryFormTypeRegistry::add(
    const QString& typ, const QString& wer, const QString& form, const QString& grupa, bool mf)
{
    rows_.push_back({typ.leftJustified(10), wer.leftJustified(10), grupa, form, mf});
}

void MemorySchemaTable::addRoot(const QString& typ, const QString& wer, const QString& kod, const QString& wers,
    const QString& url, const QByteArray& text)
{
    rows_.push_back({true, typ, wer, kod, wers, url.toLower()});
    texts_.add(url.toLower(), text);
}

void MemorySchemaTable::addIncluded(const QString& url, const QByteArray& text)
{
    rows_.push_back({false, {}, {}, {}, {}, url.toLower()});
    texts_.add(url.toLower(), text);
}

std::optional<QByteArray> MemorySchemaTable::schemaText(const QString& address) const
{
    return texts_.schemaText(address);
}

} // namespace tarvo::declaration
