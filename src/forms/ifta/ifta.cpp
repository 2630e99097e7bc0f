// IFT/A on its own: the layout of the IFT/A sheet as the main record, the SWIFT rules of its two accounts, the own
// document without variant, and the sheet's Ministry element stored with every save.
#include "forms/ifta/ifta.h"

#include "forms/attachments/ifta.h"
#include "forms/attachments/ownxml/elements.h"
#include "forms/attachments/pages/pages.h"

namespace tarvo::forms::ifta {

using namespace declaration;
using namespace forms::ministry;
using attachments::Account;
using declaration::ministry::element;
using declaration::ministry::MinistryXml;

namespace {

FormInfo info()
{
    return {.type = "IFT/A",
        .version = 2,
        // The own document has no WARIANT.
        .variant = 0,
        .group = "PIT",
        .name = "Informacja IFT/A",
        .description = "Informacja o numerach rachunków i wysokości przychodów (dochodów) wypłaconych lub "
                       "postawionych do dyspozycji faktycznemu albo pośredniemu odbiorcy",
        .basis = "Dz.U. z 2007 r., nr 212, poz. 1563",
        // Valid from 2008 and still current.
        .validFrom = QDate(2008, 1, 1),
        .filedElectronically = false,
        .report = "ifta_02",
        .documentName = "Informacja"};
}

std::vector<Rule> rules()
{
    std::vector<Rule> rules{f("odb_krajur") = countryName(f("odb_krajurid"))};
    for (const char* prefix : {"r1_", "r2_"})
        for (const Rule& rule : attachments::swiftRules(formCursor, Account::prefixed(QLatin1String(prefix))))
            rules.push_back(rule);
    return rules;
}

std::vector<XmlEntry> account(const QString& prefix)
{
    const Account a = Account::prefixed(prefix);
    return {value("TYP_RACH", a.type), value("RODZAJ_KODU", a.kind), value("CZY_SWIFT", a.swift),
        value("NR_RACH", a.number), value("KOD_SWIFT", a.swiftCode), value("TYP_PLATN", a.payment),
        value("DOCHOD_ZW", a.exempt), value("DOCHOD_OP", a.taxable), value("STAWKA", a.rate), value("PODATEK", a.tax)};
}

/// The paying agent is the identification; the accounts stand in RACH1 and RACH2, not in a list as on a sheet.
OwnXml ownXml()
{
    const std::vector<XmlEntry> agent{value("NIP", "dane_nip"), value("RODZAJ", "dane_rodzaj"),
        value("NAZWA", "dane_nazwa"), value("REGON", "dane_regon"), value("NAZWISKO", "dane_nazwisko"),
        value("IMIE", "dane_imie"), value("DATA_UR", "dane_dataur"), value("PESEL", "dane_pesel")};
    const std::vector<XmlEntry> recipient{value("RODZAJ", "odb_rodzaj"), value("NAZWA", "odb_nazwa"),
        value("NAZWA_SKR", "odb_nazwaskr"), value("DATA_DZIAL", "odb_datadzial"), value("NAZWISKO", "odb_nazwisko"),
        value("IMIE", "odb_imie"), value("IMIEO", "odb_imieo"), value("IMIEM", "odb_imiem"),
        value("DATA_UR", "odb_dataur"), value("MIEJSCE_UR", "odb_miejsceur"),
        named("KRAJ_UR", "odb_krajur", "odb_krajurid")};
    return OwnXml({group("INFO", {value("OKRESOD", "info_okresod"), value("OKRESDO", "info_okresdo")}),
        group("DANE", agent).identification(), group("ODB", recipient), group("RACH1", account("r1_")),
        group("RACH2", account("r2_"))});
}

XmlMapping companyFill()
{
    return XmlMapping({value("NIP", "dane_nip"), value("RODZAJ", "dane_rodzaj"), value("NAZWA", "dane_nazwa"),
        value("REGON", "dane_regon"),
        group("../OSOBA",
            {value("NAZWISKO", "dane_nazwisko"), value("IMIE", "dane_imie"), value("DATA_UR", "dane_dataur"),
                value("PESEL", "dane_pesel")})});
}

/// The sheet's element over the main record; the second account only when one of its amounts is not 0.
MinistryXml ministryXml()
{
    const Account second = Account::prefixed("r2_");
    std::vector<Node> boxes = attachments::accountBoxes(formCursor, Account::prefixed("r1_"), 15);
    boxes.push_back(Node::group(attachments::accountBoxes(formCursor, second, 29))
                        .when(anySet(formCursor, {second.exempt, second.taxable, second.tax})));
    std::vector<Read> reads = attachments::readAccountBoxes(Account::prefixed("r1_"), 15);
    append(reads, attachments::readAccountBoxes(second, 29));
    return MinistryXml().generation({.name = "bez przestrzeni nazw",
        .rootElement = "Zalacznik_IFT-A",
        .writer = element("Zalacznik_IFT-A",
            {header(Schema::Plain, {"IFT/A", "IFT/A (2)", "2", {}}, {period(formCursor)}),
                element("PozycjeSzczegolowe", std::move(boxes))}),
        .reader = {Read::field("Naglowek/OkresOd", "info_okresod"), Read::field("Naglowek/OkresDo", "info_okresdo"),
            Read::present("PozycjeSzczegolowe", std::move(reads))}});
}

} // namespace

Form version2()
{
    Form form(info(), attachments::iftaLayout("c_form"));
    form.rules(rules());
    form.page({"pagForm", attachments::iftaTabs(formCursor, attachments::IftaUse::OnItsOwn)});
    form.ownXml(ownXml()).companyMapping(companyFill());
    form.ministryXml(ministryXml());
    // Stored under the year and month in which the period ends.
    form.periodKey(monthOf("info_okresdo"));
    return form;
}

} // namespace tarvo::forms::ifta
