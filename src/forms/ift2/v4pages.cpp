// The page of IFT-2 and IFT-2R of version 4: the payer's tabs, the recipient abroad, the rows of income with the
// tax withheld, the dates of section E and the person who fills the information in.
#include "forms/blocks/boxes.h"
#include "forms/blocks/payer.h"
#include "forms/ift2/parts.h"
#include "forms/ift2/version4.h"

namespace tarvo::forms::ift2::v4 {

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
    return tab("C",
        {section(" C.1. Dane identyfikacyjne podatnika",
             {text("pod_nazwa", 20, "Nazwa pełna", 240, owner("Nazwa pełna"), beneficial("Full name"), true),
                 text(
                     "pod_nazwaskr", 21, "Nazwa skrócona", 70, owner("Nazwa skrócona"), beneficial("Short name"), true),
                 described(dateBox(f("pod_datadzial"), 22, "Data rozpoczęcia").silent(),
                     owner("Data rozpoczęcia działalności"), date),
                 text("pod_tin", 23, "TIN", 30, "Numer identyfikacyjny podatnika ( odbiorcy należności)",
                     "[Taxpayer identyfication number  of beneficial owner]"),
                 described(dictionaryBox(f("pod_tinkrajid"), 23, "Kraj wydania", "krawyd"),
                     "Kraj wydania numeru identyfikacyjnego podatnika ( odbiorcy należności)",
                     "[Country of issue of taxpayer identyfication number of beneficial owner]")}),
            // The country, then the locality and postal code before the street, unlike the payer's seat.
            section(" C.2. Adres siedziby podatnika",
                {described(dictionaryBox(f("pod_krajid"), 24, "Kraj", "kra"), owner("Kraj"), beneficial("Country")),
                    text("pod_miejscowosc", 25, "Miejscowość", 56, owner("Miejscowość"), beneficial("Locality")),
                    text("pod_kod", 26, "Kod pocztowy", 8, owner("Kod pocztowy"), beneficial("Postal code")),
                    text("pod_ulica", 27, "Ulica", 65, owner("Ulica"), beneficial("Street")),
                    Pair{"Nr domu / Nr lokalu (28):",
                        text("pod_nrdomu", 28, "Nr domu", 9, owner("Nr domu"), beneficial("Building number")), "/",
                        text("pod_nrlokalu", 29, "Nr lokalu", 10, owner("Nr lokalu"), beneficial("Flat number"))}})});
}

Box dated(const FieldExpr& field, int number, const QString& caption, const QString& title)
{
    return described(dateBox(field, number, caption).silent(), title, date);
}

Tab statement(const Edition& edition)
{
    std::vector<Item> additional;
    if (edition.requestDate)
        additional.emplace_back(dated(p(62), 62, "Data wniosku", "Data złożenia wniosku przez podatnika"));
    additional.emplace_back(
        dated(p(63), 63, "Data informacji", "Data przekazania lub przesłania informacji podatnikowi"));
    return tab("E, F",
        {section(" E. Informacje dodatkowe", additional),
            section(" F. Oświadczenie płatnika / podmiotu",
                {text("info_imie", 64, "Imię", 30, "Imię", "[Name]"),
                    text("info_nazwisko", 65, "Nazwisko", 81, "Nazwisko", "[Family name]"),
                    dated(f("info_data"), 66, "Data", "Data wypełnienia informacji")})});
}

} // namespace

Page page(const Edition& edition)
{
    return {"pagForm",
        {payer::placeAndPurpose(edition.type, payer::officeHelp2007), payer::payerTab(), recipient(),
            incomeTab(30, RowCaptionHelp::None), statement(edition)}};
}

} // namespace tarvo::forms::ift2::v4
