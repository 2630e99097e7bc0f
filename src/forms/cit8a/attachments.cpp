// The five attachment kinds as the CIT-8A return carries them: what each sheet copies of the return's header, and
// the counts and running numbers of the sheets.
#include "forms/attachments/kinds.h"
#include "forms/attachments/pages/pages.h"
#include "forms/blocks/address.h"
#include "forms/blocks/fields.h"
#include "forms/blocks/ordzu.h"
#include "forms/cit8a/parts.h"

namespace tarvo::forms::cit8a {

using namespace declaration;
namespace kinds = forms::attachments;

namespace {

Attachment carried(const kinds::Kind& kind, const QString& name, Page page, const QString& report)
{
    return Attachment(kind, name).page(std::move(page)).report(report);
}

} // namespace

void attachKinds(Form& form)
{
    const QStringList period{"info_okresod", "info_okresdo"};
    const QStringList named{"dane_nip", "dane_nazwa"};
    // The address lines after the country, which each kind copies as its layout holds it.
    QStringList lines = prefixed("dane_", address());
    lines.removeOne("dane_kraj");

    // A CIT-D sheet keeps the office of the return, code and name, from the moment it is added or read. Its pages are
    // not those that CIT-8 shows, so neither is the template laid out from them.
    form.attach(carried(kinds::citd(kinds::CitdHost::GroupReturn), "Informacja CIT-D",
        kinds::citdPage(kinds::CitdHost::GroupReturn), "citd_03_gk")
                    .copy(period + QStringList{"info_uskid", "info_us", "info_cel", "info_data"} + named
                        + QStringList{"dane_krajid", "dane_kraj"} + lines)
                    .countInto("info_citd")
                    .numberInto("info_zalno")
                    .totalInto("info_zalcount"));

    // The CIT-ST sheet keeps the office's and the country's names, not their codes.
    form.attach(carried(kinds::citst(), "Informacja CIT-ST", kinds::citstPage(), "citst_07")
                    .copy(period + QStringList{"info_us", "info_cel", "info_nazwisko", "info_data"} + named
                        + QStringList{"dane_kraj"} + lines)
                    .countInto("info_citst")
                    .numberInto("info_zalno")
                    .totalInto("info_zalcount"));

    form.attach(carried(kinds::citsta(), "Informacja CIT-STA", kinds::citstaPage(), "citsta_05")
                    .copy(named)
                    .numberInto("info_zalno"));

    form.attach(carried(kinds::sprmt(), "Sprawozdanie SPR/MT", kinds::sprmtPage(), "sprmt_01")
                    .copy(period + named)
                    .countInto("info_spr2"));

    form.attach(ordZu("ordzu_02_1").copy(named).copy("dane_rodzaj", 1));
}

} // namespace tarvo::forms::cit8a
