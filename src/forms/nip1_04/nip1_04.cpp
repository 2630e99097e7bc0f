// The NIP-1 application of version 4 put together: the names of the codes chosen, the counts of the annex sheets and
// the applicant repeated on every sheet follow the application.
#include "forms/nip1_04/nip1_04.h"

namespace tarvo::forms::nip1_04 {

using namespace declaration;

namespace {

FormInfo info()
{
    return {.type = "NIP-1",
        .version = 4,
        .variant = 1,
        .group = "NIP",
        .name = "Zgłoszenie NIP-1",
        .description = "Zgłoszenie identyfikacyjne / zgłoszenie aktualizacyjne osoby fizycznej prowadzącej "
                       "samodzielnie działalność gospodarczą",
        .basis = "Dz.U. z 2005 r., nr 254, poz. 2132",
        .validFrom = QDate(2006, 1, 7),
        .validTo = QDate(2009, 1, 30),
        .report = "nip1_04",
        .documentName = "Zgłoszenie identyfikacyjne",
        .print = {.duplex = 2}};
}

} // namespace

Form version4()
{
    Form form(info(), mainRecord(Edition::Version4));
    attachAnnexes(form);
    form.rules(names(Edition::Version4));
    form.page(page(Edition::Version4));
    form.ownXml(ownXml(Edition::Version4)).companyMapping(companyFill(), "/FIRMA");
    // Filed under the year and month of filling in.
    form.periodKey(monthOf("info_data"));
    return form;
}

} // namespace tarvo::forms::nip1_04
