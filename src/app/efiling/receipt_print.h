// The printed receipt: its template, made in code, and its one record of the receipt's fields.
#pragma once

#include "efiling/receipt.h"
#include "printing/report_cursor.h"
#include "printing/template.h"

#include <QDateTime>

namespace tarvo::app {

/// What a printed receipt shows beside the receipt's own elements.
struct ReceiptPrintData {
    efiling::ReceiptFields fields;
    QDateTime signingTime;
    bool signatureValid = false;
    QString signer;
};

/// "UPO_01": section A and B of the receipt as the viewer shows them, then the check of its signature.
printing::Template receiptTemplate();

/// The record `c_form` that the template prints.
printing::TableCursor receiptCursor(const ReceiptPrintData& data);

} // namespace tarvo::app
