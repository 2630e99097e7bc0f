// The period rules of the system codes that the recogniser knows.
#include "declaration/recogniser/periodrules.h"

#include "core/clock.h"
#include "xml/qsxml.h"

#include <array>
#include <initializer_list>

namespace tarvo::declaration {
namespace {

// Each row pairs a rule with the code prefixes that select it. An initializer_list does not own
// its strings' array; the arrays last here because the table is a constant initialised in place,
// so a row built from a local list would dangle. An eleventh row needs the array size raised as
// well.
struct RuleCodes {
    PeriodRule rule;
    std::initializer_list<const char*> codes;
};

// Codes are written exactly as the forms write them, including the two spellings without a blank.
const std::array<RuleCodes, 10> rules = {{
    {PeriodRule::OkresDo,
        {"CIT10R (1)", "CIT10Z (1)", "CIT11R (1)", "CIT6AR (1)", "CIT-6R (1)", "CIT-6R (2)", "CIT-8 (21)", "CIT-8A (8)",
            "CIT-8B (7)", "CIT-9R (1)", "CIT-9R (2)", "CIT-9R (3)", "CIT-D1 (3)", "CIT-ST (7)", "IFT-1 (7)",
            "IFT-1R (7)", "IFT-1 (8)", "IFT-1R (8)", "IFT-1 (9)", "IFT-1R (9)", "IFT-1 (10)", "IFT-1R (10)",
            "IFT-2 (4)", "IFT-2R (4)", "IFT-2 (5)", "IFT-2R (5)", "IFT-3 (4)", "IFT-3R (4)", "IFT-3 (5)", "IFT-3R (5)",
            "IFT-3 (6)", "IFT-3R (6)", "ORD-TK (1)", "ORD-TK (2)", "ORD-TK (3)", "ORD-U1 (1)", "ORD-U1 (2)",
            "ORD-U1 (3)", "ORD-U1 (4)", "PCC-2 (3)", "PCC-2 (4)", "PCC-2 (5)", "PIT-11 (16)", "PIT-11 (17)",
            "PIT11K (16)", "PIT11K (17)", "PIT-8S (3)", "PIT-R1 (13)", "SD-2 (3)", "SD-2 (4)", "WZP-1K (3)",
            "WZP-1R (3)", "WZS-1K (3)", "WZS-1R (3)"}},
    {PeriodRule::Rok,
        {"PIT-11 (18)", "PIT-11 (19)", "PIT-11 (20)", "PIT11K (18)", "PIT11K (19)", "PIT11K (20)", "PIT-14 (5)",
            "PIT-14 (6)", "PIT-16 (10)", "PIT-16 (11)", "PIT16A (5)", "PIT16A (6)", "PIT19A (4)", "PIT19A (5)",
            "PIT-23 (5)", "PIT-23 (6)", "PIT-28 (14)", "PIT-28 (15)", "PIT-28 (16)", "PIT-36 (12)", "PIT-36 (15)",
            "PIT-36 (16)", "PIT-36 (17)", "PIT-36 (18)", "PIT36L (4)", "PIT36L (5)", "PIT36L (6)", "PIT36L (7)",
            "PIT36L (8)", "PIT-37 (12)", "PIT-37 (15)", "PIT-37 (16)", "PIT-37 (17)", "PIT-37 (18)", "PIT-38 (4)",
            "PIT-38 (5)", "PIT-38 (6)", "PIT-38 (7)", "PIT-38 (8)", "PIT-39 (1)", "PIT-39 (2)", "PIT-39 (3)",
            "PIT-39 (4)", "PIT-40 (17)", "PIT-40 (18)", "PIT-4R (1)", "PIT-4R (2)", "PIT-4R (3)", "PIT-4R (4)",
            "PIT-6 (8)", "PIT-6L (8)", "PIT-6 (9)", "PIT-6L (9)", "PIT-6 (10)", "PIT-6L (10)", "PT-8AR (1)",
            "PT-8AR (2)", "PT-8AR (3)", "PIT-8C (3)", "PIT-8C (4)", "PIT-8C (5)", "PIT-8C (6)", "PIT-R1 (14)",
            "PIT-R1 (15)", "PIT-R1 (16)", "VAT-23 (1)", "VAT-23 (2)", "VAT-24 (1)", "VAT-24 (2)", "VAT-R (7)",
            "VAT-Z (4)"}},
    {PeriodRule::RokDT1, {"DT-1(4)", "DT-1 (4)"}},
    {PeriodRule::RokMies,
        {"ORD-W1 (2)", "ORD-W1 (3)", "POG-3A (2)", "POG-3A (3)", "POG-3C (2)", "POG-3C (3)", "POG-3D (2)", "POG-3D (3)",
            "POG-R (2)", "POG-R (3)", "VAT-12 (1)", "VAT-12 (2)", "VAT-13 (1)", "VAT-7 (9)", "VAT-7 (10)", "VAT-7 (11)",
            "VAT-7 (12)", "VAT-7 (13)", "VAT-7 (14)", "VAT-8 (1)", "VAT-8 (2)", "VAT-8 (3)", "VAT-8 (4)", "VAT-8 (5)",
            "VAT-9M (1)", "VAT-9M (2)", "VAT-9M (3)", "WZP-1M (3)", "WZS-1M (3)"}},
    {PeriodRule::RokKwar,
        {"VAP-1 (1)", "VAT-7D (1)", "VAT-7D (2)", "VAT-7D (3)", "VAT-7D (4)", "VAT-7D (5)", "VAT-7K (3)", "VAT-7K (4)",
            "VAT-7K (5)", "VAT-7K (6)", "VAT-7K (7)", "VAT-7K (8)", "VAT-UE(1)", "VATUEK(1)"}},
    {PeriodRule::RokKwarMies, {"VAT-UE (2)", "VAT-UE (3)", "VATUEK (2)", "VATUEK (3)"}},
    {PeriodRule::Data,
        {"NIP-3 (4)", "NIP-3 (5)", "NIP-7 (1)", "PCC-3 (1)", "PCC-3 (2)", "PIT16Z (10)", "PIT16Z (11)", "SD-3 (3)",
            "SD-3 (4)", "SD-Z2 (3)", "SD-Z2 (4)", "VAT-10 (1)", "VAT-10 (2)", "VAT-10 (3)", "VAT-10 (4)", "VAT-11 (1)",
            "VAT-11 (2)", "VAT-11 (3)", "VAT-21 (2)", "VAT-9 (1)", "VAT-9 (2)", "VAT-R (8)", "VAT-R (9)", "VAT-R (10)",
            "VAT-R (11)", "ZAP-3 (1)"}},
    {PeriodRule::DataORDIN, {"ORD-IN (4)", "ORD-IN (5)", "ORD-OG (1)"}},
    {PeriodRule::DataCEIDG1, {"CEIDG-1 (1)"}},
    {PeriodRule::DataBiez, {"ZAW-E2 (2)"}},
}};

// The paths passed here start at the document's root, so the result does not depend on which node
// was selected before.
QString text(const QsXml& document, const QString& path)
{
    return document.getNodeText(path).text();
}

/// Six digits of year and month; six blanks for no date.
QString yearMonth(const QDate& date)
{
    // Blanks keep the key six characters wide, as a real date does: 2013-05-17 gives "201305".
    return date.isNull() ? QString(6, u' ') : date.toString("yyyyMM");
}

// Asks for the node as a date with "D", so the key comes from a parsed date and not from cutting
// the text.
QString yearMonthOf(const QsXml& document, const QString& path)
{
    return yearMonth(document.getNodeText(path, "D").date());
}

// Joins the texts as the document writes them, without padding: Rok 2013 and Miesiac 05 give the
// key "201305" and the text "2013-05", while Miesiac 5 gives "20135" and "2013-5".
Period byYearAndMonth(const QsXml& document)
{
    const QString year = text(document, "/*/Naglowek/Rok");
    const QString month = text(document, "/*/Naglowek/Miesiac");
    return {year + month, year + u'-' + month};
}

// The key is one digit shorter than that of a two-digit month: Rok 2013 and Kwartal 2 give "20132"
// for the key and "2013 2 kw." for display.
Period byYearAndQuarter(const QsXml& document)
{
    const QString year = text(document, "/*/Naglowek/Rok");
    const QString quarter = text(document, "/*/Naglowek/Kwartal");
    return {year + quarter, year + u' ' + quarter + " kw."};
}

} // namespace

// Compares by beginning, so whatever follows the closing bracket of the version is ignored. The
// bracket is part of every code, so no code is the beginning of another: "VAT-7 (1" could not tell
// version 1 from 14, but "VAT-7 (14)" matches that version alone. The comparison is exact in case
// and blanks, which is why both "DT-1(4)" and "DT-1 (4)" are listed.
PeriodRule periodRule(const QString& kodSystemowy)
{
    for (const RuleCodes& each : rules)
        for (const char* code : each.codes)
            if (kodSystemowy.startsWith(QLatin1StringView(code)))
                return each.rule;
    // An empty or unlisted system code ends here, and readPeriod then returns an empty period
    // without touching the document.
    return PeriodRule::None;
}

// Relies on periodRule for the choice and on prefixes such as meta: being bound to the document
// already, which parseXml does before any step.
Period readPeriod(const QsXml& document, PeriodRule rule)
{
    switch (rule) {
    case PeriodRule::None:
        return {};
    case PeriodRule::Rok: {
        const QString year = text(document, "/*/Naglowek/Rok");
        return {year, year};
    }
    // The form comes in two layouts: the wrapped one, with the header deep under Dokument, is
    // tried first, and the header right below the root serves when that gives no year.
    case PeriodRule::RokDT1: {
        QString year = text(document, "/Dokument/TrescDokumentu/Wartosc/Naglowek/Rok");
        if (year.isEmpty())
            year = text(document, "/*/Naglowek/Rok");
        return {year, year};
    }
    case PeriodRule::RokMies:
        return byYearAndMonth(document);
    case PeriodRule::RokKwar:
        return byYearAndQuarter(document);
    // These versions may be filed by month or by quarter. The presence of a quarter decides, so a
    // header holding both is read as quarterly.
    case PeriodRule::RokKwarMies:
        return text(document, "/*/Naglowek/Kwartal").isEmpty() ? byYearAndMonth(document) : byYearAndQuarter(document);
    // The end of the period alone makes the key, while the text shows both ends as written:
    // 2012-01-01 to 2012-12-31 gives "201212" and "2012-01-01 - 2012-12-31".
    case PeriodRule::OkresDo:
        return {yearMonthOf(document, "/*/Naglowek/OkresDo"),
            text(document, "/*/Naglowek/OkresOd") + " - " + text(document, "/*/Naglowek/OkresDo")};
    case PeriodRule::Data:
        return {yearMonthOf(document, "/*/Naglowek/Data"), {}};
    case PeriodRule::DataORDIN:
        return {yearMonthOf(document, "/Dokument/TrescDokumentu/Wartosc/DataWypelnienia"), {}};
    case PeriodRule::DataCEIDG1:
        return {yearMonthOf(document, "/Dokument/TrescDokumentu/Wartosc/DataZlozeniaWniosku/meta:Czas"), {}};
    // Takes the current month instead of anything in the document, so the same document loaded
    // next month gets another key.
    case PeriodRule::DataBiez:
        return {yearMonth(today()), {}};
    }
    // Reached only by a value outside the enumerators. The switch has no default, which lets the
    // compiler warn when a new rule is not handled.
    return {};
}

} // namespace tarvo::declaration
