// Building the unsigned forms of a declaration.
#include "efiling/authorisingdocument.h"

#include "core/error.h"
#include "core/qszip.h"
#include "efiling/xmldsig.h"
#include "xml/qsxml.h"

#include <QFile>
#include <QTemporaryDir>

namespace tarvo::efiling {

// Turns the XML text of a declaration into the forms in which it is sent. gatewayForm
// canonicalises the text and puts an XML declaration before it; withAuthorisingData goes through
// it twice, before and after inserting the signer's data. zipped stands apart: it packs the text
// as given, by way of files in a temporary folder.
QString gatewayForm(const QString& documentXml)
{
    QsXml document;
    document.setPreserveWhitespace(true);
    document.loadXml(documentXml);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        + QString::fromUtf8(document.canonicalXml(QsXml::Canonical::Inclusive));
}

QString withAuthorisingData(const QString& documentXml, const AuthorisingData& data)
{
    // Both values go into one arg() call, so a "%1" inside a name or amount is not taken for a
    // place marker. The text " 123 " for NIP gives <podp:NIP>123</podp:NIP>.
    const auto element = [](const char* name, const QString& text) {
        return QString("<podp:%1>%2</podp:%1>").arg(name, xmldsig::escaped(text.trimmed()));
    };
    // Blanks alone count as missing. When both numbers are given, NIP is written and PESEL is left
    // out.
    if (data.nip.trimmed().isEmpty() && data.pesel.trimmed().isEmpty())
        throw Error("SignDAAsXml(): Dane autoryzujące nie zawierają NIP ani numeru PESEL.");
    const QString markup = QString("<podp:DaneAutoryzujace xmlns:podp=\"%1\">").arg(podpisNamespace())
        + (data.nip.trimmed().isEmpty() ? element("PESEL", data.pesel) : element("NIP", data.nip))
        + element("ImiePierwsze", data.firstName) + element("Nazwisko", data.surname)
        + element("DataUrodzenia", data.birthDate) + element("Kwota", data.amount) + "</podp:DaneAutoryzujace>";

    // Put in the canonical text, so that nothing else of the document changes, not even its blanks.
    QString canonical = gatewayForm(documentXml);
    // Canonical XML writes an empty element as a pair of tags, so even <a/> has an end tag here.
    // In <a><b></b></a> the last "</" is at 10, and the markup goes in there, after </b>.
    const qsizetype rootEnd = canonical.lastIndexOf("</");
    if (rootEnd < 0)
        throw Error("SignDAAsXml(): Dokument nie ma elementu głównego.");
    canonical.insert(rootEnd, markup);
    // The second pass brings the inserted markup into canonical form too; canonicalising drops the
    // XML declaration, so it is not doubled.
    return gatewayForm(canonical);
}

QByteArray zipped(const QString& documentXml)
{
    // Declared before the files, so it is destroyed after them and removes the folder once they
    // are closed.
    QTemporaryDir folder;
    const QString file = folder.filePath("Dokument.xml");
    QFile out(file);
    const QByteArray bytes = documentXml.toUtf8();
    // flush() brings out a write error, such as a full disk, before the file is packed.
    if (!folder.isValid() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush())
        throw Error("SignAsZipBase64(): Nie można przygotować archiwum dokumentu: " + out.errorString());
    out.close();
    const QString archive = folder.filePath("Dokument.zip");
    QsZip::zipFiles(archive, {file});
    QFile in(archive);
    if (!in.open(QIODevice::ReadOnly))
        throw Error("SignAsZipBase64(): Nie można odczytać archiwum dokumentu: " + in.errorString());
    return in.readAll();
}

} // namespace tarvo::efiling
