// The earlier recogniser's readers of the taxpayer, the tax office and the second subject.
#include "legacy/formfactory_old_persons.h"
#include "legacy/qsformfactory_old.h"

#include "xml/qsxml.h"

namespace tarvo::legacy {
namespace {

using namespace formfactoryold;

QString text(const QsXml& document, const char* path)
{
    return document.getNodeText(QString::fromLatin1(path)).text();
}

QDate date(const QsXml& document, const char* path)
{
    return document.getNodeText(QString::fromLatin1(path), "D").date();
}

/// Reads the fields the person has paths for, and names the taxpayer after them; false when its element is not there.
bool readTaxpayer(QsXml& document, const Person& person, RecognisedOld& result)
{
    if (!document.selectNode(QString::fromLatin1(person.element)))
        return false;
    const auto read = [&](const char* path, QString& into) {
        if (path)
            into = text(document, path);
    };
    read(person.nip, result.firnip);
    read(person.imie, result.firimie);
    read(person.nazwisko, result.firnazwisko);
    if (person.dataUr)
        result.firdataur = date(document, person.dataUr);
    read(person.pesel, result.firpesel);
    read(person.nazwa, result.firnazwa);
    read(person.regon, result.firregon);
    if (person.registration) {
        for (const Registration& registration : registrations()) {
            if (!document.selectNode(QString::fromLatin1(registration.element)))
                continue;
            read(registration.nip, result.firnip);
            read(registration.pesel, result.firpesel);
            result.firdataur = date(document, registration.dataUr);
        }
    }
    result.firma = person.nazwa ? result.firnazwa : result.firnazwisko + u' ' + result.firimie;
    return true;
}

bool readSecondSubject(QsXml& document, const Person& person, declaration::SecondSubject& subject)
{
    if (!document.selectNode(QString::fromLatin1(person.element)))
        return false;
    const auto read = [&](const char* path, QString& into) {
        if (path)
            into = text(document, path);
    };
    read(person.nip, subject.podnip);
    read(person.imie, subject.podimie);
    read(person.nazwisko, subject.podnazwisko);
    if (person.dataUr)
        subject.poddataur = date(document, person.dataUr);
    read(person.pesel, subject.podpesel);
    read(person.nazwa, subject.podnazwa);
    read(person.regon, subject.podregon);
    return true;
}

} // namespace

void QsFormFactoryOld::getFormFirma(QsXml& document)
{
    result_.firma.clear();
    result_.firnip.clear();
    result_.firimie.clear();
    result_.firnazwisko.clear();
    result_.firdataur = QDate();
    result_.firpesel.clear();
    result_.firnazwa.clear();
    result_.firregon.clear();
    if (result_.formnamespace.isEmpty())
        getFormFirma1(document);
    else
        getFormFirma2(document);
}

void QsFormFactoryOld::getFormFirma1(QsXml& document)
{
    for (const Person& person : taxpayersWithoutNamespace())
        readTaxpayer(document, person, result_);
}

void QsFormFactoryOld::getFormFirma2(QsXml& document)
{
    for (const Person& person : taxpayersInNamespace({result_.typ, result_.wersja, result_.wersjaschemy}))
        if (readTaxpayer(document, person, result_))
            return;
}

void QsFormFactoryOld::getFormUs(QsXml& document)
{
    result_.firkodurzedu = text(document, "/*/Naglowek/KodUrzedu");
    if (result_.typ == u"NIP-3" && (result_.wersja == u"04" || result_.wersja == u"05"))
        result_.firkodurzedu = result_.firkodurzedu.left(4);
}

void QsFormFactoryOld::getFormPodatnik(QsXml& document)
{
    result_.podmiot2 = {};
    if (result_.formnamespace.isEmpty())
        getFormPodatnik1(document);
    else
        getFormPodatnik2(document);
}

void QsFormFactoryOld::getFormPodatnik1(QsXml& document)
{
    for (const Person& person : secondSubjects(false))
        if (readSecondSubject(document, person, result_.podmiot2))
            return;
}

void QsFormFactoryOld::getFormPodatnik2(QsXml& document)
{
    for (const Person& person : secondSubjects(true))
        if (readSecondSubject(document, person, result_.podmiot2))
            return;
}

} // namespace tarvo::legacy
