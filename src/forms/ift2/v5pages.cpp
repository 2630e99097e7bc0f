// The page of IFT-2 and IFT-2R of version 5: the payer's tabs, the recipient abroad, the rows of income, the months
// of section E that only the twin enters, and sections F to H.
#include "forms/blocks/boxes.h"
#include "forms/blocks/payer.h"
#include "forms/ift2/parts.h"
#include "forms/ift2/version5.h"

namespace tarvo::forms::ift2::v5 {

using namespace declaration;

namespace {

const QString date = QStringLiteral("(dzień-miesiąc-rok)");

/// A text box of the main record, as wide as its field; it reports its changes only where something follows.
Box text(const QString& field, int number, const QString& caption, int width, const QString& title, const QString& help,
    bool reports = false)
{
    Box box = described(numbered(f(field), number, caption).maxLength(width), title, help);
    return reports ? box : box.silent();
}

Tab recipient()
{
    const auto owner = [](const QString& subject) { return subject + " odbiorcy należności"; };
    const auto beneficial = [](const QString& subject) { return "[" + subject + " of beneficial owner]"; };
    Box kind(Box::Kind::Options, f("pod_tinrodzaj"));
    kind.labelled("Rodzaj identyfikacji (24):")
        .buttons({"podatkowej", "innej"})
        .silent()
        .help(owner("Rodzaj identyfikacji"), beneficial("Type of identification"));
    return tab("C",
        {section(" C.1. Dane identyfikacyjne podatnika",
             {text("pod_nip", 20, "NIP", 13, "Identyfikator podatkowy NIP odbiorcy należności",
                  "[Tax Identification Number (NIP) of beneficial owner]", true),
                 text("pod_nazwa", 21, "Nazwa pełna", 240, owner("Nazwa pełna"), beneficial("Full name"), true),
                 text(
                     "pod_nazwaskr", 22, "Nazwa skrócona", 70, owner("Nazwa skrócona"), beneficial("Short name"), true),
                 described(
                     dateBox(f("pod_datadzial"), 23, "Data rozpoczęcia"), owner("Data rozpoczęcia działalności"), date),
                 kind,
                 text("pod_tin", 25, "TIN", 30, "Numer identyfikacyjny podatnika ( odbiorcy należności)",
                     "Należy podać numer służący identyfikacji dla celów podatkowych uzyskany w państwie, w którym "
                     "odbiorca ma siedzibę, a w przypadku braku takiego numeru - należy podać inny numer "
                     "identyfikacyjny nadany w kraju, w którym odbiorca ma siedzibę."),
                 described(dictionaryBox(f("pod_tinkrajid"), 26, "Kraj wydania", "krawyd"),
                     "Kraj wydania numeru identyfikacyjnego podatnika (odbiorcy należności)",
                     "[Country of issue of taxpayer identyfication number of beneficial owner]")}),
            // The country, then the locality and postal code before the street, unlike the payer's seat.
            section(" C.2. Adres siedziby podatnika",
                {described(dictionaryBox(f("pod_krajid"), 27, "Kraj", "kra"), owner("Kraj"), beneficial("Country")),
                    text("pod_miejscowosc", 28, "Miejscowość", 56, owner("Miejscowość"), beneficial("Locality")),
                    text("pod_kod", 29, "Kod pocztowy", 8, owner("Kod pocztowy"), beneficial("Postal code")),
                    text("pod_ulica", 30, "Ulica", 65, owner("Ulica"), beneficial("Street")),
                    Pair{"Nr domu / Nr lokalu (31):",
                        text("pod_nrdomu", 31, "Nr domu", 9, owner("Nr domu"), beneficial("Building number")), "/",
                        text("pod_nrlokalu", 32, "Nr lokalu", 10, owner("Nr lokalu"), beneficial("Flat number"))}})});
}

/// The months of section E: only the twin enters them, and the totals follow.
Tab monthsTab(const Edition& edition, int firstMonth, int lastMonth, bool withTotals)
{
    const QString help = QStringLiteral("Wypełnia się, jeżeli formularz jest sporządzany za rok podatkowy (IFT-2R).");
    const auto cell = [&](const FieldExpr& field, int month, int column) {
        Box box(Box::Kind::Text, field);
        const QString subject = column == 0 ? "Kwota dochodu podlegającego opodatkowaniu" : "Kwota pobranego podatku";
        box.mask(masks::sheetAmount)
            .help(subject + " - " + (month == 0 ? QStringLiteral("Razem") : QStringLiteral("Miesiąc %1").arg(month)),
                help);
        if (month == 0)
            box.computed();
        // IFT-2 shows the months and their totals greyed.
        if (!edition.annual)
            box.enabledWhen(Expr(false));
        return box;
    };
    Grid grid = months.grid(firstMonth, lastMonth, withTotals, {"Dochód", "Podatek"}, cell);
    // A row's caption shows the help of its income, "Razem (106):" that of the income's total.
    for (Grid::Row& row : grid.rows)
        row.help = row.cells.front()->help();
    const Help heading{"Wypłacone dywidendy lub kwota udziału w zyskach osób prawnych", {}};
    grid.columnHelp = {heading, heading};
    const QString range = QStringLiteral("(%1-%2)").arg(firstMonth).arg(lastMonth);
    Section owed = section(" E. Zobowiązania podatkowe z tytułu wypłat oraz udziału w zyskach " + range, {grid});
    // In IFT-2 the heading and the frame grey with the months.
    if (!edition.annual)
        owed.enabledWhen = Expr(false);
    return tab("E " + range, {owed});
}

Box dated(const FieldExpr& field, int number, const QString& caption, const QString& title)
{
    return described(dateBox(field, number, caption).silent(), title, date);
}

Tab closing(const Edition& edition)
{
    // Box 113 belongs to the twin, box 114 to IFT-2; each keeps its value in the other, which cannot change it.
    Box count = described(numbered(p(113), 113, "Liczba miesięcy").mask(masks::sheet).silent(),
        "Liczba miesięcy składających się na rok podatkowy płatnika",
        "Rok podatkowy płatnika może nie pokrywać się z rokiem kalendarzowym i trwać nie dłużej niż 23 miesiące");
    Box request = dated(p(114), 114, "Data wniosku", "Data złożenia wniosku przez podatnika");
    (edition.annual ? request : count).enabledWhen(Expr(false));
    return tab("F, G, H",
        {section(" F. Informacje uzupełniające", {count}),
            section(" G. Informacje dodatkowe",
                {request,
                    dated(p(115), 115, "Data przekazania", "Data przekazania lub przesłania informacji podatnikowi")}),
            section(" H. Oświadczenie płatnika / podmiotu",
                {text("info_imie", 116, "Imię", 30, "Imię", "[Name]"),
                    text("info_nazwisko", 117, "Nazwisko", 81, "Nazwisko", "[Family name]"),
                    dated(f("info_data"), 118, "Data", "Data sporządzenia informacji")})});
}

} // namespace

Page page(const Edition& edition)
{
    return {"pagForm",
        {payer::placeAndPurpose(edition.type,
             "Do ustalenia właściwego organu podatkowego w przypadku opodatkowania dochodów (przychodów) "
             "nierezydentów mają zastosowanie przepisy § 6 rozporządzenia Ministra Finansów z dnia 22 sierpnia 2005 r. "
             "w sprawie właściwości organów podatkowych (Dz.U. Nr 165, poz.1371, z późn. zm.)."),
            payer::payerTab("Identyfikator podatkowy NIP płatnika/podmiotu"), recipient(),
            incomeTab(33, RowCaptionHelp::FirstBox), monthsTab(edition, 1, 12, false), monthsTab(edition, 13, 23, true),
            closing(edition)}};
}

} // namespace tarvo::forms::ift2::v5
