// The ten attachment kinds as the CIT-8 return carries them: what each sheet copies of the return's header, and the
// counts and running numbers of the sheets.
#include "forms/attachments/kinds.h"
#include "forms/attachments/pages/pages.h"
#include "forms/blocks/address.h"
#include "forms/blocks/fields.h"
#include "forms/blocks/ordzu.h"
#include "forms/blocks/person.h"
#include "forms/cit8/parts.h"

namespace tarvo::forms::cit8 {

using namespace declaration;
namespace kinds = forms::attachments;

namespace {

/// A kind with its name in the lists, its page and its report template. The page is named here, where the window
/// finds it; its boxes come with the window's pages.
Attachment carried(const kinds::Kind& kind, const QString& name, const QString& page, const QString& report)
{
    return Attachment(kind, name).page(kinds::pageNamed(page)).report(report);
}

} // namespace

void attachKinds(Form& form)
{
    const QStringList period{"info_okresod", "info_okresdo"};
    const QStringList named{"dane_nip", "dane_nazwa"};
    const QStringList identified = named + QStringList{"dane_regon"};
    // The sheets carry the office's and the country's names, not their codes.
    const QStringList office{"info_us", "info_cel"};
    const QStringList seat = prefixed("dane_", address());
    const int personWidth = form.main().field(form.main().require("info_nazwisko")).type().width();
    const Expr person = f("info_nazwisko");

    form.attach(carried(kinds::cit8o(), "Informacja CIT-8O", "pagCit8o", "cit8o_08")
                    .copy(period + identified)
                    .countInto("info_cit8o"));

    form.attach(carried(kinds::citd(), "Informacja CIT-D", "pagCitd", "citd_03")
                    .copy(period + office)
                    .copy("info_nazwisko", surnameOf(person, personWidth))
                    .copy("info_imie", firstNameOf(person, personWidth))
                    .copy(QStringList{"info_data"} + identified + seat)
                    .countInto("info_citd")
                    .numberInto("info_zalno")
                    .totalInto("info_zalcount"));

    form.attach(carried(kinds::citst(), "Informacja CIT-ST", "pagCitst", "citst_07")
                    .copy(period + office + QStringList{"info_nazwisko", "info_data"} + identified + seat)
                    .countInto("info_citst")
                    .numberInto("info_zalno")
                    .totalInto("info_zalcount"));

    form.attach(carried(kinds::citsta(), "Informacja CIT-STA", "pagCitsta", "citsta_05")
                    .copy(identified)
                    .numberInto("info_zalno"));

    // A settlement counts its lists also when it is added after them; one read back keeps the counts it was stored
    // with.
    const auto settlement = [&](const kinds::Kind& settled, const QString& name, const QString& page,
                                const QString& report) {
        return carried(settled, name, page, report)
            .copy(period + named)
            .copy("info_ssea", count("SSE/A"))
            .copy("info_ssera", count("SSE-R/A"))
            .countInto("info_sser");
    };
    form.attach(settlement(kinds::sser2(), "Rozliczenie SSE-R(2)", "pagSser2", "sser_02"));
    form.attach(settlement(kinds::sser4(), "Rozliczenie SSE-R(4)", "pagSser", "sser_04"));

    for (const auto& [list, name, page, report] : {std::tuple(kinds::ssea(), "Wykaz SSE/A", "pagSsea", "ssea_01"),
             std::tuple(kinds::ssera(), "Rozliczenie SSE-R/A", "pagSsera", "ssera_02")})
        form.attach(carried(list, name, page, report).copy(named).numberInto("info_zalno").totalInto("info_zalcount"));

    form.attach(carried(kinds::sprmt(), "Sprawozdanie SPR/MT", "pagSprmt", "sprmt_01")
                    .copy(period + identified)
                    .countInto("info_spr2"));

    form.attach(ordZu("ordzu_02_1").copy(identified).copy("dane_rodzaj", 1));
}

} // namespace tarvo::forms::cit8
