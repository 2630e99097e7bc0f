// Opening the registry and the schema table, and finding a recognised form's rows in them.
#pragma once

#include "declaration/recogniser/tables.h"

namespace tarvo {
class QsXml;
}

namespace tarvo::declaration {

/// Opens the registry, then the schema table; raises "xmlValidator.dataCheck: FRT: " or "…: SCH: " with the reason.
void openTables(FormTypeRegistry& frt, SchemaTable& sch);

/// Makes the root element current and binds the prefixes that declarations are read by: a prefix for the root's own
/// namespace, which plain steps then stand in, and the six of the Ministry's published schemas. Returns the root's
/// namespace, empty when it has none.
QString bindSelectionNamespaces(QsXml& document);

/// The registry row of the form type and version, compared whole; raises "Nieznany formularz: " without one.
store::FormType findFormType(const FormTypeRegistry& frt, const QString& typ, const QString& wersja);

/// The first root schema of the form in table order. Type, version and system code compare whole, so that no form
/// takes the schema of a longer-named one; an empty system code matches every row of the form, and the schema
/// version must be the row's exactly. Raises "Schema nieznaleziona: " without one.
store::SchemaEntry findRootSchema(const SchemaTable& sch, const QString& typ, const QString& wersja,
    const QString& kodSystemowy, const QString& wersjaSchemy);

} // namespace tarvo::declaration
