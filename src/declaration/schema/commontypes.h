// The schemas that every derived form schema shares: the value types and the authorising data.
#pragma once

#include "declaration/schema/schemadocument.h"

#include <vector>

namespace tarvo::declaration::schema {

/// The namespace of the value types: our own, so that no official schema is mistaken for them.
QString typesNamespace();
QString typesAddress();

/// The named types that the form schemas refer to, each by its local name in the types namespace.
namespace types {
inline constexpr auto nip = "NumerNip";
inline constexpr auto regon = "NumerRegon";
inline constexpr auto pesel = "NumerPesel";
inline constexpr auto taxOffice = "KodUrzedu";
inline constexpr auto country = "KodKraju";
inline constexpr auto date = "Data";
inline constexpr auto amount = "Kwota";
inline constexpr auto integer = "Calkowita";
inline constexpr auto number = "Liczba";
inline constexpr auto text = "Tekst";
} // namespace types

/// The namespace in which authorising data stand beside a declaration.
QString signatureNamespace();
/// The addresses of the authorising-data schemas: `DaneAutoryzujace` without namespace, the same in the signature
/// namespace, and `DaneAutoryzujaceVAP`.
QString plainAuthorisingAddress();
QString authorisingAddress();
QString vapAuthorisingAddress();

/// The value types, then the three authorising-data schemas.
std::vector<SchemaDocument> commonSchemas();

} // namespace tarvo::declaration::schema
