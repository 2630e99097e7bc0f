// The declaration window's Ministry XML: importing and exporting it as a file, checking it against its schema and
// showing it.
#include "app/declaration/frmform.h"

#include "app/declaration/xml_dialogs.h"
#include "core/error.h"
#include "declaration/ministry.h"
#include "declaration/recogniser/qsformfactory.h"
#include "ui/boxes.h"
#include "ui/file_dialog.h"
#include "xml/qsxml.h"

namespace tarvo::app {

// Has importFile identify the file first and ask before it reads one of another type or version;
// importMf leaves that step out.
bool FrmForm::import(const QString& file)
{
    return importFile(file, true);
}

bool FrmForm::importMf(const QString& file)
{
    return importFile(file, false);
}

// Both imports end here. An empty file name opens the chooser, and an empty path from it cancels;
// the result is false for a refusal, a cancel and a failure alike.
bool FrmForm::importFile(const QString& file, bool recognise)
{
    if (!canImport())
        return false;
    const QString path = file.isEmpty()
        ? ui::chooseFile(this, {.mode = ui::FileChoice::Mode::openFile, .filters = ui::xmlFileFilters()})
        : file;
    if (path.isEmpty())
        return false;
    const QString title = QStringLiteral("Wystąpił błąd podczas importu formularza z pliku.");
    if (recognise) {
        bool go = true;
        try {
            declaration::QsFormFactory factory(services_.formTypes, services_.schemas);
            factory.loadFile(path);
            const declaration::Recognised& found = factory.recognised();
            // The version comes as text, so "5" becomes 5 and is compared with the form's number,
            // while text that is no number becomes 0. A difference does not end the import by
            // itself: the user decides.
            if (found.typ != form().info().type || found.wersja.toInt() != form().info().version)
                go = questionBox(QStringLiteral("Czy nadal chcesz wczytać ten plik?"),
                    QStringLiteral("Wybrany plik zawiera deklarację innego typu lub wersji: ") + found.kodsystemowy);
        } catch (...) {
            errorBox(title, QStringLiteral("Plik jest niepoprawnym dokumentem XML lub zawiera nieznaną treść."),
                ui::currentErrorMessage());
            return false;
        }
        if (!go)
            return false;
    }
    // The file's sheets replace the declaration's, and the whole file is read or nothing.
    const bool read = ui::reportFailure(this, title, [&] {
        QsXml xml;
        xml.loadFile(path);
        declaration::ministry::import(*declaration_, xml);
    });
    // These two run after a failed read as well. The sheet on view may have gone with the replaced
    // ones, so its id is passed on only while the document still finds it, and an empty id
    // otherwise.
    menuViewRedefine();
    showDok(activeDok_.isEmpty() || declaration_->document().find(activeDok_) ? activeDok_ : QString());
    return read;
}

// Reads a file into a new record and saves it, giving back the record's number. It asks nothing
// and catches nothing, so a form without Ministry XML, an unreadable file or a failed save reaches
// the caller as an exception.
int FrmForm::storeFile(const QString& file)
{
    if (!formMf())
        throw Error(QStringLiteral("Ten formularz nie może być wysyłany droga elektroniczną."));
    newRecord();
    QsXml xml;
    xml.loadFile(file);
    declaration::ministry::import(*declaration_, xml);
    const declaration::FormInfo& info = form().info();
    // Set before datasave, so that the saved record carries it; a form without a document name
    // falls back on its own name.
    record_.opis = info.documentName.isEmpty() ? info.name : info.documentName;
    datasave();
    // Follows datasave, so a save that throws leaves the marks as they were.
    declaration_->resetMarks();
    return record_.frmid;
}

bool FrmForm::exportMf(const QString& file)
{
    if (!canExport())
        return false;
    const QString path = file.isEmpty() ? ui::chooseFile(this,
                             {.mode = ui::FileChoice::Mode::saveFile,
                                 .filters = ui::xmlFileFilters(),
                                 .proposedName = QStringLiteral("Deklaracja.xml")})
                                        : file;
    if (path.isEmpty())
        return false;
    return ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas zapisu formularza do pliku."), [&] {
        commitEdit();
        QsXml xml;
        // An empty text ends the export before save is called, so a file already at the chosen
        // path is not overwritten.
        if (declaration::ministry::write(*declaration_, xml).isEmpty())
            throw Error(QStringLiteral("Formularz nie ma dokumentu dla tego okresu."));
        xml.save(path, QStringLiteral("UTF-8"));
    });
}

// Writes the declaration as it stands and checks that text. It does not commit the box being
// edited, so the caller does that first, as validateMf does.
bool FrmForm::xmlValidateMf(int& errorCount, QString& errorSummary)
{
    try {
        QsXml xml;
        const QString text = declaration::ministry::write(*declaration_, xml);
        declaration::QsFormFactory factory(services_.formTypes, services_.schemas);
        factory.loadXml(text);
        return factory.validateXml(errorCount, errorSummary);
    } catch (const Error& error) {
        // Only an Error gains the prefix; other exceptions pass through unchanged.
        throw Error(QStringLiteral("xmlValidateMF(): ") + error.message());
    }
}

// True only for a document found valid; a refusal, a check that could not finish and a document
// with errors all give false.
bool FrmForm::validateMf()
{
    if (!canValidate())
        return false;
    commitEdit();
    int errors = 0;
    QString summary;
    bool valid = false;
    try {
        valid = xmlValidateMf(errors, summary);
    } catch (...) {
        errorBox(QStringLiteral("Wystąpił błąd podczas weryfikacji deklaracji."),
            QStringLiteral("System e-Deklaracje nie odpowiedział w ustalonym czasie. Sprawdź połączenie internetowe "
                           "i spróbuj ponownie."),
            ui::currentErrorMessage());
        return false;
    }
    if (valid) {
        messageBox(QStringLiteral("Dokument jest poprawny."),
            QStringLiteral("Weryfikacja zakończona. Nie znaleziono błędów."));
        return true;
    }
    if (questionBox(QStringLiteral("Dokument zawiera błędy. Chcesz wyświetlić szczegóły?"),
            QStringLiteral("Weryfikacja zakończona. Liczba znalezionych błędów: %1.").arg(errors))) {
        DlgXmlErrors dialog(this);
        dialog.setErrorCount(errors);
        dialog.setErrorSummary(summary);
        dialog.showModal();
    }
    return false;
}

void FrmForm::showXml(const QString& document)
{
    // Text handed in is shown as it is; only an empty one makes the window commit its edit and
    // write the current declaration.
    QString text = document;
    if (text.isEmpty()) {
        commitEdit();
        QsXml xml;
        text = declaration::ministry::write(*declaration_, xml);
    }
    DlgXmlPreview dialog(this);
    dialog.displayXml(text);
    dialog.showModal();
}

} // namespace tarvo::app
