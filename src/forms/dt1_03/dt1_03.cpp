// The DT-1 declaration put together: its annex kind with the copied taxpayer, the count and the numbers, and the
// boxes that follow from others.
#include "forms/dt1_03/dt1_03.h"

#include "declaration/document.h"

namespace tarvo::forms::dt1_03 {

using namespace declaration;

namespace {

FormInfo info()
{
    return {.type = "DT-1",
        .version = 3,
        .variant = 1,
        .group = "Inne",
        .name = "Deklaracja DT-1",
        .description = "Deklaracja na podatek od środków transportowych",
        .basis = "Dz.U. z 2007 r., nr 205, poz. 1484",
        .validFrom = QDate(2008, 1, 1),
        .validTo = QDate(2011, 12, 31),
        .report = "dt1_03",
        .documentName = "Deklaracja",
        .print = {.duplex = 2}};
}

const Cursor annex("c_dt1a");

std::vector<Rule> rules()
{
    Expr tax = p(25);
    for (int box = 29; box <= 81; box += 4)
        tax = tax + p(box);
    std::vector<Rule> rules{
        f("dane_kraj") = countryName(f("dane_krajid")),
        // The previous authority is named only when the reason is a change of residence or seat.
        (f("p21") = Expr(QString())).on({p(20)}).unchangedWhen(p(20) == 4),
        p(82) = tax,
    };
    // A suspension is described only when it is equivalent to a pneumatic one.
    for (int vehicle = 1; vehicle <= 3; ++vehicle) {
        const FieldExpr kind = annex[QStringLiteral("p17%1").arg(vehicle)];
        rules.push_back(
            (annex[QStringLiteral("p18%1").arg(vehicle)] = Expr(QString())).on({kind}).unchangedWhen(kind == 2));
    }
    return rules;
}

} // namespace

QStringList identification()
{
    return {"dane_rodzaj", "dane_nip", "dane_nazwa", "dane_nazwaskr", "dane_regon", "dane_nazwisko", "dane_imie",
        "dane_dataur", "dane_imieo", "dane_imiem", "dane_pesel"};
}

Form version3()
{
    Form form(info(), mainRecord());
    auto kind = std::make_shared<AttachmentKind>("DT-1/A", annexRecord(), AttachmentKind::Sheets::Many);
    kind->ownXml("3", annexXml());
    form.attach(Attachment(kind, "Załącznik DT-1/A")
                    .page(annexPage())
                    .report("dt1a_03")
                    .copy(identification())
                    .countInto("info_dt1a")
                    .numberInto("info_zalno"));
    form.rules(rules());
    form.page(page());
    form.ownXml(ownXml()).companyMapping(companyFill(), "/FIRMA");
    // The tax year as typed, four characters.
    form.periodKey(
        [](const Row& main) -> std::optional<QString> { return main.at(main.layout().require("info_okres")).text(); });
    return form;
}

} // namespace tarvo::forms::dt1_03
