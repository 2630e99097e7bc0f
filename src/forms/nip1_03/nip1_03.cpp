// The NIP-1 application of version 3 put together: no box follows from another but the names of the codes chosen.
#include "forms/nip1_03/nip1_03.h"

namespace tarvo::forms::nip1_03 {

using namespace declaration;

namespace {

FormInfo info()
{
    return {.type = "NIP-1",
        .version = 3,
        .variant = 0,
        .group = "NIP",
        .name = "Zgłoszenie identyfikacyjne NIP-1",
        .description = "Zgłoszenie identyfikacyjne / zgłoszenie aktualizacyjne osoby fizycznej prowadzącej "
                       "samodzielnie działalność gospodarczą",
        .basis = "Dz.U. z 2003 r., nr 202, poz. 1959",
        .validFrom = QDate(2003, 11, 28),
        .validTo = QDate(2006, 5, 15),
        .report = "nip1_03",
        .documentName = "Zgłoszenie identyfikacyjne",
        .reportsEveryExit = true,
        .olderStyle = true,
        .print = {.duplex = 2}};
}

} // namespace

Form version3()
{
    Form form(info(), mainRecord());
    // Each pick list writes the name of the row chosen beside its code.
    std::vector<Rule> names{f("info_us") = taxOfficeName(f("info_uskid")),
        f("info_usold") = taxOfficeName(f("info_usoldid")), f("dane_nipkraj1") = countryName(f("dane_nipkraj1id")),
        f("dane_nipkraj2") = countryName(f("dane_nipkraj2id"))};
    for (const char* prefix : {"dane_", "dane_zam_", "dzial_biuro_", "dzial_sie_", "dzial_adrd1_", "dzial_adrd2_"})
        names.push_back(
            f(QString::fromLatin1(prefix) + "kraj") = countryName(f(QString::fromLatin1(prefix) + "krajid")));
    form.rules(names);
    form.page(page());
    form.ownXml(ownXml()).companyMapping(companyFill(), "/FIRMA");
    // Filed under the year and month of filling in.
    form.periodKey(monthOf("info_data"));
    return form;
}

} // namespace tarvo::forms::nip1_03
