// The schemas of a form's Ministry documents, derived from its definition since the Ministry's own cannot be had.
#pragma once

#include "declaration/form.h"
#include "declaration/schema/schemadocument.h"

#include <vector>

namespace tarvo::declaration::schema {

/// The address under which a generation's main schema is kept: the generation's own, else the file "schemat.xsd"
/// of its namespace, as the state registry of templates keeps them, else one of Tarvo's own.
QString rootAddress(const Form& form, const ministry::Generation& generation);

/// The schemas of one of the form's generations, its main schema first, then one for each other namespace that its
/// elements use; each imports the value types of commonSchemas().
///
/// A written generation gets the structure of its writer: elements in order, those written under a condition
/// optional, sheets and slots repeated, attributes required, and the value types of its fields and of the
/// identifiers by their element names. Where the writer cannot say more, the schema permits: alternatives become
/// optional elements, and a part whose order no deterministic model can state takes its elements in any order. A
/// generation that is only read has no writer to tell its structure, and its schema checks the root alone.
std::vector<SchemaDocument> deriveSchemas(const Form& form, const ministry::Generation& generation);

/// The schemas of every generation of the form, those written before those only read; none for a form without
/// Ministry documents.
std::vector<SchemaDocument> formSchemas(const Form& form);

} // namespace tarvo::declaration::schema
