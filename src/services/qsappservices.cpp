#include "services/qsappservices.h"

#include "core/error.h"
#include "xml/qsxml.h"

namespace tarvo::services {
namespace {

QByteArray formBody(const QList<std::pair<QString, QString>>& fields)
{
    // Every reserved character is escaped, a plus sign too, so that no reader takes it for a blank.
    QByteArrayList items;
    for (const auto& [name, value] : fields)
        items.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return items.join('&');
}

/// The document of an answer, or nothing when the bytes are no well-formed XML.
std::unique_ptr<QsXml> parsed(const QByteArray& body)
{
    auto document = std::make_unique<QsXml>();
    try {
        if (body.trimmed().isEmpty() || !document->loadXml(QString::fromUtf8(body)))
            return nullptr;
    } catch (const Error&) {
        return nullptr;
    }
    return document;
}

} // namespace

QsAppServices::QsAppServices(AppServicesSettings settings)
    : settings_(std::move(settings))
{
}

QsAppServices::~QsAppServices() = default;

std::unique_ptr<QsXml> QsAppServices::request(const QString& operation, const Fields& fields)
{
    if (settings_.address.isEmpty())
        throw Error(QStringLiteral("Adres usług aplikacji nie jest ustawiony."));
    QUrl url = settings_.address;
    QString path = url.path();
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + operation);

    const HttpReply reply = transport_.call({.url = url,
        .method = "POST",
        .contentType = "application/x-www-form-urlencoded; charset=utf-8",
        .body = formBody(fields)});
    std::unique_ptr<QsXml> answer = parsed(reply.body);
    if (!reply.ok()) {
        if (answer && answer->nodeExists(QStringLiteral("/Fault/Message")))
            throw Error(answer->getNodeText(QStringLiteral("/Fault/Message")).text());
        throw Error(httpErrorText(reply));
    }
    if (!answer || !answer->nodeExists(u'/' + operation + QStringLiteral("Response")))
        throw Error(QStringLiteral("Nieprawidłowa odpowiedź serwera usług na ") + operation + u'.');
    answer->selectNode(u'/' + operation + QStringLiteral("Response"));
    return answer;
}

} // namespace tarvo::services
