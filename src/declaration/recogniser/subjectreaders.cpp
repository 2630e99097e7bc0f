// The readers of the subjects and the address, one description each, over the element names of the schema types.
#include "declaration/recogniser/subjectreaders.h"

#include "xml/qsxml.h"

#include <initializer_list>
#include <span>

namespace tarvo::declaration {
namespace {

using Names = std::initializer_list<const char*>;

// Compares whole names, unlike the prefix match of the period rules. An empty rule equals none of
// the listed names, so it leads to no reader and an empty result.
bool serves(Names names, const QString& rule)
{
    for (const char* name : names)
        if (rule == QLatin1StringView(name))
            return true;
    return false;
}

// A relative path is read from the node that the document selected last, so the reader must select
// its element before calling this.
QString text(const QsXml& document, const QString& path)
{
    return document.getNodeText(path).text();
}

// Same dependence on the selected node as text, but the value is requested as a date with "D".
QDate date(const QsXml& document, const QString& path)
{
    return document.getNodeText(path, "D").date();
}

// ---- Persons

enum class Field { Nip, Imie, Nazwisko, DataUr, Pesel, ImieOjca, ImieMatki, MiejsceUr, Nazwa, Regon };

// The path is relative to the person's element, so one list can serve several elements, such as
// the same fields under Podmiot1 and Podmiot2.
struct FieldPath {
    Field field;
    const char* path;
};

using Fields = std::initializer_list<FieldPath>;

/// One kind of person: the elements tried in turn, the kind it gives (none when empty), its fields below it.
struct Person {
    // Absolute paths, so trying one does not depend on where an earlier reader left the document.
    Names elements;
    // Must not be null: readPerson looks at its first character. An empty string leaves the
    // caller's value as it was.
    const char* kind;
    // A field that is not listed keeps its empty default. The list is only a view, so it has to
    // refer to constants that live as long as the tables.
    Fields fields;
};

// The natural person is tried first and the other one only when no element of the first is there,
// so a document holding both yields the natural person.
struct PersonReader {
    Names rules;
    Person natural;
    Person other;
};

// clang-format off
constexpr Fields plainNaturalWithBirthplace = {{Field::Nip, "NIP"}, {Field::Imie, "ImiePierwsze"},
    {Field::Nazwisko, "Nazwisko"}, {Field::DataUr, "DataUrodzenia"}, {Field::Pesel, "PESEL"},
    {Field::ImieOjca, "ImieOjca"}, {Field::ImieMatki, "ImieMatki"}, {Field::MiejsceUr, "MiejsceUrodzenia"}};
// The same as the list above but without the birthplace, for the rules whose row does not read
// one.
constexpr Fields plainNatural = {{Field::Nip, "NIP"}, {Field::Imie, "ImiePierwsze"}, {Field::Nazwisko, "Nazwisko"},
    {Field::DataUr, "DataUrodzenia"}, {Field::Pesel, "PESEL"}, {Field::ImieOjca, "ImieOjca"},
    {Field::ImieMatki, "ImieMatki"}};
// Every step carries the etd: prefix. A prefix in the path is matched by namespace, so the plain
// list would not find these elements and the two cannot be swapped.
constexpr Fields etdNatural = {{Field::Nip, "etd:NIP"}, {Field::Imie, "etd:ImiePierwsze"},
    {Field::Nazwisko, "etd:Nazwisko"}, {Field::DataUr, "etd:DataUrodzenia"}, {Field::Pesel, "etd:PESEL"},
    {Field::ImieOjca, "etd:ImieOjca"}, {Field::ImieMatki, "etd:ImieMatki"}};
// Used for both the taxpayer and the second subject, since each has a field for all three values.
constexpr Fields plainOther = {{Field::Nip, "NIP"}, {Field::Nazwa, "PelnaNazwa"}, {Field::Regon, "REGON"}};
constexpr Fields etdOther = {{Field::Nip, "etd:NIP"}, {Field::Nazwa, "etd:PelnaNazwa"}, {Field::Regon, "etd:REGON"}};
// The prefixes are mixed within one person: NIP and the birth date have none, while PESEL and the
// names stand under oso:. The first name is also called Imie here, not ImiePierwsze.
constexpr Fields documentNatural = {{Field::Nip, "NIP"}, {Field::Pesel, "oso:PESEL"},
    {Field::DataUr, "DataUrodzenia"}, {Field::Imie, "oso:Imie"}, {Field::Nazwisko, "oso:Nazwisko"}};
// Only the REGON is prefixed, and the full name is NazwaPelna, with the words the other way round
// from PelnaNazwa in the other lists.
constexpr Fields documentOther = {{Field::Nip, "NIP"}, {Field::Regon, "inst:REGON"}, {Field::Nazwa, "NazwaPelna"}};

// The lists for the second subject omit the parents' names and the birthplace, for which
// SecondSubject has no members.
constexpr Fields plainSecondNatural = {{Field::Nip, "NIP"}, {Field::Imie, "ImiePierwsze"},
    {Field::Nazwisko, "Nazwisko"}, {Field::DataUr, "DataUrodzenia"}, {Field::Pesel, "PESEL"}};
constexpr Fields etdSecondNatural = {{Field::Nip, "etd:NIP"}, {Field::Imie, "etd:ImiePierwsze"},
    {Field::Nazwisko, "etd:Nazwisko"}, {Field::DataUr, "etd:DataUrodzenia"}, {Field::Pesel, "etd:PESEL"}};
// A foreign natural person is read without PESEL, so that member stays empty.
constexpr Fields plainForeignNatural = {{Field::Nip, "NIP"}, {Field::Imie, "ImiePierwsze"},
    {Field::Nazwisko, "Nazwisko"}, {Field::DataUr, "DataUrodzenia"}};
constexpr Fields etdForeignNatural = {{Field::Nip, "etd:NIP"}, {Field::Imie, "etd:ImiePierwsze"},
    {Field::Nazwisko, "etd:Nazwisko"}, {Field::DataUr, "etd:DataUrodzenia"}};
// Without REGON, for the same reason as the foreign natural person has no PESEL.
constexpr Fields plainForeignOther = {{Field::Nip, "NIP"}, {Field::Nazwa, "PelnaNazwa"}};
constexpr Fields etdForeignOther = {{Field::Nip, "etd:NIP"}, {Field::Nazwa, "etd:PelnaNazwa"}};

// Rules are opaque keys here: the slashes and "choice:" in them are compared, not interpreted. The
// rows differ in whether the person's element, its fields or both carry etd:. For example,
// "etd:TPodmiotDowolny" selects etd:OsobaFizyczna and reads etd:NIP, while
// "OsobaFizyczna/etd:TIdentyfikatorOsobyFizycznej1" selects the unprefixed OsobaFizyczna and still
// reads etd:NIP. The last row gives no kind, so firrodzaj stays empty for its forms.
const PersonReader taxpayerReaders[] = {
    {{"TPodmiotDowolny", "choice:OsobaFizyczna//OsobaNiefizyczna", "TOsobaFizyczna",
         "OsobaFizyczna/TIdentyfikatorOsobyFizycznej", "OsobaFizyczna/TOsobaFiz", "OsobaFizyczna/TOsobaZgl",
         "TOsobaNiefizyczna", "OsobaNiefizyczna/TIdentyfikatorOsobyNiefizycznej"},
        {{"/*/Podmiot1/OsobaFizyczna"}, "2", plainNaturalWithBirthplace},
        {{"/*/Podmiot1/OsobaNiefizyczna"}, "1", plainOther}},
    {{"etd:TPodmiotDowolny", "etd:TPodmiotDowolnyBezAdresu", "etd:TPodmiotDowolnyBezAdresu1",
         "etd:TPodmiotDowolnyBezAdresu2", "etd:TOsobaFizyczna", "etd:TOsobaFizyczna1", "etd:TOsobaFizyczna2",
         "etd:TOsobaNiefizyczna"},
        {{"/*/Podmiot1/etd:OsobaFizyczna"}, "2", etdNatural},
        {{"/*/Podmiot1/etd:OsobaNiefizyczna"}, "1", etdOther}},
    {{"choice:OsobaFizyczna/etd://OsobaNiefizyczna/etd:", "OsobaFizyczna/etd:TIdentyfikatorOsobyFizycznej1",
         "OsobaFizyczna/etd:TIdentyfikatorOsobyFizycznej2", "OsobaNiefizyczna/etd:TIdentyfikatorOsobyNiefizycznej"},
        {{"/*/Podmiot1/OsobaFizyczna"}, "2", etdNatural},
        {{"/*/Podmiot1/OsobaNiefizyczna"}, "1", etdOther}},
    {{"choice:OsobaFizyczna/.//OsobaNiefizyczna/etd:"},
        {{"/*/Podmiot1/OsobaFizyczna"}, "2", plainNatural},
        {{"/*/Podmiot1/OsobaNiefizyczna"}, "1", etdOther}},
    {{"DT-1(4)"},
        {{"/*/Podatnik/OsobaFizyczna"}, "2", plainNatural},
        {{"/*/Podatnik/OsobaPrawna", "/*/Podatnik/JednostkaOrganizacyjna"}, "1", plainOther}},
    {{"ORD-IN/OG", "DT-1 (4)"},
        {{"/Dokument/TrescDokumentu/Wartosc/Podmiot1/OsobaFizyczna"}, "", documentNatural},
        {{"/Dokument/TrescDokumentu/Wartosc/Podmiot1/OsobaNiefizyczna"}, "", documentOther}},
};

const PersonReader secondSubjectReaders[] = {
    {{"TPodmiotDowolny", "choice:OsobaFizyczna//OsobaNiefizyczna", "TOsobaFizyczna",
         "OsobaFizyczna/TIdentyfikatorOsobyFizycznej", "OsobaFizyczna/TIdentyfikatorOsobyFiz",
         "OsobaFizyczna/TIdentyfikatorOsobyFizycznej1A", "TOsobaNiefizyczna",
         "OsobaNiefizyczna/TIdentyfikatorOsobyNiefizycznej"},
        {{"/*/Podmiot2/OsobaFizyczna"}, "", plainSecondNatural},
        {{"/*/Podmiot2/OsobaNiefizyczna"}, "", plainOther}},
    {{"choice:OsobaFizZagr//OsobaNieFizZagr", "OsobaNieFizZagr/TIdentyfikatorOsobyNiefizycznejZagranicznej",
         "OsobaFizZagr/TIdentyfikatorOsobyFizycznejZagranicznej"},
        {{"/*/Podmiot2/OsobaFizZagr"}, "", plainForeignNatural},
        {{"/*/Podmiot2/OsobaNieFizZagr"}, "", plainForeignOther}},
    {{"etd:TPodmiotDowolnyBezAdresu", "etd:TPodmiotDowolnyBezAdresu1", "etd:TOsobaFizyczna1"},
        {{"/*/Podmiot2/etd:OsobaFizyczna"}, "", etdSecondNatural},
        {{"/*/Podmiot2/etd:OsobaNiefizyczna"}, "", etdOther}},
    {{"OsobaFizyczna/etd:TIdentyfikatorOsobyFizycznej1", "OsobaNiefizyczna/etd:TIdentyfikatorOsobyNiefizycznej"},
        {{"/*/Podmiot2/OsobaFizyczna"}, "", etdSecondNatural},
        {{"/*/Podmiot2/OsobaNiefizyczna"}, "", etdOther}},
    {{"choice:OsobaFizyczna/etd://OsobaNiefizyczna/."},
        {{"/*/Podmiot2/OsobaFizyczna"}, "", etdSecondNatural},
        {{"/*/Podmiot2/OsobaNiefizyczna"}, "", plainOther}},
    {{"choice:OsobaFizZagr/etd://OsobaNieFizZagr/etd:",
         "OsobaNieFizZagr/etd:TIdentyfikatorOsobyNiefizycznejZagranicznej",
         "OsobaFizZagr/etd:TIdentyfikatorOsobyFizycznejZagranicznej"},
        {{"/*/Podmiot2/OsobaFizZagr"}, "", etdForeignNatural},
        {{"/*/Podmiot2/OsobaNieFizZagr"}, "", etdForeignOther}},
};
// clang-format on

const PersonReader* readerFor(std::span<const PersonReader> readers, const QString& rule)
{
    // The first row that lists the rule wins, so a rule repeated in a later row would have no
    // effect there. The pointer goes into the table passed in and stays valid because both tables
    // are constants of the file.
    for (const PersonReader& reader : readers)
        if (serves(reader.rules, rule))
            return &reader;
    return nullptr;
}

// Writes one field of a description into its member. readPerson picks this overload or the next by
// the type of the subject, which is how one template fills both structures.
void assign(Taxpayer& taxpayer, Field field, const QsXml& document, const char* path)
{
    switch (field) {
    case Field::Nip:
        taxpayer.firnip = text(document, path);
        break;
    case Field::Imie:
        taxpayer.firimie = text(document, path);
        break;
    case Field::Nazwisko:
        taxpayer.firnazwisko = text(document, path);
        break;
    case Field::DataUr:
        taxpayer.firdataur = date(document, path);
        break;
    case Field::Pesel:
        taxpayer.firpesel = text(document, path);
        break;
    case Field::ImieOjca:
        taxpayer.firimieojca = text(document, path);
        break;
    case Field::ImieMatki:
        taxpayer.firimiematki = text(document, path);
        break;
    case Field::MiejsceUr:
        taxpayer.firmiejsceurodzenia = text(document, path);
        break;
    case Field::Nazwa:
        taxpayer.firnazwa = text(document, path);
        break;
    case Field::Regon:
        taxpayer.firregon = text(document, path);
        break;
    }
}

// The overload for the second subject has to accept every Field too, although three of them have
// no member to go to.
void assign(SecondSubject& subject, Field field, const QsXml& document, const char* path)
{
    switch (field) {
    case Field::Nip:
        subject.podnip = text(document, path);
        break;
    case Field::Imie:
        subject.podimie = text(document, path);
        break;
    case Field::Nazwisko:
        subject.podnazwisko = text(document, path);
        break;
    case Field::DataUr:
        subject.poddataur = date(document, path);
        break;
    case Field::Pesel:
        subject.podpesel = text(document, path);
        break;
    case Field::Nazwa:
        subject.podnazwa = text(document, path);
        break;
    case Field::Regon:
        subject.podregon = text(document, path);
        break;
    // Dropped without reading the document. They are named, not left to a default, so that the
    // compiler can still warn about a new Field.
    case Field::ImieOjca:
    case Field::ImieMatki:
    case Field::MiejsceUr:
        break;
    }
}

/// Reads the person from the first of its elements that is there; false when none is.
template <typename Subject>
bool readPerson(QsXml& document, const Person& person, Subject& subject, QString* kind = nullptr)
{
    for (const char* element : person.elements) {
        // A missing element only means that the next one is tried. For "DT-1(4)" that is
        // OsobaPrawna, then JednostkaOrganizacyjna.
        if (!document.selectNode(element))
            continue;
        // Both conditions matter: the second subject passes no pointer, and some taxpayer rows
        // have an empty kind that must not count as an answer.
        if (kind && *person.kind)
            *kind = person.kind;
        // The paths resolve below the element just selected, which also stays selected for whoever
        // reads next.
        for (const FieldPath& field : person.fields)
            assign(subject, field.field, document, field.path);
        // The presence of the element decides, not its content: a person whose fields are all
        // empty still counts as found, and the other kind is not tried.
        return true;
    }
    return false;
}

/// The person's identifiers of a registration, which stand in elements of their own.
void readRegisteredIdentifiers(QsXml& document, Taxpayer& taxpayer)
{
    // The three tests are independent, not alternatives. Each block that is present overwrites
    // what the general reader or an earlier block stored, so with several present the last one
    // wins; with none, the earlier values stay.
    if (document.selectNode("/*/Podmiot1/OsobaFizyczna/OsobaIdentPESEL")) {
        taxpayer.firpesel = text(document, "PESEL");
        taxpayer.firdataur = date(document, "DataUrodzenia");
    }
    if (document.selectNode("/*/Podmiot1/OsobaFizyczna/OsobaAktPESEL")) {
        taxpayer.firnip = text(document, "NIP");
        taxpayer.firpesel = text(document, "PESEL");
        taxpayer.firdataur = date(document, "DataUrodzenia");
    }
    // Has no PESEL to give and does not clear one, so a number stored earlier is kept.
    if (document.selectNode("/*/Podmiot1/OsobaFizyczna/OsobaAktNiePESEL")) {
        taxpayer.firnip = text(document, "NIP");
        taxpayer.firdataur = date(document, "DataUrodzenia");
    }
}

// The two readers of single forms that select without alternatives: what is missing is read where the document
// stands.

void readVap1(QsXml& document, Taxpayer& taxpayer)
{
    // The outcome is not tested, and the kind "1" is set even when the element is missing. The NIP
    // is not read for this form and stays empty.
    document.selectNode("/*/Podmiot1/OsobaNiefizyczna");
    taxpayer.firrodzaj = "1";
    taxpayer.firnazwa = text(document, "PelnaNazwa");
    taxpayer.firregon = text(document, "REGON");
}

// Sets no kind, so firrodzaj stays empty although the names of a person are filled.
void readCeidg1(QsXml& document, Taxpayer& taxpayer)
{
    document.selectNode("/Dokument/TrescDokumentu/Wartosc/Wnioskodawca/DaneWnioskodawcy");
    taxpayer.firnip = text(document, "Identyfikatory/NIP");
    taxpayer.firregon = text(document, "Identyfikatory/REGON");
    taxpayer.firpesel = text(document, "Identyfikatory/PESEL");
    taxpayer.firimie = text(document, "Imie");
    taxpayer.firnazwisko = text(document, "Nazwisko");
    // The date sits one level deeper than in the other forms, in an element of the meta:
    // namespace.
    taxpayer.firdataur = date(document, "DataUrodzenia/meta:Czas");
    // The business name stands in another branch of the application. This second selection has to
    // follow all the reads above, whose paths are relative to the applicant's data.
    document.selectNode("/Dokument/TrescDokumentu/Wartosc/WpisDoEwidencji/EwidencjaGospodarcza");
    taxpayer.firnazwa = text(document, "FirmaPrzedsiebiorcy");
}

// ---- Addresses

struct AddressElement {
    // Absolute path of the element whose children are the address fields.
    const char* path;
    /// False for a foreign address, which has no voivodeship, district, municipality or post office.
    bool allTen;
};

// Elements are tried in their listed order, the domestic address before the foreign one where a
// rule allows both. The fields value picks the naming of the children and is separate from any
// prefix in the element's own path: the rule "AdresZamieszkania/etd:TAdresPolski" selects a plain
// element and reads prefixed children.
struct AddressReader {
    Names rules;
    std::initializer_list<AddressElement> elements;
    AddressFields fields;
    /// A single element that is read where the document stands when it is missing.
    bool untested = false;
};

// clang-format off
const AddressReader addressReaders[] = {
    {{"TPodmiotDowolny", "AdresZamieszkaniaSiedziby/TAdres"},
        {{"/*/Podmiot1/AdresZamieszkaniaSiedziby/AdresPol", true},
         {"/*/Podmiot1/AdresZamieszkaniaSiedziby/AdresZagr", false}}, AddressFields::Plain},
    {{"AdresZamieszkania/TAdres", "TOsobaFizyczna"},
        {{"/*/Podmiot1/AdresZamieszkania/AdresPol", true},
         {"/*/Podmiot1/AdresZamieszkania/AdresZagr", false}}, AddressFields::Plain},
    {{"TOsobaNiefizyczna"},
        {{"/*/Podmiot1/AdresSiedziby/AdresPol", true},
         {"/*/Podmiot1/AdresSiedziby/AdresZagr", false}}, AddressFields::Plain},
    {{"AdresZamieszkania/TAdresPolski"},
        {{"/*/Podmiot1/AdresZamieszkania", true}}, AddressFields::Plain, true},
    {{"AdresSiedziby/.", "AdresSiedziby/TAdresZagraniczny", "AdresSiedziby/TAdresPolski"},
        {{"/*/Podmiot1/AdresSiedziby", true}}, AddressFields::Plain},
    {{"etd:TPodmiotDowolny"},
        {{"/*/Podmiot1/etd:AdresZamieszkaniaSiedziby/etd:AdresPol", true},
         {"/*/Podmiot1/etd:AdresZamieszkaniaSiedziby/etd:AdresZagr", false}}, AddressFields::Etd},
    {{"AdresZamieszkaniaSiedziby/etd:TAdres"},
        {{"/*/Podmiot1/AdresZamieszkaniaSiedziby/etd:AdresPol", true},
         {"/*/Podmiot1/AdresZamieszkaniaSiedziby/etd:AdresZagr", false}}, AddressFields::Etd},
    {{"etd:TOsobaFizyczna", "etd:TOsobaFizyczna1", "etd:TOsobaFizyczna2"},
        {{"/*/Podmiot1/etd:AdresZamieszkania/etd:AdresPol", true},
         {"/*/Podmiot1/etd:AdresZamieszkania/etd:AdresZagr", false}}, AddressFields::Etd},
    {{"AdresZamieszkania/etd:TAdres"},
        {{"/*/Podmiot1/AdresZamieszkania/etd:AdresPol", true},
         {"/*/Podmiot1/AdresZamieszkania/etd:AdresZagr", false}}, AddressFields::Etd},
    {{"AdresZamieszkania/etd:TAdresPolski"},
        {{"/*/Podmiot1/AdresZamieszkania", true}}, AddressFields::Etd},
    {{"etd:TOsobaNiefizyczna"},
        {{"/*/Podmiot1/etd:AdresSiedziby/etd:AdresPol", true},
         {"/*/Podmiot1/etd:AdresSiedziby/etd:AdresZagr", false}}, AddressFields::Etd},
    {{"AdresSiedziby/etd:TAdresPolski", "AdresSiedziby/etd:TAdresZagraniczny"},
        {{"/*/Podmiot1/AdresSiedziby", true}}, AddressFields::Etd},
    {{"CEIDG-1"},
        {{"/Dokument/TrescDokumentu/Wartosc/Wnioskodawca/AdresZamieszkania", true}}, AddressFields::Adr, true},
    {{"DT-1(4)"},
        {{"/*/Podatnik/AdresSiedzibyZamieszkania", true}}, AddressFields::Plain, true},
    {{"ORD-IN/OG", "DT-1 (4)"},
        {{"/Dokument/TrescDokumentu/Wartosc/Podmiot1/AdresZamieszkaniaSiedziby", true}}, AddressFields::Adr, true},
};
// clang-format on

} // namespace

// Chooses the reader by the rule, with the two single forms checked by name before the table. An
// unknown rule returns an empty taxpayer and leaves the document's selection alone.
Taxpayer readTaxpayer(QsXml& document, const QString& rule)
{
    Taxpayer taxpayer;
    // Decides only the form of the display name. It follows the element found, not firrodzaj,
    // which some rows leave empty even for a natural person.
    bool natural = false;
    if (rule == u"VAP-1") {
        readVap1(document, taxpayer);
    } else if (rule == u"CEIDG-1") {
        readCeidg1(document, taxpayer);
    } else if (const PersonReader* reader = readerFor(taxpayerReaders, rule)) {
        natural = readPerson(document, reader->natural, taxpayer, &taxpayer.firrodzaj);
        if (!natural)
            readPerson(document, reader->other, taxpayer, &taxpayer.firrodzaj);
        // Has to come after the general reading, since it replaces the identifiers that the
        // reading stored.
        if (rule == u"OsobaFizyczna/TOsobaZgl")
            readRegisteredIdentifiers(document, taxpayer);
    }
    // The two single forms leave natural false, so they show firnazwa even where a surname was
    // read. A natural person with neither name gives a single blank, not an empty string.
    taxpayer.firma = natural ? taxpayer.firnazwisko + u' ' + taxpayer.firimie : taxpayer.firnazwa;
    return taxpayer;
}

QString readTaxOfficeCode(QsXml& document)
{
    // Under this root only the first four characters are the result, so "123456" gives "1234";
    // under other roots the text is returned whole.
    if (document.selectNode("/ZgloszenieNIP/Naglowek"))
        return text(document, "KodUrzedu").left(4);
    // Untested: without a header the code is looked up from wherever the document stands. Either
    // way the selection moves, which matters to the untested address readers that run later.
    document.selectNode("/*/Naglowek");
    return text(document, "KodUrzedu");
}

TaxpayerAddress readAddress(QsXml& document, const QString& rule)
{
    TaxpayerAddress address;
    for (const AddressReader& reader : addressReaders) {
        if (!serves(reader.rules, rule))
            continue;
        for (const AddressElement& element : reader.elements) {
            // The selection is attempted first in any case, so an untested reader still uses its
            // element when it exists; the flag only lets reading go on when it does not.
            if (document.selectNode(element.path) || reader.untested) {
                // allTen is passed inverted, because the callee asks whether the address is
                // foreign.
                address = readAddressFields(document, reader.fields, !element.allTen);
                break;
            }
        }
        // The first row that lists the rule is final. When none of its elements is there, the
        // address stays empty and no later row is tried.
        break;
    }
    return address;
}

// Works like the table branch of readTaxpayer, but without a kind or a display name. An unknown
// rule, or a document with neither element, gives an empty subject.
SecondSubject readSecondSubject(QsXml& document, const QString& rule)
{
    SecondSubject subject;
    if (const PersonReader* reader = readerFor(secondSubjectReaders, rule)) {
        if (!readPerson(document, reader->natural, subject))
            readPerson(document, reader->other, subject);
    }
    return subject;
}

// Reads below the node selected by the caller and selects nothing itself.
TaxpayerAddress readAddressFields(const QsXml& document, AddressFields fields, bool foreign)
{
    TaxpayerAddress address;
    // Takes two names since the Adr schema calls some parts differently. The house number is
    // "NrDomu" for Plain, "etd:NrDomu" for Etd and "adr:Budynek" for Adr.
    const auto field = [&](const char* plain, const char* adr) {
        switch (fields) {
        case AddressFields::Plain:
            return text(document, plain);
        case AddressFields::Etd:
            return text(document, QString("etd:") + plain);
        case AddressFields::Adr:
            return text(document, QString("adr:") + adr);
        }
        // Only a value outside the enumerators gets here, and it yields an empty field.
        return QString();
    };
    address.firkodkraju = field("KodKraju", "Kraj");
    address.firulica = field("Ulica", "Ulica");
    address.firnrdomu = field("NrDomu", "Budynek");
    address.firnrlokalu = field("NrLokalu", "Lokal");
    address.firmiejscowosc = field("Miejscowosc", "Miejscowosc");
    address.firkodpocztowy = field("KodPocztowy", "KodPocztowy");
    // A foreign address leaves these four members empty without looking for their elements.
    if (!foreign) {
        address.firwojewodztwo = field("Wojewodztwo", "Wojewodztwo");
        address.firpowiat = field("Powiat", "Powiat");
        address.firgmina = field("Gmina", "Gmina");
        address.firpoczta = field("Poczta", "Poczta");
    }
    return address;
}

// Tells whether readTaxpayer has a reader for the rule. The two names repeat its special branches,
// so a form added there by name must be added here too.
bool isTaxpayerRule(const QString& rule)
{
    return rule == u"VAP-1" || rule == u"CEIDG-1" || readerFor(taxpayerReaders, rule);
}

// Knowing the rule does not promise an address: readAddress can still return an empty one when the
// row's elements are missing.
bool isAddressRule(const QString& rule)
{
    for (const AddressReader& reader : addressReaders)
        if (serves(reader.rules, rule))
            return true;
    return false;
}

// The found pointer turns into true and a null one into false. There are no special names here, so
// "VAP-1" and "CEIDG-1" give false.
bool isSecondSubjectRule(const QString& rule)
{
    return readerFor(secondSubjectReaders, rule);
}

} // namespace tarvo::declaration
