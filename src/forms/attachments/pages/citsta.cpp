// The pages of a CIT-ST/A sheet: the taxpayer, then five establishments, each with its identification and address.
#include "forms/attachments/pages/pages.h"
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"

namespace tarvo::forms::attachments {

using namespace declaration;

namespace {

const Cursor citsta("c_citsta");

Tab identification()
{
    const auto copied = [](const QString& field, int number, const QString& caption, int width, const QString& title) {
        return numbered(citsta[field], number, caption).help(title).maxLength(width).readOnly();
    };
    return tab("A",
        {Label{" Informacja CIT-ST/A", {}, {}},
            section(" A. Dane identyfikacyjne podatnika ",
                {copied("dane_nip", 1, "NIP", 13, "Numer Identyfikacji Podatkowej"),
                    numbered(citsta["info_zalno"], 2, "Nr załącznika")
                        .help("Kolejny numer załącznika")
                        .mask(masks::sheet)
                        .maxLength(7)
                        .readOnly(),
                    copied("dane_nazwa", 3, "Nazwa pełna", 240, "Nazwa pełna"),
                    copied("dane_regon", 4, "REGON", 14, "Numer identyfikacyjny REGON")})});
}

/// Establishment n on tab "B.n": its boxes are numbered from 1 again, and its help names the establishment, as
/// "Zakład (oddział) 2 - Nazwa pełna" and "Adres zakładu (oddziału) 2 - Kraj".
Tab establishment(int n)
{
    const QString prefix = QStringLiteral("zak%1_").arg(n);
    const QString identifiedAs = QStringLiteral("Zakład (oddział) %1 - ").arg(n);
    const auto text = [&](const QString& field, int number, const QString& caption, int width, const QString& title,
                          const QString& help = {}) {
        return numbered(citsta[prefix + field], number, caption)
            .help(identifiedAs + title, help)
            .maxLength(width)
            .silent();
    };
    std::vector<Item> identified{text("nazwa", 1, "Nazwa pełna", 240, "Nazwa pełna"),
        text("nazwaskr", 2, "Nazwa skrócona", 70, "Nazwa skrócona"),
        text("regon", 3, "REGON", 14, "Identyfikator REGON",
            "Wypełniać w przypadku posiadania numeru REGON przez zakład (oddział)."),
        text("nip", 4, "NIP", 13, "Numer Identyfikacji Podatkowej",
            "Wypełniać w przypadku posiadania numeru NIP przez zakład (oddział)."),
        dateBox(citsta[prefix + "data"], 5, "Data rozpoczęcia")
            .help(identifiedAs + "Data rozpoczęcia działalności", "(dzień - miesiąc - rok)")};
    // Typed texts report nothing; the country reports, which names it. The premises number has no number of its
    // own on the form.
    const QString locatedAs = QStringLiteral("Adres zakładu (oddziału) %1 - ").arg(n);
    const std::vector<Item> address = eachBox(addressBoxes(citsta, prefix, 6, AddressEntry::Typed), [&](Box& box) {
        if (box.kind() != Box::Kind::Dictionary)
            box.silent();
        if (box.field().name() == prefix + "nrlokalu")
            box.labelled("Nr lokalu:");
        box.help(locatedAs + box.help().title.section(u'(', 0, 0).trimmed());
    });
    const QString mark = QStringLiteral("B.%1").arg(n);
    return tab(mark,
        {section(QStringLiteral(" %1.1. Dane identyfikacyjne zakładu (oddziału) (%2)").arg(mark).arg(n),
             std::move(identified)),
            section(QStringLiteral(" %1.2. Adres zakładu (oddziału) (%2)").arg(mark).arg(n), address)});
}

} // namespace

Page citstaPage()
{
    Page page{"pagCitsta", {identification()}};
    for (int n = 1; n <= 5; ++n)
        page.tabs.push_back(establishment(n));
    return page;
}

} // namespace tarvo::forms::attachments
