/*
 * Shows the message, question and error dialogs modally and returns the user's answer. If the
 * error dialog itself fails, a plain message box reports that failure and the answer is Cancel.
 */
#include "ui/boxes.h"

#include "core/error.h"
#include "ui/app_identity.h"
#include "ui/debugger.h"
#include "ui/error_dialog.h"

namespace tarvo::ui {

// Rethrows the exception being handled to sort it by type, so it may be called only from within a
// catch block: with none in flight, the bare throw ends the program. An unknown type gives an
// empty text.
QString currentErrorMessage()
{
    try {
        throw;
    } catch (const Error& error) {
        return error.message();
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return {};
    }
}

void messageBox(QWidget* parent, const QString& title, const QString& description)
{
    DlgMessageBox box(parent);
    box.setTitle(title);
    box.setDescription(description);
    box.showModal();
}

bool questionBox(QWidget* parent, const QString& title, const QString& description)
{
    DlgQuestionBox box(parent);
    box.setTitle(title);
    box.setDescription(description);
    box.showModal();
    return box.confirmed();
}

ErrorAction errorBox(QWidget* parent, const QString& title, const QString& description, const QString& details)
{
    ErrorAction action = ErrorAction::Cancel;
    try {
        DlgErrorBox box(parent);
        box.setTitle(title);
        box.setDescription(description);
        box.setDetails(details);
        box.showModal();
        action = box.action();
    } catch (...) {
        messageBox(parent, QStringLiteral("Wystąpił błąd podczas wyświetlania błędu."), currentErrorMessage());
        return ErrorAction::Cancel;
    }
    // Done after the dialog has been destroyed, so it is no longer open when the debugger stops.
    if (action == ErrorAction::Debug)
        breakIntoDebugger();
    return action;
}

} // namespace tarvo::ui
