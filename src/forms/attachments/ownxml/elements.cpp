/*
 * Supplies the lists of XML entries that several attachment documents share, so that element names
 * and their order are set in one place. Each function pairs element names with field names, and
 * `joined` puts such lists together in the order given, which becomes the order of the children.
 */
#include "forms/attachments/ownxml/elements.h"

namespace tarvo::forms::attachments::ownxml {

using namespace declaration;

// The prefix is put before each field name but not before the element name. Callers inside a slot
// leave it empty, since the slot adds its own.
std::vector<XmlEntry> addressLines(const QString& prefix)
{
    return {value("WOJEWODZTWO", prefix + "wojewodztwo"), value("POWIAT", prefix + "powiat"),
        value("GMINA", prefix + "gmina"), value("ULICA", prefix + "ulica"), value("NR_DOMU", prefix + "nrdomu"),
        value("NR_LOKALU", prefix + "nrlokalu"), value("MIEJSCOWOSC", prefix + "miejscowosc"),
        value("KOD", prefix + "kod"), value("POCZTA", prefix + "poczta")};
}

std::vector<XmlEntry> addressWithCountry(const QString& prefix)
{
    return joined({{named("KRAJ", prefix + "kraj", prefix + "krajid")}, addressLines(prefix)});
}

// The country stands before the address lines here as well, but its fields carry the full `dane_`
// names.
std::vector<XmlEntry> companyTaxpayer()
{
    return joined({{value("NIP", "dane_nip"), value("REGON", "dane_regon"), value("NAZWA", "dane_nazwa"),
                       named("KRAJ", "dane_kraj", "dane_krajid")},
        addressLines("dane_"), {named("US", "info_us", "info_uskid")}});
}

std::vector<XmlEntry> partnership()
{
    return {value("NIP", "nip"), value("UDZIAL", "udzial"), value("NAZWA", "nazwa"), value("STREFA", "strefa"),
        value("ADRES", "adres")};
}

// Entries are copied, because the elements of an initializer list are const and cannot be moved
// from. Empty parts add nothing.
std::vector<XmlEntry> joined(std::initializer_list<std::vector<XmlEntry>> parts)
{
    std::vector<XmlEntry> entries;
    for (const std::vector<XmlEntry>& part : parts)
        entries.insert(entries.end(), part.begin(), part.end());
    return entries;
}

} // namespace tarvo::forms::attachments::ownxml
