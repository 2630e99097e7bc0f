#include "services/qsgoogleapi.h"

#include "core/error.h"
#include "xml/qsxml.h"

namespace tarvo::services {
namespace {

QString withoutPolishLetters(QString text)
{
    static const QString polish = QStringLiteral("ąęśćńłóżźĄĘŚĆŃŁÓŻŹ");
    static const QString plain = QStringLiteral("aescnlozzAESCNLOZZ");
    for (QChar& character : text) {
        const qsizetype index = polish.indexOf(character);
        if (index >= 0)
            character = plain[index];
    }
    return text;
}

Decimal coordinate(const QString& text)
{
    return Decimal::parse(text).value_or(Decimal()).rounded(7);
}

} // namespace

QsGoogleApi::QsGoogleApi(GeocodingSettings settings)
    : settings_(std::move(settings))
{
}

GeocodedAddress QsGoogleApi::geocodeAddress(const QString& address)
{
    // Every value is percent-encoded whole, so that an ampersand or a plus sign in an address stays part of it.
    QList<std::pair<QString, QString>> items = {{QStringLiteral("address"), withoutPolishLetters(address)},
        {QStringLiteral("region"), QStringLiteral("pl")}, {QStringLiteral("sensor"), QStringLiteral("false")}};
    if (!settings_.key.isEmpty())
        items.append({QStringLiteral("key"), settings_.key});
    QByteArrayList query;
    for (const auto& [name, value] : items)
        query.append(name.toLatin1() + '=' + QUrl::toPercentEncoding(value));
    QUrl url = settings_.address;
    url.setQuery(QString::fromLatin1(query.join('&')), QUrl::StrictMode);

    const HttpReply reply = transport_.call({.url = url});
    if (!reply.ok())
        throw Error(httpErrorText(reply));
    QsXml answer;
    bool parsed = false;
    try {
        parsed = !reply.body.trimmed().isEmpty() && answer.loadXml(QString::fromUtf8(reply.body));
    } catch (const Error&) {
        parsed = false;
    }
    if (!parsed)
        throw Error(QStringLiteral("brak odpowiedzi"));

    const auto text = [&](const char* path) { return answer.getNodeText(QString::fromLatin1(path)).text(); };
    return {text("/GeocodeResponse/status"), coordinate(text("/GeocodeResponse/result/geometry/location/lat")),
        coordinate(text("/GeocodeResponse/result/geometry/location/lng")),
        text("/GeocodeResponse/result/formatted_address")};
}

} // namespace tarvo::services
