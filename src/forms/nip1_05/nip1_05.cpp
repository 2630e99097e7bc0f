// The NIP-1 application of version 5: version 4's record, sheets, pages and documents with the identity document
// chosen by its kind, Polish citizenship apart from three others, and help titled without the boxes' numbers. The
// sheets are version 4's and keep its report templates.
#include "forms/nip1_05/nip1_05.h"

#include "forms/nip1_04/nip1_04.h"

namespace tarvo::forms::nip1_05 {

using namespace declaration;
using nip1_04::Edition;

namespace {

FormInfo info()
{
    return {.type = "NIP-1",
        .version = 5,
        .variant = 1,
        .group = "NIP",
        .name = "Zgłoszenie NIP-1",
        .description = "Zgłoszenie identyfikacyjne / zgłoszenie aktualizacyjne osoby fizycznej prowadzącej "
                       "samodzielnie działalność gospodarczą",
        .basis = "Dz.U. z 2008 r., nr 190, poz. 1161",
        .validFrom = QDate(2008, 11, 7),
        .validTo = QDate(2010, 1, 31),
        .report = "nip1_05",
        .documentName = "Zgłoszenie",
        .print = {.duplex = 2}};
}

} // namespace

Form version5()
{
    Form form(info(), nip1_04::mainRecord(Edition::Version5));
    nip1_04::attachAnnexes(form);
    form.rules(nip1_04::names(Edition::Version5));
    form.page(nip1_04::page(Edition::Version5));
    form.ownXml(nip1_04::ownXml(Edition::Version5)).companyMapping(nip1_04::companyFill(), "/FIRMA");
    // Filed under the year and month of filling in.
    form.periodKey(monthOf("info_data"));
    return form;
}

} // namespace tarvo::forms::nip1_05
