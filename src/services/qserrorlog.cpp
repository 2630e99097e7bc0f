#include "services/qserrorlog.h"

#include "core/clock.h"
#include "xml/qsxml.h"

#include <QSysInfo>

namespace tarvo::services {
namespace {

AppServicesSettings logAddress(const ErrorLogSettings& settings)
{
    AppServicesSettings services;
    services.address = settings.address;
    return services;
}

} // namespace

QsErrorLog::QsErrorLog(const ErrorLogSettings& settings)
    : QsAppServices(logAddress(settings))
{
}

void QsErrorLog::logEvent(const QString& text, int number, const QString& data) noexcept
{
    try {
        request(QStringLiteral("LogError"),
            {{QStringLiteral("time"), now().toString(Qt::ISODate)}, {QStringLiteral("number"), QString::number(number)},
                {QStringLiteral("text"), text}, {QStringLiteral("data"), data}, {QStringLiteral("appName"), appName()},
                {QStringLiteral("appVersion"), appVersion()},
                {QStringLiteral("computerName"), QSysInfo::machineHostName()},
                {QStringLiteral("userName"), qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"))}});
    } catch (...) {
        // The event is lost; the program goes on as if it had been logged.
    }
}

} // namespace tarvo::services
