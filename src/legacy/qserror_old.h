// The error handler with the earlier bodies of a window's error event. The application reports errors through the
// handler's global routine; nothing calls these bodies.
#pragma once

#include "ui/error_handler.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <exception>

namespace tarvo::legacy {

class QsErrorOld : public ui::QsError {
public:
    /// The facts of one error that a body received.
    struct Facts {
        int number = 0;
        QString message;
        QString method;
        int line = 0;
        QString stack;
    };

    /// The window property that counts the errors its bodies received.
    static constexpr const char* countProperty = "errorcount";

    /// Every error the bodies received, in order.
    const QList<Facts>& errors() const { return errors_; }

    /// The file to which the second and third bodies log in release mode; "errorlog.txt" in the current folder.
    void setLogFile(const QString& file) { logFile_ = file; }

    /// Asks whether to start the debugger, naming the error and where it happened, under "Błąd - " and the window's
    /// caption. Yes stops in the debugger and then goes on, No goes on, Cancel abandons the operation: the answer is
    /// Debug, Ignore or Cancel.
    ui::ErrorAction oldError1(
        const std::exception_ptr& error, int number, const QString& method, int line, QWidget& window);
    /// A window inside another passes the error on to the outer one, the method named after the window. The outermost
    /// logs it and tells the user to start again in release mode (Cancel); in debug mode it shows the facts and asks
    /// as the first body does.
    ui::ErrorAction oldError2(
        const std::exception_ptr& error, int number, const QString& method, int line, QWidget& window);
    ui::ErrorAction oldError3(
        const std::exception_ptr& error, int number, const QString& method, int line, QWidget& window)
    {
        return oldError2(error, number, method, line, window);
    }

private:
    Facts store(const std::exception_ptr& error, int number, const QString& method, int line, QWidget& window);
    void log(const Facts& facts) const;
    static ui::ErrorAction askForDebugger(const QString& caption, const QString& text);

    QList<Facts> errors_;
    QString logFile_ = QStringLiteral("errorlog.txt");
};

} // namespace tarvo::legacy
