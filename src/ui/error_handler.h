// The handler of errors that no operation handled: it reports them and abandons the event that raised them.
#pragma once

#include "core/error_info.h"
#include "ui/error_reporter.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>

namespace tarvo::ui {

/// The base handler: a plain stop message, then the event is abandoned.
class QsError {
public:
    QsError() = default;
    virtual ~QsError() = default;
    Q_DISABLE_COPY_MOVE(QsError)

    /// "D" debug or "R" release, the application's short name and its version: the main window's while it exists,
    /// else those stored here ("D" and empty texts unless set).
    QString appMode() const;
    QString appName() const;
    QString appVersion() const;
    void setAppMode(const QString& mode) { appMode_ = mode; }
    void setAppName(const QString& name) { appName_ = name; }
    void setAppVersion(const QString& version) { appVersion_ = version; }

    /// For as long as the window lives it is the main window, and its mode, name and version count.
    void setMainWindow(QWidget* window, const QString& mode, const QString& name, const QString& version);
    bool mainWindowExists() const { return !mainWindow_.isNull(); }

    /// Runs the operation; an error that escapes it is handled here, and the result is false.
    template <typename Operation>
    bool run(Operation&& operation) noexcept
    {
        try {
            operation();
            return true;
        } catch (...) {
            handleError(std::current_exception());
            return false;
        }
    }

    /// Collects the error's facts and shows them. Nothing escapes it. While a report is shown, an error in an event
    /// that its window lets through is abandoned without a report of its own, so that a window that fails on every
    /// repaint cannot stack reports without end.
    void handleError(const std::exception_ptr& error) noexcept;
    ErrorInfo getErrorInfo(const std::exception_ptr& error) const;

    /// Appends one line for the error to the file: its time, number, message and stack, parted by tabs.
    /// A failure to write is ignored.
    static void logToFile(const ErrorInfo& info, const QString& path = QStringLiteral("errorlog.log"));

protected:
    /// Shows the report and gives the user's answer.
    virtual ErrorAction errorBox(const QString& title, const QString& description, const QString& details);

    /// A stop-icon message that cannot fail.
    static void showStop(const QString& caption, const QString& text) noexcept;

private:
    QString appMode_ = QStringLiteral("D");
    QString appName_;
    QString appVersion_;
    bool reporting_ = false;
    QPointer<QWidget> mainWindow_;
    QString mainMode_;
    QString mainName_;
    QString mainVersion_;
};

/// The application's handler: the report goes to the reporter, which offers "Debug" and "Ignoruj" only in debug
/// mode or before the main window exists. Either abandons the event as "Zamknij" does, since a failed statement
/// cannot be resumed; "Debug" first stops in a debugger when one is attached.
class AppError : public QsError {
public:
    explicit AppError(ErrorReporter& reporter)
        : reporter_(reporter)
    {
    }

    bool offersDevelopmentChoices() const { return !(mainWindowExists() && appMode() == u"R"); }

protected:
    ErrorAction errorBox(const QString& title, const QString& description, const QString& details) override;

private:
    ErrorReporter& reporter_;
};

} // namespace tarvo::ui
