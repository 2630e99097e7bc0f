// What the application reads of an official receipt (UPO): its elements, its errors and its arrival time.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace tarvo::efiling {

struct ReceiptError {
    QString kod;
    QString tresc;
};

/// The children of the root `Potwierdzenie`, matched by their local names, with or without a namespace.
struct ReceiptFields {
    QString nazwaPodmiotuPrzyjmujacego;
    QString numerReferencyjny;
    QString skrotDokumentu;
    QString skrotZlozonejStruktury;
    QString nazwaStrukturyLogicznej;
    QString dataWplyniecia;
    QString stempelCzasu;
    QString nip1;
    QString nip2;
    QString kodUrzedu;
    QString kodFormularza;
    /// 1 when `Przyjeto` begins with "true", else 2.
    int przyjeto = 2;
    /// The elements `Blad` at the level of the first one, in document order.
    QList<ReceiptError> errors;
};

/// Reads the unsigned receipt; an empty text gives empty fields, a text that does not parse raises.
ReceiptFields readReceipt(const QString& receiptXml);

/// The text of `DataWplyniecia` as a local date-time; empty for text of another form.
QDateTime convertDate(const QString& text);

/// The arrival time of the unsigned receipt; empty when there is none.
QDateTime arrivalTime(const QString& receiptXml);

/// Writes the signed receipt as stored, white space included, under the declaration of XML 1.0 in UTF-8 that
/// replaces its own; the file is replaced whole or not at all.
void exportReceipt(const QString& signedUpo, const QString& file);

/// "Upo_", the reference number with only the letters, digits, "-" and "_" it has, and ".xml": no text of a
/// receipt can lead the file elsewhere.
QString proposedReceiptFileName(const QString& referenceNumber);

} // namespace tarvo::efiling
