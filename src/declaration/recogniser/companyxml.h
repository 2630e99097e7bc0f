// The company XML FIRMA made from a declaration's taxpayer, from which a company record can be created.
#pragma once

#include "declaration/recogniser/recognised.h"

#include <QString>

namespace tarvo::declaration {

/// Identification, address and tax office under DANE, the natural person under OSOBA; every element is written, empty
/// or not. It has no short name, no country or office names and no preparer.
QString companyXml(const Taxpayer& taxpayer, const TaxpayerAddress& address, const QString& firkodurzedu);

} // namespace tarvo::declaration
