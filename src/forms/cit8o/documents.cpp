/*
 * Builds the own document and the company fill of the CIT-8/O information from one shared list of
 * taxpayer entries, so that the switch for REGON changes both alike.
 */
#include "forms/cit8o/documents.h"

namespace tarvo::forms::cit8o {

using namespace declaration;

namespace {

std::vector<XmlEntry> taxpayer(bool withRegon)
{
    std::vector<XmlEntry> entries{value("NIP", "dane_nip"), value("NAZWA", "dane_nazwa")};
    if (withRegon)
        entries.push_back(value("REGON", "dane_regon"));
    return entries;
}

} // namespace

QString description()
{
    return QStringLiteral(
        "Informacja o odliczeniach od dochodu i od podatku oraz o dochodach wolnych i zwolnionych od podatku");
}

OwnXml ownXml(const Numbers& numbers, bool withRegon)
{
    // The box numbers come from the caller, since they differ between the versions.
    return OwnXml({group("INFO", {value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo")}),
        group("DANE", taxpayer(withRegon)).identification(), group("POLA", boxes(numbers))});
}

XmlMapping companyFill(bool withRegon)
{
    return XmlMapping(taxpayer(withRegon));
}

} // namespace tarvo::forms::cit8o
