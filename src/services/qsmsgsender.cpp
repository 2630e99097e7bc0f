#include "services/qsmsgsender.h"

#include "core/error.h"
#include "xml/qsxml.h"

namespace tarvo::services {

QString QsMsgSender::logMessage(const QString& kind, const QString& text, const QString& data)
{
    const std::unique_ptr<QsXml> answer = request(QStringLiteral("LogMessage"),
        {{QStringLiteral("appName"), appName()}, {QStringLiteral("appVersion"), appVersion()},
            {QStringLiteral("appInstallId"), appInstallId()}, {QStringLiteral("kind"), kind},
            {QStringLiteral("text"), text}, {QStringLiteral("data"), data}});
    return answer->getNodeText(QStringLiteral("Result")).text();
}

QString QsMsgSender::sendError(const QString& errorText, const QString& errorData)
{
    try {
        return logMessage(QStringLiteral("ERROR"), errorText, errorData);
    } catch (const Error& error) {
        throw Error(QStringLiteral("SendError(): ") + error.message());
    }
}

QString QsMsgSender::sendMessage(const QString& text, const QString& data)
{
    try {
        return logMessage(QStringLiteral("MESSAGE"), text, data);
    } catch (const Error& error) {
        throw Error(QStringLiteral("SendMessage(): ") + error.message());
    }
}

} // namespace tarvo::services
