// The earlier recogniser's company XML, built straight from the declaration: the first subject and the first address
// found, the tax office, and the subject's first NIP as the company's short name.
#include "legacy/formfactory_old_persons.h"
#include "legacy/qsformfactory_old.h"

#include "declaration/hosts.h"
#include "declaration/recogniser/subjectreaders.h"
#include "xml/qsxml.h"

#include <optional>

namespace tarvo::legacy {
namespace {

using declaration::AddressFields;
using namespace formfactoryold;

// A null path stands for a field that this kind of subject does not have and gives an empty text.
// Other paths start from the node selected last, so the caller must select the subject or
// registration first.
QString text(const QsXml& document, const char* path)
{
    return path ? document.getNodeText(QString::fromLatin1(path)).text() : QString();
}

struct Identification {
    QString nip;
    QString pesel;
    /// As the document writes it.
    QString dataUr;
};

// A subject found in the declaration, reduced to plain texts so that the writer need not know
// where they stood. Without `registration` there is exactly one identification; with it there is
// one for each registration element found, which may be none.
struct Subject {
    bool natural = false;
    /// The identifiers stand after the name, one set for each element of a registration.
    bool registration = false;
    QString rodzaj;
    QString nazwa;
    QString regon;
    QString nazwisko;
    QString imie;
    QString imieOjca;
    QString imieMatki;
    QString miejsceUr;
    std::vector<Identification> identifications;
};

// The first element of the table that exists in the document wins, even if its fields are empty,
// so the order of the table is the order of preference. Nothing is returned when none of them
// exists.
std::optional<Subject> readSubject(QsXml& document, const std::vector<Person>& persons)
{
    for (const Person& person : persons) {
        if (!document.selectNode(QString::fromLatin1(person.element)))
            continue;
        Subject subject;
        // Kind "2" is the natural person; companyXml() leaves the personal name and the parents'
        // names empty for other kinds.
        subject.natural = person.rodzaj == QLatin1StringView("2");
        subject.registration = person.registration;
        subject.rodzaj = QString::fromLatin1(person.rodzaj);
        subject.nazwisko = text(document, person.nazwisko);
        subject.imie = text(document, person.imie);
        // A subject without a path for its full name gets one made of surname and first name, so
        // "Nowak" and "Anna" give "Nowak Anna".
        subject.nazwa = person.nazwa ? text(document, person.nazwa) : subject.nazwisko + u' ' + subject.imie;
        subject.regon = text(document, person.regon);
        subject.imieOjca = text(document, person.imieOjca);
        subject.imieMatki = text(document, person.imieMatki);
        subject.miejsceUr = text(document, person.miejsceUr);
        if (!person.registration) {
            subject.identifications.push_back(
                {text(document, person.nip), text(document, person.pesel), text(document, person.dataUr)});
            return subject;
        }
        // Selecting a registration element moves the document's current node away from the
        // subject, so the subject's own fields must have been read before this loop.
        for (const Registration& registration : registrations())
            if (document.selectNode(QString::fromLatin1(registration.element)))
                subject.identifications.push_back({text(document, registration.nip), text(document, registration.pesel),
                    text(document, registration.dataUr)});
        return subject;
    }
    return std::nullopt;
}

// Where an address may stand, which set of field names it uses there and whether it is foreign.
struct AddressAt {
    const char* element;
    AddressFields fields;
    bool foreign = false;
};

// Stops at the first element that exists and does not look further if its fields turn out empty.
// The successful selection also makes that element the current node, from which its fields are
// then read.
std::optional<declaration::TaxpayerAddress> readAddress(QsXml& document, const std::vector<AddressAt>& addresses)
{
    for (const AddressAt& address : addresses)
        if (document.selectNode(QString::fromLatin1(address.element)))
            return declaration::readAddressFields(document, address.fields, address.foreign);
    return std::nullopt;
}

// clang-format off
const std::vector<AddressAt> addressesWithoutNamespace = {
    {"/*/Podmiot1/AdresZamieszkaniaSiedziby/AdresPol", AddressFields::Plain},
    {"/*/Podmiot1/AdresSiedziby/AdresPol", AddressFields::Plain},
    {"/*/Podmiot1/AdresZamieszkania/AdresPol", AddressFields::Plain},
    // A foreign address comes before the fields straight under its parent, which would hide it.
    {"/*/Podmiot1/AdresZamieszkaniaSiedziby/AdresZagr", AddressFields::Plain, true},
    {"/*/Podmiot1/AdresSiedziby/AdresZagr", AddressFields::Plain, true},
    {"/*/Podmiot1/AdresZamieszkania/AdresZagr", AddressFields::Plain, true},
    {"/*/Podmiot1/AdresSiedziby", AddressFields::Plain},
    {"/*/Podmiot1/AdresZamieszkania", AddressFields::Plain},
    {"/*/Podatnik/AdresSiedzibyZamieszkania", AddressFields::Plain},
};

// The first match wins, so the rows that name an inner etd:AdresZagr or etd:AdresPol must stay
// above the bare AdresSiedziby and AdresZamieszkania. A bare row matches its element whatever that
// holds, and would hide the inner address.
const std::vector<AddressAt> addressesInNamespace = {
    {"/*/Podmiot1/AdresZamieszkaniaSiedziby/etd:AdresZagr", AddressFields::Etd, true},
    {"/*/Podmiot1/AdresSiedziby/etd:AdresZagr", AddressFields::Etd, true},
    {"/*/Podmiot1/AdresZamieszkania/etd:AdresZagr", AddressFields::Etd, true},
    {"/*/Podmiot1/etd:AdresZamieszkaniaSiedziby/etd:AdresZagr", AddressFields::Etd, true},
    {"/*/Podmiot1/etd:AdresSiedziby/etd:AdresZagr", AddressFields::Etd, true},
    {"/*/Podmiot1/etd:AdresZamieszkania/etd:AdresZagr", AddressFields::Etd, true},
    {"/*/Podmiot1/AdresZamieszkaniaSiedziby/etd:AdresPol", AddressFields::Etd},
    {"/*/Podmiot1/AdresSiedziby/etd:AdresPol", AddressFields::Etd},
    {"/*/Podmiot1/AdresZamieszkania/etd:AdresPol", AddressFields::Etd},
    {"/*/Podmiot1/AdresSiedziby", AddressFields::Etd},
    {"/*/Podmiot1/AdresZamieszkania", AddressFields::Etd},
    {"/*/Podmiot1/etd:AdresZamieszkaniaSiedziby/etd:AdresPol", AddressFields::Etd},
    {"/*/Podmiot1/etd:AdresSiedziby/etd:AdresPol", AddressFields::Etd},
    {"/*/Podmiot1/etd:AdresZamieszkania/etd:AdresPol", AddressFields::Etd},
    {"/Dokument/TrescDokumentu/Wartosc/Podmiot1/AdresZamieszkaniaSiedziby", AddressFields::Adr},
    {"/Dokument/TrescDokumentu/Wartosc/Wnioskodawca/AdresZamieszkania", AddressFields::Adr},
};
// clang-format on

/// The one template whose seat is written with the form's own fields straight under it.
QString plainSeatNamespace()
{
    return declaration::hosts::templateRegistry(QStringLiteral("wzor/2012/01/17/757/"));
}

// Writes an element whose value stands in its ID attribute and which has no content.
void addIdElement(QsXml& xml, const QString& name, const QString& id)
{
    xml.addElement(name);
    xml.addAttribute("ID", id);
    xml.closeElement(true);
}

// Adds the address to the element now open, which both callers have as DANE. The country goes into
// an ID attribute, the rest into text elements.
void addAddress(QsXml& xml, const declaration::TaxpayerAddress& address)
{
    addIdElement(xml, "KRAJ", address.firkodkraju);
    xml.addTextElement("WOJEWODZTWO", address.firwojewodztwo);
    xml.addTextElement("POWIAT", address.firpowiat);
    xml.addTextElement("GMINA", address.firgmina);
    xml.addTextElement("ULICA", address.firulica);
    xml.addTextElement("NR_DOMU", address.firnrdomu);
    xml.addTextElement("NR_LOKALU", address.firnrlokalu);
    xml.addTextElement("MIEJSCOWOSC", address.firmiejscowosc);
    xml.addTextElement("KOD", address.firkodpocztowy);
    xml.addTextElement("POCZTA", address.firpoczta);
}

// Writes DANE and then OSOBA under the root FIRMA. A missing subject or address does not stop it:
// the address elements are left out, and OSOBA is written without content. The tax office element
// is written in any case, with an empty ID when no code was found.
QString companyXml(const std::optional<Subject>& subject, const std::optional<declaration::TaxpayerAddress>& address,
    const QString& office)
{
    QsXml xml;
    xml.createDocument("FIRMA");
    // The optional tells "no NIP written yet" from "the first NIP was empty". Of the NIPs "" and
    // "123" the first counts, so the short name stays empty.
    std::optional<QString> firstNip;
    const auto addNip = [&](const QString& nip) {
        xml.addTextElement("NIP", nip);
        if (!firstNip)
            firstNip = nip;
    };

    xml.addElement("DANE");
    if (subject) {
        // An ordinary subject has its NIP before RODZAJ; a registration has its NIPs after REGON,
        // one element for each identification. Taking the front entry relies on readSubject()
        // having added one for every subject that is not a registration.
        if (!subject->registration)
            addNip(subject->identifications.front().nip);
        xml.addTextElement("RODZAJ", subject->rodzaj);
        xml.addTextElement("NAZWA", subject->nazwa);
        xml.addTextElement("REGON", subject->regon);
        if (subject->registration)
            for (const Identification& identification : subject->identifications)
                addNip(identification.nip);
    }
    if (address)
        addAddress(xml, *address);
    addIdElement(xml, "US", office);
    xml.closeElement();

    xml.addElement("OSOBA");
    if (!subject) {
        xml.closeElement(true);
    } else {
        // For a subject that is not a natural person the elements are still written, but empty, so
        // OSOBA keeps the same shape for both kinds.
        const bool natural = subject->natural;
        xml.addTextElement("NAZWISKO", natural ? subject->nazwisko : QString());
        xml.addTextElement("IMIE", natural ? subject->imie : QString());
        if (!subject->registration) {
            const Identification& identification = subject->identifications.front();
            xml.addTextElement("DATA_UR", natural ? identification.dataUr : QString());
            xml.addTextElement("PESEL", natural ? identification.pesel : QString());
        }
        xml.addTextElement("IMIEO", natural ? subject->imieOjca : QString());
        xml.addTextElement("IMIEM", natural ? subject->imieMatki : QString());
        xml.addTextElement("MIEJSCE_UR", natural ? subject->miejsceUr : QString());
        // The identifiers of a registration close the section, PESEL before the birth date, and
        // repeat in pairs: two identifications give PESEL, DATA_UR, PESEL, DATA_UR. They are
        // written as read, whatever the kind of subject.
        if (subject->registration) {
            for (const Identification& identification : subject->identifications) {
                xml.addTextElement("PESEL", identification.pesel);
                xml.addTextElement("DATA_UR", identification.dataUr);
            }
        }
        xml.closeElement();
    }

    // DANE and OSOBA are closed by now, so the attribute falls on the root. It must be added
    // before the root itself is closed, and it can't come earlier because the first NIP is known
    // only after DANE has been written.
    xml.addAttribute("ID", firstNip.value_or(QString()));
    xml.closeElement();
    return xml.getXml();
}

} // namespace

void QsFormFactoryOld::getFormFirmaXml(QsXml& document)
{
    // The namespace bound at the start of the load chooses the reader, so this step can't run on a
    // document whose namespace has not been stored yet.
    result_.firinfo = result_.formnamespace.isEmpty() ? getFormFirmaXml1(document) : getFormFirmaXml2(document);
}

QString QsFormFactoryOld::getFormFirmaXml1(QsXml& document) const
{
    // Subject and address are looked up separately, each by its own table, so a document may yield
    // one without the other.
    const std::optional<Subject> subject = readSubject(document, companySubjectsWithoutNamespace());
    const std::optional<declaration::TaxpayerAddress> address = readAddress(document, addressesWithoutNamespace);
    return companyXml(subject, address, declaration::readTaxOfficeCode(document));
}

QString QsFormFactoryOld::getFormFirmaXml2(QsXml& document) const
{
    // Which subjects are looked for depends on type, version and schema version, so those results
    // must belong to this document.
    const std::optional<Subject> subject =
        readSubject(document, companySubjectsInNamespace({result_.typ, result_.wersja, result_.wersjaschemy}));
    std::optional<declaration::TaxpayerAddress> address;
    // This template's seat is taken before the general table, whose bare AdresSiedziby row would
    // read it with the Etd field names. The selection in the condition also sets the node from
    // which the fields are read, so it has to come last. Without that element the general table is
    // used.
    if (result_.formnamespace == plainSeatNamespace() && document.selectNode("/*/Podmiot1/AdresSiedziby"))
        address = declaration::readAddressFields(document, AddressFields::Plain, false);
    if (!address)
        address = readAddress(document, addressesInNamespace);
    return companyXml(subject, address, declaration::readTaxOfficeCode(document));
}

QString QsFormFactoryOld::getFormFirmaXmlOld(QsXml& document) const
{
    // The root's name is compared without its prefix: section() with -1 takes the part after the
    // last colon, so "x:Deklaracja" and "Deklaracja" both pass.
    document.selectRoot();
    if (document.nodeName().section(u':', -1) != u"Deklaracja")
        return {};
    // clang-format off
    const std::vector<Person> persons = {
        {.element = "/*/Podmiot1/OsobaNiefizyczna", .rodzaj = "1", .nip = "NIP", .nazwa = "PelnaNazwa",
            .regon = "REGON"},
        {.element = "/*/Podmiot1/OsobaFizyczna", .rodzaj = "2", .nip = "NIP", .imie = "ImiePierwsze",
            .nazwisko = "Nazwisko", .dataUr = "DataUrodzenia", .pesel = "PESEL", .imieOjca = "ImieOjca",
            .imieMatki = "ImieMatki", .miejsceUr = "MiejsceUrodzenia"}};
    // clang-format on
    const std::optional<Subject> subject = readSubject(document, persons);
    // A single place is tried here: a domestic address in the combined element. Any other address
    // is left out of the result.
    const std::optional<declaration::TaxpayerAddress> address =
        readAddress(document, {{"/*/Podmiot1/AdresZamieszkaniaSiedziby/AdresPol", AddressFields::Plain}});

    QsXml xml;
    xml.createDocument("FIRMA");
    xml.addElement("DANE");
    if (subject) {
        // Neither entry in the table above is a registration, so the subject has exactly one
        // identification to take.
        xml.addTextElement("NIP", subject->identifications.front().nip);
        xml.addTextElement("RODZAJ", subject->rodzaj);
        // Unlike companyXml(), which writes both elements for every subject, this form leaves name
        // and REGON out for a natural person, whose name appears in OSOBA.
        if (!subject->natural) {
            xml.addTextElement("NAZWA", subject->nazwa);
            xml.addTextElement("REGON", subject->regon);
        }
    }
    if (address)
        addAddress(xml, *address);
    xml.closeElement();
    xml.addElement("OSOBA");
    // OSOBA has content for a natural person alone; for another kind, or with no subject found, it
    // is written empty.
    if (subject && subject->natural) {
        const Identification& identification = subject->identifications.front();
        xml.addTextElement("NAZWISKO", subject->nazwisko);
        xml.addTextElement("IMIE", subject->imie);
        xml.addTextElement("DATA_UR", identification.dataUr);
        xml.addTextElement("PESEL", identification.pesel);
        xml.addTextElement("IMIEO", subject->imieOjca);
        xml.addTextElement("IMIEM", subject->imieMatki);
        xml.addTextElement("MIEJSCE_UR", subject->miejsceUr);
        xml.closeElement();
    } else {
        xml.closeElement(true);
    }
    xml.closeElement();
    return xml.getXml();
}

} // namespace tarvo::legacy
