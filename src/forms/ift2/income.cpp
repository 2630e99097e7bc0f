// The rows of income of IFT-2 in every version: eight kinds, four boxes each, the tax withheld computed.
#include "forms/blocks/boxes.h"
#include "forms/ift2/parts.h"

namespace tarvo::forms::ift2 {

using namespace declaration;

// The order of this list is the order of the rows on the page, and with it the box numbers: the
// kind at index i starts at firstBox + 4 * i. The count of eight is repeated as a plain number in
// the record, the rules and the documents, so a kind added here alone would get boxes that those
// do not cover.
const std::vector<IncomeKind>& incomeKinds()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // returned reference.
    static const std::vector<IncomeKind> kinds{
        {"8 Żegluga morska",
            "8 Opłaty za wywóz ładunków i pasażerów przyjętych do przewozu w portach polskich przez zagraniczne "
            "przedsiębiorstwa morskiej żeglugi handlowej",
            "Charges for the expedition of goods and passengers admitted for transportation in the Polish harbours by "
            "foreign enterprises of maritime navigation"},
        {"8 Żegl. powietrzna",
            "8 Przychody uzyskane na terytorium RP przez zagraniczne przedsiębiorstwa żeglugi powietrznej",
            "Profits obtained by foreign air transport enterprises"},
        {"10 Dywidendy", "10 Dywidendy i inne przychody (dochody) z tytułu udziału w zyskach osób prawnych",
            "Dividends"},
        {"11 Odsetki", "11 Odsetki", "Interest"},
        {"12 Licencje", "12 Opłaty licencyjne", "Royalties"},
        {"17 Widowiska", "17 Działalność widowiskowa, rozrywkowa lub sportowa",
            "Income derived by artistes, musicians and by athletes"},
        {"98 Doradztwo",
            "98 Przychody z tytułu świadczeń: doradczych, księgowych, badania rynku, usług prawnych, usług "
            "reklamowych, zarządzania i kontroli, przetwarzania danych, usług rekrutacji pracowników i pozyskiwania "
            "personelu, gwarancji i poręczeń oraz świadczeń o podobnym charakterze, z wyłączeniem świadczeń "
            "wymienionych w poz.D.4, D.5 i D.6",
            "Profits from performances in consulting, accounting, market research, legal services, marketing "
            "services, management and control, data processing, recruitment services, guaranties and suretyships "
            "and other performances of the similar nature exept those listed in lines D.4, D.5 i D.6"},
        {"99 Wg art.21 i 22", "99 Przychód określony zgodnie z art.21 i 22 ustawy",
            "Income determined pursuant to Articles 21 and 22 of the Act"},
    };
    return kinds;
}

namespace {

// What the cells of one column share: the grid's heading, the column's half of the help in both
// languages, and the input mask.
struct Column {
    QString heading;
    QString polish;
    QString english;
    QString mask;
};

} // namespace

Tab incomeTab(int firstBox, RowCaptionHelp captionHelp)
{
    // The position in this list is the box's offset within its row. rowTax counts on it: taxable
    // income at 1, rate at 2, tax at 3.
    const std::vector<Column> columns{{"Dochód zwolniony", "Kwota dochodu zwolnionego z opodatkowania",
                                          "Amount of income exempted from taxation", masks::sheetAmount},
        {"Dochód do opodatkowania", "Kwota dochodu podlegającego opodatkowaniu", "Amount of taxable income",
            masks::sheetAmount},
        {"Stawka", "Stawka podatku w %", "Rate of tax %", masks::rate},
        {"Pobrany podatek", "Kwota pobranego podatku", "Amount of tax withheld", masks::sheetAmount}};
    Grid grid;
    for (const Column& column : columns)
        grid.columns << column.heading;
    int row = 0;
    for (const IncomeKind& kind : incomeKinds()) {
        // Four boxes to a row: from box 30 the rows start at 30, 34, 38 and so on, and the eighth
        // takes 58 to 61.
        const int first = firstBox + 4 * row++;
        Grid::Row line{QStringLiteral("%1 (%2):").arg(kind.caption).arg(first), {}};
        for (int column = 0; column < 4; ++column) {
            const Column& heading = columns[size_t(column)];
            Box cell(Box::Kind::Text, p(first + column));
            cell.mask(heading.mask)
                .help(kind.polish + " - " + heading.polish, "[" + kind.english + " - " + heading.english + "]");
            // The exempt income changes nothing; the tax follows from the taxable income and the rate.
            if (column == 0)
                cell.silent();
            // The page only marks the box. The value comes from rowTax, which the form's rules
            // have to add for each row.
            if (column == 3)
                cell.computed();
            line.cells.emplace_back(cell);
        }
        // Has to wait until the cells are filled, since front() of an empty row is undefined.
        if (captionHelp == RowCaptionHelp::FirstBox)
            line.help = line.cells.front()->help();
        grid.rows.push_back(std::move(line));
    }
    return tab("D", {section(" D. Rodzaje dochodów i wysokość pobranego podatku", {grid})});
}

Rule rowTax(int firstBox)
{
    // The assignment builds a rule and calculates nothing here. For the row from box 30 it reads
    // p(33) = p(31) * p(32) / 100, so 1234 at 19 per cent gives 234.46, rounded to 234.
    return p(firstBox + 3) = rounded(p(firstBox + 1) * p(firstBox + 2) / 100);
}

} // namespace tarvo::forms::ift2
