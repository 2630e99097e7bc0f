// The shared road of the sending-window tests.
#include "road.h"

#include "efiling/pkcs12.h"
#include "store/data_store.h"
#include "support/pki/testpki.h"
#include "ui/error_dialog.h"
#include "ui/message_dialogs.h"

#include <gtest/gtest.h>

namespace tarvo::app::testing {
namespace {

std::shared_ptr<efiling::Signer> gatewayKey()
{
    const QString file = test::TestPki::instance().gatewayPkcs12();
    const efiling::Certificate certificate =
        efiling::readPkcs12Certificate(file, test::TestPki::pkcs12Password, nullptr);
    return efiling::openPkcs12Signer(file, certificate, test::TestPki::pkcs12Password, nullptr);
}

/// A CIT-8 of the registered version, so that the recogniser reads it and its window prints it.
QString declarationXml()
{
    // The form code, variant, year and NIP here agree with what handOver() writes into the record:
    // CIT-8, 21, 2025 and 5260250274. Change them in both places together, or the record and its
    // document describe different declarations.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2014/01/02/1446/\" "
           "xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/\">\n"
           "  <Naglowek><KodFormularza kodSystemowy=\"CIT-8 (21)\" kodPodatku=\"CIT\" rodzajZobowiazania=\"Z\" "
           "wersjaSchemy=\"3-2E\">CIT-8</KodFormularza><WariantFormularza>21</WariantFormularza>"
           "<CelZlozenia poz=\"P_7\">1</CelZlozenia><OkresOd poz=\"P_4\">2025-01-01</OkresOd>"
           "<OkresDo poz=\"P_5\">2025-12-31</OkresDo><KodUrzedu>1471</KodUrzedu></Naglowek>\n"
           "  <Podmiot1 rola=\"Podatnik\"><etd:OsobaNiefizyczna><etd:NIP>5260250274</etd:NIP>"
           "<etd:PelnaNazwa>Zakład Łódź</etd:PelnaNazwa></etd:OsobaNiefizyczna></Podmiot1>\n"
           "  <PozycjeSzczegolowe><P_50>12345.67</P_50></PozycjeSzczegolowe>\n"
           "</Deklaracja>\n";
}

} // namespace

// The order matters: makeContext() takes the gateway's address and dereferences the store, so both
// must exist before it runs. folder_ is declared before source_ in the class, which lets the
// initialiser use its path.
Road::Road()
    : source_("NATIVE;" + folder_.filePath("dane"))
{
    test::SoftHsmCard::instance();
    gateway_ = std::make_unique<test::StandInGateway>(gatewayKey());
    store::createStore(source_);
    store_ = store::openStore(source_);
    makeContext();
}

void Road::makeContext()
{
    efiling::EfilingSettings settings;
    // A loopback address, so a run that picked the production gate by mistake would still not
    // leave this machine.
    settings.productionAddress = "http://127.0.0.1:1/nic";
    settings.testAddress = gateway_->address().toString();
    settings.pkcs11Modules = {test::SoftHsmCard::module()};
    settings.trustedIssuers = test::TestPki::instance().authority();
    settings.timeoutSeconds = 5;
    // Must be read before the context is replaced below. The first call finds no context and takes
    // the signer's certificate; a later call carries over what the old context held, even a
    // cleared value.
    const QString hash = context_ ? context_->certificateHash : signerThumbprint();
    context_ = std::make_unique<EfilingContext>(EfilingContext{*store_, settings});
    context_->gate = u'T';
    context_->certificateHash = hash;
}

// The folder and the gateway stay, so stored declarations and the sendings already received
// survive. The old store and context are destroyed, so references from store() or context() dangle
// afterwards and windows made on them must be released first.
void Road::reopen()
{
    store_ = store::openStore(source_);
    makeContext();
}

QString Road::signerThumbprint()
{
    return efiling::readPkcs12Certificate(
        test::TestPki::instance().signerPkcs12(), test::TestPki::pkcs12Password, nullptr)
        .thumbprint();
}

// Adds the declaration as editable, then reads it back by its new key, so that the store's
// handOver() gets the stored record and not the local one filled in here.
int Road::handOver(const QString& sigtype, const QString& opis)
{
    store::Declaration declaration;
    declaration.typ = "CIT-8";
    declaration.wer = "21";
    declaration.opis = opis;
    declaration.okres = "2025";
    declaration.form = "<FORM><INFO><PODPIS><NIP>5260250274</NIP><IMIE>Jan</IMIE><NAZWISKO>Nowak</NAZWISKO>"
                       "<DATA_UR>1970-01-01</DATA_UR><PESEL>70010100000</PESEL><KWOTA>100</KWOTA></PODPIS></INFO>"
                       "</FORM>";
    declaration.formmf = declarationXml();
    declaration.sendstat = store::sendstate::editable;
    declaration.sigtype = sigtype;
    const int frmid = store_->addDeclaration(declaration);
    store_->handOver(store_->declaration(frmid));
    return frmid;
}

// The text is captured by value because the answer runs later, when the dialog opens.
test::PresetAnswers::Answer message(const QString& text)
{
    return [text](QDialog& dialog) {
        auto* box = qobject_cast<ui::DlgMessageBox*>(&dialog);
        // EXPECT and not ASSERT: after a mismatch, or a null box from another kind of dialog, the
        // button is still pressed and the dialog does not keep the test waiting.
        EXPECT_TRUE(box && box->title() == text) << "expected the message " << text.toStdString();
        test::PresetAnswers::pressButton(dialog, "Zamknij");
    };
}

test::PresetAnswers::Answer answer(const QString& text, bool yes)
{
    return [text, yes](QDialog& dialog) {
        auto* box = qobject_cast<ui::DlgQuestionBox*>(&dialog);
        EXPECT_TRUE(box && box->title() == text) << "expected the question " << text.toStdString();
        test::PresetAnswers::pressButton(dialog, yes ? "Tak" : "Nie");
    };
}

test::PresetAnswers::Answer error(const QString& title, QString* details)
{
    return [title, details](QDialog& dialog) {
        auto* box = qobject_cast<ui::DlgErrorBox*>(&dialog);
        EXPECT_TRUE(box && box->title() == title) << "expected the error " << title.toStdString();
        // The string behind the pointer must live until the dialog has been answered.
        if (box && details)
            *details = box->details();
        test::PresetAnswers::pressButton(dialog, "Zamknij");
    };
}

} // namespace tarvo::app::testing
