// The readers of the taxpayer, the taxpayer's address, the second subject and the tax office of a declaration.
#pragma once

#include "declaration/recogniser/recognised.h"

#include <QString>

namespace tarvo {
class QsXml;
}

namespace tarvo::declaration {

// Each reader works on the document's current element as the paths leave it: a path that finds nothing leaves it
// where it was. A rule name that no reader serves reads nothing, as does an empty one.

Taxpayer readTaxpayer(QsXml& document, const QString& rule);
/// The office's code from the header.
QString readTaxOfficeCode(QsXml& document);
TaxpayerAddress readAddress(QsXml& document, const QString& rule);
SecondSubject readSecondSubject(QsXml& document, const QString& rule);

/// The names an address's fields go by: the form's own, those of the types' namespace (prefix etd), or those of the
/// address schema of documents with a Dokument root (prefix adr).
enum class AddressFields { Plain, Etd, Adr };
/// The address under the current element; a foreign one has no voivodeship, district, municipality or post office,
/// whatever it holds.
TaxpayerAddress readAddressFields(const QsXml& document, AddressFields fields, bool foreign);

/// Whether a reader serves the name: for checking the rule table.
bool isTaxpayerRule(const QString& rule);
bool isAddressRule(const QString& rule);
bool isSecondSubjectRule(const QString& rule);

} // namespace tarvo::declaration
