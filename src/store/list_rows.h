// The typed list queries answered over rows held in memory: the folder store's lists.
#pragma once

#include "store/query.h"
#include "store/records.h"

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

} // namespace tarvo::store
