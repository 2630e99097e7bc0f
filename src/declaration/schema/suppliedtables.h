// The form-type registry `frt` and the schema table `sch` that the program is supplied with, made from the definitions.
#pragma once

#include "declaration/registry.h"
#include "declaration/schema/schemadocument.h"

#include <vector>

namespace tarvo {
class SchemaCatalogue;
}

namespace tarvo::declaration::schema {

/// One row a registered form; a version is superseded when the definition says so or a newer one of its type is
/// registered.
std::vector<store::FormType> formTypeRows(const Registry& registry);

/// Every schema the program needs: those derived for each generation of each form, then the common ones. Official
/// schemas replace ours of the same address, and bring along every schema they include or import, which the
/// catalogue must hold. Raises when two schemas would share an address.
std::vector<SchemaDocument> suppliedSchemas(const Registry& registry, const SchemaCatalogue* official = nullptr);

/// Writes frt.dbf and sch.dbf into the folder, replacing those that are there; a table that fails part-way is
/// removed again.
void writeRegistryTables(
    const QString& folder, const std::vector<store::FormType>& forms, const std::vector<SchemaDocument>& schemas);

} // namespace tarvo::declaration::schema
