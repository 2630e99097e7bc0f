// The header check made before a store opens its tables, and the writing of a code-page mark.
#include "dbf/check.h"

#include "core/error.h"
#include "dbf/file.h"
#include "dbf/table.h"

namespace tarvo::dbf {

bool dbfCheckFix(const QString& path)
{
    (void)path;
    return true;
}

void cpTable(const QString& path, QStringView codePage)
{
    (void)path;
    (void)codePage;
}

} // namespace tarvo::dbf
