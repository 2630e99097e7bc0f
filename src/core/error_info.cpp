/*
 * Turns a caught exception into a flat record, and that record into report text. The handlers run
 * from the most specific type to the catch-all and fill in what each kind of exception can tell;
 * the time, user, computer and application are then added whatever was caught.
 */
#include "core/error_info.h"

#include "core/call_stack.h"
#include "core/clock.h"
#include "core/error.h"

#include <QSysInfo>

#include <system_error>

namespace tarvo {

ErrorInfo ErrorInfo::collect(const std::exception_ptr& error, const QString& appName, const QString& appVersion)
{
    ErrorInfo info;
    try {
        // The pointer must hold an exception: rethrowing is how its type is learned, and a null
        // pointer is undefined behaviour.
        std::rethrow_exception(error);
    } catch (const Error& raised) {
        info.message = raised.message();
        info.program = routineName(QString::fromUtf8(raised.where().function_name()));
        info.line = int(raised.where().line());
        QStringList routines = raised.stack().routines();
        // Two routines A and B with the error raised in B give "A->B", not "A->B->B".
        if (routines.isEmpty() || routines.last() != info.program)
            routines.append(info.program);
        info.stack = routines.join(u"->");
    } catch (const std::system_error& raised) {
        info.number = raised.code().value();
        info.message = QString::fromLocal8Bit(raised.what());
    } catch (const std::exception& raised) {
        info.message = QString::fromLocal8Bit(raised.what());
    } catch (...) {
        info.message = QStringLiteral("Nieznany rodzaj błędu.");
    }
    info.dateTime = now();
    info.userName = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    info.computerName = QSysInfo::machineHostName();
    info.appName = appName;
    info.appVersion = appVersion;
    return info;
}

QString ErrorInfo::details() const
{
    // One arg() call takes the five texts together, so a "%2" inside a message is not filled in as
    // a placeholder.
    return QString("Opis: %1\rNumer: %2\rMetoda: %3\rLinia: %4\rStos wywołań: %5\r")
        .arg(message, QString::number(number), program, QString::number(line), stack);
}

} // namespace tarvo
