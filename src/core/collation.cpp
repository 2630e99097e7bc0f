#include "core/collation.h"

#include <QCollator>
#include <QLocale>

namespace tarvo {
namespace {

/// A collator is costly to set up and not safe to share between threads.
const QCollator& polishCollator()
{
    thread_local const QCollator collator = [] {
        QCollator result(QLocale(QLocale::Polish, QLocale::Poland));
        result.setCaseSensitivity(Qt::CaseInsensitive);
        return result;
    }();
    return collator;
}

} // namespace

int polishCompare(QStringView a, QStringView b)
{
    return polishCollator().compare(a, b);
}

QCollatorSortKey polishSortKey(const QString& text)
{
    return polishCollator().sortKey(text);
}

} // namespace tarvo
