/*
 * Runs QsVatUe against a loopback server that plays the checkVat service with prepared SOAP
 * answers. The tests look at both sides: what the client's getters hold after checkVat, and what
 * the server received, parsed again with QsXml. Failures must arrive as errors, and where a test
 * looks at checked() afterwards, it is still false.
 */
#include "support/testing.h"

#include "loopbackserver.h"
#include "services/qsvatue.h"
#include "xml/qsxml.h"

namespace tarvo::services {
namespace {

using test::Answer;
using test::LoopbackServer;
using test::ReceivedRequest;

// Carries what the client has to decode: the quotation marks written as entities, a line break
// inside the address, and a date with a zone offset, of which the date 2026-12-28 is kept. Another
// test cuts the valid element out by its exact text, so the two must stay in step.
const QByteArray validAnswer = R"(<env:Envelope xmlns:env="http://schemas.xmlsoap.org/soap/envelope/">
<env:Header/>
<env:Body>
<ns2:checkVatResponse xmlns:ns2="urn:ec.europa.eu:taxud:vies:services:checkVat:types">
<ns2:countryCode>PL</ns2:countryCode>
<ns2:vatNumber>5260001246</ns2:vatNumber>
<ns2:requestDate>2026-12-28+01:00</ns2:requestDate>
<ns2:valid>true</ns2:valid>
<ns2:name>PRZEDSIĘBIORSTWO &quot;ŁAD&quot; SP. Z O.O.</ns2:name>
<ns2:address>UL. DŁUGA 1
00-001 WARSZAWA</ns2:address>
</ns2:checkVatResponse>
</env:Body>
</env:Envelope>)";

const QByteArray faultAnswer = R"(<env:Envelope xmlns:env="http://schemas.xmlsoap.org/soap/envelope/"><env:Body>
<env:Fault><faultcode>env:Server</faultcode><faultstring>MS_UNAVAILABLE</faultstring></env:Fault>
</env:Body></env:Envelope>)";

// Before the first question the client is neither checked nor valid, so isValid() alone cannot
// tell "not asked" from "not valid".
TEST(QsVatUe, AsksCheckVatAndKeepsTheAnswer)
{
    LoopbackServer server(
        [](const ReceivedRequest&) { return Answer{.contentType = "text/xml", .body = validAnswer}; });
    QsVatUe client(VatUeSettings{server.url(QStringLiteral("/taxation_customs/vies/api/checkVatPort"))});
    EXPECT_FALSE(client.checked());
    EXPECT_FALSE(client.isValid());

    EXPECT_TRUE(client.checkVat(QStringLiteral("PL"), QStringLiteral("5260001246")));
    EXPECT_TRUE(client.checked());
    EXPECT_EQ(client.countryCode(), QStringLiteral("PL"));
    EXPECT_EQ(client.vatNumber(), QStringLiteral("5260001246"));
    EXPECT_TRUE(client.isValid());
    EXPECT_EQ(client.requestDate(), QDate(2026, 12, 28));
    EXPECT_EQ(client.vatName(), QStringLiteral("PRZEDSIĘBIORSTWO \"ŁAD\" SP. Z O.O."));
    EXPECT_EQ(client.vatAddress(), QStringLiteral("UL. DŁUGA 1\n00-001 WARSZAWA"));

    ASSERT_EQ(server.requests().size(), 1);
    const ReceivedRequest& request = server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/taxation_customs/vies/api/checkVatPort");
    EXPECT_EQ(request.headers.value("content-type"), "text/xml; charset=utf-8");
    QsXml sent;
    ASSERT_TRUE(sent.loadXml(QString::fromUtf8(request.body)));
    // The prefixes belong to this test. The paths match by namespace, so the client may write
    // whatever prefixes it likes.
    sent.addSelectionNamespace(QStringLiteral("s"), QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"));
    sent.addSelectionNamespace(QStringLiteral("v"), QString::fromLatin1(QsVatUe::typesNamespace));
    EXPECT_EQ(sent.getNodeText(QStringLiteral("/s:Envelope/s:Body/v:checkVat/v:countryCode")).text(), u"PL");
    EXPECT_EQ(sent.getNodeText(QStringLiteral("/s:Envelope/s:Body/v:checkVat/v:vatNumber")).text(), u"5260001246");
}

// The status is 500, yet the message is the fault string alone: a SOAP fault in the body takes
// precedence over the HTTP error.
TEST(QsVatUe, TheServicesFaultsReachTheCallerUnchanged)
{
    LoopbackServer server(
        [](const ReceivedRequest&) { return Answer{.status = 500, .reason = "Server Error", .body = faultAnswer}; });
    QsVatUe client(VatUeSettings{server.url()});
    EXPECT_ERROR(client.checkVat(QStringLiteral("PL"), QStringLiteral("1")), "MS_UNAVAILABLE");
    EXPECT_FALSE(client.checked());
}

TEST(QsVatUe, AnythingButTheAnswerIsAFailure)
{
    // The handler captures both variables by reference, so an assignment below changes the next
    // answer. They are declared before the server in order to outlive it.
    QByteArray body;
    int status = 200;
    LoopbackServer server(
        [&](const ReceivedRequest&) { return Answer{.status = status, .reason = "X", .body = body}; });
    QsVatUe client(VatUeSettings{server.url()});
    body = "<html>Przerwa techniczna</html>";
    EXPECT_ERROR(
        client.checkVat(QStringLiteral("PL"), QStringLiteral("1")), "Nieprawidłowa odpowiedź usługi na checkVat.");
    // Works on a copy, since replace changes the array in place. The rest of the answer is whole,
    // so the missing element alone causes the failure.
    body = QByteArray(validAnswer).replace("<ns2:valid>true</ns2:valid>", "");
    EXPECT_ERROR(
        client.checkVat(QStringLiteral("PL"), QStringLiteral("1")), "Nieprawidłowa odpowiedź usługi na checkVat.");
    // With no fault in the body to report, the HTTP status becomes the message.
    status = 503;
    body = "";
    EXPECT_ERROR(client.checkVat(QStringLiteral("PL"), QStringLiteral("1")), "HTTP Error 503 - X");
    EXPECT_FALSE(client.checked());
}

// The text has no scheme or host, so the call fails as a connection error. A carriage return
// separates the general message from its cause.
TEST(QsVatUe, AnAddressThatCannotServeFailsToConnect)
{
    QsVatUe client(VatUeSettings{QUrl(QStringLiteral("nie adres"))});
    EXPECT_ERROR(client.checkVat(QStringLiteral("PL"), QStringLiteral("1")),
        "Connect(): Błąd podczas łączenia się z serwerem usług.\rNieprawidłowy adres usługi");
}

TEST(QsVatUe, ValuesAskedAboutAreEscaped)
{
    LoopbackServer server([](const ReceivedRequest&) { return Answer{.body = validAnswer}; });
    QsVatUe client(VatUeSettings{server.url()});
    // The answer concerns another number, which does not matter here: only the request is
    // examined. Written unescaped, the value would close its element early and the parsed text
    // could not equal it.
    client.checkVat(QStringLiteral("PL"), QStringLiteral("1</vatNumber><x>"));
    QsXml sent;
    ASSERT_TRUE(sent.loadXml(QString::fromUtf8(server.requests()[0].body)));
    sent.addSelectionNamespace(QStringLiteral("v"), QString::fromLatin1(QsVatUe::typesNamespace));
    EXPECT_EQ(sent.getNodeText(QStringLiteral("//v:vatNumber")).text(), u"1</vatNumber><x>");
}

} // namespace
} // namespace tarvo::services
