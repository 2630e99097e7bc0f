// Reading the gateway's SOAP answers.
#include "support/testing.h"

#include "efiling/soap.h"

namespace tarvo::efiling {
namespace {

// Feeds hand-written messages to the functions that read the gateway's answers. answer() puts a
// body into a SOAP envelope, so that each case spells out only the part that matters. The first
// test expects the fields to be read; the second runs a table of damaged or foreign answers and
// expects an error that tells the user what was wrong.
QByteArray answer(const QString& body)
{
    return QString("<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                   "<s:Body>%1</s:Body></s:Envelope>")
        .arg(body)
        .toUtf8();
}

TEST(Soap, AnswersAreReadWhateverFormTheReceiptComesIn)
{
    const char* gate = "xmlns=\"https://bramka.e-deklaracje.mf.gov.pl/xsd\"";
    const SendAnswer sent = soap::readSendAnswer("sendDocument",
        answer(QString("<sendDocumentResponse %1><refId> 3f68 </refId><status>301</status>"
                       "<statusOpis>Dokument w trakcie przetwarzania</statusOpis></sendDocumentResponse>")
                   .arg(gate)));
    EXPECT_EQ(sent.status, 301);
    // The blanks around the text in refId are trimmed.
    EXPECT_EQ(sent.refId, "3f68");
    EXPECT_EQ(sent.statusInfo, "Dokument w trakcie przetwarzania");
    // A receipt may arrive as CDATA or with its markup escaped. An XML parser gives the same text
    // for both, so one expected value serves the two forms.
    for (const char* upo : {"<![CDATA[<Potwierdzenie a=\"1\"/>]]>", "&lt;Potwierdzenie a=&quot;1&quot;/&gt;"}) {
        const ReceiptAnswer receipt = soap::readReceiptAnswer(
            answer(QString("<requestUPOResponse %1><upo>%2</upo><status>200</status><statusOpis>ok</statusOpis>"
                           "</requestUPOResponse>")
                       .arg(gate, upo)));
        EXPECT_EQ(receipt.upo, "<Potwierdzenie a=\"1\"/>");
        EXPECT_EQ(receipt.status, 200);
    }
}

TEST(Soap, AnythingButAWholeAnswerIsAnError)
{
    const char* gate = "xmlns=\"https://bramka.e-deklaracje.mf.gov.pl/xsd\"";
    // The rows go from no text at all, through XML that breaks off and a page that is not SOAP, to
    // whole envelopes with the wrong body. The last row has a good status but no namespace, so
    // matching the element by its local name alone would wrongly accept it.
    const struct {
        QByteArray text;
        const char* error;
    } cases[] = {{"", "SendDocument(): Bramka nie odpowiedziała komunikatem SOAP: odpowiedź jest pusta."},
        {"<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Bo", "niepełna lub nie jest XML"},
        {"<html><body>Błąd</body></html>", "nie odpowiedziała komunikatem SOAP."},
        {answer("<s:Fault><faultcode>s:Server</faultcode><faultstring>Awaria</faultstring></s:Fault>"),
            "SendDocument(): Bramka zgłosiła błąd: Awaria"},
        {answer(QString("<requestUPOResponse %1><status>200</status><statusOpis/></requestUPOResponse>").arg(gate)),
            "nie jest odpowiedzią na sendDocument"},
        {answer(
             QString("<sendDocumentResponse %1><status>dobrze</status><statusOpis/></sendDocumentResponse>").arg(gate)),
            "nie zawiera statusu dokumentu"},
        {answer("<sendDocumentResponse><status>301</status><statusOpis/></sendDocumentResponse>"),
            "nie jest odpowiedzią na sendDocument"}};
    for (const auto& c : cases)
        EXPECT_ERROR(soap::readSendAnswer("sendDocument", c.text), c.error);
}

} // namespace
} // namespace tarvo::efiling
