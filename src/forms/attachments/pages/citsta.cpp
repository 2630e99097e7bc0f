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
    const auto copied = [](const QString& field, int number, const QString& caption, int width) {
        return numbered(citsta[field], number, caption).maxLength(width).readOnly();
    };
    return tab("A",
        {Label{" Informacja CIT-ST/A", {}, {}},
            section(" A. Dane identyfikacyjne podatnika ",
                {copied("dane_nip", 1, "NIP", 13),
                    numbered(citsta["info_zalno"], 2, "Nr załącznika").mask(masks::sheet).maxLength(7).readOnly(),
                    copied("dane_nazwa", 3, "Nazwa pełna", 240), copied("dane_regon", 4, "REGON", 14)})});
}

/// Establishment n on tab "B.n": its boxes are numbered from 1 again, and its help names the establishment.
Tab establishment(int n)
{
    const QString prefix = QStringLiteral("zak%1_").arg(n);
    const auto ofEstablishment = [n](Box& box) {
        box.help(QStringLiteral("%1 (%2)").arg(box.help().title.section(u'(', 0, 0).trimmed()).arg(n), box.help().text);
    };
    const auto text = [&](const QString& field, int number, const QString& caption, int width,
                          const QString& help = {}) {
        return numbered(citsta[prefix + field], number, caption, help).maxLength(width).silent();
    };
    std::vector<Item> identified{text("nazwa", 1, "Nazwa pełna", 240), text("nazwaskr", 2, "Nazwa skrócona", 70),
        text("regon", 3, "REGON", 14, "Wypełnia się, gdy zakład (oddział) ma numer REGON."),
        text("nip", 4, "NIP", 13, "Wypełnia się, gdy zakład (oddział) ma własny NIP."),
        dateBox(citsta[prefix + "data"], 5, "Data rozpoczęcia",
            "Data rozpoczęcia działalności zakładu (oddziału) (dzień-miesiąc-rok).")};
    // Typed texts report nothing; the country reports, which names it. The premises number has no number of its
    // own on the form.
    const std::vector<Item> address = eachBox(addressBoxes(citsta, prefix, 6, AddressEntry::Typed), [prefix](Box& box) {
        if (box.kind() != Box::Kind::Dictionary)
            box.silent();
        if (box.field().name() == prefix + "nrlokalu")
            box.labelled("Nr lokalu:").help("Nr lokalu");
    });
    const QString mark = QStringLiteral("B.%1").arg(n);
    return tab(mark,
        {section(QStringLiteral(" %1.1. Dane identyfikacyjne zakładu (oddziału) (%2)").arg(mark).arg(n),
             eachBox(identified, ofEstablishment)),
            section(QStringLiteral(" %1.2. Adres zakładu (oddziału) (%2)").arg(mark).arg(n),
                eachBox(address, ofEstablishment))});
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
