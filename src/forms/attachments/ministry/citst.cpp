// "Zalacznik_CIT-ST": the employees of the establishments of every CIT-ST sheet as one list, with the CIT-ST/A
// element nested in its own `Zalaczniki`.
#include "forms/attachments/ministry/attachments.h"

namespace tarvo::forms::ministry {

using namespace declaration;
using declaration::ministry::element;
using declaration::ministry::Sheets;

namespace {

const Cursor sheet("c_citst");
constexpr int establishmentsASheet = 18;

/// An establishment's element below "P_E" and the suffix of its slot's field.
struct Child {
    const char* element;
    const char* field;
};
const std::vector<Child> establishment{{"P_A", "wojewodztwo"}, {"P_B", "powiat"}, {"P_C", "gmina"}, {"P_D", "gminaid"},
    {"P_E1", "nazwa"}, {"P_F1", "regon"}, {"P_F2", "nip"}, {"P_G", "ilosc"}};

FieldExpr slotField(const char* suffix)
{
    return sheet[QStringLiteral("zak{}_") + QLatin1String(suffix)];
}

} // namespace

QString citstNamespace2012()
{
    return templates("xml/schematy/dziedzinowe/mf/2012/01/19/eD/CITSTZ/");
}

QString citstNamespace2013()
{
    return templates("xml/schematy/dziedzinowe/mf/2013/01/11/eD/CITSTZ/");
}

QString citstNamespace2014()
{
    return templates("xml/schematy/dziedzinowe/mf/2013/12/18/eD/CITSTZ/");
}

Node citst(Schema schema, const QString& nameSpace)
{
    QStringList fields;
    for (const Child& child : establishment)
        fields << QStringLiteral("zak{}_") + QLatin1String(child.field);
    const Node establishments = Node::flattened("CIT-ST", Numbers(1, establishmentsASheet), anySet(sheet, fields),
        {element("P_E",
            {element("P_A", slotField("wojewodztwo")), element("P_B", slotField("powiat")),
                element("P_C", slotField("gmina")), element("P_D", slotField("gminaid")),
                element("P_E1", slotField("nazwa")),
                element("P_F1", slotField("regon")).when(isSet(slotField("regon"))),
                element("P_F2", nipDigits(slotField("nip"))).when(isSet(slotField("nip"))),
                element("P_G", slotField("ilosc"))})
                .attribute("typ", "G")});

    // The period, the total of employees and the date of filling in come from the first sheet.
    Node root = element("Zalacznik_CIT-ST",
        {header(schema, {"CIT-ST", "CT-STR (7)", "7", "1-2E"}, {period(sheet)}),
            element("PozycjeSzczegolowe",
                {element("P_6", Expr(1)), element("P_9", Expr(2)), element("P_22", sheet["p22"]), establishments,
                    element("P_169", sheet["info_data"])}),
            element("Zalaczniki", {citsta(schema)}).when(count("CIT-ST/A") > 0)});
    if (schema == Schema::Template)
        root = root.in(nameSpace);
    return Node::sheets("CIT-ST", Sheets::First, {root});
}

std::vector<Read> readCitst(Schema schema, const QString& nameSpace)
{
    // Every sheet that the list fills takes the element's total of employees and date of filling in.
    std::vector<Read> slot{Read::field("../P_22", "p22"), Read::field("../P_169", "info_data")};
    for (const Child& child : establishment)
        slot.push_back(
            Read::field(QLatin1String(child.element), QStringLiteral("zak{}_") + QLatin1String(child.field)));
    std::vector<Read> steps{Read::packed("CIT-ST", "Zalacznik_CIT-ST/PozycjeSzczegolowe/P_E",
                                Numbers(1, establishmentsASheet), std::move(slot)),
        // An element without establishments still gives its sheet.
        Read::sheets("CIT-ST", "Zalacznik_CIT-ST/PozycjeSzczegolowe[not(P_E)]", Sheets::Each,
            {Read::field("P_22", "p22"), Read::field("P_169", "info_data")}),
        Read::present("Zalacznik_CIT-ST/Zalaczniki", readCitsta(schema))};
    if (schema == Schema::Template)
        for (Read& step : steps)
            step = step.in(nameSpace);
    return steps;
}

} // namespace tarvo::forms::ministry
