// The own document `FORM` of IFT-1 and IFT-1R.
#include "forms/blocks/payer.h"
#include "forms/ift1/parts.h"

namespace tarvo::forms::ift1 {

using namespace declaration;

namespace {

/// The office, the payer and the names of the person of section F are the identification, which a copy of a
/// declaration takes alone.
std::vector<XmlEntry> sections(const Edition& edition)
{
    // The recipient's locality and postal code come before the street, and there is no post office.
    const std::vector<XmlEntry> recipient{value("NAZWISKO", "odb_nazwisko"), value("IMIE", "odb_imie"),
        value("IMIEO", "odb_imieo"), value("IMIEM", "odb_imiem"), value("DATA_UR", "odb_dataur"),
        value("MIEJSCE_UR", "odb_miejsceur"), value("NUMER_ID", "odb_numerid"), value("RODZAJ_ID", "odb_rodzajid"),
        value("RODZAJ_ID_TXT", "odb_rodzajidtxt"), named("RODZAJ_ID_KRAJ", "odb_rodzidkraj", "odb_rodzidkrajid"),
        named("KRAJ", "odb_kraj", "odb_krajid"), value("MIEJSCOWOSC", "odb_miejscowosc"), value("KOD", "odb_kod"),
        value("ULICA", "odb_ulica"), value("NR_DOMU", "odb_nrdomu"), value("NR_LOKALU", "odb_nrlokalu")};
    std::vector<XmlEntry> fields = boxes({34, 73});
    if (edition.requestDate)
        fields.push_back(value("P74", "p74"));
    fields.push_back(value("P75", "p75"));
    return {group("INFO", payer::ownInfo()), group("DANE", payer::ownElements()).identification(),
        group("ODB", recipient), group("POLA", fields)};
}

} // namespace

OwnXml ownXml(const Edition& edition)
{
    // The older layout has the same elements; its ZALACZNIKI are not read.
    return OwnXml(sections(edition)).readsVariant(0, sections(edition), false);
}

} // namespace tarvo::forms::ift1
