// Answering the typed list queries over rows held in memory, as the folder store reads them.
#pragma once

#include "store/query.h"
#include "store/records.h"

#include <vector>

namespace tarvo::store::folder {

/// Raises "caFilter(): Niewłaściwy parametr." for a text test on a column that holds no text.
bool matches(const DeclarationQuery& query, const DeclarationListRow& row);
bool matches(const CompanyQuery& query, const CompanyListRow& row);

/// Sorts as the SQL back end does: texts in Polish order without regard to case, nulls before all other values, the
/// key last.
void sortRows(std::vector<DeclarationListRow>& rows, const QList<SortKey<DeclarationColumn>>& order);
void sortRows(std::vector<CompanyListRow>& rows, const QList<SortKey<CompanyColumn>>& order);

/// Texts in Polish order without regard to case.
void sortTexts(QStringList& texts);

} // namespace tarvo::store::folder
