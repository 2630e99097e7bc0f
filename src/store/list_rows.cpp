/*
 * Filters and sorts list rows that are already in memory. The matches functions test the fixed
 * filters first and the free text conditions last, and a row must pass them all. Sorting turns
 * each sort column into one number per row, orders row positions by those numbers and then moves
 * the rows into place. Text conditions and sorting both read a row through column(), which reduces
 * a field to null, integer, text or time, so neither needs to know the row's own types.
 */
#include "store/list_rows.h"

#include "core/collation.h"
#include "core/error.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <numeric>
#include <variant>

namespace tarvo::store {

namespace {

/// A column's value in a row: nothing for null.
using ColumnValue = std::variant<std::monostate, qint64, QString, QDateTime>;

// An int is widened because ColumnValue has a single integer alternative, qint64; sortNumbers
// therefore tests for one integer type only.
template <typename T>
ColumnValue valueOf(const std::optional<T>& value)
{
    if (!value)
        return std::monostate{};
    if constexpr (std::is_same_v<T, int>)
        return qint64(*value);
    else
        return *value;
}

ColumnValue valueOf(const QString& text)
{
    return text;
}

ColumnValue valueOf(int number)
{
    return qint64(number);
}

// An invalid time counts as null, so it sorts with the nulls instead of by a meaningless number.
ColumnValue valueOf(const QDateTime& time)
{
    return time.isValid() ? ColumnValue(time) : ColumnValue(std::monostate{});
}

ColumnValue column(const DeclarationListRow& row, DeclarationColumn column)
{
    switch (column) {
    case DeclarationColumn::frmid:
        return valueOf(row.frmid);
    case DeclarationColumn::firid:
        return valueOf(row.firid);
    case DeclarationColumn::firma:
        // Without a company the name is null, not empty text: such a row fails every text test on
        // firma and sorts below a company whose name is empty.
        return row.firid ? valueOf(row.firma) : ColumnValue(std::monostate{});
    case DeclarationColumn::grupa:
        return valueOf(row.grupa);
    case DeclarationColumn::typ:
        return valueOf(row.typ);
    case DeclarationColumn::wer:
        return valueOf(row.wer);
    case DeclarationColumn::okres:
        return valueOf(row.okres);
    case DeclarationColumn::opis:
        return valueOf(row.opis);
    case DeclarationColumn::data:
        return valueOf(row.data);
    case DeclarationColumn::sendstat:
        return valueOf(row.sendstat);
    case DeclarationColumn::valid:
        return valueOf(row.valid);
    case DeclarationColumn::sigtype:
        return valueOf(row.sigtype);
    case DeclarationColumn::gate:
        return valueOf(row.gate);
    case DeclarationColumn::sentdate:
        return valueOf(row.sentdate);
    case DeclarationColumn::refid:
        return valueOf(row.refid);
    case DeclarationColumn::recvdate:
        return valueOf(row.recvdate);
    case DeclarationColumn::mfstatus:
        return valueOf(row.mfstatus);
    }
    return {};
}

ColumnValue column(const CompanyListRow& row, CompanyColumn column)
{
    switch (column) {
    case CompanyColumn::firid:
        return valueOf(row.firid);
    case CompanyColumn::firma:
        return valueOf(row.firma);
    case CompanyColumn::nazwa:
        return valueOf(row.nazwa);
    case CompanyColumn::grupa:
        return valueOf(row.grupa);
    }
    return {};
}

// Strips only the space character; tabs and other white space stay.
QString withoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == ' ')
        --end;
    return text.left(end);
}

template <typename Row, typename Column>
bool passes(const Row& row, const TextCondition<Column>& condition)
{
    // Checked before the value is read, so a wrong column raises the error even when the row's
    // value is null.
    if (!holdsText(condition.column))
        throw Error("caFilter(): Niewłaściwy parametr.");
    const ColumnValue value = column(row, condition.column);
    const QString* text = std::get_if<QString>(&value);
    // A null passes no text test, not even "contains" with an empty text.
    if (!text)
        return false;
    switch (condition.test) {
    case TextTest::contains:
        return text->contains(condition.text, Qt::CaseInsensitive);
    case TextTest::beginsWith:
        return text->startsWith(condition.text, Qt::CaseInsensitive);
    case TextTest::equals:
        // Only the stored text is stripped and letter case counts: a stored "AB  " equals "AB" but
        // not "ab". This is stricter than sameText, which strips both sides and ignores case.
        return withoutTrailingBlanks(*text) == condition.text;
    }
    return false;
}

bool sameText(const QString& stored, const QString& wanted)
{
    return withoutTrailingBlanks(stored).compare(withoutTrailingBlanks(wanted), Qt::CaseInsensitive) == 0;
}

/// Each row's value of one sort column as a number that orders as the value does; null lowest.
template <typename Row, typename Column>
std::vector<qint64> sortNumbers(const std::vector<Row>& rows, Column sortColumn)
{
    constexpr qint64 nullNumber = std::numeric_limits<qint64>::min();
    // Every row starts as null, and only rows with a value are overwritten. Ranks start at 0, so
    // even an empty text stays above null.
    std::vector<qint64> numbers(rows.size(), nullNumber);
    if (holdsText(sortColumn)) {
        // Ranking the distinct texts once is far cheaper than collating at every comparison.
        QHash<QString, qint64> ranks;
        // The texts "b", "a " and "a" give two distinct entries, "a" with rank 0 and "b" with rank
        // 1, and so the numbers 1, 0, 0. Both passes must strip blanks alike, or the lookup would
        // miss.
        for (const Row& row : rows) {
            const ColumnValue value = column(row, sortColumn);
            if (const QString* text = std::get_if<QString>(&value))
                ranks.insert(withoutTrailingBlanks(*text), 0);
        }
        // The hash yields its keys in no fixed order; the ranks are repeatable because sortTexts
        // leaves no two distinct texts tied.
        QStringList distinct = ranks.keys();
        sortTexts(distinct);
        for (qsizetype i = 0; i < distinct.size(); ++i)
            ranks[distinct[i]] = i;
        for (size_t i = 0; i < rows.size(); ++i) {
            const ColumnValue value = column(rows[i], sortColumn);
            if (const QString* text = std::get_if<QString>(&value))
                numbers[i] = ranks.value(withoutTrailingBlanks(*text));
        }
        return numbers;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const ColumnValue value = column(rows[i], sortColumn);
        if (const qint64* number = std::get_if<qint64>(&value))
            numbers[i] = *number;
        else if (const QDateTime* time = std::get_if<QDateTime>(&value))
            numbers[i] = time->toMSecsSinceEpoch();
    }
    return numbers;
}

// The first sort column whose numbers differ decides. Null has the lowest number, so it comes
// first in ascending order and last in descending order.
template <typename Row, typename Column>
void sortBy(std::vector<Row>& rows, const QList<SortKey<Column>>& order, auto key)
{
    std::vector<std::vector<qint64>> numbers;
    for (const auto& sortKey : order)
        numbers.push_back(sortNumbers(rows, sortKey.column));
    // Positions are sorted instead of rows, so the numbers keep matching the rows by original
    // index and each row is moved just once, after the last comparison.
    std::vector<size_t> positions(rows.size());
    std::iota(positions.begin(), positions.end(), 0);
    std::sort(positions.begin(), positions.end(), [&](size_t a, size_t b) {
        for (qsizetype k = 0; k < order.size(); ++k) {
            const qint64 x = numbers[k][a];
            const qint64 y = numbers[k][b];
            if (x != y)
                return order[k].order == SortOrder::descending ? x > y : x < y;
        }
        // std::sort does not keep equal elements in order, so the key gives rows that agree in
        // every sort column a definite order.
        return key(rows[a]) < key(rows[b]);
    });
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (const size_t position : positions)
        sorted.push_back(std::move(rows[position]));
    rows = std::move(sorted);
}

} // namespace

bool matches(const DeclarationQuery& query, const DeclarationListRow& row)
{
    if (!query.company.matches(row.firid))
        return false;
    if (!query.grupa.matches(row.grupa))
        return false;
    if (!query.okres.matchesAll() && (!row.okres || !query.okres.matches(*row.okres)))
        return false;
    if (query.typ && !sameText(row.typ, *query.typ))
        return false;
    if (query.wer && !sameText(row.wer, *query.wer))
        return false;
    if (!query.sendstats.isEmpty() && (!row.sendstat || !query.sendstats.contains(*row.sendstat)))
        return false;
    // Either bound alone already excludes rows without a sending time. A time equal to a bound
    // passes.
    if (query.sentFrom && (!row.sentdate || *row.sentdate < *query.sentFrom))
        return false;
    if (query.sentTo && (!row.sentdate || *row.sentdate > *query.sentTo))
        return false;
    return std::all_of(query.texts.begin(), query.texts.end(), [&](const auto& c) { return passes(row, c); });
}

bool matches(const CompanyQuery& query, const CompanyListRow& row)
{
    if (!query.grupa.matches(row.grupa))
        return false;
    if (query.firma && !sameText(row.firma, *query.firma))
        return false;
    // With no text conditions all_of yields true, so the row passes.
    return std::all_of(query.texts.begin(), query.texts.end(), [&](const auto& c) { return passes(row, c); });
}

void sortRows(std::vector<DeclarationListRow>& rows, const QList<SortKey<DeclarationColumn>>& order)
{
    sortBy(rows, order, [](const DeclarationListRow& row) { return row.frmid; });
}

void sortRows(std::vector<CompanyListRow>& rows, const QList<SortKey<CompanyColumn>>& order)
{
    sortBy(rows, order, [](const CompanyListRow& row) { return row.firid; });
}

// Equal texts compare as not less in both directions, as std::sort requires. sortNumbers relies on
// this order for its ranks.
void sortTexts(QStringList& texts)
{
    std::sort(texts.begin(), texts.end(), [&](const QString& a, const QString& b) {
        const int order = polishCompare(a, b);
        // Texts that differ only in letter case keep one order, whichever the collator's.
        return order != 0 ? order < 0 : a < b;
    });
}

} // namespace tarvo::store
