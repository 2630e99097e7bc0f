// The CIT-2/O information of 2006: its record, its own document, what it takes of a company and its five totals.
#include "forms/cit2o_04/cit2o_04.h"

#include "forms/blocks/narrow.h"

namespace tarvo::forms::cit2o_04 {

using namespace declaration;

namespace {

FormInfo info()
{
    return {.type = "CIT-2/O",
        .version = 4,
        .variant = 0,
        .group = "CIT",
        .name = "Informacja CIT-2O",
        .description = "Informacja o odliczeniach od dochodu i od podatku oraz o dochodach wolnych i zwolnionych od "
                       "podatku",
        .validFrom = QDate(2006, 1, 1),
        .validTo = QDate(2006, 12, 31),
        .report = "cit2o_04",
        .documentName = "Informacja",
        .reportsEveryExit = true,
        .olderStyle = true,
        .print = {.title = "Informacja o odliczeniach CIT-2O", .duplex = 2}};
}

Layout mainRecord()
{
    Layout form("c_form");
    form.date("info_okresod", narrow::firstDayOfPreviousMonth()) // 4
        .date("info_okresdo", narrow::lastDayOfPreviousMonth())  // 5
        .text("dane_nip", 13)                                    // 1
        .text("dane_nazwa", 120)                                 // 6
        .amounts(7, 44)
        // The titles, numbers and dates among the amounts.
        .except(14, FieldType::text(40))
        .except(21, FieldType::text(40))
        .except(30, FieldType::text(40))
        .except(32, FieldType::date())
        .except(33, FieldType::date())
        .except(35, FieldType::text(40))
        .except(36, FieldType::text(40))
        .except(39, FieldType::text(120))
        .except(40, FieldType::date());
    return form;
}

std::vector<XmlEntry> taxpayer()
{
    return {value("NIP", "dane_nip"), value("NAZWA", "dane_nazwa")};
}

} // namespace

Form version4()
{
    Form form(info(), mainRecord());
    // No total feeds another, and none is rounded or floored: box 43 goes below 0 when box 42 exceeds box 41.
    form.rules(p(16) = sum(7, 13) + p(15), p(23) = sum(17, 20) + p(22), p(26) = p(24) + p(25),
        p(38) = p(28) + p(29) + p(31) + p(34) + p(37), p(43) = p(41) - p(42));
    form.page(page());
    form.ownXml(OwnXml({group("INFO", {value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo")}),
        group("DANE", taxpayer()).identification(), group("POLA", boxes({7, 44}))}));
    form.companyMapping(XmlMapping(taxpayer()));
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::cit2o_04
