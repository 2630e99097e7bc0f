// The recogniser of Ministry XML declarations: which form, period and taxpayer a document holds, and its validation.
#pragma once

#include "declaration/recogniser/recognised.h"
#include "declaration/recogniser/tables.h"
#include "declaration/recogniser/windows.h"

#include <QString>

#include <memory>

namespace tarvo {
class QsXml;
}

namespace tarvo::declaration {

/// Made for one operation: load a document, read what was recognised, perhaps validate it, and drop.
///
/// A load recognises the form by its header and finds it in the registry and the schema table; a form that is in
/// neither does not load. Every failure raises an Error carrying only its text, for the caller to show as a plain
/// message. Nothing that the document names, no file and no address, is ever read.
class QsFormFactory {
public:
    /// Opens both tables; raises "xmlValidator.dataCheck: FRT: " or "…: SCH: " with the reason.
    QsFormFactory(FormTypeRegistry& frt, SchemaTable& sch);
    ~QsFormFactory();
    QsFormFactory(const QsFormFactory&) = delete;
    QsFormFactory& operator=(const QsFormFactory&) = delete;

    void loadFile(const QString& file);
    void loadXml(const QString& xml);
    /// The results; after a failed load, those of the steps before the failure.
    const Recognised& recognised() const { return result_; }
    /// Empties every result.
    void clearAll();

    // The steps of a load, on the loaded document, in this order.
    void parseXml(QsXml& document);
    void getFormTypWer(QsXml& document);
    void getFormMetadata(QsXml& document);
    void getFormOkres(QsXml& document);
    void getFormDane(QsXml& document);
    QString genFirInfo() const;
    void checkDaneAutoryzujace(QsXml& document);

    /// True when the loaded declaration and its authorising data have no schema error; the count and the summary
    /// of the errors found go to the two parameters. Raises "Brak schemy" when nothing was loaded.
    bool validateXml(int& errCnt, QString& errDesc) const;
    /// The same for the authorising data alone; false, with the parameters untouched, when there are none apart from
    /// the declaration.
    bool validateDaneAutoryzujace(int& errCnt, QString& errDesc) const;

    /// The window of the form recognised by the last load; raises "Formularz nie jest zarejestrowany." without one.
    std::unique_ptr<RegisteredWindow> doForm(WindowOpener& windows) const;
    /// The window of a registered form type and version, the newest version when none is given; a type beginning
    /// with "UPO" opens the receipt viewer of that version.
    std::unique_ptr<RegisteredWindow> doForm(WindowOpener& windows, const QString& typ, const QString& wer = {}) const;
    /// The receipt viewer of a receipt version, "05" when none is given.
    std::unique_ptr<RegisteredWindow> doUpo(WindowOpener& windows, const QString& wer = {}) const;

private:
    void load(QsXml& document);

    FormTypeRegistry& frt_;
    SchemaTable& sch_;
    Recognised result_;
};

} // namespace tarvo::declaration
