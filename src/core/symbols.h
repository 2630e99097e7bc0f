// Symbols of documents made from patterns, and identifiers unique within a run.
#pragma once

#include <QDate>
#include <QString>

namespace tarvo {

/// The pattern with "nnn" replaced by the number, "mm" by the month, "rrrr" by the four-digit year, "rr" by its last
/// two digits and "ss" by the symbol, in this order: "ss/nnn/mm/rrrr" gives "KP/7/03/2008".
QString genSymbol(
    const QString& pattern, qint64 number, const QString& month, const QString& year, const QString& symbol);

/// The kind, its blanks trimmed, then "-", the number, "/" and the last two digits of the date's year: "FV-12/08".
QString genSymb(const QString& kind, qint64 number, const QDate& date);

/// A new identifier of 12 upper-case letters and digits, different from every other that this run makes. Later
/// identifiers sort after earlier ones.
QString genId();

} // namespace tarvo
