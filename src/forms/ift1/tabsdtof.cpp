// Tabs "D" and "E, F" of IFT-1 and IFT-1R: the kinds of income with the tax withheld, which nothing computes, the
// dates of section E and the person who fills the information in.
#include "forms/blocks/boxes.h"
#include "forms/blocks/payer.h"
#include "forms/ift1/parts.h"

namespace tarvo::forms::ift1 {

using namespace declaration;

namespace {

// Builds the grid of income rows and the closing tab, and assembles the whole page. The grid is
// generated from incomeKinds() and four column descriptions, with box numbers computed from the
// row. The edition only decides whether box 74 is shown. The page takes its first two tabs from
// the payer block and the third from recipientTab(), then adds the tabs built here.
const QString date = QStringLiteral("(dzień-miesiąc-rok)");

struct Column {
    QString heading;
    QString help;
    QString mask;
};

Tab income()
{
    // The order is the order of the boxes within a row. The rate has to stay third, because
    // mainRecord gives the third box of each row its own number type.
    const std::vector<Column> columns{
        {"Dochód zwolniony", "Kwota dochodu zwolnionego z opodatkowania", masks::sheetAmount},
        {"Dochód do opodatkowania", "Kwota dochodu podlegającego opodatkowaniu", masks::sheetAmount},
        {"Stawka", "Stawka podatku w %", masks::rate},
        {"Pobrany podatek", "Kwota pobranego podatku", masks::sheetAmount}};
    Grid grid;
    for (const Column& column : columns)
        grid.columns << column.heading;
    int row = 0;
    for (const IncomeKind& kind : incomeKinds()) {
        // Rows count from 1, so the counter is raised before use: the first kind gets box 34, the
        // tenth box 70.
        const int first = firstBoxOfRow(++row);
        // The last row, code 99, is for income taxed without a treaty, hence the opposite hint.
        // The test goes by position, so a kind inserted into the list would move it.
        const QString treaty = row < 10
            ? QStringLiteral("Wypełnia się, gdy ma zastosowanie właściwa umowa o unikaniu podwójnego opodatkowania.")
            : QStringLiteral("Wypełnia się, gdy nie ma zastosowania umowa o unikaniu podwójnego opodatkowania.");
        // The first row reads "8 Żegluga (34):".
        Grid::Row line{QStringLiteral("%1 %2 (%3):").arg(kind.code).arg(kind.caption).arg(first), {}};
        for (int column = 0; column < 4; ++column) {
            Box cell(Box::Kind::Text, p(first + column));
            // Name and column help go into one arg() call, so a percent sign with a digit in the
            // name would not be taken for a placeholder.
            cell.mask(columns[size_t(column)].mask)
                .silent()
                .help(
                    QStringLiteral("%1 - %2 - %3").arg(kind.code).arg(kind.name, columns[size_t(column)].help), treaty);
            line.cells.emplace_back(cell);
        }
        grid.rows.push_back(std::move(line));
    }
    return tab("D", {section(" D. Rodzaje dochodów i wysokość pobranego podatku", {grid})});
}

// One number serves as both the field and the printed box number, so 75 means field p75 shown as
// box 75.
Box dated(int number, const QString& caption, const QString& title)
{
    return dateBox(p(number), number, caption).silent().help(title, date);
}

Tab statement(const Edition& edition)
{
    std::vector<Item> additional;
    // The annual record has no p74 field, so its box must not be created; section E then holds box
    // 75 alone.
    if (edition.requestDate)
        additional.emplace_back(dated(74, "Data wniosku", "Data złożenia wniosku przez podatnika"));
    additional.emplace_back(dated(75, "Data informacji", "Data przekazania lub przesłania informacji podatnikowi"));
    return tab("E, F",
        {section(" E. Informacje dodatkowe", additional),
            section(" F. Oświadczenie płatnika / podmiotu",
                {numbered(f("info_imie"), 76, "Imię").maxLength(30).silent().help("Imię", "[Name]"),
                    numbered(f("info_nazwisko"), 77, "Nazwisko")
                        .maxLength(81)
                        .silent()
                        .help("Nazwisko", "[Family name]"),
                    dateBox(f("info_data"), 78, "Data").silent().help("Data wypełnienia informacji", date)})});
}

} // namespace

std::vector<Tab> tabsDToF(const Edition& edition)
{
    return {income(), statement(edition)};
}

Page page(const Edition& edition)
{
    Page page{
        "pagForm", {payer::placeAndPurpose(edition.type, payer::officeHelp2007), payer::payerTab(), recipientTab()}};
    // The tabs are moved out of a temporary vector that lives until the loop ends, and they land
    // behind tab "C" in their own order.
    for (Tab& tab : tabsDToF(edition))
        page.tabs.push_back(std::move(tab));
    return page;
}

} // namespace tarvo::forms::ift1
