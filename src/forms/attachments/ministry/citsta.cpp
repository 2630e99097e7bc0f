// "Zalacznik_CIT-ST_A": the identification and address of the establishments of every CIT-ST/A sheet as one list.
#include "forms/attachments/ministry/attachments.h"

namespace tarvo::forms::ministry {

using namespace declaration;
using declaration::ministry::element;
using declaration::ministry::Sheets;

namespace {

const Cursor sheet("c_citsta");
constexpr int establishmentsASheet = 5;

/// A child of "P_B1", the suffix of its slot's field and whether it is written also when empty.
struct Child {
    const char* element;
    const char* field;
    bool always;
};
const std::vector<Child> establishment{{"P_1", "nazwa", true}, {"P_2", "nazwaskr", false}, {"P_3", "regon", false},
    {"P_4", "nip", false}, {"P_5", "data", false}, {"P_6A", "krajid", true}, {"P_7", "wojewodztwo", false},
    {"P_8", "powiat", false}, {"P_9", "gmina", false}, {"P_10", "ulica", false}, {"P_11", "nrdomu", false},
    {"P_12", "nrlokalu", false}, {"P_13", "miejscowosc", true}, {"P_14", "kod", false}, {"P_15", "poczta", false}};

QString slotField(const char* suffix)
{
    return QStringLiteral("zak{}_") + QLatin1String(suffix);
}

} // namespace

CitstaCode citstaOfInformation()
{
    return {"CITSTA (5)", templates("xml/schematy/dziedzinowe/mf/2012/01/19/eD/CITSTAM/")};
}

Node citsta(Schema schema, const CitstaCode& code)
{
    std::vector<Node> children;
    QStringList decisive;
    for (const Child& child : establishment) {
        const FieldExpr field = sheet[slotField(child.field)];
        const Node node = QLatin1String(child.field) == u"nip" ? element(child.element, nipDigits(field))
                                                               : element(child.element, field);
        children.push_back(child.always ? node : node.when(isSet(field)));
        // The country proposed for every slot does not make it an establishment.
        if (QLatin1String(child.field) != u"krajid")
            decisive << slotField(child.field);
    }
    Node root = element("Zalacznik_CIT-ST_A",
        {header(schema, {"CIT-ST/A", code.system, "5", "1-0E"}),
            element("PozycjeSzczegolowe",
                {element("P_2A", Expr(1)),
                    Node::flattened("CIT-ST/A", Numbers(1, establishmentsASheet), anySet(sheet, decisive),
                        {element("P_B1", std::move(children)).attribute("typ", "G")})})});
    return schema == Schema::Template ? root.in(code.nameSpace) : root;
}

std::vector<Read> readCitsta(Schema schema, const CitstaCode& code)
{
    std::vector<Read> slot;
    for (const Child& child : establishment) {
        slot.push_back(Read::field(QLatin1String(child.element), slotField(child.field)));
        if (QLatin1String(child.field) == u"krajid")
            slot.push_back(Read::set(slotField("kraj"), countryName(sheet[slotField("krajid")])));
    }
    std::vector<Read> steps{Read::packed("CIT-ST/A", "Zalacznik_CIT-ST_A/PozycjeSzczegolowe/P_B1",
                                Numbers(1, establishmentsASheet), std::move(slot)),
        // An element without establishments still gives its sheet, every slot as a new one has it.
        Read::sheets("CIT-ST/A", "Zalacznik_CIT-ST_A[not(PozycjeSzczegolowe/P_B1)]", Sheets::Each, {})};
    if (schema == Schema::Template)
        for (Read& step : steps)
            step = step.in(code.nameSpace);
    return steps;
}

} // namespace tarvo::forms::ministry
