// Lays the bands of an adapted template out on pages, once for each record of a cursor.
#pragma once

#include "printing/page.h"
#include "printing/report_cursor.h"
#include "printing/template.h"

namespace tarvo::printing {

/// The title opens the first page; page and column headers open every page; the detail bands follow for each
/// record, a band that does not fit above the footers going to the next page; the group bands stand once before
/// and after all records; the summary closes the report. A
/// field naming no field of the cursor raises. Records are numbers of the cursor; the cursor is left on the last.
RenderedReport layOut(const Template& adapted, ReportCursor& cursor, const QList<int>& records, QSizeF pageSize,
    const QString& templateFolder = {});

} // namespace tarvo::printing
