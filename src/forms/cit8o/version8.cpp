// CIT-8/O of version 8 on its own: the fields and totals of the sheet that the return carries, its own document, the
// Ministry-shaped document that every save keeps beside it, and the identification taken from the company register.
#include "forms/attachments/kinds.h"
#include "forms/attachments/ministry/elements.h"
#include "forms/cit8o/cit8o.h"
#include "forms/cit8o/documents.h"
#include "forms/cit8o/pages.h"

namespace tarvo::forms::cit8o {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::element;
using declaration::ministry::Generation;
using declaration::ministry::MinistryXml;

namespace {

FormInfo info()
{
    return {.type = "CIT-8/O",
        .version = 8,
        .variant = 0,
        .group = "CIT",
        .name = "Informacja CIT-8O",
        .description = description(),
        .basis = "Dz.U. z 2006 r., nr 243, poz. 1761",
        .validFrom = QDate(2007, 1, 1),
        .report = "cit8o_08",
        .documentName = "Informacja",
        .reportsEveryExit = true};
}

/// A group of boxes written when its amount is set: a title, a year or a date alone is never written. Its date goes
/// only when set, as an empty one is no date.
Node keyedOn(int amount, std::vector<Node> members)
{
    return Node::group(std::move(members)).when(isSet(p(amount)));
}

/// Loss row n: its year, the loss, what earlier years deducted (only when set) and what this year deducts.
Node lossRow(const declaration::ministry::Boxes& b, int n)
{
    const int year = 17 + 4 * n;
    return keyedOn(year + 1, {b.always(year), b.always(year + 1), b.ifSet(year + 2, year + 2), b.always(year + 3)});
}

Node writer()
{
    const declaration::ministry::Boxes b(formCursor);
    std::vector<Node> positions{b.ifSet(8, 17), keyedOn(19, {b.always(18), b.always(19)}), b.ifSet(20, 20)};
    for (int row = 1; row <= 5; ++row)
        positions.push_back(lossRow(b, row));
    append(positions,
        {b.ifSet(41, 46), keyedOn(48, {b.always(47), b.always(48)}), b.always(49), b.ifSet(50, 51), b.always(52),
            b.ifSet(53, 55), keyedOn(57, {b.always(56), b.always(57), b.ifSet(58, 58)}),
            keyedOn(60, {b.ifSet(59, 59), b.always(60), b.always(61)}), keyedOn(63, {b.always(62), b.always(63)}),
            b.always(64), b.ifSet(65, 72)});
    return element("Zalacznik_CIT-8_O",
        {header(Schema::Plain, {"CIT-8/O", "CIT8/O (8)", "8", {}}, {period(formCursor)}),
            element("PozycjeSzczegolowe", std::move(positions))});
}

/// The document carries no identification, so a copy that takes only the identification reads nothing of it.
std::vector<Read> reader()
{
    std::vector<Read> steps{
        Read::field("Naglowek/OkresOd", "info_okresod"), Read::field("Naglowek/OkresDo", "info_okresdo")};
    append(steps, readBoxes(8, 72));
    return steps;
}

MinistryXml ministryXml()
{
    return MinistryXml().generation(
        {.name = "bez przestrzeni nazw", .rootElement = "Zalacznik_CIT-8_O", .writer = writer(), .reader = reader()});
}

} // namespace

Form version8()
{
    Form form(info(), attachments::cit8oLayout("c_form"));
    form.rules(attachments::cit8oTotals(formCursor));
    const Layout& layout = form.main();
    form.page(informationPage({.layout = &layout,
        .texts = textsOfVersion8(),
        .exemptIncome = {8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
        .exemptTitle = 18,
        .exemptTotal = 20,
        .firstLossYear = 21,
        .lossTotal = 41,
        .donations = {42, 43, 44},
        .donationTotal = 45,
        .credits = 46,
        .deductionTitle = 47,
        .deductionTotal = 49,
        .investments = {50, 51},
        .investmentTotal = 52,
        .taxBase = {53},
        .regon = true}));
    form.ownXml(ownXml({8, 72}, true)).companyMapping(companyFill(true));
    form.ministryXml(ministryXml());
    // Stored under the year and month in which the tax year ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::cit8o
