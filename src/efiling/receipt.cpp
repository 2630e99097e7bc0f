// Reading receipts by the local names of their elements.
#include "efiling/receipt.h"

#include "xml/qsxml.h"

namespace tarvo::efiling {
namespace {

// Matching by local name spares readReceipt() any namespace bindings; local("NIP1") gives
// *[local-name()='NIP1'].
QString local(const char* name)
{
    return QString("*[local-name()='%1']").arg(name);
}

} // namespace

ReceiptFields readReceipt(const QString& receiptXml)
{
    ReceiptFields fields;
    if (receiptXml.trimmed().isEmpty())
        return fields;
    QsXml receipt;
    receipt.setPreserveWhitespace(true);
    receipt.loadXml(receiptXml);
    const QString root = "/" + local("Potwierdzenie");
    if (!receipt.nodeExists(root))
        return fields;
    const auto child = [&](const char* name) { return receipt.getNodeText(root + '/' + local(name)).text(); };
    fields.nazwaPodmiotuPrzyjmujacego = child("NazwaPodmiotuPrzyjmujacego");
    fields.numerReferencyjny = child("NumerReferencyjny");
    fields.skrotDokumentu = child("SkrotDokumentu");
    fields.skrotZlozonejStruktury = child("SkrotZlozonejStruktury");
    fields.nazwaStrukturyLogicznej = child("NazwaStrukturyLogicznej");
    fields.dataWplyniecia = child("DataWplyniecia");
    fields.stempelCzasu = child("StempelCzasu");
    fields.nip1 = child("NIP1");
    fields.nip2 = child("NIP2");
    fields.kodUrzedu = child("KodUrzedu");
    fields.kodFormularza = child("KodFormularza");
    // The test is case-sensitive and looks only at the start, so "1" or "TRUE" counts as 2.
    fields.przyjeto = child("Przyjeto").startsWith("true") ? 1 : 2;

    // The parentheses make [1] pick the first `Blad` of the whole receipt, at whatever depth,
    // instead of the first under each parent.
    const QString first = "(" + root + "//" + local("Blad") + ")[1]";
    if (receipt.selectNode(first)) {
        // Relative to the node just selected: index 1 is the first error itself and the rest are
        // its later siblings, so three errors end the loop at index 4.
        const QString siblings = "(. | following-sibling::" + local("Blad") + ")";
        for (int index = 1; receipt.nodeExists(QString("%1[%2]").arg(siblings).arg(index)); ++index) {
            const QString error = QString("%1[%2]").arg(siblings).arg(index);
            // The text is kept only when it is the element's single node; with a child element or
            // a comment inside, the error keeps its code and gets an empty text.
            fields.errors.push_back({receipt.getNodeText(error + "/@Kod").text(),
                receipt.nodeExists(error + "[count(node()) = 1 and text()]") ? receipt.getNodeText(error).text()
                                                                             : QString()});
        }
    }
    return fields;
}

// A time with an offset is shifted: noon marked "Z" becomes 13:00 on a computer at UTC+1. A time
// without one is taken as local already.
QDateTime convertDate(const QString& text)
{
    const QDateTime time = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    return time.isValid() ? time.toLocalTime() : QDateTime();
}

QDateTime arrivalTime(const QString& receiptXml)
{
    return convertDate(readReceipt(receiptXml).dataWplyniecia);
}

void exportReceipt(const QString& signedUpo, const QString& file)
{
    QsXml receipt;
    // White space inside the signed data counts in its digest, so a copy saved without it would no
    // longer verify.
    receipt.setPreserveWhitespace(true);
    receipt.loadXml(signedUpo);
    receipt.save(file, "UTF-8");
}

QString proposedReceiptFileName(const QString& referenceNumber)
{
    // Dots, slashes, blanks and letters outside ASCII drop out: "../a b1" gives "Upo_ab1.xml", and
    // an empty number gives "Upo_.xml".
    QString safe;
    for (const QChar c : referenceNumber)
        if ((c.isLetterOrNumber() && c.unicode() < 128) || c == '-' || c == '_')
            safe += c;
    return "Upo_" + safe + ".xml";
}

} // namespace tarvo::efiling
