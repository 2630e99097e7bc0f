// Printing a declaration: its main document and its attachments, each over its own template, one row a run.
#pragma once

#include "declaration/declaration.h"
#include "printing/print_engine.h"

namespace tarvo::printing {

/// One document of a declaration as its template reads it: the main row, or one sheet, whose page may also show
/// fields of the main document ("c_form.dane_nip").
class DocumentCursor final : public ReportCursor {
public:
    /// An empty key is the main document; a key that no sheet has raises "Brak dokumentu.".
    DocumentCursor(const declaration::Declaration& declaration, const QString& dokid);

    int recordCount() const override { return 1; }
    int recordNumber() const override { return current_; }
    void goTo(int record) override { current_ = std::clamp(record, 1, 2); }
    int fieldIndex(const QString& name) const override;
    QVariant value(int field) const override;

private:
    const declaration::Declaration& declaration_;
    QString dokid_;
    int cursor_ = declaration::Document::mainCursor;
    mutable std::vector<declaration::FieldRef> fields_;
    int current_ = 1;
};

/// The keys of the documents a print covers, in order: with all, the main document ("") and then every sheet by
/// its kind's name and key; else only the document with that key.
QStringList printedDocuments(const declaration::Declaration& declaration, bool all, const QString& dokid);

/// The template of the document with that key: the form's for the main document, its kind's for a sheet.
QString reportOf(const declaration::Declaration& declaration, const QString& dokid);

/// "CIT-D - Zeznanie": the document's kind and the declaration's description, the print job's name.
QString printJobName(const declaration::Declaration& declaration, const QString& dokid, const QString& description);

/// Runs one document into the listener over the engine's defaults with the settings on top of them.
void printDocument(QsPrint& engine, QsReportListener& listener, const declaration::Declaration& declaration,
    const QString& dokid, const QString& settings);

/// Where each document of a print goes: a listener for the document's key and its print job's name, which the caller
/// keeps (a preview holds one a document) or reuses.
using ListenerFor = std::function<QsReportListener&(const QString& dokid, const QString& jobName)>;

/// Prints the declaration's documents in order (printedDocuments), each over its own template; the first one that
/// fails ends the run with its error.
void printDeclaration(QsPrint& engine, const declaration::Declaration& declaration, const QString& description,
    const QString& settings, bool all, const QString& shown, const ListenerFor& listenerFor);

} // namespace tarvo::printing
