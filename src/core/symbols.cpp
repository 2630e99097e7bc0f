#include "core/symbols.h"

#include "core/clock.h"

#include <atomic>

namespace tarvo {

QString genSymbol(
    const QString& pattern, qint64 number, const QString& month, const QString& year, const QString& symbol)
{
    // Placeholders are replaced one after the other in the text as it then stands.
    return QString(pattern)
        .replace(QStringLiteral("nnn"), QString::number(number))
        .replace(QStringLiteral("mm"), month)
        .replace(QStringLiteral("rrrr"), year)
        .replace(QStringLiteral("rr"), year.right(2))
        .replace(QStringLiteral("ss"), symbol);
}

QString genSymb(const QString& kind, qint64 number, const QDate& date)
{
    return QString("%1-%2/%3").arg(kind.trimmed()).arg(number).arg(date.year() % 100, 2, 10, QChar(u'0'));
}

QString genId()
{
    // Milliseconds since 2000 fill nine base-36 digits for three thousand years. Each identifier takes the next
    // millisecond when the clock has not moved on, so identifiers stay unique however fast they are made.
    static std::atomic<qint64> last{0};
    const qint64 clock = QDateTime(QDate(2000, 1, 1), QTime(0, 0)).msecsTo(now());
    qint64 previous = last.load();
    qint64 next = 0;
    do
        next = std::max(clock, previous + 1);
    while (!last.compare_exchange_weak(previous, next));
    return QString::number(next, 36).toUpper().rightJustified(9, u'0')
        + QString::number(next % 1000).rightJustified(3, u'0');
}

} // namespace tarvo
