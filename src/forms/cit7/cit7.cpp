// CIT-7: the payer from the company register, the taxpayer typed, the tax collected and the income it was collected
// on, and the person representing the payer; version 8 differs from version 9 in its validity and two help titles.
#include "forms/cit7/cit7.h"

#include "forms/attachments/ownxml/elements.h"
#include "forms/blocks/boxes.h"
#include "forms/blocks/shortnamed.h"

namespace tarvo::forms::cit7 {

using namespace declaration;
using namespace attachments::ownxml;

namespace {

const QString dayMonthYear = QStringLiteral("(dzień-miesiąc-rok)");

/// What the two versions say differently.
struct Version {
    // Formatted into the report name by info(), so it has to match an existing template.
    int number;
    QDate validFrom;
    QDate validTo;
    // Passed through unchanged as the legal basis in the registry row.
    QString basis;
    /// The first words of the NIP's help titles, before "płatnika" and "podatnika".
    QString nipTitle;
};

// Sets no filedElectronically, in step with information(), which adds no Ministry document to the
// form.
FormInfo info(const Version& version)
{
    // The report name pads the version number with a zero to two digits: 9 gives cit7_09 and 8
    // gives cit7_08.
    return {.type = "CIT-7",
        .version = version.number,
        .variant = 1,
        .group = "CIT",
        .name = "Informacja CIT-7",
        .description = "Informacja o wysokości pobranego podatku dochodowego od dochodów z dywidend oraz innych "
                       "przychodów z tytułu udziału w zyskach osób prawnych",
        .basis = version.basis,
        .validFrom = version.validFrom,
        .validTo = version.validTo,
        .report = QStringLiteral("cit7_%1").arg(version.number, 2, 10, QChar(u'0')),
        .documentName = "Informacja"};
}

// Both versions share this record. The rules, the own document, the company fill and the page
// reach its fields by name as strings, so a renamed field has to be renamed in each of them.
Layout mainRecord()
{
    Layout form("c_form");
    form.text("info_nazwisko", 81)             // 33
        .text("info_imie", 30)                 // 34
        .text("info_telefon", 20)              // 35
        .date("info_data", Default::today());  // 36
    // The same block is laid down twice, and only the prefix keeps the payer's fields apart from
    // the taxpayer's.
    form.fields("dane_", shortNamedSubject()); // the payer, 1 to 14
    form.fields("pod_", shortNamedSubject());  // the taxpayer, 15 to 28
    form.date("p29").amounts(30, 32);
    return form;
}

/// The amounts are typed and nothing compares or rounds them.
std::vector<Rule> names()
{
    // Each country name is derived from the country code of the same subject, so the two sides
    // never mix: dane_kraj follows dane_krajid and pod_kraj follows pod_krajid.
    return {f("dane_kraj") = countryName(f("dane_krajid")), f("pod_kraj") = countryName(f("pod_krajid"))};
}

// The person's names and telephone and both subject groups are marked as identification, while the
// filling date and the group of tax boxes are not.
OwnXml ownXml()
{
    return OwnXml(
        {group("INFO",
             {value("NAZWISKO", "info_nazwisko").identification(), value("IMIE", "info_imie").identification(),
                 value("TELEFON", "info_telefon").identification(), value("DATA", "info_data")}),
            group("DANE", shortNamedEntries("dane_")).identification(),
            group("PODATNIK", shortNamedEntries("pod_")).identification(), group("POLA", boxes({29, 32}))});
}

/// The payer without its office, which the form has none of; the register has no short name, so the fill empties
/// it.
XmlMapping companyFill()
{
    // Every target here is a dane_ field, so a fill from the register leaves the taxpayer under
    // pod_ as it was typed. KRAJ sets the country's name and code together.
    return XmlMapping(joined({{value("NIP", "dane_nip"), value("REGON", "dane_regon"), value("NAZWA", "dane_nazwa"),
                                  value("NAZWASKR", "dane_nazwaskr"), named("KRAJ", "dane_kraj", "dane_krajid")},
        addressLines("dane_")}));
}

// The version reaches the page only through nipTitle; tabs, box numbers and the other captions are
// common to both versions.
Page informationPage(const Version& version)
{
    // The suffix starts with a blank because nipTitle ends without one: version 9 gives
    // "Identyfikator podatkowy NIP płatnika", version 8 "Numer Identyfikacji Podatkowej płatnika".
    const ShortNamedBoxes payer{"dane_", 1, 2, version.nipTitle + " płatnika", "płatnika", "siedziby płatnika"};
    // A subject takes 14 boxes, so the taxpayer's numbers are the payer's plus 14: 1 becomes 15
    // and 2 becomes 16.
    const ShortNamedBoxes taxpayer{"pod_", 15, 16, version.nipTitle + " podatnika", "podatnika", "siedziby podatnika"};
    // The width repeats the one in mainRecord(): 81 for the surname, 30 for the first name, 20 for
    // the telephone. Change both together, or the input and the record disagree on the length.
    const auto text = [](const QString& field, int number, const QString& caption, int width, const QString& title) {
        return numbered(f(field), number, caption).maxLength(width).help(title).silent();
    };
    // The extra help line is optional; of the three amounts only box 30 passes one, the note on
    // whole złoty.
    const auto amount = [](int number, const QString& caption, const QString& title, const QString& help = {}) {
        return numbered(p(number), number, caption).mask(masks::sheetAmount).help(title, help).silent();
    };
    return {"pagForm",
        {tab("A",
             {Label{" Informacja CIT-7", {}, {}},
                 section(" A.1. Dane identyfikacyjne płatnika ", shortNamedIdentification(payer)),
                 section(" A.2. Adres siedziby płatnika ", shortNamedSeat(payer))}),
            tab("B",
                {section(" B.1. Dane identyfikacyjne podatnika ", shortNamedIdentification(taxpayer)),
                    section(" B.2. Adres siedziby podatnika ", shortNamedSeat(taxpayer))}),
            tab("C, D",
                {section(" C. Informacja o wysokości pobranego podatku dochodowego",
                     {dateBox(p(29), 29, "Data pobrania podatku dochodowego")
                             .help("Dzień, w którym pobrano podatek dochodowy", dayMonthYear)
                             .silent(),
                         amount(30, "Kwota podatku dochodowego", "Kwota pobranego podatku dochodowego",
                             "(podaje się po zaokrągleniu do pełnych złotych)"),
                         amount(31, "Łączna kwota dochodów (przychodów)",
                             "Łączna kwota dochodów (przychodów) określonych w art.10 ustawy, uzyskanych przez "
                             "podatnika, od których pobrano podatek"),
                         amount(32, "Kwota, od której nie pobrano podatku",
                             "Równocześnie informuję, że na podstawie złożonego, w związku z art.26 ust.1a ustawy, "
                             "oświadczenia CIT-5 o przeznaczeniu należnego dochodu na cele statutowe lub inne cele "
                             "określone w art.17 ust.1 ustawy, nie pobrano podatku od kwoty")}),
                    section(" D. Dane osoby reprezentującej płatnika",
                        {text("info_nazwisko", 33, "Nazwisko", 81, "Nazwisko"),
                            text("info_imie", 34, "Imię", 30, "Imię"),
                            text("info_telefon", 35, "Telefon", 20, "Telefon służbowy osoby reprezentującej płatnika"),
                            dateBox(f("info_data"), 36, "Data")
                                .help("Data sporządzenia formularza", dayMonthYear)
                                .silent()})})}};
}

// Both versions are built here. Only the registry row and the page depend on the version; record,
// rules, own document and company fill are the same, so a change to those affects versions 8 and 9
// alike.
Form information(const Version& version)
{
    Form form(info(version), mainRecord());
    form.rules(names());
    form.page(informationPage(version));
    form.ownXml(ownXml()).companyMapping(companyFill());
    // The information has no period: its filling date places it in the lists.
    form.periodKey(monthOf("info_data"));
    return form;
}

} // namespace

Form version9()
{
    // The values follow the member order of Version. The two dates stand side by side with the
    // same type, as do the two strings, so a swapped pair would still compile.
    return information({9, QDate(2010, 1, 1), QDate(2014, 12, 31), "Dz.U. z 2011 r., nr 265, poz. 1575",
        "Identyfikator podatkowy NIP"});
}

Form version8()
{
    // The validity ends on 31 December 2009, the day before version 9 begins, so the two ranges
    // neither overlap nor leave a gap.
    return information({8, QDate(2007, 1, 1), QDate(2009, 12, 31), "Dz.U. z 2006 r., nr 243, poz. 1761",
        "Numer Identyfikacji Podatkowej"});
}

} // namespace tarvo::forms::cit7
