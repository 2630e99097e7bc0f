// The declaration window's printing: its print dialog, printing its documents in order, their preview, and printing a
// stored declaration without showing the window.
#include "app/declaration/frmform.h"

#include "app/printing/preview.h"
#include "printing/declaration_print.h"
#include "ui/boxes.h"

namespace tarvo::app {

namespace {

constexpr const char* printSettingsOption = "PrintSettings";

QString nextPdfFile(const QString& first, int number)
{
    // The first document takes the file asked for, each further one a numbered file beside it.
    if (number == 1)
        return first;
    const qsizetype dot = first.lastIndexOf(u'.');
    const QString stem = dot > first.lastIndexOf(u'/') ? first.left(dot) : first;
    const QString suffix = dot > first.lastIndexOf(u'/') ? first.mid(dot) : QString();
    return QStringLiteral("%1-%2%3").arg(stem).arg(number).arg(suffix);
}

} // namespace

bool FrmForm::printSetup()
{
    commitEdit();
    return print_.printSetupForm();
}

bool FrmForm::printDialog()
{
    return printSetup() && printReport();
}

bool FrmForm::printReport()
{
    return printReport(print_.settings, print_.printAllDok, activeDok_);
}

bool FrmForm::printReport(const QString& settings, bool all, const QString& dokid)
{
    commitEdit();
    int printed = 0;
    return printGuarded(QStringLiteral("Wystąpił błąd podczas drukowania"), [&] {
        std::optional<printing::QsReportListener> listener;
        printing::printDeclaration(print_.engine(), *declaration_, record_.opis, settings, all, dokid,
            [&](const QString&, const QString& jobName) -> printing::QsReportListener& {
                // Each document is a print job of its own, under its own name.
                listener.emplace(printing::QsReportListener::printerOutput, jobName);
                if (!print_.pdfFile.isEmpty())
                    listener->outputFile = nextPdfFile(print_.pdfFile, ++printed);
                return *listener;
            });
    });
}

bool FrmForm::printPreview()
{
    commitEdit();
    QPointer<FrmFormPreview> preview;
    const bool shown = printGuarded(QStringLiteral("Wystąpił błąd podczas pogdlądu wydruku"), [&] {
        std::vector<std::pair<QString, QsPreview::Listener>> documents;
        printing::printDeclaration(print_.engine(), *declaration_, record_.opis, print_.settings, print_.printAllDok,
            activeDok_, [&](const QString& dokid, const QString& jobName) -> printing::QsReportListener& {
                auto listener =
                    std::make_shared<printing::QsReportListener>(printing::QsReportListener::heldPages, jobName);
                documents.emplace_back(dokid.isEmpty() ? QStringLiteral("_MAIN") : dokid, listener);
                return *listener;
            });
        // The preview opens only once every document rendered, so that a failing one leaves no window behind.
        preview = ui::QsForm::create<FrmFormPreview>();
        for (auto& [key, listener] : documents)
            preview->setReport(std::move(listener), key);
        preview->showDoc(activeDok_.isEmpty() ? QStringLiteral("_MAIN") : activeDok_);
        preview->show();
    });
    lastPreview_ = preview;
    return shown;
}

bool FrmForm::printForm(int frmid, const QString& settings)
{
    if (!requeryDeclaration(frmid, true))
        return false;
    return printReport(settings.isEmpty() ? print_.settings : settings, true, {});
}

bool FrmForm::printGuarded(const QString& title, const std::function<void()>& operation)
{
    try {
        operation();
        return true;
    } catch (...) {
        const QString message = ui::currentErrorMessage();
        if (const std::optional<QString> printer = printing::missingPrinterName(message))
            messageBox(title,
                QStringLiteral("Nie można odnaleźć zapamiętanej drukarki: ") + *printer
                    + QStringLiteral(". Proszę w ustawieniach drukowania formularza wybrać inną drukarkę."));
        else
            errorBox(title, {}, message);
        return false;
    }
}

void FrmForm::getSettings()
{
    Frm::getSettings();
    if (const QString kept = getOption(QString::fromLatin1(printSettingsOption)); !kept.isEmpty())
        print_.settings = kept;
}

void FrmForm::setSettings()
{
    // The base keeps its string in the data windows' layout; this window keeps its own.
    QsForm::setSettings();
    if (const std::optional<QString> kept = print_.keptSettings())
        setOption(QString::fromLatin1(printSettingsOption), *kept);
}

} // namespace tarvo::app
