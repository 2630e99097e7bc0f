#include "support/testing.h"

#include "loopbackserver.h"
#include "services/qsgoogleapi.h"

#include <QUrlQuery>

namespace tarvo::services {
namespace {

using test::Answer;
using test::LoopbackServer;
using test::ReceivedRequest;

const QByteArray found = R"(<?xml version="1.0" encoding="UTF-8"?>
<GeocodeResponse>
 <status>OK</status>
 <result>
  <formatted_address>Piotrkowska 104, 90-926 Łódź, Polska</formatted_address>
  <geometry>
   <location>
    <lat>51.76373449</lat>
    <lng>19.4579556</lng>
   </location>
  </geometry>
 </result>
 <result><formatted_address>druga</formatted_address></result>
</GeocodeResponse>)";

TEST(QsGoogleApi, AsksForThePlainLettersAndReadsTheFirstResult)
{
    LoopbackServer server([](const ReceivedRequest&) { return Answer{.body = found}; });
    QsGoogleApi client(GeocodingSettings{server.url(QStringLiteral("/maps/api/geocode/xml")), {}});
    const GeocodedAddress result = client.geocodeAddress(QStringLiteral("ul. Piotrkowska 104 & 1+2, Łódź ĄĘŚĆŃŁÓŻŹ"));

    EXPECT_EQ(result.status, QStringLiteral("OK"));
    EXPECT_EQ(result.lat, 51.7637345_dec);
    EXPECT_EQ(result.lon, 19.4579556_dec);
    EXPECT_EQ(result.address, QStringLiteral("Piotrkowska 104, 90-926 Łódź, Polska"));

    ASSERT_EQ(server.requests().size(), 1);
    const QUrl asked = server.requests()[0].url();
    EXPECT_EQ(asked.path(), QStringLiteral("/maps/api/geocode/xml"));
    const QList<std::pair<QString, QString>> items = QUrlQuery(asked).queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(
        items[0], std::pair(QStringLiteral("address"), QStringLiteral("ul. Piotrkowska 104 & 1+2, Lodz AESCNLOZZ")));
    EXPECT_EQ(items[1], std::pair(QStringLiteral("region"), QStringLiteral("pl")));
    EXPECT_EQ(items[2], std::pair(QStringLiteral("sensor"), QStringLiteral("false")));
    // The ampersand and the plus sign go escaped, so that no server takes them for a new item or a blank.
    EXPECT_THAT(server.requests()[0].target.toStdString(), testing::HasSubstr("%26%201%2B2"));
}

TEST(QsGoogleApi, TheKeyGoesWithTheRequestWhenSet)
{
    LoopbackServer server([](const ReceivedRequest&) { return Answer{.body = found}; });
    QsGoogleApi client(GeocodingSettings{server.url(), QStringLiteral("klucz/1")});
    client.geocodeAddress(QStringLiteral("Warszawa"));
    EXPECT_EQ(QUrlQuery(server.requests()[0].url()).queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded),
        QStringLiteral("klucz/1"));
}

TEST(QsGoogleApi, ReportsWhatTheServiceGives)
{
    Answer answer;
    LoopbackServer server([&](const ReceivedRequest&) { return answer; });
    QsGoogleApi client(GeocodingSettings{server.url(), {}});

    answer = {.body = "<GeocodeResponse><status>ZERO_RESULTS</status></GeocodeResponse>"};
    const GeocodedAddress nothing = client.geocodeAddress(QStringLiteral("Nigdzie"));
    EXPECT_EQ(nothing.status, QStringLiteral("ZERO_RESULTS"));
    EXPECT_EQ(nothing.lat, 0);
    EXPECT_EQ(nothing.address, QString());

    answer = {.status = 403, .reason = "Forbidden"};
    EXPECT_ERROR(client.geocodeAddress(QStringLiteral("Warszawa")), "HTTP Error 403 - Forbidden");
    answer = {.body = "{\"status\": \"OK\"}"};
    EXPECT_ERROR(client.geocodeAddress(QStringLiteral("Warszawa")), "brak odpowiedzi");
}

} // namespace
} // namespace tarvo::services
