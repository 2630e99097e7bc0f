// The print templates of the application's lists: declarations, companies, form types and the sending list.
#pragma once

#include "printing/list_report.h"

#include <QList>

namespace tarvo::printing {

/// Each over the fields of its list's columns, as the list shows them.
QList<ListReport> applicationLists();

} // namespace tarvo::printing
