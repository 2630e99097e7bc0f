#include "support/testing.h"

#include "loopbackserver.h"
#include "services/httptransport.h"

#include <QTcpServer>
#include <QTimer>

namespace tarvo::services {
namespace {

using test::Answer;
using test::LoopbackServer;
using test::ReceivedRequest;

TEST(HttpTransport, SendsTheRequestAndReadsTheWholeAnswer)
{
    LoopbackServer server([](const ReceivedRequest& request) {
        return Answer{.status = request.method == "POST" ? 200 : 404, .reason = "Found", .body = "odpowiedź"};
    });
    HttpTransport transport;
    const HttpReply reply = transport.call({.url = server.url(QStringLiteral("/usluga")),
        .method = "POST",
        .contentType = "text/xml; charset=utf-8",
        .body = "<a>ż</a>",
        .headers = {{"SOAPAction", "\"\""}}});

    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.reason, QStringLiteral("Found"));
    EXPECT_EQ(QString::fromUtf8(reply.body), QStringLiteral("odpowiedź"));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].target, "/usluga");
    EXPECT_EQ(server.requests()[0].headers.value("content-type"), "text/xml; charset=utf-8");
    EXPECT_EQ(server.requests()[0].headers.value("soapaction"), "\"\"");
    EXPECT_EQ(server.requests()[0].body, QByteArray("<a>ż</a>"));
}

TEST(HttpTransport, AStatusOtherThan200IsAnAnswerToo)
{
    LoopbackServer server(
        [](const ReceivedRequest&) { return Answer{.status = 503, .reason = "Service Unavailable"}; });
    HttpTransport transport;
    const HttpReply reply = transport.call({.url = server.url()});
    EXPECT_FALSE(reply.ok());
    EXPECT_EQ(httpErrorText(reply), QStringLiteral("HTTP Error 503 - Service Unavailable"));
}

TEST(HttpTransport, AServerThatKeepsSilentRunsOutOfTime)
{
    LoopbackServer server([](const ReceivedRequest&) { return Answer{.silent = true}; });
    HttpTransport transport;
    transport.setTimeout(std::chrono::milliseconds(300));
    EXPECT_ERROR(transport.call({.url = server.url()}), "Serwer nie odpowiedział w wyznaczonym czasie");
}

TEST(HttpTransport, ACallCanBeCancelledWhileItWaits)
{
    LoopbackServer server([](const ReceivedRequest&) { return Answer{.silent = true}; });
    HttpTransport transport;
    QTimer::singleShot(100, [&] { transport.cancel(); });
    EXPECT_ERROR(transport.call({.url = server.url()}), "Połączenie z serwerem zostało przerwane.");
}

TEST(HttpTransport, NoServerIsAFailureNotAnAnswer)
{
    quint16 port = 0;
    {
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
        port = closed.serverPort();
    }
    HttpTransport transport;
    EXPECT_ERROR(transport.call({.url = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port))}),
        "Błąd połączenia z serwerem 127.0.0.1");
}

TEST(HttpTransport, TakesOnlyWebAddresses)
{
    HttpTransport transport;
    for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/plik", "", "pakiet.msi"})
        EXPECT_ERROR(transport.call({.url = QUrl(QString::fromUtf8(address))}), "Nieobsługiwany adres serwera")
            << address;
}

TEST(HttpTransport, GoesThroughTheProxyThatTheUserSet)
{
    LoopbackServer proxy([](const ReceivedRequest&) { return Answer{.body = "przez serwer pośredniczący"}; });
    const QByteArray previous = qgetenv("http_proxy");
    qputenv("http_proxy", proxy.url().toString().toUtf8());
    HttpTransport transport;
    const HttpReply reply = transport.call({.url = QUrl(QStringLiteral("http://uslugi.example/sprawdz"))});
    previous.isNull() ? qunsetenv("http_proxy") : qputenv("http_proxy", previous);

    EXPECT_EQ(QString::fromUtf8(reply.body), QStringLiteral("przez serwer pośredniczący"));
    ASSERT_EQ(proxy.requests().size(), 1);
    EXPECT_EQ(proxy.requests()[0].target, "http://uslugi.example/sprawdz");
}

TEST(HttpTransport, AServerMustShowACertificateThatVerifies)
{
    LoopbackServer server(
        [](const ReceivedRequest&) { return Answer{.body = "tajne"}; }, LoopbackServer::Security::Tls);
    HttpTransport untrusting;
    EXPECT_ERROR(untrusting.call({.url = server.url()}), "SSL");

    HttpTransport trusting;
    trusting.setCaCertificates({LoopbackServer::certificate()});
    EXPECT_EQ(trusting.call({.url = server.url()}).body, "tajne");
}

TEST(HttpTransport, FollowsNoRedirectFromHttpsToPlainHttp)
{
    LoopbackServer plain([](const ReceivedRequest&) { return Answer{.body = "podmienione"}; });
    LoopbackServer secure(
        [&](const ReceivedRequest&) {
            return Answer{.status = 302, .reason = "Found", .headers = {{"Location", plain.url().toEncoded()}}};
        },
        LoopbackServer::Security::Tls);
    HttpTransport transport;
    transport.setCaCertificates({LoopbackServer::certificate()});
    const HttpReply reply = transport.call({.url = secure.url()});
    EXPECT_FALSE(reply.ok());
    EXPECT_TRUE(plain.requests().isEmpty());
}

} // namespace
} // namespace tarvo::services
