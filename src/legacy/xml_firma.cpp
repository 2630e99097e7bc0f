// Unlike the company window's document, this one has no country code, office code, preparer or owner: the root
// FIRMA with its ID and one DANE of fifteen elements in a fixed order.
#include "legacy/xml_firma.h"

namespace tarvo::legacy {
namespace {

struct Element {
    const char* name;
    QString XmlFirma::*text;
};

/// RODZAJ, a number, stands third, between REGON and NAZWA.
const Element before[] = {{"NIP", &XmlFirma::daneNip}, {"REGON", &XmlFirma::daneRegon}};
const Element after[] = {{"NAZWA", &XmlFirma::daneNazwa}, {"KRAJ", &XmlFirma::daneKraj},
    {"WOJEWODZTWO", &XmlFirma::daneWojewodztwo}, {"POWIAT", &XmlFirma::danePowiat}, {"GMINA", &XmlFirma::daneGmina},
    {"ULICA", &XmlFirma::daneUlica}, {"NR_DOMU", &XmlFirma::daneNrDomu}, {"NR_LOKALU", &XmlFirma::daneNrLokalu},
    {"MIEJSCOWOSC", &XmlFirma::daneMiejscowosc}, {"KOD", &XmlFirma::daneKod}, {"POCZTA", &XmlFirma::danePoczta},
    {"US", &XmlFirma::infoUs}};

} // namespace

void XmlFirma::getData()
{
    daneFirma = getNodeText(QStringLiteral("/FIRMA/@ID")).text();
    for (const Element& element : before)
        this->*element.text = getNodeText(QStringLiteral("/FIRMA/DANE/") + QLatin1String(element.name)).text();
    daneRodzaj = getNodeText(QStringLiteral("/FIRMA/DANE/RODZAJ")).text().trimmed().toInt();
    for (const Element& element : after)
        this->*element.text = getNodeText(QStringLiteral("/FIRMA/DANE/") + QLatin1String(element.name)).text();
}

void XmlFirma::setData()
{
    createDocument(QStringLiteral("FIRMA"));
    addAttribute(QStringLiteral("ID"), daneFirma);
    addElement(QStringLiteral("DANE"));
    for (const Element& element : before)
        addTextElement(QLatin1String(element.name), this->*element.text);
    addTextElement(QStringLiteral("RODZAJ"), QString::number(daneRodzaj));
    for (const Element& element : after)
        addTextElement(QLatin1String(element.name), this->*element.text);
    closeElement();
}

void XmlFirma::clearData()
{
    for (const Element& element : before)
        this->*element.text = QString();
    for (const Element& element : after)
        this->*element.text = QString();
    daneFirma.clear();
    daneRodzaj = 2;
}

} // namespace tarvo::legacy
