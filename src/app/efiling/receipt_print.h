// The printed receipts: the template of one receipt and that of the batch report over many, both made in code, and
// their records of the receipts' fields.
#pragma once

#include "declaration/recogniser/recognised.h"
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

/// One receipt of the batch report with what the recogniser read of its declaration.
struct BatchReceipt {
    efiling::ReceiptFields fields;
    QDateTime signingTime;
    declaration::Recognised declaration;
    /// The name of the tax office whose code the receipt gives; empty when no office has it.
    QString taxOffice;
};

/// "upo_03", "Zbiorczy wydruk UPO": a table, a receipt a line, its headings on every page.
printing::Template batchReceiptTemplate();

/// The records `c_form` of the batch report, a receipt each, with every field that the report may print.
printing::TableCursor batchReceiptCursor(const QList<BatchReceipt>& receipts);

} // namespace tarvo::app
