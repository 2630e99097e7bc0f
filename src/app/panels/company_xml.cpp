/*
 * Turns a company's data into an XML document and reads such a document back into the data. The
 * root FIRMA carries the company's ID and holds three sections: DANE, TARVO and OSOBA. Writer and
 * reader name the elements separately, so a renamed element must be changed in both. The writer
 * passes values on without cutting them to a width; the reader trims and cuts, so a value that is
 * too long comes back shortened.
 */
#include "app/panels/company_xml.h"

#include "xml/qsxml.h"

namespace tarvo::app {
namespace {

/// An element whose code is its attribute ID and whose text is the name, on one line.
void addCodedElement(QsXml& xml, const QString& name, const QString& code, const QString& text)
{
    xml.addElement(name);
    // Only the code is trimmed here; the text is written as it is.
    xml.addAttribute(QStringLiteral("ID"), code.trimmed());
    xml.addText(text);
    xml.closeElement(true);
}

QString textAt(const QsXml& xml, const QString& path, int width)
{
    // Trimming comes before cutting, so blanks in front do not use up the width: with a width of
    // 3, "  abcd" gives "abc".
    return xml.getNodeText(path).text().trimmed().left(width);
}

} // namespace

QString companyToXml(const CompanyData& data)
{
    QsXml xml;
    xml.createDocument(QStringLiteral("FIRMA"));
    xml.addAttribute(QStringLiteral("ID"), data.firma);

    xml.addElement(QStringLiteral("DANE"));
    xml.addTextElement(QStringLiteral("NIP"), data.nip);
    xml.addTextElement(QStringLiteral("RODZAJ"), data.rodzaj);
    xml.addTextElement(QStringLiteral("NAZWA"), data.nazwa);
    xml.addTextElement(QStringLiteral("REGON"), data.regon);
    // The country takes one element for two fields: for the code PL and the name POLSKA, the ID is
    // PL and the text POLSKA. The reader takes them apart again through KRAJ and KRAJ/@ID.
    addCodedElement(xml, QStringLiteral("KRAJ"), data.krajId, data.kraj);
    xml.addTextElement(QStringLiteral("WOJEWODZTWO"), data.wojewodztwo);
    xml.addTextElement(QStringLiteral("POWIAT"), data.powiat);
    xml.addTextElement(QStringLiteral("GMINA"), data.gmina);
    xml.addTextElement(QStringLiteral("ULICA"), data.ulica);
    xml.addTextElement(QStringLiteral("NR_DOMU"), data.nrDomu);
    xml.addTextElement(QStringLiteral("NR_LOKALU"), data.nrLokalu);
    xml.addTextElement(QStringLiteral("MIEJSCOWOSC"), data.miejscowosc);
    xml.addTextElement(QStringLiteral("KOD"), data.kod);
    xml.addTextElement(QStringLiteral("POCZTA"), data.poczta);
    addCodedElement(xml, QStringLiteral("US"), data.uskId, data.us);
    xml.closeElement();

    xml.addElement(QStringLiteral("TARVO"));
    xml.addTextElement(QStringLiteral("NAZWISKO"), data.tarvoNazwisko);
    xml.addTextElement(QStringLiteral("IMIE"), data.tarvoImie);
    xml.addTextElement(QStringLiteral("TELEFON"), data.tarvoTelefon);
    xml.closeElement();

    xml.addElement(QStringLiteral("OSOBA"));
    xml.addTextElement(QStringLiteral("NAZWISKO"), data.nazwisko);
    xml.addTextElement(QStringLiteral("IMIE"), data.imie);
    xml.addTextElement(QStringLiteral("DATA_UR"), data.dataUr);
    xml.addTextElement(QStringLiteral("PESEL"), data.pesel);
    xml.addTextElement(QStringLiteral("IMIEO"), data.imieO);
    xml.addTextElement(QStringLiteral("IMIEM"), data.imieM);
    xml.addTextElement(QStringLiteral("MIEJSCE_UR"), data.miejsceUr);
    xml.closeElement();
    // Closes the root; the call before it closed OSOBA. Each section has to be closed before the
    // next is opened, or the next would be nested in it and the reader's paths would miss it.
    xml.closeElement();
    return xml.getXml();
}

// Overwrites the caller's data field by field, and only after the document has been loaded. Apart
// from the preparer's three fields, each field read here is assigned whatever it held before.
void companyFromXml(const QString& text, CompanyData& data)
{
    namespace w = companywidth;
    QsXml xml;
    xml.loadXml(text);
    xml.selectNode(QStringLiteral("/FIRMA"));
    data.firma = xml.getAttribute(QStringLiteral("ID")).text().trimmed().left(w::firma);

    const QString dane = QStringLiteral("/FIRMA/DANE/");
    data.nip = textAt(xml, dane + "NIP", w::nip);
    // Ten characters are enough for the largest int, 2147483647. Text that is not a number, or is
    // out of range, becomes 0.
    data.rodzaj = textAt(xml, dane + "RODZAJ", 10).toInt();
    data.nazwa = textAt(xml, dane + "NAZWA", w::nazwa);
    data.regon = textAt(xml, dane + "REGON", w::regon);
    data.kraj = textAt(xml, dane + "KRAJ", w::kraj);
    data.krajId = textAt(xml, dane + "KRAJ/@ID", w::krajId);
    data.wojewodztwo = textAt(xml, dane + "WOJEWODZTWO", w::region);
    data.powiat = textAt(xml, dane + "POWIAT", w::region);
    data.gmina = textAt(xml, dane + "GMINA", w::region);
    data.ulica = textAt(xml, dane + "ULICA", w::region);
    data.nrDomu = textAt(xml, dane + "NR_DOMU", w::number);
    data.nrLokalu = textAt(xml, dane + "NR_LOKALU", w::number);
    data.miejscowosc = textAt(xml, dane + "MIEJSCOWOSC", w::region);
    // The postal code shares its width with the house and flat numbers, so changing that constant
    // affects all three.
    data.kod = textAt(xml, dane + "KOD", w::number);
    data.poczta = textAt(xml, dane + "POCZTA", w::region);
    data.us = textAt(xml, dane + "US", w::us);
    data.uskId = textAt(xml, dane + "US/@ID", w::uskId);

    // A document made from a declaration has no preparer: the one the window holds stays.
    if (xml.nodeExists(QStringLiteral("/FIRMA/TARVO"))) {
        // The test above is on the section, not on its parts: once TARVO exists, all three fields
        // are replaced.
        data.tarvoNazwisko = textAt(xml, "/FIRMA/TARVO/NAZWISKO", w::region);
        data.tarvoImie = textAt(xml, "/FIRMA/TARVO/IMIE", w::region);
        data.tarvoTelefon = textAt(xml, "/FIRMA/TARVO/TELEFON", w::region);
    }

    const QString osoba = QStringLiteral("/FIRMA/OSOBA/");
    data.nazwisko = textAt(xml, osoba + "NAZWISKO", w::region);
    data.imie = textAt(xml, osoba + "IMIE", w::region);
    // Read without a width, since the text is converted and not stored.
    const QString born = xml.getNodeText(osoba + "DATA_UR").text().trimmed();
    // A blank date becomes a null QDate without going through the conversion.
    data.dataUr = born.isEmpty() ? QDate() : xml.convert(born, QStringLiteral("D")).date();
    data.pesel = textAt(xml, osoba + "PESEL", w::pesel);
    data.imieO = textAt(xml, osoba + "IMIEO", w::region);
    data.imieM = textAt(xml, osoba + "IMIEM", w::region);
    data.miejsceUr = textAt(xml, osoba + "MIEJSCE_UR", w::region);
}

} // namespace tarvo::app
