// The schema check of a stored declaration's Ministry XML, as the declarations list and its batch hand-over run it.
#pragma once

#include "store/records.h"
#include "store/supplied_tables.h"

#include <QString>

namespace tarvo::app {

/// True without errors; the count and the texts of the errors otherwise. Raises "xmlValidate(): " with the reason
/// when the document cannot be checked at all.
bool validateDeclarationXml(
    const store::SuppliedTables& supplied, const store::Declaration& stored, int& errorCount, QString& errors);

} // namespace tarvo::app
