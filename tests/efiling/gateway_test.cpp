// Sending and fetching receipts against the stand-in gateway, good answers and bad.
#include "support/testing.h"

#include "efiling/authorisingdocument.h"
#include "efiling/pkcs12.h"
#include "efiling/sendsteps.h"
#include "fixtures.h"
#include "support/folders.h"
#include "support/gateway/standingateway.h"
#include "support/pki/testpki.h"
#include "xml/qsxml.h"

#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>

namespace tarvo::efiling {
namespace {

using testing::HasSubstr;
using Misbehaviour = test::StandInGateway::Misbehaviour;

std::shared_ptr<Signer> gatewaySigner()
{
    const test::TestPki& pki = test::TestPki::instance();
    const Certificate certificate = readPkcs12Certificate(pki.gatewayPkcs12(), test::TestPki::pkcs12Password, nullptr);
    return openPkcs12Signer(pki.gatewayPkcs12(), certificate, test::TestPki::pkcs12Password, nullptr);
}

// Takes the thumbprint from the key file itself, so it names the certificate that connectedDoc
// then opens with the same pass phrase.
QString keyFileThumbprint()
{
    const test::TestPki& pki = test::TestPki::instance();
    return readPkcs12Certificate(pki.signerPkcs12(), test::TestPki::pkcs12Password, nullptr).thumbprint();
}

/// A run against the stand-in gateway through its test gate.
class GatewayRun : public ::testing::Test {
protected:
    GatewayRun()
        : gateway(gatewaySigner())
    {
        settings = fixtures::testSettings();
        // Keeps the card out of these tests, since it holds the signer's certificate too and would
        // come before the key file. Clearing the list would not do, because the modules registered
        // with p11-kit serve when none is named.
        settings.pkcs11Modules = {"/nonexistent/module.so"};
        settings.testAddress = gateway.address().toString();
        // The silent gateway case waits this long, and the error it expects quotes the 2 s, so
        // both have to change together.
        settings.timeoutSeconds = 2;
    }

    // A record with nothing but its signature type set. Comparing a used record with a new one of
    // the same type shows that a failed send left no trace in it.
    SendRecord handedOver(const char* sigtype) const
    {
        SendRecord record;
        record.sigtype = sigtype;
        return record;
    }

    /// A document whose key file is opened with its pass phrase, as a run does once.
    std::unique_ptr<QsTarvoDoc> connectedDoc()
    {
        auto doc = std::make_unique<QsTarvoDoc>(settings);
        doc->connect();
        doc->setCertificate(keyFileThumbprint(), test::TestPki::pkcs12Password);
        return doc;
    }

    test::StandInGateway gateway;
    EfilingSettings settings;
};

TEST_F(GatewayRun, ASignedDeclarationIsSentAndItsReceiptFetchedAndChecked)
{
    auto doc = connectedDoc();
    SendRecord record = handedOver("Q");
    const LogEntry sent = signAndSend(*doc, {"<FORM/>", fixtures::declaration(), {}}, 'T', record);
    EXPECT_EQ(sent.logresult, 1);
    EXPECT_EQ(sent.logdescr, "Deklaracja wysłana");
    EXPECT_EQ(record.sendstat, sendstat::sent);
    EXPECT_EQ(record.gate, "T");
    EXPECT_EQ(record.mfstatus, 301);
    // An assertion, not an expectation, because the lines below index the first request.
    ASSERT_EQ(gateway.received().size(), 1);
    EXPECT_TRUE(gateway.received()[0].accepted) << gateway.received()[0].check.toStdString();
    EXPECT_EQ(gateway.received()[0].soapAction, "urn:sendDocument");
    EXPECT_EQ(record.refid, gateway.received()[0].refId);
    // The record keeps exactly the document that the gateway received, signature included.
    EXPECT_EQ(QString::fromUtf8(gateway.received()[0].document), record.sigform);

    QsTarvoUpo upo(settings);
    upo.connect();
    // The script covers one request. The first fetch gets 302 and leaves the declaration as sent;
    // the second finds the script used up and gets the ordinary answer with a receipt.
    gateway.scriptReceipts({302});
    EXPECT_EQ(fetchReceipt(upo, record).logdescr, "Brak potwierdzenia");
    EXPECT_EQ(record.sendstat, sendstat::sent);
    const LogEntry fetched = fetchReceipt(upo, record);
    EXPECT_EQ(fetched.logdescr, "Potwierdzenie odebrane, podpis zweryfikowany");
    EXPECT_EQ(record.sendstat, sendstat::accepted);
    EXPECT_TRUE(record.recvdate.isValid());
    // The receipt was asked for under the reference number that the gateway gave at sending.
    EXPECT_EQ(gateway.received().last().refId, record.refid);
    EXPECT_THAT(upo.veryficationStatusDescription().toStdString(), HasSubstr("Podpisał: Bramka testowa"));
    EXPECT_THAT(upo.getUpo().toStdString(), HasSubstr(record.refid->toStdString()));
}

// Produces four requests, namely a signed document, one with extra bytes, an unsigned one and a
// receipt request, then validates the message inside each SOAP envelope.
TEST_F(GatewayRun, OurRequestsValidateAgainstTheGatewaySchema)
{
    SKIP_WITHOUT_REFERENCE_FILES();
    auto doc = connectedDoc();
    SendRecord signedOne = handedOver("Q");
    signAndSend(*doc, {"<FORM/>", fixtures::declaration(), {}}, 'T', signedOne);
    SendRecord attached = handedOver("R");
    signAndSend(*doc, {"<FORM/>", fixtures::declaration(), QByteArray("PK\3\4")}, 'T', attached);
    SendRecord unsignedOne = handedOver("V");
    signAndSend(*doc, {"<FORM/>", fixtures::declaration(), {}}, 'T', unsignedOne);
    QsTarvoUpo upo(settings);
    upo.connect();
    // Uses the reference number from the first send, so that send must have been accepted.
    upo.requestUpo(*signedOne.refid, "T");

    ASSERT_EQ(gateway.received().size(), 4);
    for (const auto& request : gateway.received()) {
        QsXml envelope;
        envelope.loadXml(QString::fromUtf8(request.envelope));
        // XPath knows prefixes only by binding, so s has to be declared before the query below can
        // use it.
        envelope.setSelectionNamespaces("xmlns:s='http://schemas.xmlsoap.org/soap/envelope/'");
        // Takes the one element inside the SOAP body, since the schema describes the messages and
        // not the envelope around them.
        const QString body = envelope.getNodeXml("/s:Envelope/s:Body/*");
        QsXml validator;
        EXPECT_TRUE(validator.validate1(test::referenceFile("gateway/GateService.xsd"), body))
            << request.operation.toStdString() << validator.validationErrorSummary().toStdString();
        EXPECT_EQ(request.soapAction, "urn:" + request.operation);
    }
    // Index 2 is the third request, the one sent with signature type V.
    EXPECT_THAT(gateway.received()[2].envelope.toStdString(), HasSubstr("<signatureType>MPO</signatureType>"));
}

TEST_F(GatewayRun, AuthorisingDataGoWithAnUnsignedDeclaration)
{
    // No certificate is set: this signature type relies on the authorising data from the form.
    QsTarvoDoc doc(settings);
    doc.connect();
    SendRecord record = handedOver("B");
    const QString form = "<FORM><INFO><PODPIS><NIP>5260250274</NIP><IMIE>Jan</IMIE><NAZWISKO>Kowalski</NAZWISKO>"
                         "<DATA_UR>1970-01-02</DATA_UR><KWOTA>1000.00</KWOTA></PODPIS></INFO></FORM>";
    EXPECT_EQ(signAndSend(doc, {form, fixtures::declaration(), {}}, 'T', record).logresult, 1);
    ASSERT_EQ(gateway.received().size(), 1);
    EXPECT_TRUE(gateway.received()[0].accepted);
    QsXml sent;
    sent.loadXml(QString::fromUtf8(gateway.received()[0].document));
    sent.setSelectionNamespaces(QString("xmlns:p='%1'").arg(podpisNamespace()));
    // Looks directly under the root for the last such element, with the prefix bound to the
    // namespace that the program itself reports.
    EXPECT_EQ(sent.getNodeText("/*/p:DaneAutoryzujace[last()]/p:NIP").text(), "5260250274");
    EXPECT_EQ(sent.getNodeText("/*/p:DaneAutoryzujace/p:Kwota").text(), "1000.00");
    EXPECT_EQ(record.sigform, QString::fromUtf8(gateway.received()[0].document));
    QsTarvoDoc check(settings);
    check.loadSignedDoc(*record.sigform);
    // Authorising data are not a signature, so verification answers false, while the description
    // still says what the document carries.
    EXPECT_FALSE(check.verifyDoc());
    EXPECT_THAT(check.veryficationStatusDescription().toStdString(), HasSubstr("z danymi autoryzującymi"));

    SendRecord without = handedOver("P");
    // Type P needs authorising data and this form has none, so the call fails before the record is
    // touched.
    EXPECT_ERROR(signAndSend(doc, {"<FORM/>", fixtures::declaration(), {}}, 'T', without),
        "Brak danych autoryzujacych do podpisu");
    EXPECT_EQ(without, handedOver("P"));
}

TEST_F(GatewayRun, AnswersOutsideAcceptanceMoveTheDeclarationAsTheRoadSays)
{
    auto doc = connectedDoc();
    // Two sends are scripted. 100 leaves the declaration handed over, so the same record can be
    // sent again; 200 is no acceptance at this step and rejects it.
    gateway.scriptSends({100, 200});
    SendRecord record = handedOver("Q");
    EXPECT_EQ(signAndSend(*doc, {"<FORM/>", fixtures::declaration(), {}}, 'T', record).logresult, -1);
    EXPECT_EQ(record.sendstat, sendstat::handedOver);
    EXPECT_EQ(record.mfstatus, 100);
    // The signed document is kept even though the gateway did not take it, but there is no
    // reference number without acceptance.
    EXPECT_TRUE(record.sigform.has_value());
    EXPECT_FALSE(record.refid.has_value());
    signAndSend(*doc, {"<FORM/>", fixtures::declaration(), {}}, 'T', record);
    EXPECT_EQ(record.sendstat, sendstat::rejected);

    // A document whose signature the gateway refuses is rejected when its receipt is asked for.
    SendRecord tampered = handedOver("A");
    QsTarvoDoc unsignedDoc(settings);
    unsignedDoc.connect();
    // Sending goes through here; the refusal only comes out when the receipt is requested below.
    signAndSend(unsignedDoc, {"<FORM/>", fixtures::declaration(), {}}, 'T', tampered);
    // Type A carries no authorising data in this declaration: the stand-in refuses it.
    QsTarvoUpo upo(settings);
    upo.connect();
    EXPECT_EQ(fetchReceipt(upo, tampered).logdescr, "Deklaracja nie jest poprawna");
    EXPECT_EQ(tampered.sendstat, sendstat::rejected);
}

TEST_F(GatewayRun, BadAnswersAreClearErrorsAndChangeNothing)
{
    auto doc = connectedDoc();
    const struct {
        Misbehaviour misbehaviour;
        const char* error;
    } cases[] = {{Misbehaviour::SoapFault, "SendDocument(): Bramka zgłosiła błąd: Niepoprawny komunikat"},
        {Misbehaviour::HtmlPage, "stroną WWW"}, {Misbehaviour::HalfAnswer, "niepełna"},
        {Misbehaviour::ServerError, "kodem HTTP 503"}, {Misbehaviour::Silence, "nie odpowiedziała w ciągu 2 s"}};
    // Each misbehaviour lasts for one request, so the same connected document serves all five
    // cases in turn.
    for (const auto& c : cases) {
        gateway.misbehaveOnce(c.misbehaviour);
        SendRecord record = handedOver("Q");
        EXPECT_ERROR(signAndSend(*doc, {"<FORM/>", fixtures::declaration(), {}}, 'T', record), c.error);
        // Whatever went wrong on the wire, the record equals a fresh one, so the declaration can
        // simply be sent again.
        EXPECT_EQ(record, handedOver("Q"));
    }

    SendRecord sent = handedOver("Q");
    signAndSend(*doc, {"<FORM/>", fixtures::declaration(), {}}, 'T', sent);
    QsTarvoUpo upo(settings);
    upo.connect();
    gateway.misbehaveOnce(Misbehaviour::HalfAnswer);
    // A copy, because this record already holds the results of a good send and a fresh one would
    // not match it.
    const SendRecord before = sent;
    EXPECT_ERROR(fetchReceipt(upo, sent), "RequestUPO(): Odpowiedź bramki jest niepełna");
    EXPECT_EQ(sent, before);
}

TEST_F(GatewayRun, ARefusedConnectionOrAnUnsafeAddressIsAClearError)
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    // Listening and closing again yields a port on which nobody answers, so the connection is
    // refused at once and does not run into the timeout.
    const quint16 port = closed.serverPort();
    closed.close();
    settings.testAddress = QString("http://127.0.0.1:%1/uslugi/dokumenty").arg(port);
    QsTarvoDoc doc(settings);
    doc.connect();
    SendRecord record = handedOver("A");
    EXPECT_ERROR(signAndSend(doc, {"<FORM/>", fixtures::declaration(), {}}, 'T', record),
        "SendUnsignDocument(): Nie można połączyć się z bramką 127.0.0.1");
    EXPECT_EQ(record, handedOver("A"));

    // Plain http gets as far as connecting for a loopback address, as above, but is turned down by
    // its address for another host.
    settings.testAddress = "http://bramka.example/uslugi/dokumenty";
    QsTarvoDoc plain(settings);
    plain.connect();
    EXPECT_ERROR(
        signAndSend(plain, {"<FORM/>", fixtures::declaration(), {}}, 'T', record), "Niedozwolony adres bramki");
}

TEST_F(GatewayRun, AServerThatCannotProveItIsTheGatewayIsRefused)
{
    // Without TLS support the request would fail for a different reason and the test would prove
    // nothing.
    ASSERT_TRUE(QSslSocket::supportsSsl());
    const test::TestPki& pki = test::TestPki::instance();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // The server presents the gateway's test certificate with the matching key, so the handshake
    // itself could work; the client must refuse because it cannot confirm who the server is.
    tls.setLocalCertificate(QSslCertificate::fromPath(pki.folder() + "/gateway.pem").value(0));
    tls.setPrivateKey(QSslKey(fixtures::readFile(pki.folder() + "/gateway.key"), QSsl::Rsa));
    QSslServer server;
    server.setSslConfiguration(tls);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    settings.testAddress = QString("https://127.0.0.1:%1/uslugi/dokumenty").arg(server.serverPort());
    QsTarvoUpo upo(settings);
    upo.connect();
    EXPECT_ERROR(upo.requestUpo("abc", "T"), "nie można potwierdzić tożsamości serwera");
}

TEST_F(GatewayRun, GateLettersAndCollectiveDocuments)
{
    auto doc = connectedDoc();
    doc->loadDoc(fixtures::declaration());
    doc->signDoc();
    // X belongs to the collective gates, so the ordinary send refuses it, and the collective send
    // likewise refuses U here.
    EXPECT_ERROR(doc->sendDoc("X"), "niewłaściwy typ bramki");
    EXPECT_ERROR(doc->sendDokumentZbiorczy("U"), "niewłaściwy typ bramki");
    QsTarvoUpo upo(settings);
    upo.connect();
    // Gate letters are case sensitive: t is refused although T is the test gate. X is a known
    // letter, but leads to the collective receipt request, which is not available.
    EXPECT_ERROR(upo.requestUpo("abc", "t"), "Niewłaściwy typ bramki");
    EXPECT_ERROR(upo.requestUpo("abc", "X"), "RequestUbdUpo(): Wysyłka dokumentów zbiorczych nie jest dostępna");

    SendRecord collective = handedOver("Z");
    EXPECT_ERROR(signAndSend(*doc, {"<FORM/>", fixtures::declaration(), {}}, 'T', collective),
        "SendDokumentZbiorczy(): Wysyłka dokumentów zbiorczych nie jest dostępna");
    // The refused collective send leaves its record as it was.
    EXPECT_EQ(collective, handedOver("Z"));
    SendRecord unknown = handedOver("K");
    EXPECT_ERROR(signAndSend(*doc, {"<FORM/>", fixtures::declaration(), {}}, 'T', unknown),
        "mfSendDoc(): Niewłaściwy typ podpisu dokumentu: K");
    EXPECT_TRUE(gateway.received().isEmpty());
    // The signed zip of a collective document is an enveloping signature too.
    doc->loadDoc(fixtures::declaration());
    EXPECT_EQ(fixtures::xmlsecProblem(doc->signZipB64(), test::TestPki::instance().authority()), "");
}

} // namespace
} // namespace tarvo::efiling
