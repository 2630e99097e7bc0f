// The annex sheets NIP-B, ten bank accounts a sheet, and NIP-C, eight places of business a sheet: their records,
// their own documents and how the application carries them.
#include "forms/nip1_04/nip1_04.h"

namespace tarvo::forms::nip1_04 {

using namespace declaration;
using Type = FieldType;

namespace {

/// The identification that every sheet repeats from the application, and the subject's kind, name and REGON, which
/// a sheet of a natural person's application leaves as they are.
Layout annexHeader(const QString& cursor)
{
    Layout annex(cursor);
    annex.date("info_data", Default::today())
        .text("dane_nip", 13)
        .integer("dane_rodzaj", 2)
        .text("dane_nazwa", 120)
        .text("dane_regon", 14)
        .text("dane_nazwisko", 40)
        .text("dane_imie", 40)
        .date("dane_dataur")
        .text("dane_pesel", 11);
    return annex;
}

/// A place of business: the reason, the country (Poland proposed), the address and a description of an unusual one.
std::vector<Field> place()
{
    const Type line = Type::text(40);
    const Type number = Type::text(6);
    return {Field("powod", Type::integer(), 1), Field("krajid", Type::text(2), "PL"),
        Field("kraj", Type::text(50), "Polska"), Field("wojewodztwo", line), Field("powiat", line),
        Field("gmina", line), Field("ulica", line), Field("nrdomu", number), Field("nrlokalu", number),
        Field("miejscowosc", line), Field("kod", number), Field("poczta", line), Field("opis", Type::text(120))};
}

std::shared_ptr<AttachmentKind> accountsKind()
{
    Layout accounts = annexHeader("c_nipb");
    for (int account = 1; account <= annexAccounts; ++account) {
        const QString prefix = QStringLiteral("bank%1_").arg(account);
        accounts.text(prefix + "krajid", 2)
            .text(prefix + "kraj", 50)
            .text(prefix + "nazwa", 120)
            .text(prefix + "posiadacz", 120)
            .text(prefix + "rachunek", 40)
            .integer(prefix + "likwidacja");
    }
    auto kind = std::make_shared<AttachmentKind>("NIP-B", std::move(accounts), AttachmentKind::Sheets::Many);
    kind->ownXml("4",
        {slotted("BANKI", "BANK", {1, annexAccounts}, "bank{}_",
            {named("KRAJ", "kraj", "krajid"), value("NAZWA", "nazwa"), value("POSIADACZ", "posiadacz"),
                value("RACHUNEK", "rachunek"), value("LIKWIDACJA", "likwidacja")})});
    return kind;
}

std::shared_ptr<AttachmentKind> placesKind()
{
    Layout places = annexHeader("c_nipc");
    // A header address that no page, copy or document fills: it keeps its defaults.
    places.fields("dane_", place());
    for (int number = 1; number <= annexPlaces; ++number)
        places.fields(QStringLiteral("adr%1_").arg(number), place());
    auto kind = std::make_shared<AttachmentKind>("NIP-C", std::move(places), AttachmentKind::Sheets::Many);
    kind->ownXml("4",
        {slotted("ADRESY", "ADRES", {1, annexPlaces}, "adr{}_",
            {value("POWOD", "powod"), named("KRAJ", "kraj", "krajid"), value("WOJEWODZTWO", "wojewodztwo"),
                value("POWIAT", "powiat"), value("GMINA", "gmina"), value("ULICA", "ulica"), value("NR_DOMU", "nrdomu"),
                value("NR_LOKALU", "nrlokalu"), value("MIEJSCOWOSC", "miejscowosc"), value("KOD", "kod"),
                value("POCZTA", "poczta"), value("OPIS", "opis")})});
    return kind;
}

} // namespace

void attachAnnexes(Form& form)
{
    // Every sheet shows the applicant as the application names them now, the date of filling in included, so that a
    // changed date is printed on the sheets at once.
    const QStringList copied{"info_data", "dane_nip", "dane_nazwisko", "dane_imie", "dane_dataur", "dane_pesel"};
    form.attach(Attachment(accountsKind(), "Informacja NIP-B")
                    .page(accountsPage())
                    .report("nipb_04")
                    .copy(copied)
                    .countInto("info_nipb"));
    form.attach(Attachment(placesKind(), "Informacja NIP-C")
                    .page(placesPage())
                    .report("nipc_04")
                    .copy(copied)
                    .countInto("info_nipc"));
}

std::vector<Rule> names(Edition edition)
{
    std::vector<Rule> rules{
        f("info_us") = taxOfficeHead(f("info_uskid")), f("info_usold") = taxOfficeHead(f("info_usoldid"))};
    if (edition == Edition::Version5) {
        rules.push_back(f("dane_dokument") = identityDocumentName(f("dane_dokumentid")));
        for (int other = 1; other <= otherCitizenships; ++other)
            rules.push_back(f(QStringLiteral("dane_obywatkraj%1").arg(other)) =
                                countryName(f(QStringLiteral("dane_obywatkrajid%1").arg(other))));
    }
    for (const Rule& rule :
        {f("dane_nipkraj1") = countryName(f("dane_nipkraj1id")), f("dane_nipkraj2") = countryName(f("dane_nipkraj2id")),
        f("dane_bankkraj") = countryName(f("dane_bankkrajid"))})
        rules.push_back(rule);
    for (const char* prefix : {"dane_zam_", "dane_", "dzial_biuro_", "dzial_sie_", "dzial_adrd1_"})
        rules.push_back(
            f(QString::fromLatin1(prefix) + "kraj") = countryName(f(QString::fromLatin1(prefix) + "krajid")));
    for (int account = 1; account <= 3; ++account)
        rules.push_back(f(QStringLiteral("dzial_bank_bank%1kraj").arg(account)) =
                            countryName(f(QStringLiteral("dzial_bank_bank%1krajid").arg(account))));
    const Cursor accounts("c_nipb");
    for (int account = 1; account <= annexAccounts; ++account)
        rules.push_back(accounts[QStringLiteral("bank%1_kraj").arg(account)] =
                            countryName(accounts[QStringLiteral("bank%1_krajid").arg(account)]));
    const Cursor places("c_nipc");
    for (int number = 1; number <= annexPlaces; ++number)
        rules.push_back(places[QStringLiteral("adr%1_kraj").arg(number)] =
                            countryName(places[QStringLiteral("adr%1_krajid").arg(number)]));
    return rules;
}

} // namespace tarvo::forms::nip1_04
