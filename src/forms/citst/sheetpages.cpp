// The pages of a CIT-ST/A sheet, the taxpayer and five establishments each with its identification and address, and
// of the justification ORD-ZU, as the information filed on its own shows them.
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"
#include "forms/citst/parts.h"

namespace tarvo::forms::citst {

using namespace declaration;

namespace {

// Both tab builders of the sheet read this record directly; the justification has a record of its
// own.
const Cursor citsta("c_citsta");

Tab identification()
{
    // The taxpayer is shown here and not typed, so each box made by this helper is read-only.
    const auto copied = [](const QString& field, int number, const QString& caption, int width, const QString& title) {
        return numbered(citsta[field], number, caption).maxLength(width).readOnly().help(title);
    };
    return tab("A",
        {Label{" Informacja CIT-ST/A", {}, {}},
            section(" A. Dane identyfikacyjne podatnika ",
                {copied("dane_nip", 1, "NIP", 13, "Numer Identyfikacji Podatkowej"),
                    numbered(citsta["info_zalno"], 2, "Nr załącznika")
                        .mask(masks::sheet)
                        .maxLength(7)
                        .readOnly()
                        .help("Kolejny numer załącznika"),
                    copied("dane_nazwa", 3, "Nazwa pełna", 240, "Nazwa pełna"),
                    copied("dane_regon", 4, "REGON", 14, "Numer identyfikacyjny REGON")})});
}

/// Establishment n on tab "B.n", its boxes numbered from 1 again. Its start date and its country pass their change
/// on, the country naming itself; the other boxes only store.
Tab establishment(int n)
{
    // Field names carry the establishment's number, as in "zak3_nip", while the box numbers
    // restart at 1 on each tab. The prefix alone keeps the five apart in the record.
    const QString prefix = QStringLiteral("zak%1_").arg(n);
    const QString identified = QStringLiteral("Zakład (oddział) %1 - ").arg(n);
    const QString located = QStringLiteral("Adres zakładu (oddziału) %1 - ").arg(n);
    // Puts the establishment in front of the title, for example "Zakład (oddział) 2 -
    // Identyfikator REGON", so the help shows which of the five is meant. It also silences the
    // box.
    const auto text = [&](const QString& field, int number, const QString& caption, int width, const QString& title,
                          const QString& help = {}) {
        return numbered(citsta[prefix + field], number, caption)
            .maxLength(width)
            .help(identified + title, help)
            .silent();
    };
    // The date is built with dateBox() and not with text(), which leaves it unsilenced and its
    // change passed on.
    const std::vector<Item> identity{text("nazwa", 1, "Nazwa pełna", 240, "Nazwa pełna"),
        text("nazwaskr", 2, "Nazwa skrócona", 70, "Nazwa skrócona"),
        text("regon", 3, "REGON", 14, "Identyfikator REGON",
            "Wypełniać w przypadku posiadania numeru REGON przez zakład (oddział)."),
        text("nip", 4, "NIP", 13, "Numer Identyfikacji Podatkowej",
            "Wypełniać w przypadku posiadania numeru NIP przez zakład (oddział)."),
        dateBox(citsta[prefix + "data"], 5, "Data rozpoczęcia")
            .help(identified + "Data rozpoczęcia działalności", "(dzień - miesiąc - rok)")};
    // Address numbering starts at 6, straight after the five identity boxes. The dictionary box is
    // skipped when silencing because its change has to be passed on.
    const std::vector<Item> address = eachBox(addressBoxes(citsta, prefix, 6, AddressEntry::Typed), [&](Box& box) {
        if (box.kind() != Box::Kind::Dictionary)
            box.silent();
        // The old title is read before the new one replaces it. Only the part before the first
        // bracket is kept, or the whole title if there is none, and trimmed() removes the space
        // left in front of the bracket.
        box.help(located + box.help().title.section(u'(', 0, 0).trimmed(), {});
    });
    const QString mark = QStringLiteral("B.%1").arg(n);
    return tab(mark,
        {section(QStringLiteral(" %1.1. Dane identyfikacyjne zakładu (oddziału) (%2)").arg(mark).arg(n), identity),
            section(QStringLiteral(" %1.2. Adres zakładu (oddziału) (%2)").arg(mark).arg(n), address)});
}

} // namespace

Page citstaPage()
{
    Page page{"pagCitSTA", {identification()}};
    // Adds "B.1" to "B.5" after tab "A", six tabs in all.
    for (int n = 1; n <= 5; ++n)
        page.tabs.push_back(establishment(n));
    return page;
}

Page ordzuPage()
{
    // This box is not made with numbered(), so its number 13 is written out in the label and has
    // to agree with the field p13 by hand.
    Box text(Box::Kind::Memo, Cursor("c_ordzu")["p13"]);
    // The setters change the box in place, so the result of the chain can be dropped and the box
    // itself goes into the section.
    text.labelled("Treść uzasadnienia (13):").maxLength(3500).silent().help("Treść uzasadnienia");
    return {"pagOrdzu", {tab("B", {section(" Uzasadnienie przyczyn złożenia korekty ORD-ZU", {text})})}};
}

} // namespace tarvo::forms::citst
