// What the two versions of the zone settlement SSE-R show alike: the grids of aid and costs by period, the limits
// that only warn, and the exemption given either as a percentage or as an amount.
#pragma once

#include "declaration/page.h"

namespace tarvo::forms::attachments::settlement {

/// The periods of the grids' columns, as the help titles name them.
inline const QString sincePermit2001 = QStringLiteral("W okresie od 01.01.2001 r. do końca roku poprzedzającego rok "
                                                      "podatkowy");
inline const QString sincePermit =
    QStringLiteral("W okresie od dnia uzyskania zezwolenia do końca roku poprzedzającego rok podatkowy");
inline const QString taxYear = QStringLiteral("W roku podatkowym");
inline const QString filingYear = QStringLiteral("W roku, w którym składana jest informacja do dnia jej złożenia");
inline const QString dayMonthYear = QStringLiteral("(dzień - miesiąc - rok)");
inline const QString discounted = QStringLiteral(
    "Wartości podane w częściach C.1 i C.2 należy podać po zdyskontowaniu na dzień uzyskania zezwolenia.");

/// A row of a grid by period: its caption names its first box, a missing box is a hole. Each cell is an amount titled
/// by the row's title, " - " and its column's period.
struct PeriodRow {
    QString caption;
    QString title;
    std::vector<std::optional<int>> boxes;
    /// The help text of every box of the row; a sum row gives one a box.
    QStringList help;
    bool sums = false;
};
declaration::Grid periodGrid(
    const declaration::Cursor& cursor, const QStringList& periods, const std::vector<PeriodRow>& rows);

/// An amount or a percentage of the settlement, typed and reported or computed.
declaration::Box amount(const declaration::Cursor& cursor, int number, const QString& caption,
    const QString& title = {}, const QString& help = {});
declaration::Box percentage(const declaration::Cursor& cursor, int number, const QString& caption,
    const QString& title = {}, const QString& help = {});

/// Leaving the box while it is above the limit box warns, and keeps the value: "Możesz odliczyć co najwyżej … zł".
declaration::Box& warnAbove(
    declaration::Box& box, const declaration::Cursor& cursor, int number, int limit, const QString& title);

/// The exemption's percentage and amount: each is enabled while the other is zero, and a box that holds a value stays
/// enabled, so that a sheet read back with both filled can still be put right.
void eitherPercentageOrAmount(
    declaration::Box& percentage, declaration::Box& amount, const declaration::Cursor& cursor, int first);

} // namespace tarvo::forms::attachments::settlement
