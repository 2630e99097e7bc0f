// CIT-5 of version 9: the payer typed, the taxpayer from the company register, the income and the part of it that
// goes to statutory purposes, the tax office and the person making the statement.
#include "forms/cit5/cit5.h"

#include "forms/attachments/ownxml/elements.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/shortnamed.h"

namespace tarvo::forms::cit5 {

using namespace declaration;
using namespace attachments::ownxml;

namespace {

const QString dayMonthYear = QStringLiteral("(dzień-miesiąc-rok)");

// The initializers must keep the order in which FormInfo declares its members, as C++ requires of
// designated ones. Unlike CIT-6AR, this form doesn't set `filedElectronically`, and version9()
// gives it no Ministry document.
FormInfo info()
{
    return {.type = "CIT-5",
        .version = 9,
        .variant = 1,
        .group = "CIT",
        .name = "Oświadczenie CIT-5",
        .description = "Oświadczenie podatnika o przeznaczeniu dochodów z dywidend lub innych przychodów z tytułu "
                       "udziału w zyskach osób prawnych",
        .basis = "Dz.U. z 2011 r., nr 265, poz. 1575",
        .validFrom = QDate(2007, 1, 1),
        .validTo = QDate(2014, 12, 31),
        .report = "cit5_09",
        .documentName = "Oświadczenie"};
}

Layout mainRecord()
{
    Layout form("c_form");
    // The lengths 81, 30 and 20 of the name, first name and telephone are repeated as box widths
    // in statementPage(); change both together. The date starts as today, so a new statement falls
    // under the current month until box 35 is changed.
    form.text("info_uskid", 4) // 31
        .text("info_us", 120)
        .text("info_nazwisko", 81)             // 32
        .text("info_imie", 30)                 // 33
        .text("info_telefon", 20)              // 34
        .date("info_data", Default::today());  // 35
    // The same block of fields is added twice, and only the prefix keeps the payer and the
    // taxpayer apart. The rules, the own document, the company fill and the page all find their
    // side by `plat_` or `dane_`.
    form.fields("plat_", shortNamedSubject()); // the payer, 2 to 15
    form.fields("dane_", shortNamedSubject()); // the taxpayer, 1 and 16 to 28
    form.amounts(29, 30);
    return form;
}

/// Box 30 is typed whatever box 29 holds: nothing compares them.
std::vector<Rule> names()
{
    // Only the codes are chosen by the user; the three names follow from them. Each country code
    // has its own rule, since payer and taxpayer may sit in different countries.
    return {f("info_us") = taxOfficeName(f("info_uskid")), f("dane_kraj") = countryName(f("dane_krajid")),
        f("plat_kraj") = countryName(f("plat_krajid"))};
}

// Both parties are marked as identification, as are the office and the person signing. The date
// and the two amounts are not.
OwnXml ownXml()
{
    return OwnXml(
        {group("INFO",
             {named("US", "info_us", "info_uskid").identification(),
                 value("NAZWISKO", "info_nazwisko").identification(), value("IMIE", "info_imie").identification(),
                 value("TELEFON", "info_telefon").identification(), value("DATA", "info_data")}),
            group("PLATNIK", shortNamedEntries("plat_")).identification(),
            group("DANE", shortNamedEntries("dane_")).identification(), group("POLA", boxes({29, 30}))});
}

/// The taxpayer and its office; the register has no short name, so the fill empties it.
XmlMapping companyFill()
{
    // The register fills the taxpayer's side only. Without the entry for the short name, one typed
    // for an earlier company would stay beside the name of the newly chosen one.
    return XmlMapping(joined({companyTaxpayer(), {value("NAZWASKR", "dane_nazwaskr")}}));
}

Page statementPage()
{
    // The numbers are the box of the tax number and the first of the boxes that follow: the payer
    // has 2 and then 3 to 15.
    const ShortNamedBoxes payer{
        "plat_", 2, 3, "Identyfikator podatkowy NIP płatnika", "płatnika", "siedziby  płatnika"};
    // The taxpayer's tax number is box 1, but its other boxes run from 16 to 28, after the
    // payer's. Its number can't be worked out from the first of the rest, so both are given.
    const ShortNamedBoxes taxpayer{
        "dane_", 1, 16, "Identyfikator podatkowy NIP podatnika", "podatnika", "siedziby podatnika"};
    // The field is given by name because these boxes, unlike the amounts, aren't reached through
    // p(number). The width has to match the length in mainRecord().
    const auto text = [](const QString& field, int number, const QString& caption, int width, const QString& title) {
        return numbered(f(field), number, caption).maxLength(width).help(title).silent();
    };
    const auto amount = [](int number, const QString& caption, const QString& title) {
        return numbered(p(number), number, caption).mask(masks::sheetAmount).help(title).silent();
    };
    // The tabs follow the parts of the form and not the box numbers: the payer comes first, so box
    // 1 stands on the second tab. Each party's identification and seat are built from the same
    // description, which keeps their numbering in step.
    return {"pagForm",
        {tab("A",
             {Label{" Oświadczenie CIT-5", {}, {}},
                 section(" A.1. Dane identyfikacyjne płatnika", shortNamedIdentification(payer)),
                 section(" A.2. Adres siedziby płatnika", shortNamedSeat(payer))}),
            tab("B",
                {section(" B.1. Dane identyfikacyjne podatnika ", shortNamedIdentification(taxpayer)),
                    section(" B.2. Adres siedziby podatnika ", shortNamedSeat(taxpayer))}),
            tab("C, D, E",
                {section(" C. Oświadczenie podatnika",
                     {amount(29, "Dochód z tytułu udziału w zyskach osób prawnych",
                          "Kwota dochodu (przychodu) z tytułu udziału w zyskach osób prawnych (dywidenda, udział w "
                          "zysku)"),
                         amount(30, "Kwota przeznaczona na cele statutowe lub inne",
                             "Oświadczam, że na podstawie art.26 ust.1a ustawy kwotę tę, z dochodu (przychodu) "
                             "wykazanego w poz.29, wypłaconego przez płatnika wymienionego w części A, przeznaczę na "
                             "cele statutowe lub inne cele określone w art.17 ust.1 ustawy")}),
                    section(" D. Nazwa urzędu skarbowego",
                        {dictionaryBox(f("info_uskid"), 31, "Urząd", "usk")
                                .help("Urząd skarbowy właściwy dla podatnika")}),
                    section(" E. Dane osoby uprawnionej do złożenia oświadczenia",
                        {text("info_nazwisko", 32, "Nazwisko", 81, "Nazwisko"),
                            text("info_imie", 33, "Imię", 30, "Imię"),
                            text("info_telefon", 34, "Telefon", 20,
                                "Telefon służbowy osoby uprawnionej lub upoważnionej do złożenia oświadczenia"),
                            dateBox(f("info_data"), 35, "Data")
                                .help("Data sporządzenia oświadczenia", dayMonthYear)
                                .silent()})})}};
}

} // namespace

// The record goes into the constructor, and what is added afterwards refers to its fields by name:
// rules, page, own document, company fill and period key.
Form version9()
{
    Form form(info(), mainRecord());
    form.rules(names());
    form.page(statementPage());
    form.ownXml(ownXml()).companyMapping(companyFill());
    // The statement has no period: the date of box 35 places it in the lists.
    form.periodKey(monthOf("info_data"));
    return form;
}

} // namespace tarvo::forms::cit5
