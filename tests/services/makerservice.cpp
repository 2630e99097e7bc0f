#include "makerservice.h"

namespace tarvo::test {

MakerService::MakerService()
    : server([this](const ReceivedRequest& request) { return answer(request); })
{
}

services::AppServicesSettings MakerService::settings(const QByteArray& updateKey) const
{
    return {server.url(QStringLiteral("/appservices")), updateKey, QStringLiteral("{PKEEP}")};
}

Answer MakerService::answer(const ReceivedRequest& request) const
{
    if (fault)
        return *fault;
    const QByteArray path = request.url().path().toUtf8();
    if (path == "/appservices/CheckUpdate")
        return {.body = "<CheckUpdateResponse><UpdateAvailable>" + QByteArray(updateAvailable ? "true" : "false")
                + "</UpdateAvailable></CheckUpdateResponse>"};
    if (path == "/appservices/GetUpdate") {
        QByteArray body = "<GetUpdateResponse>";
        for (auto field = update.begin(); field != update.end(); ++field)
            body += '<' + field.key().toUtf8() + '>' + field.value().toHtmlEscaped().toUtf8() + "</"
                + field.key().toUtf8() + '>';
        return {.body = body + "</GetUpdateResponse>"};
    }
    if (path == "/appservices/LogMessage")
        return {.body = "<LogMessageResponse><Result>przyjęto</Result></LogMessageResponse>"};
    if (path == "/errorlog/LogError")
        return {.body = "<LogErrorResponse/>"};
    return {.status = 404, .reason = "Not Found"};
}

} // namespace tarvo::test
