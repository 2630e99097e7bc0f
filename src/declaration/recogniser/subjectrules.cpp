// The table of the system codes and schema versions whose subjects the recogniser can read.
#include "declaration/recogniser/subjectrules.h"

namespace tarvo::declaration {
namespace {

// Picks the names of the subject readers for a declaration out of a constant table. A lookup goes
// through subjectRules, which walks the rows from the top, asks holds about each pair of system
// code and schema version, and copies the names of the first row that fits into strings. The same
// code can stand in several rows under different versions, so code and version together select the
// row. No state changes between calls. The names are plain text that nothing here checks: a
// misspelt one still comes back, and the reader given it then reads nothing.
constexpr const char* none = nullptr;
// Marks a pair that fits whatever version the document gives, an empty one included. It takes in
// the whole code, so a row further down that lists the same code with a definite version would not
// be reached.
constexpr const char* any = "*";

// Decides whether one pair of the table fits a document: the code must agree first, then the
// version by one of three cases, which are none, any or an exact text. The case is chosen by the
// table's side and not by the document's. For example, CIT10Z (1) is listed with 1-1, 2-0E and
// 2-1E but not with none, so a document of that code without a version fits no pair.
bool holds(const SubjectRuleCode& code, const QString& kodSystemowy, const QString& wersjaSchemy)
{
    // The comparison is exact, in case and in inner blanks, and neither side is trimmed. The
    // spelling in the table therefore matters: DT-1(4) and DT-1 (4) are two codes with their own
    // rows and reader names, and VAT-UE(1) is written without the blank that VAT-UE (2) has. Do
    // not even out the spacing.
    if (kodSystemowy != QLatin1StringView(code.kodSystemowy))
        return false;
    // This tests the pointer and not a text, and it has to come before the text comparisons below:
    // a view made from a null pointer is an empty text, which would equal an empty version but not
    // one made of blanks. Because of the trimming, a version of two blanks counts as none here. A
    // document that does name a version, say 1-0E, fails such a pair, so IFT-2 (5) without a
    // version and IFT-2 (5) with 1-0E end in different rows.
    if (code.wersjaSchemy == none)
        return wersjaSchemy.trimmed().isEmpty();
    // Both comparisons look at the characters, not at addresses, since one side of each is a Qt
    // string type. The document's version is taken as it stands, without trimming, and must be
    // equal as a whole: 1-0 does not fit 1-0E. This keeps close versions apart: NIP-7 (1) with
    // 1-0E gets the taxpayer reader OsobaFizyczna/TOsobaFiz, while with 1-1E it gets
    // OsobaFizyczna/TOsobaZgl.
    return code.wersjaSchemy == QLatin1StringView(any) || wersjaSchemy == QLatin1StringView(code.wersjaSchemy);
}

} // namespace

// Gives a view of the rows without copying them. The array is static, so the view and the pointers
// in it stay valid after the return; a plain local array would leave them dangling. Within a row
// the texts go by position: taxpayer, address, second subject, then the pairs. All three names
// have the same type, so the compiler does not notice two of them swapped. An empty text is a
// deliberate value: PIT-11 (20) names no address reader but does name one for the second subject.
// A new form version joins the row whose three names all agree with it, or gets its own row.
std::span<const SubjectRuleRow> subjectRuleTable()
{
    // clang-format off
    // An array, not a vector: only an aggregate keeps the lists of codes alive.
    static const SubjectRuleRow rows[] = {
    {"CEIDG-1", "CEIDG-1", "",
        {{"CEIDG-1 (1)", any}}},
    {"TPodmiotDowolny", "TPodmiotDowolny", "OsobaNieFizZagr/TIdentyfikatorOsobyNiefizycznejZagranicznej",
        {{"CIT10R (1)", none}, {"IFT-2 (4)", none}, {"IFT-2 (5)", none}, {"IFT-2R (4)", none}, {"IFT-2R (5)", none}}},
    {"TPodmiotDowolny", "TPodmiotDowolny", "",
        {{"CIT10Z (1)", "1-1"}, {"ORD-U1 (1)", none}, {"PIT11K (16)", none}, {"PIT11K (17)", none},
            {"PIT11K (18)", "1-0"}, {"PIT-4R (1)", none}, {"PIT-4R (2)", none}, {"PIT-4R (3)", none},
            {"PT-8AR (1)", none}, {"VAT-10 (1)", none}, {"VAT-10 (2)", none}, {"VAT-11 (1)", none},
            {"VAT-12 (1)", none}, {"VAT-21 (2)", none}, {"VAT-23 (1)", none}, {"VAT-7 (9)", none},
            {"VAT-7 (10)", none}, {"VAT-7 (11)", none}, {"VAT-7 (12)", "1-0"}, {"VAT-7D (1)", none},
            {"VAT-7D (2)", none}, {"VAT-7D (3)", "1-0"}, {"VAT-7K (3)", none}, {"VAT-7K (4)", none},
            {"VAT-7K (5)", none}, {"VAT-7K (6)", "1-1"}, {"VAT-8 (1)", none}, {"VAT-8 (2)", none}, {"VAT-8 (3)", none},
            {"VAT-8 (4)", "1-0"}, {"VAT-9 (1)", none}, {"VAT-9 (2)", none}, {"VAT-9M (1)", none},
            {"VAT-9M (2)", "1-0"}, {"VAT-UE(1)", none}, {"VAT-UE (2)", none}, {"VATUEK(1)", none},
            {"VATUEK (2)", none}, {"VAT-Z (4)", none}}},
    {"etd:TPodmiotDowolnyBezAdresu2", "AdresZamieszkaniaSiedziby/etd:TAdres", "",
        {{"CIT10Z (1)", "2-0E"}, {"CIT10Z (1)", "2-1E"}, {"PIT11K (19)", "1-0E"}, {"PIT-4R (3)", "1-0E"},
            {"PT-8AR (1)", "1-0E"}, {"PT-8AR (1)", "1-1E"}, {"PT-8AR (2)", "1-0E"}, {"VAT-21 (2)", "1-1E"}}},
    {"TOsobaNiefizyczna", "TOsobaNiefizyczna", "",
        {{"CIT11R (1)", none}, {"CIT6AR (1)", none}, {"CIT-8 (21)", none}, {"CIT-8A (8)", none}, {"CIT-8B (7)", none},
            {"CIT-D1 (3)", none}, {"CIT-ST (7)", none}, {"POG-3A (2)", none}, {"POG-3A (3)", none},
            {"WZP-1K (3)", none}, {"WZP-1M (3)", none}, {"WZP-1R (3)", none}, {"WZS-1K (3)", none},
            {"WZS-1M (3)", none}, {"WZS-1R (3)", none}}},
    {"etd:TOsobaNiefizyczna", "etd:TOsobaNiefizyczna", "",
        {{"CIT11R (1)", "2-0E"}, {"CIT6AR (1)", "2-0E"}, {"CIT-8 (21)", "3-0E"}, {"CIT-8 (21)", "3-1E"},
            {"CIT-8 (21)", "3-2E"}, {"CIT-8A (8)", "2-0E"}, {"CIT-8A (8)", "2-1E"}, {"CIT-8A (8)", "2-2E"},
            {"CIT-8B (7)", "2-0E"}, {"CIT-8B (7)", "2-1E"}, {"CIT-8B (7)", "2-2E"}, {"CIT-D1 (3)", "3-0E"},
            {"CIT-ST (7)", "1-0E"}, {"CIT-ST (7)", "1-1E"}, {"CIT-ST (7)", "2-0E"}}},
    {"OsobaNiefizyczna/TIdentyfikatorOsobyNiefizycznej", "AdresSiedziby/.", "TOsobaNiefizyczna",
        {{"CIT-6R (1)", none}}},
    {"OsobaNiefizyczna/TIdentyfikatorOsobyNiefizycznej", "AdresSiedziby/.",
        "OsobaNiefizyczna/TIdentyfikatorOsobyNiefizycznej",
        {{"CIT-6R (2)", none}}},
    {"OsobaNiefizyczna/etd:TIdentyfikatorOsobyNiefizycznej", "AdresSiedziby/.",
        "OsobaNiefizyczna/etd:TIdentyfikatorOsobyNiefizycznej",
        {{"CIT-6R (2)", "2-0E"}}},
    {"OsobaNiefizyczna/TIdentyfikatorOsobyNiefizycznej", "AdresSiedziby/TAdresZagraniczny", "",
        {{"CIT-9R (1)", none}, {"CIT-9R (2)", none}}},
    {"OsobaNiefizyczna/etd:TIdentyfikatorOsobyNiefizycznej", "AdresSiedziby/etd:TAdresZagraniczny", "",
        {{"CIT-9R (3)", "1-0E"}}},
    {"DT-1(4)", "DT-1(4)", "",
        {{"DT-1(4)", any}}},
    {"DT-1 (4)", "DT-1 (4)", "",
        {{"DT-1 (4)", any}}},
    {"TPodmiotDowolny", "TPodmiotDowolny", "OsobaFizZagr/TIdentyfikatorOsobyFizycznejZagranicznej",
        {{"IFT-1 (7)", none}, {"IFT-1R (7)", none}}},
    {"etd:TPodmiotDowolnyBezAdresu2", "AdresZamieszkaniaSiedziby/etd:TAdres",
        "OsobaFizZagr/etd:TIdentyfikatorOsobyFizycznejZagranicznej",
        {{"IFT-1 (8)", "1-0E"}, {"IFT-1 (9)", "1-0E"}, {"IFT-1 (10)", "1-0E"}, {"IFT-1R (8)", "1-0E"},
            {"IFT-1R (9)", "1-0E"}, {"IFT-1R (10)", "1-0E"}}},
    {"etd:TPodmiotDowolnyBezAdresu2", "AdresZamieszkaniaSiedziby/etd:TAdres",
        "OsobaNieFizZagr/etd:TIdentyfikatorOsobyNiefizycznejZagranicznej",
        {{"IFT-2 (5)", "1-0E"}, {"IFT-2R (5)", "1-0E"}}},
    {"TPodmiotDowolny", "TPodmiotDowolny", "choice:OsobaFizZagr//OsobaNieFizZagr",
        {{"IFT-3 (4)", none}, {"IFT-3R (4)", none}}},
    {"etd:TPodmiotDowolnyBezAdresu1", "AdresZamieszkaniaSiedziby/etd:TAdres",
        "choice:OsobaFizZagr/etd://OsobaNieFizZagr/etd:",
        {{"IFT-3 (5)", "1-0E"}, {"IFT-3 (6)", "1-0E"}, {"IFT-3R (5)", "1-0E"}, {"IFT-3R (6)", "1-0E"}}},
    {"OsobaFizyczna/TOsobaFiz", "AdresZamieszkania/TAdres", "",
        {{"NIP-3 (4)", none}, {"NIP-3 (5)", "1-0"}}},
    {"OsobaFizyczna/TOsobaFiz", "AdresZamieszkania/etd:TAdres", "",
        {{"NIP-7 (1)", "1-0E"}, {"ZAP-3 (1)", "1-0E"}, {"ZAP-3 (1)", "1-1E"}}},
    {"OsobaFizyczna/TOsobaZgl", "AdresZamieszkania/etd:TAdres", "",
        {{"NIP-7 (1)", "1-1E"}}},
    {"ORD-IN/OG", "ORD-IN/OG", "",
        {{"ORD-IN (4)", any}, {"ORD-IN (5)", any}, {"ORD-OG (1)", any}}},
    {"TPodmiotDowolny", "TPodmiotDowolny", "TPodmiotDowolny",
        {{"ORD-TK (1)", none}}},
    {"etd:TPodmiotDowolnyBezAdresu", "AdresZamieszkaniaSiedziby/etd:TAdres", "etd:TPodmiotDowolnyBezAdresu1",
        {{"ORD-TK (2)", "1-0E"}, {"ORD-TK (3)", "1-0E"}}},
    {"choice:OsobaFizyczna//OsobaNiefizyczna", "AdresZamieszkaniaSiedziby/TAdres", "",
        {{"ORD-U1 (2)", none}, {"PCC-3 (1)", none}, {"PCC-3 (2)", none}, {"VAT-24 (1)", none}, {"VAT-R (7)", none},
            {"VAT-R (8)", none}, {"VAT-R (9)", none}, {"VAT-R (10)", "1-1"}}},
    {"choice:OsobaFizyczna/etd://OsobaNiefizyczna/etd:", "AdresZamieszkaniaSiedziby/etd:TAdres", "",
        {{"ORD-U1 (3)", "1-0E"}, {"ORD-U1 (4)", "1-0E"}, {"ORD-U1 (4)", "1-1E"}, {"PCC-3 (2)", "2-1E"},
            {"VAT-R (11)", "1-0E"}}},
    {"TPodmiotDowolny", "TPodmiotDowolny", "OsobaFizyczna/TIdentyfikatorOsobyFizycznej",
        {{"ORD-W1 (2)", none}}},
    {"choice:OsobaFizyczna/etd://OsobaNiefizyczna/etd:", "AdresZamieszkaniaSiedziby/etd:TAdres",
        "OsobaFizyczna/etd:TIdentyfikatorOsobyFizycznej1",
        {{"ORD-W1 (3)", "1-0E"}, {"ORD-W1 (3)", "2-0E"}}},
    {"OsobaFizyczna/TIdentyfikatorOsobyFizycznej", "AdresZamieszkania/TAdresPolski", "",
        {{"PCC-2 (3)", none}, {"PCC-2 (4)", none}, {"SD-2 (3)", none}}},
    {"OsobaFizyczna/etd:TIdentyfikatorOsobyFizycznej2", "AdresZamieszkania/etd:TAdresPolski", "",
        {{"PCC-2 (5)", "1-0E"}, {"SD-2 (4)", "1-0E"}}},
    {"choice:OsobaFizyczna/.//OsobaNiefizyczna/etd:", "AdresZamieszkaniaSiedziby/etd:TAdres", "",
        {{"PCC-3 (2)", "2-0E"}, {"VAT-10 (3)", "1-0E"}, {"VAT-10 (4)", "1-0E"}, {"VAT-11 (2)", "1-0E"},
            {"VAT-11 (3)", "1-0E"}}},
    {"TPodmiotDowolny", "TPodmiotDowolny", "TOsobaFizyczna",
        {{"PIT-11 (16)", none}, {"PIT-11 (17)", none}, {"PIT-11 (18)", "1-0"}, {"PIT-40 (16)", none},
            {"PIT-40 (17)", none}, {"PIT-8C (3)", none}, {"PIT-8C (4)", "1-0"}, {"ZAW-E2 (2)", none}}},
    {"etd:TPodmiotDowolnyBezAdresu2", "AdresZamieszkaniaSiedziby/etd:TAdres", "etd:TOsobaFizyczna1",
        {{"PIT-11 (19)", "1-0E"}, {"PIT-40 (18)", "1-0E"}, {"PIT-8C (5)", "1-0E"}, {"PIT-8C (5)", "1-1E"}}},
    {"etd:TPodmiotDowolnyBezAdresu2", "", "etd:TOsobaFizyczna1",
        {{"PIT-11 (20)", "1-0E"}, {"PIT-8C (6)", "1-0E"}}},
    {"etd:TPodmiotDowolnyBezAdresu2", "", "",
        {{"PIT11K (20)", "1-0E"}, {"PIT-4R (4)", "1-0E"}, {"PIT-4R (4)", "1-1E"}, {"PT-8AR (3)", "1-0E"},
            {"VAT-12 (2)", "1-0E"}, {"VAT-13 (1)", "1-0E"}, {"VAT-13 (1)", "1-1E"}, {"VAT-7 (14)", "1-0E"},
            {"VAT-7D (5)", "1-0E"}, {"VAT-7K (8)", "1-0E"}, {"VAT-8 (5)", "1-0E"}, {"VAT-9M (3)", "1-0E"},
            {"VAT-UE (3)", "1-0E"}, {"VATUEK (3)", "1-0E"}}},
    {"TOsobaNiefizyczna", "TOsobaNiefizyczna", "TOsobaFizyczna",
        {{"PIT-14 (5)", none}, {"PIT-R1 (13)", none}, {"PIT-R1 (14)", "1-0"}}},
    {"OsobaNiefizyczna/etd:TIdentyfikatorOsobyNiefizycznej", "AdresSiedziby/etd:TAdresPolski", "etd:TOsobaFizyczna1",
        {{"PIT-14 (6)", "1-0E"}, {"PIT-R1 (15)", "1-0E"}}},
    {"TOsobaFizyczna", "TOsobaFizyczna", "",
        {{"PIT-16 (10)", none}, {"PIT16A (5)", none}, {"PIT16Z (10)", none}, {"PIT-23 (5)", none},
            {"PIT-28 (14)", none}, {"PIT-28 (15)", "1-0"}, {"PIT36L (4)", none}, {"PIT36L (5)", none},
            {"PIT36L (6)", "1-0"}, {"PIT-38 (4)", none}, {"PIT-38 (5)", none}, {"PIT-38 (6)", "1-0"},
            {"PIT-39 (1)", none}, {"PIT-39 (2)", "1-0"}, {"PIT-6 (8)", none}, {"PIT-6L (8)", none}}},
    {"etd:TOsobaFizyczna", "etd:TOsobaFizyczna", "",
        {{"PIT-16 (10)", "1-0E"}}},
    {"etd:TOsobaFizyczna2", "etd:TOsobaFizyczna2", "",
        {{"PIT-16 (11)", "1-0E"}, {"PIT16A (6)", "1-0E"}, {"PIT16Z (11)", "1-0E"}, {"PIT36L (7)", "1-0E"},
            {"PIT36L (8)", "1-0E"}, {"PIT-6 (9)", "1-0E"}, {"PIT-6L (9)", "1-0E"}}},
    {"etd:TOsobaFizyczna1", "etd:TOsobaFizyczna1", "",
        {{"PIT16Z (10)", "1-0E"}, {"PIT-23 (6)", "1-0E"}, {"PIT-28 (16)", "1-0E"}, {"PIT-28 (16)", "1-1E"},
            {"PIT-38 (7)", "1-0E"}, {"PIT-38 (8)", "1-0E"}, {"PIT-39 (3)", "1-0E"}, {"PIT-39 (4)", "1-0E"}}},
    {"OsobaFizyczna/TIdentyfikatorOsobyFizycznej", "AdresZamieszkania/TAdres", "",
        {{"PIT19A (4)", none}}},
    {"OsobaFizyczna/etd:TIdentyfikatorOsobyFizycznej2", "AdresZamieszkania/etd:TAdres", "",
        {{"PIT19A (5)", "1-0E"}}},
    {"TOsobaFizyczna", "TOsobaFizyczna", "TOsobaFizyczna",
        {{"PIT-36 (12)", none}, {"PIT-36 (13)", none}, {"PIT-36 (14)", none}, {"PIT-36 (15)", none},
            {"PIT-36 (16)", "1-0"}, {"PIT-37 (12)", none}, {"PIT-37 (13)", none}, {"PIT-37 (14)", none},
            {"PIT-37 (15)", none}, {"PIT-37 (16)", "1-0"}}},
    {"etd:TOsobaFizyczna1", "etd:TOsobaFizyczna1", "etd:TOsobaFizyczna1",
        {{"PIT-36 (17)", "1-0E"}, {"PIT-36 (18)", "1-0E"}, {"PIT-37 (17)", "1-0E"}, {"PIT-37 (18)", "1-0E"}}},
    {"OsobaFizyczna/etd:TIdentyfikatorOsobyFizycznej2", "", "",
        {{"PIT-6 (10)", "1-0E"}, {"PIT-6L (10)", "1-0E"}}},
    {"TOsobaNiefizyczna", "TOsobaNiefizyczna", "OsobaFizyczna/TIdentyfikatorOsobyFiz",
        {{"PIT-8S (3)", none}}},
    {"OsobaNiefizyczna/etd:TIdentyfikatorOsobyNiefizycznej", "", "OsobaFizyczna/etd:TIdentyfikatorOsobyFizycznej1",
        {{"PIT-R1 (16)", "1-0E"}}},
    {"OsobaNiefizyczna/TIdentyfikatorOsobyNiefizycznej", "AdresSiedziby/TAdresPolski", "",
        {{"POG-3C (2)", none}, {"POG-3C (3)", none}, {"POG-R (2)", none}, {"POG-R (3)", none}}},
    {"choice:OsobaFizyczna//OsobaNiefizyczna", "AdresSiedziby/TAdresPolski", "",
        {{"POG-3D (2)", none}, {"POG-3D (3)", none}}},
    {"OsobaFizyczna/TIdentyfikatorOsobyFizycznej", "AdresZamieszkania/TAdres", "choice:OsobaFizyczna//OsobaNiefizyczna",
        {{"SD-3 (3)", none}}},
    {"OsobaFizyczna/etd:TIdentyfikatorOsobyFizycznej1", "AdresZamieszkania/etd:TAdres",
        "choice:OsobaFizyczna//OsobaNiefizyczna",
        {{"SD-3 (4)", "1-0E"}}},
    {"OsobaFizyczna/etd:TIdentyfikatorOsobyFizycznej1", "AdresZamieszkania/etd:TAdres",
        "choice:OsobaFizyczna/etd://OsobaNiefizyczna/.",
        {{"SD-3 (4)", "1-1E"}}},
    {"OsobaFizyczna/TIdentyfikatorOsobyFizycznej", "AdresZamieszkania/TAdres", "OsobaFizyczna/TIdentyfikatorOsobyFiz",
        {{"SD-Z2 (2)", none}, {"SD-Z2 (3)", none}}},
    {"OsobaFizyczna/etd:TIdentyfikatorOsobyFizycznej1", "AdresZamieszkania/etd:TAdres",
        "OsobaFizyczna/TIdentyfikatorOsobyFizycznej1A",
        {{"SD-Z2 (4)", "1-0E"}}},
    {"OsobaFizyczna/etd:TIdentyfikatorOsobyFizycznej1", "AdresZamieszkania/etd:TAdres",
        "OsobaFizyczna/etd:TIdentyfikatorOsobyFizycznej1",
        {{"SD-Z2 (4)", "1-1E"}}},
    {"VAP-1", "AdresSiedziby/etd:TAdresZagraniczny", "",
        {{"VAP-1 (1)", "1-0E"}, {"VAP-1 (1)", "1-1E"}, {"VAP-1 (1)", "1-2E"}}},
    {"choice:OsobaFizyczna//OsobaNiefizyczna", "AdresZamieszkaniaSiedziby/etd:TAdres", "",
        {{"VAT-23 (2)", "1-0E"}, {"VAT-24 (2)", "1-0E"}}},
    {"etd:TPodmiotDowolny", "etd:TPodmiotDowolny", "",
        {{"VAT-7 (12)", "2-0E"}, {"VAT-7 (13)", "1-0E"}, {"VAT-7D (3)", "2-0E"}, {"VAT-7D (4)", "1-0E"},
            {"VAT-7K (6)", "2-0E"}, {"VAT-7K (7)", "1-0E"}, {"VAT-UE (2)", "1-0E"}, {"VAT-UE (2)", "1-1E"},
            {"VATUEK (2)", "1-0E"}, {"VATUEK (2)", "1-1E"}}},
    };
    // clang-format on
    return rows;
}

// Works for any input and does not raise: an unknown code, an empty code or an unlisted version
// gives empty names. Each call scans the table afresh and returns strings of its own, so the
// caller may keep or change them without touching the table.
SubjectRules subjectRules(const QString& kodSystemowy, const QString& wersjaSchemy)
{
    // The order of the rows decides, because the search stops at the first pair that fits; with a
    // pair listed twice, the upper row would win. Traced for VAT-7 (12) with version 2-0E: the
    // TPodmiotDowolny row has the code but only with 1-0, so the search goes on to the
    // etd:TPodmiotDowolny row near the end, which lists 2-0E. The result is that name for taxpayer
    // and address, and an empty name for the second subject.
    for (const SubjectRuleRow& row : subjectRuleTable())
        for (const SubjectRuleCode& code : row.codes)
            if (holds(code, kodSystemowy, wersjaSchemy))
                return {row.podmiot1, row.adres, row.podmiot2};
    // Three empty names. Each row of the table has a taxpayer name, so an empty podmiot1 in the
    // result means that no row was found, whereas an empty adres or podmiot2 can also come from a
    // row that was.
    return {};
}

} // namespace tarvo::declaration
