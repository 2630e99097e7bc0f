// The tabs of the CIT-8/O information: the taxpayer, free income, losses, donations, investments, exemptions and the
// further figures, each with its totals computed and passed over by Tab.
#include "forms/blocks/boxes.h"
#include "forms/cit8o/pages.h"

namespace tarvo::forms::cit8o {

using namespace declaration;

namespace {

// Builds boxes from one edition in layers: `total` is a computed `amount`, `amount` a masked
// `text`, and `text` a `plain` box with caption and help. A change in a lower layer therefore
// reaches all those above it.
class Boxes {
public:
    explicit Boxes(const Edition& edition)
        : edition_(edition)
    {
    }

    /// A box as long as its text field.
    Box plain(const FieldExpr& field) const
    {
        // The field is looked up by name in the edition's layout, so its stored width limits the
        // typing. Fields of other kinds get no length here.
        Box box(Box::Kind::Text, field);
        const Field& stored = edition_.layout->field(edition_.layout->require(field.name()));
        if (stored.type().kind() == FieldType::Kind::Text)
            box.maxLength(stored.type().width());
        return box;
    }

    /// A box with its number in its caption and its own help.
    Box text(const FieldExpr& field, int number) const
    {
        // Each number shown this way needs an entry in the edition's texts. A caption "Kwota" of
        // box 54 becomes "Kwota (54):"; an empty caption leaves the box without a label, while its
        // help is still set.
        const BoxText& text = edition_.texts.at(number);
        Box box = plain(field);
        if (!text.caption.isEmpty())
            box.labelled(QStringLiteral("%1 (%2):").arg(text.caption).arg(number));
        return box.help(text.title, text.help);
    }
    Box text(int number) const { return text(p(number), number); }
    Box amount(int number) const { return text(number).mask(masks::sheetAmount); }
    Box total(int number) const { return amount(number).computed(); }

    std::vector<Item> amounts(const std::vector<int>& numbers) const
    {
        std::vector<Item> items;
        for (const int number : numbers)
            items.emplace_back(amount(number));
        return items;
    }

    /// A typed title and its amount under the title's label; each box keeps its own help.
    Pair titled(int title) const
    {
        // The amount must be the box right after the title, so title 18 would take amount 19. It
        // borrows the title's label in place of its own caption.
        const Box titleBox = text(title);
        return Pair{titleBox.label(), titleBox, {}, amount(title + 1).labelled(titleBox.label())};
    }

private:
    // Held by reference, so the edition has to outlive this object.
    const Edition& edition_;
};

const QString lossTitle = QStringLiteral("Odliczenia od dochodu strat z lat ubiegłych - ");

// The REGON box exists only where the edition has the field; asking for it otherwise would look up
// a field and a text the edition need not have.
Tab taxpayer(const Edition& edition, const Boxes& boxes)
{
    std::vector<Item> identification{boxes.text(f("dane_nazwa"), 6)};
    if (edition.regon)
        identification.emplace_back(boxes.text(f("dane_regon"), 7));
    return tab("Dane podatnika",
        {boxes.text(f("dane_nip"), 1),
            section(" Okres", {boxes.text(f("info_okresod"), 4), boxes.text(f("info_okresdo"), 5)}),
            section(" A. Dane identyfikacyjne podatnika ", std::move(identification))});
}

// The single amounts, the titled pair and the total all take their numbers from the edition, so
// versions with shifted numbering share this code.
Tab freeIncome(const Edition& edition, const Boxes& boxes)
{
    std::vector<Item> items = boxes.amounts(edition.exemptIncome);
    items.emplace_back(boxes.titled(edition.exemptTitle));
    items.emplace_back(boxes.total(edition.exemptTotal));
    return tab("Dochody wolne", {section(" B.1. Dochody wolne lub zwolnione od podatku", std::move(items))});
}

Tab losses(const Edition& edition, const Boxes& boxes)
{
    // Starts from `plain` and not from `text`: caption and help are put together here from the
    // column, so the twenty boxes of the grid need no entries in the edition's texts.
    const auto cell = [&](int number, const QString& column, const QString& title) {
        return boxes.plain(p(number))
            .labelled(QStringLiteral("%1 (%2):").arg(column).arg(number))
            .help(lossTitle + title);
    };
    Grid grid{{"Rok", "Strata", "Odliczona", "Do odliczenia"}, {}};
    // Each row takes four consecutive boxes. With `firstLossYear` at 20 the rows would start at
    // 20, 24, 28, 32 and 36, and the last box would be 39. The row heading shows the number of the
    // year box, not a calendar year.
    for (int row = 0; row < 5; ++row) {
        const int year = edition.firstLossYear + 4 * row;
        grid.rows.push_back({QStringLiteral("(%1):").arg(year),
            {cell(year, "Rok", "Rok poniesienia straty").mask(masks::year),
                cell(year + 1, "Strata", "Kwota poniesionej straty").mask(masks::sheetAmount),
                cell(year + 2, "Odliczona", "Kwota straty odliczona w latach poprzednich").mask(masks::sheetAmount),
                cell(year + 3, "Do odliczenia", "Kwota straty do odliczenia w roku bieżącym")
                    .mask(masks::sheetAmount)}});
    }
    return tab("Straty",
        {section(" B.2. Odliczenia od dochodu strat z lat ubiegłych", {grid, boxes.total(edition.lossTotal)})});
}

// Two totals stand in one section: the first closes the donations, the second comes after the
// credits and the titled deduction.
Tab donations(const Edition& edition, const Boxes& boxes)
{
    std::vector<Item> items = boxes.amounts(edition.donations);
    items.emplace_back(boxes.total(edition.donationTotal));
    items.emplace_back(boxes.amount(edition.credits));
    items.emplace_back(boxes.titled(edition.deductionTitle));
    items.emplace_back(boxes.total(edition.deductionTotal));
    return tab("Darowizny", {section(" B.3. Odliczenia od dochodu", std::move(items))});
}

Tab investments(const Edition& edition, const Boxes& boxes)
{
    std::vector<Item> investment = boxes.amounts(edition.investments);
    investment.emplace_back(boxes.total(edition.investmentTotal));
    std::vector<Item> taxBase = boxes.amounts(edition.taxBase);
    // A zero here means that the edition has no such total, and the section then ends with its
    // last amount.
    if (edition.taxBaseTotal)
        taxBase.emplace_back(boxes.total(edition.taxBaseTotal));
    return tab("Inwestycje",
        {section(" C. Odliczenia z tytułu wydatków inwestycyjnych", std::move(investment)),
            section(" D. Odliczenia od podstawy opodatkowania", std::move(taxBase))});
}

// From here on the numbers are fixed and not taken from the edition, so both versions must agree
// on boxes 54 to 72. An edition that numbers them otherwise would need them in `Edition`, like
// those of the earlier tabs. Boxes 56, 58, 59, 61 and 62 go without the amount mask.
Tab exemptions(const Boxes& boxes)
{
    return tab("Zwolnienia",
        {section(" E. Zwolnienia, zaniechania, obniżki i odliczenia od podatku",
            {boxes.amount(54), boxes.amount(55), boxes.text(56), boxes.amount(57), boxes.text(58), boxes.text(59),
                boxes.amount(60), boxes.text(61), boxes.text(62), boxes.amount(63), boxes.total(64)})});
}

Tab information(const Boxes& boxes)
{
    return tab("Informacje",
        {section(" F.1. Dane o dochodach z dywidend", boxes.amounts({65, 66, 67, 68, 69})),
            section(" F.2. Dane o dochodach wolnych od podatku", boxes.amounts({70})),
            section(" F.3. Dane o wypłatach zagranicznym osobom prawnym", boxes.amounts({71, 72}))});
}

} // namespace

// The helper object lives only for this call. The tabs receive finished boxes, so nothing returned
// refers back to it. Their order follows the sections of the form.
Page informationPage(const Edition& edition)
{
    const Boxes boxes(edition);
    return {"pagForm",
        {taxpayer(edition, boxes), freeIncome(edition, boxes), losses(edition, boxes), donations(edition, boxes),
            investments(edition, boxes), exemptions(boxes), information(boxes)}};
}

} // namespace tarvo::forms::cit8o
