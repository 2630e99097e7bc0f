// The pages of an SPR/MT report: the taxpayer, the decision on the transfer-pricing method and the agreement, the
// related entity, the method, and a change of business relations.
#include "forms/attachments/pages/pages.h"
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"

namespace tarvo::forms::attachments {

using namespace declaration;

namespace {

// The one cursor behind every box of the report; the tabs name just the field.
const Cursor sprmt("c_sprmt");

/// Every box of these pages has a help title and no help text.
Box titled(Box box, const QString& title)
{
    return box.help(title);
}

// A one-line text the filer types: width caps the number of characters, not the size on the
// screen.
Box text(const QString& field, int number, const QString& caption, int width, const QString& title)
{
    return titled(numbered(sprmt[field], number, caption).maxLength(width).silent(), title);
}

Box date(const QString& field, int number, const QString& caption, const QString& title)
{
    return titled(dateBox(sprmt[field], number, caption).silent(), title);
}

Box memo(const QString& field, int number, const QString& caption, const QString& title)
{
    // Built from Box directly, so the label has to be put together here: "Rodzaj zmiany" and 31
    // give "Rodzaj zmiany (31):".
    return Box(Box::Kind::Memo, sprmt[field])
        .labelled(QStringLiteral("%1 (%2):").arg(caption).arg(number))
        .help(title)
        .maxLength(3500)
        .silent();
}

// Repeats the taxpayer's identity and the period read-only. This tab offers nothing to type, so
// the values must reach the fields from elsewhere.
Tab identification()
{
    // A width of 0 stands for no length limit, as the two period dates use it.
    const auto copied = [](const QString& field, int number, const QString& caption, int width, const QString& title) {
        Box box = titled(numbered(sprmt[field], number, caption).readOnly(), title);
        return width ? box.maxLength(width) : box;
    };
    return tab("A",
        {Label{"Sprawozdanie SPR/MT", {}, {}},
            section("A. Dane identyfikacyjne",
                {copied("dane_nip", 1, "NIP", 13, "Identyfikator podatkowy NIP"),
                    copied("info_okresOd", 4, "Za okres od", 0, "Za okres od"),
                    copied("info_okresDo", 5, "do", 0, "Za okres do"),
                    copied("dane_nazwa", 6, "Nazwa firmy", 240, "Nazwa pełna"),
                    copied("dane_regon", 6, "REGON", 14, "REGON")})});
}

Tab decision()
{
    // Unlike the dates and the number of the decision, box 11 is not silenced, so choosing the
    // kind of agreement is reported.
    return tab("B, C",
        {section("B. Decyzja, której dotyczy sprawozdanie",
             {date("decy_data", 7, "Data decyzji", "Data decyzji"),
                 text("decy_numer", 8, "Numer decyzji", 240, "Numer decyzji"),
                 date("decy_okresod", 9, "Obowiązuje od", "Okres obowiązywania decyzji (od):"),
                 date("decy_okresdo", 10, "Obowiązuje do", "Okres obowiązywania decyzji (do):")}),
            section("C. Rodzaj porozumienia objętego postanowieniami decyzji",
                {titled(optionBox(sprmt["poro_rodzaj"], 11, "Rodzaj porozumienia",
                            {"jednostronne", "dwustronne", "wielostronne"}),
                    "Rodzaj porozumienia")})});
}

// The fields come under two prefixes, podm_ for the identity and adre_ for the address, but the
// numbering runs on without a break: the address starts at 17, after the country in 16.
Tab relatedEntity()
{
    // Starts with a blank because it is appended straight to a title: "Pierwsze imię" becomes
    // "Pierwsze imię podmiotu powiązanego, którego dotyczy decyzja".
    const QString whose = QStringLiteral(" podmiotu powiązanego, którego dotyczy decyzja");
    // Typed texts report nothing; each country reports, which names it.
    const std::vector<Item> address = eachBox(addressBoxes(sprmt, "adre_", 17, AddressEntry::Typed), [&](Box& box) {
        // Cuts the title at its first parenthesis and trims the rest, so "Ulica (nazwa)" would
        // yield "Ulica" before the ending; a title without one is kept whole.
        box.help(box.help().title.section(u'(', 0, 0).trimmed() + whose);
        if (box.kind() != Box::Kind::Dictionary)
            box.silent();
    });
    return tab("D",
        {section("D. Podmiot powiązany, którego dotyczy decyzja - dane identyfikacyjne",
             {text("podm_nazwa", 12, "Nazwa / nazwisko", 240, "Nazwa pełna / Nazwisko" + whose),
                 text("podm_imie", 13, "Imię", 30, "Pierwsze imię" + whose),
                 text("podm_nip", 14, "NIP", 13, "Identyfikator podatkowy NIP" + whose),
                 text("podm_numer", 15, "NIP zagraniczny", 240,
                     "Numer identyfikacji podatkowej podmiotu zagranicznego, którego dotyczy decyzja"),
                 titled(
                     dictionaryBox(sprmt["podm_krajid"], 16, "Kraj nadania", "kra"), "Kraj, o którym mowa w poz.15")}),
            section("D. Podmiot powiązany, którego dotyczy decyzja - adres", address)});
}

Tab method()
{
    // The numbers resume at 27, which leaves 17 to 26 to the address on the tab before.
    return tab("E",
        {section("E. Metoda ustalania ceny transakcyjnej",
            {memo("decy_cena1", 27, "Przyjęta metoda", "Przyjęta w decyzji metoda ustalania ceny transakcyjnej"),
                memo("decy_sprzedaz", 28, "Wielkość sprzedaży", "Wielkość sprzedaży towarów i usług objętych decyzją"),
                memo("decy_cena2", 29, "Ceny transakcyjne",
                    "Ceny transakcyjne objęte decyzją stosowane z podmiotami powiązanymi"),
                memo("decy_okres", 30, "Okres stosowania", "Okres stosowania metody ustalania ceny transakcyjnej")})});
}

Tab change()
{
    // The date in box 34 is typed like the dates of the decision; nothing here fills it in.
    return tab("F",
        {section("F. Niezależna zmiana stosunków gospodarczych",
            {memo("decy_rodzaj", 31, "Rodzaj zmiany", "Rodzaj zmiany"),
                memo("decy_przyczyna", 32, "Przyczyna zmiany", "Przyczyna zmiany"),
                memo("decy_skutki", 33, "Skutki finansowe", "Skutki finansowe"),
                date("info_data", 34, "Data wypełnienia", "Data wypełnienia sprawozdania")})});
}

} // namespace

Page sprmtPage()
{
    // The tabs follow the box numbers, 1 to 34, so a new tab belongs where its numbers fall.
    return {"pagSprmt", {identification(), decision(), relatedEntity(), method(), change()}};
}

} // namespace tarvo::forms::attachments
