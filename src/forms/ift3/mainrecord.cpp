// The registry rows, the main record `c_form`, the attachments and the rules of IFT-3 and IFT-3R.
#include "forms/attachments/kinds.h"
#include "forms/attachments/pages/pages.h"
#include "forms/blocks/ordzu.h"
#include "forms/blocks/payer.h"
#include "forms/ift3/parts.h"

namespace tarvo::forms::ift3 {

using namespace declaration;
using attachments::Account;

// The flag set here gives IFT-3 box 54. The record, both documents and the page each test it, and
// they have to agree, because the others use the field that the record creates.
Edition plain()
{
    return {"IFT-3", "ift3_04", true};
}

// Without the flag, p54 is absent from the record, from both documents and from the last tab.
Edition annual()
{
    return {"IFT-3R", "ift3r_04", false};
}

// The one place that ties the main record's fields to the parts of an account; the rules, the
// documents and the page take them from here. The names are given by position, so their order
// matters as much as their spelling.
Account account()
{
    return {"p40", "p41", "p43", "p47", "p48", "p49", "p50", "p51", "p52", "p53"};
}

// The editions share everything but the type, the name made from it and the report; a change to
// the dates of validity or the legal basis affects both.
FormInfo info(const Edition& edition)
{
    return {.type = edition.type,
        .version = 4,
        .variant = 1,
        .group = "PIT",
        .name = "Informacja " + edition.type,
        .description = "Informacja o przychodach (dochodach) wypłaconych lub postawionych do dyspozycji faktycznemu "
                       "albo pośredniemu odbiorcy",
        .basis = "Dz.U. z 2007 r., nr 212, poz. 1563",
        .validFrom = QDate(2008, 1, 1),
        .validTo = QDate(2012, 2, 12),
        .filedElectronically = true,
        .report = edition.report,
        .documentName = "Informacja"};
}

// Builds `c_form`. Codes of countries and of the identity document are stored next to their names,
// which rules() fills in.
Layout mainRecord(const Edition& edition)
{
    Layout form("c_form");
    // 4, 5, the office 7, the purpose 8, the count of sheets 6, the signatory 56 and 57, the date 58.
    payer::addInformationHead(form, true);
    payer::addPayer(form);         // 1 and 9 to 20
    // Where the paper form uses one number for both kinds of recipient, each kind still has its
    // own field: box 22 is `odb_nazwa` or `odb_nazwisko`, box 26 `odb_datadzial` or `odb_dataur`.
    // The field widths are repeated on the page and need changing there too.
    form.integer("odb_rodzaj", 2)  // the recipient's kind
        .integer("odb_rodzaj1", 1) // 21: actual or intermediate
        .text("odb_nazwa", 240)    // 22
        .text("odb_nazwaskr", 70)  // 23
        .date("odb_datadzial")     // 26
        .text("odb_nazwisko", 81)  // 22
        .text("odb_imie", 30)      // 23
        .text("odb_imieo", 30)     // 24
        .text("odb_imiem", 30)     // 25
        .date("odb_dataur")        // 26
        .text("odb_miejsceur", 56) // 27
        .text("odb_krajurid", 2)   // 28
        .text("odb_krajur", 50)
        .text("odb_numerid", 30)    // 29
        .text("odb_krajnumerid", 2) // 30
        .text("odb_krajnumer", 50)
        .text("odb_numerdok", 50)   // 31
        .integer("odb_rodzajid", 2) // 32
        .text("odb_rodzajidtxt", 50)
        .text("odb_krajnrdokid", 2) // 33
        .text("odb_krajnrdok", 50)
        .text("odb_krajid", 2) // 34 to 38
        .text("odb_kraj", 50)
        .text("odb_miejscowosc", 56)
        .text("odb_kod", 8)
        .text("odb_ulica", 65)
        .text("odb_nrdomu", 9)
        .text("odb_nrlokalu", 10)
        .choices("odb_rodzaj", {{1, "podmiot niebędący osobą fizyczną"}, {2, "osoba fizyczna"}})
        .choices("odb_rodzaj1", {{1, "faktyczny"}, {2, "pośredni"}})
        .choices("odb_rodzajid", payer::identityDocuments());
    // Section D and E: the account, its kind and SWIFT, the payment type and the amounts.
    form.integer("p40", 6)
        .integer("p41", 1)
        .integer("p43", 0)
        .text("p47", 240)
        .text("p48", 240)
        .text("p49", 1, "A")
        .currency("p50", 0)
        .currency("p51", 0)
        .number("p52", 6, 2, 0)
        .currency("p53", 0)
        .choices("p40", attachments::accountTypes())
        .choices("p41", attachments::numberKinds())
        .choices("p49", attachments::paymentTypes());
    // For IFT-3 only; the documents and the page must test the same flag before they name p54.
    if (edition.requestDate)
        form.date("p54");
    form.date("p55");
    return form;
}

// Adds the IFT/A sheets and ORD-ZU to either edition. Only the sheets are counted into
// `info_zalcount`, which is box 6; ORD-ZU is not.
void attachKinds(Form& form)
{
    // The payer's fields, copied into both attachments under their own names. The recipient keeps
    // its names in IFT/A, but goes to the `danem_` fields of ORD-ZU. Its kind is copied there as
    // well, since it may be either, whereas IFT-2 fixes it as a legal person.
    const QStringList agent{"dane_nip", "dane_rodzaj", "dane_nazwa", "dane_regon", "dane_nazwisko", "dane_imie",
        "dane_dataur", "dane_pesel"};
    // The country of birth reaches the sheets by its name only.
    form.attach(Attachment(attachments::ifta(), "Informacja IFTA")
                    .page(attachments::pageNamed("pagIfta"))
                    .report("ifta_02")
                    .copy(QStringList{"info_okresod", "info_okresdo"} + agent
                        + QStringList{"odb_rodzaj", "odb_nazwa", "odb_nazwaskr", "odb_datadzial", "odb_nazwisko",
                            "odb_imie", "odb_imieo", "odb_imiem", "odb_dataur", "odb_miejsceur", "odb_krajur"})
                    .countInto("info_zalcount"));
    // The recipient is ORD-ZU's second subject; the subjects are narrower than what they copy.
    form.attach(forms::ordZu("ordzu_02", {.withIds = false, .narrowNames = true, .kind = {}, .secondKind = {}})
                    .copy(agent)
                    .copy("danem_rodzaj", f("odb_rodzaj"))
                    .copy("danem_nazwa", f("odb_nazwa"))
                    .copy("danem_nazwaskr", f("odb_nazwaskr"))
                    .copy("danem_nazwisko", f("odb_nazwisko"))
                    .copy("danem_imie", f("odb_imie"))
                    .copy("danem_dataur", f("odb_dataur")));
}

// The derived fields of the main record and of the IFT/A sheets, in one list for both editions.
std::vector<Rule> rules()
{
    // Each name follows its code, so the name is not a value to enter by hand. readDeklaracja()
    // sets the recipient's names in the same way from the codes it reads.
    std::vector<Rule> rules{
        f("info_us") = taxOfficeName(f("info_uskid")),
        f("dane_kraj") = countryName(f("dane_krajid")),
        f("odb_krajur") = countryName(f("odb_krajurid")),
        f("odb_krajnumer") = countryName(f("odb_krajnumerid")),
        f("odb_krajnrdok") = countryName(f("odb_krajnrdokid")),
        f("odb_kraj") = countryName(f("odb_krajid")),
        f("odb_rodzajidtxt") = payer::captionOf(payer::identityDocuments(), f("odb_rodzajid")),
    };
    // The SWIFT rules are needed three times: for the account of the main record and for the two
    // rows of `c_ifta`, whose fields begin with `r1_` and `r2_`. The single rule of the purpose is
    // wrapped in a vector so that the list has elements of one type.
    for (const auto& more : {attachments::swiftRules(formCursor, account()),
             attachments::swiftRules(Cursor("c_ifta"), Account::prefixed("r1_")),
             attachments::swiftRules(Cursor("c_ifta"), Account::prefixed("r2_")),
             std::vector<Rule>{purposeFollowsOrdZu()}})
        rules.insert(rules.end(), more.begin(), more.end());
    return rules;
}

} // namespace tarvo::forms::ift3
