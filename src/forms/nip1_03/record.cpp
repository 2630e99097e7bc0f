// The record `c_form` of the NIP-1 application of version 3, its own document and what it takes of a company.
#include "forms/nip1_03/nip1_03.h"

namespace tarvo::forms::nip1_03 {

using namespace declaration;
using Type = FieldType;

// The thirteen fields of one address, named without a prefix. `mainRecord` passes the list to
// `fields` with "dane_", "dzial_sie_" and the like, so "kod" becomes "dzial_sie_kod". `addressXml`
// builds the same names from the same prefixes, so a field renamed here must be renamed there too.
// The country is proposed in both its code and its name, which have to agree.
std::vector<Field> address()
{
    // Six characters are enough for a house or flat number and are filled exactly by a postal code
    // of the form 00-000.
    const Type line = Type::text(40);
    const Type number = Type::text(6);
    return {Field("krajid", Type::text(2), "PL"), Field("kraj", Type::text(50), "Polska"), Field("wojewodztwo", line),
        Field("powiat", line), Field("gmina", line), Field("ulica", line), Field("nrdomu", number),
        Field("nrlokalu", number), Field("miejscowosc", line), Field("kod", number), Field("poczta", line),
        Field("telefon", line), Field("faks", line)};
}

// The entries of one address. Thirteen fields give twelve entries, since KRAJ carries the
// country's name and code together. The element names are the same for each prefix, so two
// addresses fit under one parent only if one of them lies in a group of its own.
std::vector<XmlEntry> addressXml(const QString& prefix)
{
    return {named("KRAJ", prefix + "kraj", prefix + "krajid"), value("WOJEWODZTWO", prefix + "wojewodztwo"),
        value("POWIAT", prefix + "powiat"), value("GMINA", prefix + "gmina"), value("ULICA", prefix + "ulica"),
        value("NR_DOMU", prefix + "nrdomu"), value("NR_LOKALU", prefix + "nrlokalu"),
        value("MIEJSCOWOSC", prefix + "miejscowosc"), value("KOD", prefix + "kod"), value("POCZTA", prefix + "poczta"),
        value("TELEFON", prefix + "telefon"), value("FAKS", prefix + "faks")};
}

// One chain of calls fills `form`, broken where a loop has to name repeated fields. `ownXml` and
// `companyFill` refer to these names as plain strings, so the compiler does not notice a name
// changed on one side alone.
Layout mainRecord()
{
    const Type name = Type::text(40);
    Layout form("c_form");
    form.integer("info_cel", 2) // 4
        .text("info_uskid", 4)  // 5
        .text("info_us", 120)
        .integer("info_zakres", 1) // 6
        .text("info_usoldid", 4)   // 7
        .text("info_usold", 120)
        .integer("info_nipa") // 142
        .integer("info_nipb") // 143
        .integer("info_nipc") // 144
        .add("info_imie", name)
        .add("info_nazwisko", name)
        .date("info_data", Default::today()) // 147
        .text("dane_nip", 13)                // 1
        .text("dane_pesel", 11)              // 8
        .add("dane_nazwisko", name)
        .add("dane_imie", name)
        .add("dane_imie2", name)
        .add("dane_imieo", name)
        .add("dane_imiem", name)
        .date("dane_dataur") // 14
        .add("dane_miejsceur", name)
        .integer("dane_plec", 1) // 16
        .add("dane_nazwiskorod", name)
        .add("dane_dokument", name)
        .add("dane_dokumentnr", name)
        .add("dane_obywatelstwo", name);
    // The first round adds dane_nipkraj1id, dane_nipkraj1, dane_nipcel1a, dane_nipcel1b and
    // dane_nipnr1. A letter after the marker %1 stays as text. Two rounds make ten fields for six
    // boxes.
    for (int other = 1; other <= 2; ++other) // 21 to 26
        form.text(QStringLiteral("dane_nipkraj%1id").arg(other), 2)
            .text(QStringLiteral("dane_nipkraj%1").arg(other), 50)
            .integer(QStringLiteral("dane_nipcel%1a").arg(other))
            .integer(QStringLiteral("dane_nipcel%1b").arg(other))
            .add(QStringLiteral("dane_nipnr%1").arg(other), name);
    // An address has thirteen fields but spans twelve boxes, 27 to 38 for the first, because the
    // country's code and name share one. The order here is that of the record, not of the boxes:
    // 39 comes after 40 to 51.
    form.fields("dane_", address())                // 27 to 38
        .fields("dane_zam_", address())            // 40 to 51
        .integer("dane_zam_korespond")             // 39
        .text("dane_bank", 120)                    // 52
        .text("dane_rachunek", 80)                 // 53
        .text("dane_posiadacz", 120)               // 54
        .integer("dane_rezygnacja")                // 55
        .integer("dzial_datarodzaj", 1)            // 56
        .date("dzial_data")                        // 57
        .text("dzial_regon", 14)                   // 58
        .text("dzial_rodzaj", 120)                 // 59
        .text("dzial_pkd", 7)                      // 60
        .integer("dzial_status1", 2)               // 63
        .integer("dzial_status2")                  // 63
        .integer("dzial_bank_zwrot");              // 64
    // Four accounts of four fields each make the sixteen boxes 65 to 80. The account's number ends
    // the name, as in dzial_bank_rachunek3, and `ownXml` counts to the same four.
    for (int account = 1; account <= 4; ++account) // 65 to 80
        form.text(QStringLiteral("dzial_bank_bank%1").arg(account), 120)
            .text(QStringLiteral("dzial_bank_rachunek%1").arg(account), 80)
            .text(QStringLiteral("dzial_bank_posiadacz%1").arg(account), 120)
            .integer(QStringLiteral("dzial_bank_likwidacja%1").arg(account));
    // A single field that shares a prefix with an address must not repeat one of the address's
    // names: dzial_biuro_miejsce stands beside dzial_biuro_miejscowosc.
    form.integer("dzial_biuro_rodzaj", 2)  // 81
        .integer("dzial_biuro_miejsce", 1) // 82
        .text("dzial_biuro_nip", 13)       // 83
        .text("dzial_biuro_nazwa", 120)    // 84
        .fields("dzial_biuro_", address()) // 85 to 96
        .text("dzial_rej_organ", 120)      // 97
        .text("dzial_rej_rejestr", 120)    // 98
        .date("dzial_rej_data")            // 99
        .text("dzial_rej_numer", 11)       // 100
        .text("dzial_rej_nazwa", 120)      // 101
        .text("dzial_rej_nazwaskr", 120)   // 102
        .fields("dzial_sie_", address())   // 104 to 115
        .integer("dzial_sie_korespond")    // 103
        .fields("dzial_adrd1_", address()) // 117 to 128
        .integer("dzial_adrd1_powod")      // 116
        .fields("dzial_adrd2_", address()) // 130 to 141
        .integer("dzial_adrd2_powod");     // 129
    return form;
}

// The document is built from the inside out: lists of entries first, then the groups that hold
// them. INFO is marked as identification entry by entry, which leaves out the three counts and the
// date, while DANE and DZIAL are marked as whole groups.
OwnXml ownXml()
{
    // A copy of the fixed parts keeps the counts of annexes at none and the date of filling in at today.
    std::vector<XmlEntry> info{value("CEL", "info_cel").identification(),
        named("US", "info_us", "info_uskid").identification(), value("ZAKRES", "info_zakres").identification(),
        named("USOLD", "info_usold", "info_usoldid").identification(), value("NIPA", "info_nipa"),
        value("NIPB", "info_nipb"), value("NIPC", "info_nipc"), value("IMIE", "info_imie").identification(),
        value("NAZWISKO", "info_nazwisko").identification(), value("DATA", "info_data")};
    // The elements are not simply the field names in capitals (DATA_UR reads dane_dataur), so each
    // pair is written out.
    std::vector<XmlEntry> applicant{value("NIP", "dane_nip"), value("PESEL", "dane_pesel"),
        value("NAZWISKO", "dane_nazwisko"), value("IMIE", "dane_imie"), value("IMIE2", "dane_imie2"),
        value("IMIEO", "dane_imieo"), value("IMIEM", "dane_imiem"), value("DATA_UR", "dane_dataur"),
        value("MIEJSCE_UR", "dane_miejsceur"), value("PLEC", "dane_plec"), value("NAZWISKO_ROD", "dane_nazwiskorod"),
        value("DOKUMENT", "dane_dokument"), value("DOKUMENT_NR", "dane_dokumentnr"),
        value("OBYWATELSTWO", "dane_obywatelstwo")};
    // `named` takes the field of the name before the field of the code, the reverse of their order
    // in the record.
    for (int other = 1; other <= 2; ++other) {
        applicant.push_back(named(QStringLiteral("NIP_KRAJ%1").arg(other), QStringLiteral("dane_nipkraj%1").arg(other),
            QStringLiteral("dane_nipkraj%1id").arg(other)));
        applicant.push_back(
            value(QStringLiteral("NIP_CEL%1A").arg(other), QStringLiteral("dane_nipcel%1a").arg(other)));
        applicant.push_back(
            value(QStringLiteral("NIP_CEL%1B").arg(other), QStringLiteral("dane_nipcel%1b").arg(other)));
        applicant.push_back(value(QStringLiteral("NIP_NR%1").arg(other), QStringLiteral("dane_nipnr%1").arg(other)));
    }
    // The first address lies directly among the applicant's entries, without a group.
    for (const XmlEntry& entry : addressXml("dane_"))
        applicant.push_back(entry);
    // The address of residence repeats the element names just added, KRAJ to FAKS, so it needs the
    // group ZAMIESZKANIE to keep the two apart.
    std::vector<XmlEntry> residence = addressXml("dane_zam_");
    residence.push_back(value("KORESPONDENCJA", "dane_zam_korespond"));
    applicant.push_back(group("ZAMIESZKANIE", residence));
    for (const auto& [element, field] : {std::pair{"BANK", "dane_bank"}, std::pair{"RACHUNEK", "dane_rachunek"},
             std::pair{"POSIADACZ", "dane_posiadacz"}, std::pair{"REZYGNACJA", "dane_rezygnacja"}})
        applicant.push_back(value(element, field));

    std::vector<XmlEntry> accounts{value("ZWROT", "dzial_bank_zwrot")};
    // The kind of entry is the outer loop, so the document lists BANK1 to BANK4, then RACHUNEK1 to
    // RACHUNEK4 and so on, while the record keeps the four fields of an account together. With
    // ZWROT that makes 17 entries.
    for (const auto& [element, field] :
        {std::pair{"BANK", "dzial_bank_bank"}, std::pair{"RACHUNEK", "dzial_bank_rachunek"},
            std::pair{"POSIADACZ", "dzial_bank_posiadacz"}, std::pair{"LIKWIDACJA", "dzial_bank_likwidacja"}})
        for (int account = 1; account <= 4; ++account)
            accounts.push_back(value(QString::fromLatin1(element) + QString::number(account),
                QString::fromLatin1(field) + QString::number(account)));
    std::vector<XmlEntry> office{value("RODZAJ", "dzial_biuro_rodzaj"), value("MIEJSCE", "dzial_biuro_miejsce"),
        value("NIP", "dzial_biuro_nip"), value("NAZWA", "dzial_biuro_nazwa")};
    // The office's address can lie flat beside RODZAJ, MIEJSCE, NIP and NAZWA, since none of these
    // is an element of an address.
    for (const XmlEntry& entry : addressXml("dzial_biuro_"))
        office.push_back(entry);
    std::vector<XmlEntry> seat = addressXml("dzial_sie_");
    seat.push_back(value("KORESPONDENCJA", "dzial_sie_korespond"));
    std::vector<XmlEntry> first = addressXml("dzial_adrd1_");
    first.push_back(value("POWOD", "dzial_adrd1_powod"));
    std::vector<XmlEntry> second = addressXml("dzial_adrd2_");
    second.push_back(value("POWOD", "dzial_adrd2_powod"));
    // DATA, RODZAJ and NAZWA each occur under more than one parent and read different fields
    // there: DATA is dzial_data here but dzial_rej_data within REJESTRACJA.
    const std::vector<XmlEntry> business{value("DATA_RODZAJ", "dzial_datarodzaj"), value("DATA", "dzial_data"),
        value("REGON", "dzial_regon"), value("RODZAJ", "dzial_rodzaj"), value("PKD", "dzial_pkd"),
        value("STATUS1", "dzial_status1"), value("STATUS2", "dzial_status2"), group("BANK", accounts),
        group("BIURO", office),
        group("REJESTRACJA",
            {value("ORGAN", "dzial_rej_organ"), value("REJESTR", "dzial_rej_rejestr"), value("DATA", "dzial_rej_data"),
                value("NUMER", "dzial_rej_numer"), value("NAZWA", "dzial_rej_nazwa"),
                value("NAZWA_SKR", "dzial_rej_nazwaskr")}),
        group("SIEDZIBA", seat), group("ADRESD1", first), group("ADRESD2", second)};
    return OwnXml(
        {group("INFO", info), group("DANE", applicant).identification(), group("DZIAL", business).identification()});
}

// Maps a company's data to the fields of the applicant, with the tax office among them. The
// person's names come from a group OSOBA, unlike in `ownXml`, where they lie in DANE, so the two
// mappings cannot share their lists.
XmlMapping companyFill()
{
    std::vector<XmlEntry> company{value("NIP", "dane_nip")};
    // The filter goes by element name and drops two of the twelve entries, so this mapping leaves
    // dane_telefon and dane_faks alone. An element renamed in `addressXml` would slip past it
    // unnoticed.
    for (const XmlEntry& entry : addressXml("dane_"))
        if (entry.element() != u"TELEFON" && entry.element() != u"FAKS")
            company.push_back(entry);
    company.push_back(named("US", "info_us", "info_uskid"));
    return XmlMapping({group("DANE", company),
        group("OSOBA",
            {value("NAZWISKO", "dane_nazwisko"), value("IMIE", "dane_imie"), value("DATA_UR", "dane_dataur"),
                value("PESEL", "dane_pesel"), value("IMIEO", "dane_imieo"), value("IMIEM", "dane_imiem"),
                value("MIEJSCE_UR", "dane_miejsceur")})});
}

} // namespace tarvo::forms::nip1_03
