// Building the company XML of a recognised taxpayer.
#include "declaration/recogniser/companyxml.h"

#include "xml/qsxml.h"

namespace tarvo::declaration {
namespace {

/// An element that carries its value in the attribute ID and has no text.
void addIdElement(QsXml& xml, const QString& name, const QString& id)
{
    // The attribute belongs to the element just opened, so it has to be added before the element
    // is closed.
    xml.addElement(name);
    xml.addAttribute("ID", id);
    xml.closeElement(true);
}

} // namespace

// Values are passed on as the structs hold them, with no check or conversion here. The tax office
// code is an argument of its own, next to the taxpayer and the address.
QString companyXml(const Taxpayer& taxpayer, const TaxpayerAddress& address, const QString& firkodurzedu)
{
    QsXml xml;
    xml.createDocument("FIRMA");

    xml.addElement("DANE");
    xml.addTextElement("NIP", taxpayer.firnip);
    xml.addTextElement("RODZAJ", taxpayer.firrodzaj);
    xml.addTextElement("NAZWA", taxpayer.firnazwa);
    xml.addTextElement("REGON", taxpayer.firregon);
    // The country goes out as a code in ID, unlike the voivodeship, county and commune after it,
    // which are text elements.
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
    addIdElement(xml, "US", firkodurzedu);
    // Ends DANE before OSOBA is opened, which makes the two siblings; without it the person would
    // be nested inside the company's data.
    xml.closeElement();

    // Written whatever RODZAJ says: there is no branch on the kind of taxpayer.
    xml.addElement("OSOBA");
    xml.addTextElement("NAZWISKO", taxpayer.firnazwisko);
    xml.addTextElement("IMIE", taxpayer.firimie);
    xml.addTextElement("DATA_UR", taxpayer.firdataur);
    xml.addTextElement("PESEL", taxpayer.firpesel);
    xml.addTextElement("IMIEO", taxpayer.firimieojca);
    xml.addTextElement("IMIEM", taxpayer.firimiematki);
    xml.addTextElement("MIEJSCE_UR", taxpayer.firmiejsceurodzenia);
    xml.closeElement();
    // The second close in a row balances the root FIRMA and must come before the text is taken.
    xml.closeElement();

    return xml.getXml();
}

} // namespace tarvo::declaration
