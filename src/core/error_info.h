// The facts of an error that no operation handled, as its report shows them.
#pragma once

#include <QDateTime>
#include <QString>

#include <exception>

namespace tarvo {

struct ErrorInfo {
    /// The facts of the error, its time, the user and the computer; the application's name and version as given.
    static ErrorInfo collect(const std::exception_ptr& error, const QString& appName, const QString& appVersion);

    /// One line a fact, each ended by a carriage return: "Opis: …", "Numer: …", "Metoda: …", "Linia: …" and
    /// "Stos wywołań: …".
    QString details() const;

    /// 0 for an error that carries no number of its own.
    int number = 0;
    QString message;
    /// The routine that raised the error: the last of `stack`. Empty, like the line, when the error does not say.
    QString program;
    int line = 0;
    /// The routines from the program's entry to the failing one, joined by "->".
    QString stack;
    QDateTime dateTime;
    QString userName;
    QString computerName;
    QString appName;
    QString appVersion;
};

} // namespace tarvo
