// The registry and the schema table held in memory.
#include "declaration/recogniser/memorytables.h"

namespace tarvo::declaration {

void MemoryFormTypeRegistry::add(
    const QString& typ, const QString& wer, const QString& form, const QString& grupa, bool mf)
{
    store::FormType row;
    // "07" is stored with eight spaces after it; a value longer than 10 characters is kept whole,
    // not cut.
    row.typ = typ.leftJustified(10);
    row.wer = wer.leftJustified(10);
    row.grupa = grupa;
    row.form = form;
    row.mf = mf;
    rows_.push_back(row);
}

void MemorySchemaTable::addRoot(const QString& typ, const QString& wer, const QString& kod, const QString& wers,
    const QString& url, const QByteArray& text)
{
    // The row and the text get the same lower-case location, so a row's url is also the key under
    // which its text was added.
    rows_.push_back({.url = url.toLower(), .root = true, .typ = typ, .wer = wer, .kod = kod, .wers = wers});
    texts_.add(url.toLower(), text);
}

void MemorySchemaTable::addIncluded(const QString& url, const QByteArray& text)
{
    // Only the location is given, so the row carries no form type, version or system code to be
    // found by.
    rows_.push_back({.url = url.toLower()});
    texts_.add(url.toLower(), text);
}

std::optional<QByteArray> MemorySchemaTable::schemaText(const QString& address) const
{
    return texts_.schemaText(address);
}

} // namespace tarvo::declaration
