// The message, question and error boxes through which the application's windows speak to the user.
#pragma once

#include "ui/error_reporter.h"

#include <QString>
#include <QWidget>

namespace tarvo::ui {

void messageBox(QWidget* parent, const QString& title, const QString& description = {});

/// True only after "Tak".
bool questionBox(QWidget* parent, const QString& title, const QString& description = {});

/// The error dialog; when it cannot be shown, a message says so instead and the answer is Cancel. "Debug" stops
/// in the debugger here; whatever the answer, the caller abandons its operation.
ErrorAction errorBox(QWidget* parent, const QString& title, const QString& description, const QString& details);

/// Runs a user's operation: a failure is shown in the error dialog under the title, with the error's message as
/// details. False when it failed.
template <typename Operation>
bool reportFailure(QWidget* parent, const QString& title, Operation&& operation);

/// The message of the error in flight.
QString currentErrorMessage();

template <typename Operation>
bool reportFailure(QWidget* parent, const QString& title, Operation&& operation)
{
    try {
        operation();
        return true;
    } catch (...) {
        errorBox(parent, title, {}, currentErrorMessage());
        return false;
    }
}

} // namespace tarvo::ui
