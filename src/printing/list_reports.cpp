/*
 * Describes the application's four printed lists as plain data, built anew on each call: which
 * cursor fields fill the columns, how wide the columns are against one another, and the name each
 * template goes by.
 */
#include "printing/list_reports.h"

namespace tarvo::printing {

QList<ListReport> applicationLists()
{
    // The weights here add up to 22, so Firma takes 4/22 of the printable width and Okres 2/22;
    // changing one weight resizes every column of this list.
    ListReport declarations{.title = QStringLiteral("Lista deklaracji"),
        .columns = {{"Firma", "firma", 4}, {"Formularz", "typ", 3}, {"Okres", "okres", 2}, {"Opis", "opis", 4},
            {"Weryfikacja", "valopis", 3}, {"Wysyłka", "sendstatopis", 3}, {"Data przyjęcia", "recvdate", 3}},
        .name = QStringLiteral("rptDeklaracje"),
        .subtitleField = QStringLiteral("filtr")};
    ListReport companies{.title = QStringLiteral("Lista firm"),
        .columns = {{"Firma", "firma", 3}, {"Nazwa", "nazwa", 5}, {"NIP", "nip", 2}, {"Miejscowość", "miasto", 3}},
        .name = QStringLiteral("rptFirmy")};
    ListReport formTypes{.title = QStringLiteral("Lista formularzy"),
        .columns = {{"Formularz", "typ", 3}, {"Opis", "opis", 6}, {"Okres od", "okresod", 2},
            {"Okres do", "okresdo", 2}, {"Wysyłka", "wysylka", 2}},
        .name = QStringLiteral("rptFormularze")};
    ListReport sending{.title = QStringLiteral("Wysyłanie deklaracji"),
        .columns = {{"Firma", "firma", 4}, {"Formularz", "formularz", 3}, {"Opis", "opis", 4},
            {"Status", "sendstatopis", 3}, {"Data wysłania", "sentdate", 3}, {"Status MF", "statusmf", 4}},
        .name = QStringLiteral("rptWysylka")};
    return {declarations, companies, formTypes, sending};
}

} // namespace tarvo::printing
