// Where the earlier recogniser finds the taxpayer, the company XML's subject and the second subject. The readers
// of a root with a namespace expect the fields of the types' namespace, but for the forms whose persons carry
// plain fields.
#include "legacy/formfactory_old_persons.h"

#include <initializer_list>
#include <utility>

namespace tarvo::legacy::formfactoryold {
namespace {

constexpr const char* dokumentNatural = "/Dokument/TrescDokumentu/Wartosc/Podmiot1/OsobaFizyczna";
constexpr const char* dokumentOther = "/Dokument/TrescDokumentu/Wartosc/Podmiot1/OsobaNiefizyczna";

// Fields and element both without a prefix. The initialisers must follow the order of the members
// in Person, and a field left out stays null and so is not read.
const Person plainNatural = {.element = "/*/Podmiot1/OsobaFizyczna",
    .rodzaj = "2",
    .nip = "NIP",
    .imie = "ImiePierwsze",
    .nazwisko = "Nazwisko",
    .dataUr = "DataUrodzenia",
    .pesel = "PESEL",
    .imieOjca = "ImieOjca",
    .imieMatki = "ImieMatki",
    .miejsceUr = "MiejsceUrodzenia"};
const Person plainOther = {
    .element = "/*/Podmiot1/OsobaNiefizyczna", .rodzaj = "1", .nip = "NIP", .nazwa = "PelnaNazwa", .regon = "REGON"};
// The same element as in plainNatural, but with its fields in the etd namespace; only the form can
// tell which of the two applies.
const Person etdNaturalInPlain = {.element = "/*/Podmiot1/OsobaFizyczna",
    .rodzaj = "2",
    .nip = "etd:NIP",
    .imie = "etd:ImiePierwsze",
    .nazwisko = "etd:Nazwisko",
    .dataUr = "etd:DataUrodzenia",
    .pesel = "etd:PESEL",
    .imieOjca = "etd:ImieOjca",
    .imieMatki = "etd:ImieMatki",
    .miejsceUr = "etd:MiejsceUrodzenia"};
const Person etdOtherInPlain = {.element = "/*/Podmiot1/OsobaNiefizyczna",
    .rodzaj = "1",
    .nip = "etd:NIP",
    .nazwa = "etd:PelnaNazwa",
    .regon = "etd:REGON"};
// Has no paths for NIP, PESEL and birth date: the flag sends the reader to the elements of
// registrations() for them.
const Person registeredNatural = {.element = "/*/Podmiot1/OsobaFizyczna",
    .rodzaj = "2",
    .imie = "ImiePierwsze",
    .nazwisko = "Nazwisko",
    .imieOjca = "ImieOjca",
    .imieMatki = "ImieMatki",
    .miejsceUr = "MiejsceUrodzenia",
    .registration = true};
// Gives the full name alone; neither NIP nor REGON is read.
const Person nameOnlyOther = {.element = "/*/Podmiot1/OsobaNiefizyczna", .rodzaj = "1", .nazwa = "PelnaNazwa"};
// Here the person's element carries the prefix as well as its fields, which sets it apart from
// etdNaturalInPlain.
const Person etdNatural = {.element = "/*/Podmiot1/etd:OsobaFizyczna",
    .rodzaj = "2",
    .nip = "etd:NIP",
    .imie = "etd:ImiePierwsze",
    .nazwisko = "etd:Nazwisko",
    .dataUr = "etd:DataUrodzenia",
    .pesel = "etd:PESEL",
    .imieOjca = "etd:ImieOjca",
    .imieMatki = "etd:ImieMatki",
    .miejsceUr = "etd:MiejsceUrodzenia"};
const Person etdOther = {.element = "/*/Podmiot1/etd:OsobaNiefizyczna",
    .rodzaj = "1",
    .nip = "etd:NIP",
    .nazwa = "etd:PelnaNazwa",
    .regon = "etd:REGON"};
// The prefixes are mixed within one person: NIP and birth date are plain, while names and PESEL
// stand under oso. Parents' names and birthplace are not read.
const Person documentNatural = {.element = dokumentNatural,
    .rodzaj = "2",
    .nip = "NIP",
    .imie = "oso:Imie",
    .nazwisko = "oso:Nazwisko",
    .dataUr = "DataUrodzenia",
    .pesel = "oso:PESEL"};
const Person documentOther = {
    .element = dokumentOther, .rodzaj = "1", .nip = "NIP", .nazwa = "NazwaPelna", .regon = "inst:REGON"};
/// A natural person trading under a firm's name, by which it is named.
const Person applicant = {.element = "/Dokument/TrescDokumentu/Wartosc/Wnioskodawca/DaneWnioskodawcy",
    .rodzaj = "2",
    .nip = "Identyfikatory/NIP",
    .imie = "Imie",
    .nazwisko = "Nazwisko",
    .dataUr = "DataUrodzenia/meta:Czas",
    .pesel = "Identyfikatory/PESEL",
    .imieOjca = "ImieOjca",
    .imieMatki = "ImieMatki",
    .miejsceUr = "MiejsceUrodzenia",
    .nazwa = "/Dokument/TrescDokumentu/Wartosc/WpisDoEwidencji/EwidencjaGospodarcza/FirmaPrzedsiebiorcy",
    .regon = "Identyfikatory/REGON"};

// This and the next two look under Podatnik, not Podmiot1; none of the three reads a REGON.
const Person payerNatural = {.element = "/*/Podatnik/OsobaFizyczna",
    .rodzaj = "2",
    .nip = "NIP",
    .imie = "ImiePierwsze",
    .nazwisko = "Nazwisko",
    .dataUr = "DataUrodzenia",
    .pesel = "PESEL"};
const Person payerLegal = {.element = "/*/Podatnik/OsobaPrawna", .rodzaj = "1", .nip = "NIP", .nazwa = "PelnaNazwa"};
const Person payerUnit = {
    .element = "/*/Podatnik/JednostkaOrganizacyjna", .rodzaj = "1", .nip = "NIP", .nazwa = "PelnaNazwa"};

// Type and version are compared as exact strings, so "03" does not match "3". The version must
// equal one of those listed.
bool isForm(const FormKey& form, const char* typ, std::initializer_list<const char*> wersje)
{
    if (form.typ != QLatin1StringView(typ))
        return false;
    for (const char* wersja : wersje)
        if (form.wersja == QLatin1StringView(wersja))
            return true;
    return false;
}

bool isRegistration(const FormKey& form)
{
    // NIP-7 version 01 is split by its schema: 1-1E is a registration, 1-0E has plain fields, and
    // another schema falls through to the etd fields.
    return isForm(form, "NIP-7", {"01"}) && form.wersjaschemy == u"1-1E";
}

/// The forms whose persons carry plain fields though their root has a namespace.
bool hasPlainFields(const FormKey& form)
{
    return isForm(form, "VAT-10", {"03", "04"}) || isForm(form, "VAT-11", {"02", "03"})
        || isForm(form, "VAT-23", {"02"}) || isForm(form, "VAT-24", {"02"})
        || (isForm(form, "NIP-7", {"01"}) && form.wersjaschemy == u"1-0E") || isForm(form, "ZAP-3", {"01"});
}

// The two tests exclude each other, as NIP-7 passes them with different schemas. A form that
// passes neither gets the etd fields.
Person naturalInNamespace(const FormKey& form)
{
    if (hasPlainFields(form))
        return plainNatural;
    if (isRegistration(form))
        return registeredNatural;
    return etdNaturalInPlain;
}

// Chosen by a shorter list than for natural persons: VAT-10 version 03 has plain fields there but
// etd fields here. A change to hasPlainFields() therefore does not reach this choice.
Person otherInNamespace(const FormKey& form)
{
    if (isForm(form, "VAT-23", {"02"}) || isForm(form, "VAT-24", {"02"}))
        return plainOther;
    if (isForm(form, "VAP-1", {"01"}))
        return nameOnlyOther;
    return etdOtherInPlain;
}

} // namespace

const std::vector<Registration>& registrations()
{
    // The order counts, as a later element replaces what an earlier one gave. A null path marks a
    // field that the element does not supply: NIP in the first, PESEL in the third.
    static const std::vector<Registration> elements = {
        {"/*/Podmiot1/OsobaFizyczna/OsobaIdentPESEL", nullptr, "PESEL", "DataUrodzenia"},
        {"/*/Podmiot1/OsobaFizyczna/OsobaAktPESEL", "NIP", "PESEL", "DataUrodzenia"},
        {"/*/Podmiot1/OsobaFizyczna/OsobaAktNiePESEL", "NIP", nullptr, "DataUrodzenia"}};
    return elements;
}

const std::vector<Person>& taxpayersWithoutNamespace()
{
    // Since later finds replace earlier ones, the end of the list has precedence: a NIP under
    // Podatnik replaces one under Podmiot1.
    static const std::vector<Person> persons = {plainNatural, plainOther, payerNatural, payerLegal, payerUnit};
    return persons;
}

// Returned by value because the first two entries depend on the form. The first found wins, so
// those come before the etd elements, the Dokument paths and the applicant, and within each pair
// the natural person comes first.
std::vector<Person> taxpayersInNamespace(const FormKey& form)
{
    return {naturalInNamespace(form), otherInNamespace(form), etdNatural, etdOther, documentNatural, documentOther,
        applicant};
}

// The same five persons as for the taxpayer, but here the first found wins, so precedence runs
// from the front: Podmiot1 before Podatnik, and the natural person last within each group.
const std::vector<Person>& companySubjectsWithoutNamespace()
{
    static const std::vector<Person> persons = {plainOther, plainNatural, payerLegal, payerUnit, payerNatural};
    return persons;
}

// The same seven entries as in taxpayersInNamespace(), with each pair turned round. Where both
// kinds stand under Podmiot1, the taxpayer is the natural person and the company subject is the
// other one.
std::vector<Person> companySubjectsInNamespace(const FormKey& form)
{
    // The person other than a natural person before the natural person of each pair.
    return {otherInNamespace(form), naturalInNamespace(form), etdOther, etdNatural, documentOther, documentNatural,
        applicant};
}

const std::vector<Person>& secondSubjects(bool inNamespace)
{
    // The domestic persons come before the foreign ones, and the first found is used. A foreign
    // natural person has no PESEL path either, and a foreign person of the other kind gives only a
    // name.
    static const std::vector<Person> plain = {{.element = "/*/Podmiot2/OsobaFizyczna",
                                                  .rodzaj = "2",
                                                  .nip = "NIP",
                                                  .imie = "ImiePierwsze",
                                                  .nazwisko = "Nazwisko",
                                                  .dataUr = "DataUrodzenia",
                                                  .pesel = "PESEL"},
        {.element = "/*/Podmiot2/OsobaNiefizyczna",
            .rodzaj = "1",
            .nip = "NIP",
            .nazwa = "PelnaNazwa",
            .regon = "REGON"},
        {.element = "/*/Podmiot2/OsobaFizZagr",
            .rodzaj = "2",
            .imie = "ImiePierwsze",
            .nazwisko = "Nazwisko",
            .dataUr = "DataUrodzenia"},
        {.element = "/*/Podmiot2/OsobaNieFizZagr", .rodzaj = "1", .nazwa = "PelnaNazwa"}};
    // Eight entries are made from four sets of fields, each used for the element without and with
    // the etd prefix. Both lists are built on the first call, whichever is asked for, and last as
    // long as the program.
    static const std::vector<Person> namespaced = [] {
        // The null element is only a placeholder, filled in by the loop below before the person
        // enters the list.
        const Person natural = {.element = nullptr,
            .rodzaj = "2",
            .nip = "etd:NIP",
            .imie = "etd:ImiePierwsze",
            .nazwisko = "etd:Nazwisko",
            .dataUr = "etd:DataUrodzenia",
            .pesel = "etd:PESEL"};
        const Person other = {
            .element = nullptr, .rodzaj = "1", .nip = "etd:NIP", .nazwa = "etd:PelnaNazwa", .regon = "etd:REGON"};
        const Person foreignNatural = {.element = nullptr,
            .rodzaj = "2",
            .imie = "etd:ImiePierwsze",
            .nazwisko = "etd:Nazwisko",
            .dataUr = "etd:DataUrodzenia"};
        const Person foreignOther = {.element = nullptr, .rodzaj = "1", .nazwa = "etd:PelnaNazwa"};
        // The order of this array is the order of search: domestic before foreign, and within each
        // the plain spelling of the elements before the prefixed one.
        const std::pair<const char*, Person> elements[] = {{"/*/Podmiot2/OsobaFizyczna", natural},
            {"/*/Podmiot2/OsobaNiefizyczna", other}, {"/*/Podmiot2/etd:OsobaFizyczna", natural},
            {"/*/Podmiot2/etd:OsobaNiefizyczna", other}, {"/*/Podmiot2/OsobaFizZagr", foreignNatural},
            {"/*/Podmiot2/OsobaNieFizZagr", foreignOther}, {"/*/Podmiot2/etd:OsobaFizZagr", foreignNatural},
            {"/*/Podmiot2/etd:OsobaNieFizZagr", foreignOther}};
        std::vector<Person> persons;
        // Taken by value, so that setting the element changes a copy and not the constant array.
        for (auto [element, person] : elements) {
            person.element = element;
            persons.push_back(person);
        }
        return persons;
    }();
    return inNamespace ? namespaced : plain;
}

} // namespace tarvo::legacy::formfactoryold
