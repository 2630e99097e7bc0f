// What the readers of `Deklaracja` take back, the same in all four generations but for the names' namespaces: the
// office, the taxpayer and the seat even when only the identification is read, then the period, the boxes and the
// attachments, which the generation's namespaces find wherever they stand in `Zalaczniki`.
#include "forms/attachments/ministry/attachments.h"
#include "forms/cit8/ministry/deklaracja.h"

namespace tarvo::forms::cit8 {

using namespace declaration;
using namespace forms::ministry;

std::vector<Read> readDeklaracja(Schema schema, const QString& citst)
{
    std::vector<Read> steps{Read::field("Naglowek/KodUrzedu", "info_uskid").identification(),
        Read::set("info_us", taxOfficeName(f("info_uskid"))).identification()};
    append(steps, readSeatedLegalPerson(schema, "Podmiot1", formCursor, "dane_"));
    append(steps,
        {Read::field("Naglowek/CelZlozenia", "info_cel"), Read::field("Naglowek/OkresOd", "info_okresod"),
            Read::field("Naglowek/OkresDo", "info_okresdo"), Read::field("PozycjeSzczegolowe/P_20", "dane_zwolnienie"),
            Read::field("PozycjeSzczegolowe/P_21", "dane_dokumentacja"),
            // The numbers of the other kinds' sheets follow from the sheets read.
            Read::field("PozycjeSzczegolowe/P_26", "info_spr2")});
    append(steps, readBoxes(27, 100));

    std::vector<Read> attachments{readCit8o(schema), readCitd(schema)};
    append(attachments, readCitst(schema, citst));
    attachments.push_back(readSser(schema));
    if (schema == Schema::Template)
        attachments.push_back(readSprmt());
    attachments.push_back(readOrdzu(schema));
    steps.push_back(Read::present("Zalaczniki", std::move(attachments)));
    return steps;
}

} // namespace tarvo::forms::cit8
