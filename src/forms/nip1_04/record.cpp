// The record `c_form` of the NIP-1 application of versions 4 and 5, its own document, the older layout of version 4
// and what it takes of a company.
#include "forms/attachments/ownxml/elements.h"
#include "forms/nip1_04/nip1_04.h"

#include <span>

namespace tarvo::forms::nip1_04 {

using namespace declaration;
using attachments::ownxml::joined;
using Type = FieldType;

namespace {

/// The country, then the lines of an address, as every address of the application has them; the country proposed is
/// Poland.
std::vector<Field> address()
{
    // Street, town and region lines hold up to 40 characters. The field names are bare because
    // `mainRecord` adds the prefix through `fields`: under "dane_zam_", `krajid` becomes
    // `dane_zam_krajid`, the name `addressXml("dane_zam_")` builds for the same address.
    const Type line = Type::text(40);
    // Six characters serve the house number, the flat number and the postal code alike; a Polish
    // postal code such as 00-950 fills them exactly, hyphen included.
    const Type number = Type::text(6);
    return {Field("krajid", Type::text(2), "PL"), Field("kraj", Type::text(50), "Polska"), Field("wojewodztwo", line),
        Field("powiat", line), Field("gmina", line), Field("ulica", line), Field("nrdomu", number),
        Field("nrlokalu", number), Field("miejscowosc", line), Field("kod", number), Field("poczta", line)};
}

/// KRAJ with its code, then the lines of the address, under the prefix.
std::vector<XmlEntry> addressXml(const QString& prefix)
{
    // `named` takes the element, then the field with the readable name, then the field with the
    // code, so "dane_" ties KRAJ to `dane_kraj` and `dane_krajid`. The suffixes must stay equal to
    // the names in `address()`, since the two lists meet only through these strings.
    return {named("KRAJ", prefix + "kraj", prefix + "krajid"), value("WOJEWODZTWO", prefix + "wojewodztwo"),
        value("POWIAT", prefix + "powiat"), value("GMINA", prefix + "gmina"), value("ULICA", prefix + "ulica"),
        value("NR_DOMU", prefix + "nrdomu"), value("NR_LOKALU", prefix + "nrlokalu"),
        value("MIEJSCOWOSC", prefix + "miejscowosc"), value("KOD", prefix + "kod"), value("POCZTA", prefix + "poczta")};
}

/// `INFO`: the office, the representative and the filer are taken by a copy of the fixed parts; the purpose, the
/// changes, the counts, the documents and the date of filling in are not.
XmlEntry infoXml()
{
    // The identification mark is set entry by entry here, because `INFO` mixes fixed parts with
    // parts that belong to one application; `DANE` and `DZIAL` are marked as whole groups instead.
    std::vector<XmlEntry> info{value("CEL", "info_cel"), named("US", "info_us", "info_uskid").identification(),
        value("ZAKRES", "info_zakres"), named("USOLD", "info_usold", "info_usoldid")};
    // The bounds must agree with the family `info_zmiana{}` over 1 to 12 in `mainRecord`; the
    // passes give ZMIANA1 from `info_zmiana1` up to ZMIANA12 from `info_zmiana12`.
    for (int change = 1; change <= 12; ++change)
        info.push_back(value(QStringLiteral("ZMIANA%1").arg(change), QStringLiteral("info_zmiana%1").arg(change)));
    info.push_back(value("NIPB", "info_nipb"));
    info.push_back(value("NIPC", "info_nipc"));
    // The same pairing holds for the documents: seven elements here against the family
    // `info_dok{}` over 1 to 7.
    for (int document = 1; document <= 7; ++document)
        info.push_back(value(QStringLiteral("DOK%1").arg(document), QStringLiteral("info_dok%1").arg(document)));
    // The entries of the braced list are constant, so the mark cannot be put on them in place;
    // what `identification()` returns is what goes into `info`.
    for (const XmlEntry& entry : {value("IMIE", "info_imie"), value("NAZWISKO", "info_nazwisko"),
             value("NIP", "info_nip"), value("ADRES", "info_adres")})
        info.push_back(entry.identification());
    info.push_back(value("DATA", "info_data"));
    return group("INFO", info);
}

/// The identity document and the citizenship: version 4 keeps both as typed; version 5 the document's kind as a code
/// beside its name, and Polish citizenship apart from the countries of up to three others.
std::vector<XmlEntry> documentAndCitizenshipXml(Edition edition)
{
    // This split must follow the one in `mainRecord`: the version 4 record declares no
    // `dane_dokumentid`, `dane_obywatpl` or numbered citizenship fields, so the entries below
    // would name fields it does not have.
    if (edition == Edition::Version4)
        return {value("DOKUMENT", "dane_dokument"), value("DOKUMENT_NR", "dane_dokumentnr"),
            value("OBYWATELSTWO", "dane_obywatelstwo")};
    std::vector<XmlEntry> entries{named("DOKUMENT", "dane_dokument", "dane_dokumentid"),
        value("DOKUMENT_NR", "dane_dokumentnr"), value("OBYWAT_PL", "dane_obywatpl")};
    // The number comes last in both field names, so the first pass pairs `dane_obywatkraj1` with
    // `dane_obywatkrajid1`. The tax number countries of the applicant put it before the suffix
    // instead, as in `dane_nipkraj1id`.
    for (int other = 1; other <= otherCitizenships; ++other)
        entries.push_back(named(QStringLiteral("OBYWAT_KRAJ%1").arg(other),
            QStringLiteral("dane_obywatkraj%1").arg(other), QStringLiteral("dane_obywatkrajid%1").arg(other)));
    return entries;
}

// Builds `DANE`, in which the edition changes only the identity document and citizenship in the
// middle. The group is returned without the identification mark; `ownXml` adds it at both places
// where it calls this.
XmlEntry applicantXml(Edition edition)
{
    // `joined` strings the lists together in the order written, so the entries that depend on the
    // edition land between NAZWISKO_ROD and NIP_KRAJ1.
    const std::vector<XmlEntry> applicant = joined(
        {{value("NIP", "dane_nip"), value("PESEL", "dane_pesel"), value("NAZWISKO", "dane_nazwisko"),
             value("IMIE", "dane_imie"), value("IMIE2", "dane_imie2"), value("IMIEO", "dane_imieo"),
             value("IMIEM", "dane_imiem"), value("DATA_UR", "dane_dataur"), value("MIEJSCE_UR", "dane_miejsceur"),
             value("PLEC", "dane_plec"), value("NAZWISKO_ROD", "dane_nazwiskorod")},
            documentAndCitizenshipXml(edition),
            {named("NIP_KRAJ1", "dane_nipkraj1", "dane_nipkraj1id"), value("NIP_NR1", "dane_nipnr1"),
                named("NIP_KRAJ2", "dane_nipkraj2", "dane_nipkraj2id"), value("NIP_NR2", "dane_nipnr2"),
                value("NIEMA", "dane_niema"), value("KORESPONDENCJA", "dane_korespond"),
                value("DATA_ZAMEL", "dane_datazamel")}});
    // The residence repeats the element names of the main address, KRAJ to POCZTA. It is kept
    // apart by its own group `ZAMIESZKANIE` in the document and by the longer prefix "dane_zam_"
    // in the record.
    std::vector<XmlEntry> residence{value("DATA_ZAMIE", "dane_zam_datazamie")};
    for (const XmlEntry& entry : addressXml("dane_zam_"))
        residence.push_back(entry);
    // The main address lies directly in `DANE`, with no group of its own, while the residence is
    // nested further down after the contact details.
    return group("DANE",
        joined({applicant, addressXml("dane_"),
            {value("TELEFON", "dane_telefon"), value("FAKS", "dane_faks"), value("EMAIL", "dane_email"),
                group("ZAMIESZKANIE", residence), named("BANK_KRAJ", "dane_bankkraj", "dane_bankkrajid"),
                value("BANK", "dane_bank"), value("POSIADACZ", "dane_posiadacz"), value("RACHUNEK", "dane_rachunek"),
                value("REZYGNACJA", "dane_rezygnacja")}}));
}

/// `DZIAL` with the accounts of the business in the block given: today's `BANKI`, or the older flat `BANK`.
XmlEntry businessXml(XmlEntry accounts)
{
    // BIURO has its own RODZAJ and NIP beside the address. They do not collide with RODZAJ of
    // `DZIAL` or NIP of `DANE`, as the group and the prefix "dzial_biuro_" set them apart.
    const std::vector<XmlEntry> office =
        joined({{value("RODZAJ", "dzial_biuro_rodzaj"), value("MIEJSCE", "dzial_biuro_miejsce"),
                    value("NIP", "dzial_biuro_nip"), value("NAZWA", "dzial_biuro_nazwa")},
            addressXml("dzial_biuro_")});
    const std::vector<XmlEntry> seat =
        joined({{value("KORESPONDENCJA", "dzial_sie_korespond"), value("DATA_OD", "dzial_sie_dataod")},
            addressXml("dzial_sie_")});
    // The address stands between the reason and the description, so three lists are joined here
    // rather than two.
    const std::vector<XmlEntry> further = joined(
        {{value("POWOD", "dzial_adrd1_powod")}, addressXml("dzial_adrd1_"), {value("OPIS", "dzial_adrd1_opis")}});
    // The accounts are the only part that differs between today's and the older layout, which is
    // why the caller supplies them ready built. The mark at the end covers the whole group,
    // accounts included.
    return group("DZIAL",
        {value("DATA", "dzial_data"), value("REGON", "dzial_regon"), value("RODZAJ", "dzial_rodzaj"),
            value("PKD", "dzial_pkd"), value("STATUS1", "dzial_status1"), value("STATUS2", "dzial_status2"),
            std::move(accounts), group("BIURO", office),
            group("REJESTRACJA",
                {value("ORGAN", "dzial_rej_organ"), value("REJESTR", "dzial_rej_rejestr"),
                    value("DATA", "dzial_rej_data"), value("NUMER", "dzial_rej_numer"),
                    value("NAZWA", "dzial_rej_nazwa"), value("NAZWA_SKR", "dzial_rej_nazwaskr")}),
            group("SIEDZIBA", seat), group("ADRESD1", further)})
        .identification();
}

/// Today's accounts: the refund account under `ZWROT`, then the two business accounts as two `BANK` by position.
XmlEntry accountsXml()
{
    // Builds the four entries common to an account from its number: for 1, KRAJ comes from
    // `dzial_bank_bank1kraj` and `dzial_bank_bank1krajid`, and RACHUNEK from
    // `dzial_bank_rachunek1`. The element names carry no number, since the surrounding group tells
    // the accounts apart.
    const auto account = [](int number) {
        const QString prefix = QStringLiteral("dzial_bank_");
        const QString n = QString::number(number);
        return std::vector<XmlEntry>{named("KRAJ", prefix + "bank" + n + "kraj", prefix + "bank" + n + "krajid"),
            value("NAZWA", prefix + "bank" + n), value("POSIADACZ", prefix + "posiadacz" + n),
            value("RACHUNEK", prefix + "rachunek" + n)};
    };
    // Account 1 is the refund account, and the only one with an earlier account number, so
    // RACHUNEKOLD is appended to it alone.
    std::vector<XmlEntry> refund = account(1);
    refund.push_back(value("RACHUNEKOLD", "dzial_bank_rachunek1old"));
    // The slots 2 and 3 take the place of `{}` in the field names, so the first `BANK` reads
    // `dzial_bank_rachunek2` and the second `dzial_bank_rachunek3`. Their order carries the
    // number; swapping the slots would swap the accounts.
    return group("BANKI",
        {group("ZWROT", refund),
            slotted({}, "BANK", {2, 3}, {},
                {named("KRAJ", "dzial_bank_bank{}kraj", "dzial_bank_bank{}krajid"), value("NAZWA", "dzial_bank_bank{}"),
                    value("POSIADACZ", "dzial_bank_posiadacz{}"), value("RACHUNEK", "dzial_bank_rachunek{}"),
                    value("LIKWIDACJA", "dzial_bank_likwidacja{}")})});
}

/// The older documents, written before the variant was, hold the three accounts as numbered elements of one `BANK`.
XmlEntry olderAccountsXml()
{
    // The fields are the very ones `accountsXml` uses, so an older document fills the same record
    // and only the element names and nesting differ.
    std::vector<XmlEntry> accounts;
    // Here the number is part of the element name: account 2 gives BANK2_KRAJ, BANK2, POSIADACZ2,
    // RACHUNEK2 and LIKWIDACJA2, one after another in the same group.
    for (int number = 1; number <= 3; ++number) {
        const QString n = QString::number(number);
        accounts.push_back(
            named("BANK" + n + "_KRAJ", "dzial_bank_bank" + n + "kraj", "dzial_bank_bank" + n + "krajid"));
        accounts.push_back(value("BANK" + n, "dzial_bank_bank" + n));
        accounts.push_back(value("POSIADACZ" + n, "dzial_bank_posiadacz" + n));
        accounts.push_back(value("RACHUNEK" + n, "dzial_bank_rachunek" + n));
        // The last entry depends on the account, as in the record: the first has an earlier number
        // and no LIKWIDACJA, the second and third the reverse.
        accounts.push_back(number == 1 ? value("RACHUNEK1OLD", "dzial_bank_rachunek1old")
                                       : value("LIKWIDACJA" + n, "dzial_bank_likwidacja" + n));
    }
    return group("BANK", accounts);
}

} // namespace

// The list serves both as the choices of `dane_dokumentid` and as the table `identityDocumentName`
// searches. A new code must fit the 4 characters of that field and its caption the 40 of
// `dane_dokument`; a changed first entry also needs the defaults in `mainRecord` changed.
std::vector<Choice> identityDocuments()
{
    return {{"DOW", "Dowód osobisty"}, {"PASZ", "Paszport polski"}, {"KSTP", "Karta pobytu cudzoziemca"},
        {"PZAG", "Dokument tożsamości cudzoziemca"}};
}

// Gives an expression that turns a document code into its caption when evaluated, so "PASZ" yields
// "Paszport polski". An empty code, or one not in the list, yields an empty text.
Expr identityDocumentName(const Expr& code)
{
    // `apply` receives one operand, the code, so `values` has a single element and index 0 is the
    // only one to read.
    return Expr::apply(
        [](std::span<const Value> values) {
            const QString kind = values[0].toString();
            // Codes are compared as text and exactly, case included. The test for an empty kind
            // keeps an unset code from ever matching an entry.
            for (const Choice& choice : identityDocuments())
                if (!kind.isEmpty() && choice.code.toString() == kind)
                    return Value(choice.caption);
            // An empty text is wrapped in `Value` so that both returns have the same type, which
            // the lambda needs because its return type is deduced.
            return Value(QString());
        },
        {code});
}

// Declares the fields that the XML functions above refer to by name. Nothing in this code ties the
// two but equal strings, so a renamed field must be renamed in `ownXml`'s groups and in
// `companyFill` too.
Layout mainRecord(Edition edition)
{
    const Type name = Type::text(40);
    const Type line = Type::text(120);
    Layout form("c_form");
    // A family replaces `{}` by the numbers of its range, giving `info_zmiana1` to
    // `info_zmiana12`. The 13 characters of a NIP leave room for ten digits and three hyphens, as
    // in 123-456-78-90.
    form.integer("info_cel", 2) // 4
        .text("info_uskid", 4)  // 5
        .add("info_us", line)
        .integer("info_zakres", 1) // 6
        .text("info_usoldid", 4)   // 7
        .add("info_usold", line)
        .family("info_zmiana{}", {1, 12}, Type::integer()) // 21
        .integer("info_nipb")                              // 122
        .integer("info_nipc")                              // 123
        .family("info_dok{}", {1, 7}, Type::integer())     // 124
        .add("info_imie", name)                            // 125
        .add("info_nazwisko", name)                        // 126
        .text("info_nip", 13)                              // 127
        .add("info_adres", line)                           // 128
        .date("info_data", Default::today())               // 129
        .text("dane_nip", 13)                              // 1
        .text("dane_pesel", 11)                            // 8
        .add("dane_nazwisko", name)                        // 9
        .add("dane_imie", name)                            // 10
        .add("dane_imie2", name)                           // 11
        .add("dane_imieo", name)                           // 12
        .add("dane_imiem", name)                           // 13
        .date("dane_dataur")                               // 14
        .add("dane_miejsceur", name)                       // 15
        .integer("dane_plec", 1)                           // 16
        .add("dane_nazwiskorod", name);                    // 17
    // Only the document and citizenship fields depend on the edition. Version 4 has three free
    // texts of up to 40 characters.
    if (edition == Edition::Version4) {
        form.add("dane_dokument", name)      // 18
            .add("dane_dokumentnr", name)    // 19
            .add("dane_obywatelstwo", name); // 20
    } else {
        // Code and name are preset together so that a new record is consistent from the start:
        // "DOW" is the code whose caption is "Dowód osobisty".
        form.text("dane_dokumentid", 4, "DOW") // 18
            .text("dane_dokument", 40, "Dowód osobisty")
            .add("dane_dokumentnr", name) // 19
            .integer("dane_obywatpl", 1)  // 20
            .choices("dane_dokumentid", identityDocuments());
        // The limit is the same constant that bounds the loop in `documentAndCitizenshipXml`, so
        // record and document keep the same count. No country is proposed here, unlike in the
        // addresses.
        for (int other = 1; other <= otherCitizenships; ++other) // 20
            form.text(QStringLiteral("dane_obywatkrajid%1").arg(other), 2)
                .text(QStringLiteral("dane_obywatkraj%1").arg(other), 50);
    }
    for (int other = 1; other <= 2; ++other) // 22 to 25
        form.text(QStringLiteral("dane_nipkraj%1id").arg(other), 2)
            .text(QStringLiteral("dane_nipkraj%1").arg(other), 50)
            .add(QStringLiteral("dane_nipnr%1").arg(other), name);
    // The same address list is added twice, giving `dane_ulica` and `dane_zam_ulica` as separate
    // fields, each address with Poland proposed.
    form.integer("dane_niema")                       // 37
        .integer("dane_korespond")                   // 38
        .date("dane_datazamel")                      // 39
        .fields("dane_", address())                  // 40 to 49
        .add("dane_telefon", name)                   // 50
        .add("dane_faks", name)                      // 51
        .add("dane_email", line)                     // 52
        .date("dane_zam_datazamie")                  // 26
        .fields("dane_zam_", address())              // 27 to 36
        .text("dane_bankkrajid", 2, "PL")            // 53
        .text("dane_bankkraj", 50, "Polska")         // 53
        .add("dane_bank", line)                      // 54
        .add("dane_posiadacz", line)                 // 55
        .text("dane_rachunek", 40)                   // 56
        .integer("dane_rezygnacja")                  // 57
        .date("dzial_data")                          // 58
        .text("dzial_regon", 14)                     // 59
        .add("dzial_rodzaj", line)                   // 60
        .text("dzial_pkd", 7)                        // 61
        .integer("dzial_status1", 2)                 // 62
        .integer("dzial_status2");                   // 62
    // The number sits inside the country names but at the end of the others:
    // `dzial_bank_bank2krajid` beside `dzial_bank_rachunek2`. Both account layouts and the slots
    // of `BANKI` rely on exactly this pattern.
    for (int account = 1; account <= 3; ++account) { // 63 to 77
        const QString n = QString::number(account);
        form.text("dzial_bank_bank" + n + "krajid", 2, "PL")
            .text("dzial_bank_bank" + n + "kraj", 50, "Polska")
            .add("dzial_bank_bank" + n, line)
            .add("dzial_bank_posiadacz" + n, line)
            .text("dzial_bank_rachunek" + n, 40);
        // The first account gets the earlier number and the others the liquidation field, matching
        // the entries `accountsXml` and `olderAccountsXml` make.
        if (account == 1)
            form.text("dzial_bank_rachunek1old", 40);
        else
            form.integer("dzial_bank_likwidacja" + n);
    }
    // Three more addresses follow for the office, the seat and the further place, under prefixes
    // that must equal those in `businessXml`.
    form.integer("dzial_biuro_rodzaj", 2)  // 78
        .integer("dzial_biuro_miejsce", 1) // 79
        .text("dzial_biuro_nip", 13)       // 80
        .add("dzial_biuro_nazwa", line)    // 81
        .fields("dzial_biuro_", address()) // 82 to 91
        .add("dzial_rej_organ", line)      // 92
        .add("dzial_rej_rejestr", line)    // 93
        .date("dzial_rej_data")            // 94
        .text("dzial_rej_numer", 11)       // 95
        .add("dzial_rej_nazwa", line)      // 96
        .add("dzial_rej_nazwaskr", line)   // 97
        .integer("dzial_sie_korespond")    // 98
        .date("dzial_sie_dataod")          // 99
        .fields("dzial_sie_", address())   // 100 to 109
        .integer("dzial_adrd1_powod")      // 110
        .fields("dzial_adrd1_", address()) // 111 to 120
        .add("dzial_adrd1_opis", line);    // 121
    return form;
}

// Sets out the document as `INFO`, `DANE` and `DZIAL`, in that order. For version 4 it also
// registers a layout for variant 0, which differs from today's only in the accounts: numbered
// elements in `BANK` instead of `BANKI`.
OwnXml ownXml(Edition edition)
{
    OwnXml own({infoXml(), applicantXml(edition).identification(), businessXml(accountsXml())});
    own.attachmentOrder({"NIP-B", "NIP-C"});
    // Version 5 reads every document by today's paths, whatever its variant says; what an older one lacks reads empty.
    if (edition == Edition::Version4)
        own.readsVariant(
            0, {infoXml(), applicantXml(edition).identification(), businessXml(olderAccountsXml())}, false);
    return own;
}

// Pairs the elements of a company's data with fields of this record. The tax office is under
// `DANE` there, while the application's own document has it under `INFO`, so the groups of
// `ownXml` cannot be reused whole.
XmlMapping companyFill()
{
    // The company's address goes to the main address under "dane_"; the residence under
    // "dane_zam_" is not mapped, nor are the second name, the sex and the family name at birth, so
    // this mapping supplies nothing for them.
    return XmlMapping(
        {group(
             "DANE", joined({{value("NIP", "dane_nip")}, addressXml("dane_"), {named("US", "info_us", "info_uskid")}})),
            group("OSOBA",
                {value("NAZWISKO", "dane_nazwisko"), value("IMIE", "dane_imie"), value("DATA_UR", "dane_dataur"),
                    value("PESEL", "dane_pesel"), value("IMIEO", "dane_imieo"), value("IMIEM", "dane_imiem"),
                    value("MIEJSCE_UR", "dane_miejsceur")})});
}

} // namespace tarvo::forms::nip1_04
