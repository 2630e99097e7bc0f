// The typed list queries answered over rows held in memory: the folder store's lists, and finding in a list shown.
#pragma once

#include "store/query.h"
#include "store/records.h"

#include <optional>
#include <vector>

namespace tarvo::store {

/// Raises "caFilter(): Niewłaściwy parametr." for a text test on a column that holds no text.
bool matches(const DeclarationQuery& query, const DeclarationListRow& row);
bool matches(const CompanyQuery& query, const CompanyListRow& row);

/// Sorts as the SQL back end does: texts in Polish order without regard to case, nulls before all other values, the
/// key last.
void sortRows(std::vector<DeclarationListRow>& rows, const QList<SortKey<DeclarationColumn>>& order);
void sortRows(std::vector<CompanyListRow>& rows, const QList<SortKey<CompanyColumn>>& order);

/// Texts in Polish order without regard to case.
void sortTexts(QStringList& texts);

/// The first row after `after` (from the first when none) that passes the test, in the rows' order; nothing when no
/// row does. The test is the one that filters lists, so a row found is a row that the same filter keeps.
std::optional<size_t> findRow(const std::vector<DeclarationListRow>& rows, const TextCondition<DeclarationColumn>& test,
    std::optional<size_t> after = std::nullopt);
std::optional<size_t> findRow(const std::vector<CompanyListRow>& rows, const TextCondition<CompanyColumn>& test,
    std::optional<size_t> after = std::nullopt);

} // namespace tarvo::store
