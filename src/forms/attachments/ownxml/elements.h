// Groups of elements that several own documents hold alike: an address, a country, a partnership of a zone.
#pragma once

#include "declaration/xmlmap.h"

namespace tarvo::forms::attachments::ownxml {

/// WOJEWODZTWO, POWIAT, GMINA, ULICA, NR_DOMU, NR_LOKALU, MIEJSCOWOSC, KOD and POCZTA from the address fields
/// `wojewodztwo` to `poczta` under the prefix.
std::vector<declaration::XmlEntry> addressLines(const QString& prefix = {});

/// KRAJ with the name `kraj` as its text and the code `krajid` as its `ID`, then the address lines.
std::vector<declaration::XmlEntry> addressWithCountry(const QString& prefix = {});

/// What a declaration takes of a company's `FIRMA/DANE`: NIP, REGON, NAZWA, the country and the address lines into the
/// taxpayer `dane_`, and the tax office `US`.
std::vector<declaration::XmlEntry> companyTaxpayer();

/// NIP, UDZIAL, NAZWA, STREFA and ADRES of one partnership active in a zone.
std::vector<declaration::XmlEntry> partnership();

/// The lists one after the other: the children of a group that holds a shared part among its own.
std::vector<declaration::XmlEntry> joined(std::initializer_list<std::vector<declaration::XmlEntry>> parts);

} // namespace tarvo::forms::attachments::ownxml
