// "Zalacznik_SPR_MT": one report on a decision on the method of setting transfer prices, in the templates only.
#include "forms/attachments/ministry/attachments.h"

namespace tarvo::forms::ministry {

using namespace declaration;
using declaration::ministry::element;
using declaration::ministry::Sheets;

namespace {

// The writer and the reader share this cursor: the writer takes its boxes from it, and the reader
// uses it to look up country names from the codes just read.
const Cursor sheet("c_sprmt");

QString nameSpace()
{
    // Both sprmt() and readSprmt() use this namespace, so what one writes the other can find.
    return templates("xml/schematy/dziedzinowe/mf/2012/01/19/eD/SPRMT/");
}

Node box(const char* name, const char* field)
{
    // The element is written even when the field is empty, which suits the boxes that must stand
    // in every report. Use ifSet where an empty box has to be left out.
    return element(QLatin1String(name), sheet[QLatin1String(field)]);
}

Node ifSet(const char* name, const char* field)
{
    return box(name, field).when(isSet(sheet[QLatin1String(field)]));
}

/// The positions in their order, as the reader takes them back.
const std::vector<std::pair<const char*, const char*>> positions{{"P_7", "decy_data"}, {"P_8", "decy_numer"},
    {"P_9", "decy_okresod"}, {"P_10", "decy_okresdo"}, {"P_11", "poro_rodzaj"}, {"P_12", "podm_nazwa"},
    {"P_13", "podm_imie"}, {"P_14", "podm_nip"}, {"P_15", "podm_numer"}, {"P_16", "podm_krajid"},
    {"P_17A", "adre_krajid"}, {"P_18", "adre_wojewodztwo"}, {"P_19", "adre_powiat"}, {"P_20", "adre_gmina"},
    {"P_21", "adre_ulica"}, {"P_22", "adre_nrdomu"}, {"P_23", "adre_nrlokalu"}, {"P_24", "adre_miejscowosc"},
    {"P_25", "adre_kod"}, {"P_26", "adre_poczta"}, {"P_27", "decy_cena1"}, {"P_28", "decy_sprzedaz"},
    {"P_29", "decy_cena2"}, {"P_30", "decy_okres"}, {"P_31", "decy_rodzaj"}, {"P_32", "decy_przyczyna"},
    {"P_33", "decy_skutki"}, {"P_34", "info_data"}};

} // namespace

// The boxes are listed here by hand because each has its own rule for being written, while
// readSprmt() goes through positions. A box added, dropped or tied to another field has to be
// changed in both.
Node sprmt()
{
    const Schema schema = Schema::Template;
    // A related entity without a NIP is named by its foreign number and country, given or not.
    const Expr foreignNumber = !isSet(sheet["podm_nip"]) || isSet(sheet["podm_numer"]) || isSet(sheet["podm_krajid"]);
    // P_15 and P_16 are written or left out together. With podm_nip empty both appear, even if
    // blank; with podm_nip set and the other two empty neither does; with podm_nip and podm_krajid
    // set both appear, P_15 blank. P_31 to P_33 behave alike: one filled field of the three brings
    // out all three boxes.
    const Node root = element("Zalacznik_SPR_MT",
        {header(schema, {"SPR/MT", "SPR/MT (1)", "1", "1-0E"}, {period(sheet)}),
            element("Podmiot1", {legalPerson(schema, sheet, "dane_")}).attribute("rola", "Podatnik"),
            element("PozycjeSzczegolowe",
                {box("P_7", "decy_data"), box("P_8", "decy_numer"), box("P_9", "decy_okresod"),
                    box("P_10", "decy_okresdo"), box("P_11", "poro_rodzaj"), box("P_12", "podm_nazwa"),
                    ifSet("P_13", "podm_imie"), ifSet("P_14", "podm_nip"),
                    groupWhen(foreignNumber, {box("P_15", "podm_numer"), box("P_16", "podm_krajid")}),
                    box("P_17A", "adre_krajid"), ifSet("P_18", "adre_wojewodztwo"), ifSet("P_19", "adre_powiat"),
                    ifSet("P_20", "adre_gmina"), ifSet("P_21", "adre_ulica"), ifSet("P_22", "adre_nrdomu"),
                    ifSet("P_23", "adre_nrlokalu"), box("P_24", "adre_miejscowosc"), ifSet("P_25", "adre_kod"),
                    ifSet("P_26", "adre_poczta"), box("P_27", "decy_cena1"), box("P_28", "decy_sprzedaz"),
                    box("P_29", "decy_cena2"), box("P_30", "decy_okres"),
                    groupWhen(anySet(sheet, {"decy_rodzaj", "decy_przyczyna", "decy_skutki"}),
                        {box("P_31", "decy_rodzaj"), box("P_32", "decy_przyczyna"), box("P_33", "decy_skutki")}),
                    box("P_34", "info_data")})})
                          .in(nameSpace())
                          .attribute("xmlns:etd", types());
    return Node::sheets("SPR/MT", Sheets::Each, {root});
}

Read readSprmt()
{
    const Schema schema = Schema::Template;
    std::vector<Read> steps{
        Read::field("Naglowek/OkresOd", "info_okresod"), Read::field("Naglowek/OkresDo", "info_okresdo")};
    // The prefix is needed on each step of the path, giving
    // "Podmiot1/etd:OsobaNiefizyczna/etd:NIP". Podmiot1 itself belongs to the form's own namespace
    // and has none.
    const QString subject = "Podmiot1/" + typed(schema, "OsobaNiefizyczna/");
    // The first entry is spelled as std::pair so that the type of the list can be deduced from it;
    // the braced entries after it then convert to that type.
    for (const auto& [element, field] :
        {std::pair("NIP", "dane_nip"), {"PelnaNazwa", "dane_nazwa"}, {"REGON", "dane_regon"}})
        steps.push_back(Read::field(subject + typed(schema, element), field));
    // Boxes are read without conditions, also those that the writer may leave out, such as P_13 or
    // P_31.
    for (const auto& [element, field] : positions)
        steps.push_back(Read::field(QStringLiteral("PozycjeSzczegolowe/") + element, field));
    // The document carries only country codes, so the names are derived here. These steps must
    // come after the positions, which fill podm_krajid from P_16 and adre_krajid from P_17A.
    append(steps,
        {Read::set("podm_kraj", countryName(sheet["podm_krajid"])),
            Read::set("adre_kraj", countryName(sheet["adre_krajid"]))});
    return Read::sheets("SPR/MT", "Zalacznik_SPR_MT", Sheets::Each, std::move(steps)).in(nameSpace());
}

} // namespace tarvo::forms::ministry
