// IFT/A in the own document: its two accounts, RACHUNEK by RACHUNEK.
#include "forms/attachments/ownxml/ownxml.h"

namespace tarvo::forms::attachments::ownxml {

using namespace declaration;

// The field names are relative to the slot, so TYP_RACH of the second RACHUNEK is stored in
// `r2_typrach`. An account's position in the list, not a stored number, tells which slot it
// belongs to.
AttachmentKind ifta(AttachmentKind kind)
{
    return std::move(kind.ownXml("2",
        {slotted("RACHUNKI", "RACHUNEK", Numbers(1, 2), "r{}_",
            {value("TYP_RACH", "typrach"), value("RODZAJ_KODU", "rodzajkodu"), value("CZY_SWIFT", "czyswift"),
                value("NR_RACH", "nrrach"), value("KOD_SWIFT", "kodswift"), value("TYP_PLATN", "typplatn"),
                value("DOCHOD_ZW", "dochodzw"), value("DOCHOD_OP", "dochodop"), value("STAWKA", "stawka"),
                value("PODATEK", "podatek")})}));
}

} // namespace tarvo::forms::attachments::ownxml
