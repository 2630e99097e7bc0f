// How the handler of errors that nothing handled asks a window to show its report, and the simplest such window.
#pragma once

#include <QString>

namespace tarvo::ui {

/// The user's answer to a report: "Debug", "Ignoruj" or "Zamknij".
enum class ErrorAction { Debug, Ignore, Cancel };

class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;

    /// Shows the report modally and gives the user's answer; Cancel when the window was closed otherwise. Debug and
    /// Ignore are offered only with the development choices. May raise when the report cannot be shown.
    virtual ErrorAction showError(
        const QString& title, const QString& description, const QString& details, bool developmentChoices) = 0;
};

/// A standard message box with the details behind its button.
class MessageBoxErrorReporter : public ErrorReporter {
public:
    ErrorAction showError(
        const QString& title, const QString& description, const QString& details, bool developmentChoices) override;
};

/// Lines parted by carriage returns alone, as reports are made, as a text box shows lines.
QString shownLines(QString text);

} // namespace tarvo::ui
