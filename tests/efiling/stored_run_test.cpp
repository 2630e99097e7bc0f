// A declaration's road through a folder store.
#include "support/testing.h"

#include "efiling/pkcs12.h"
#include "efiling/storedsending.h"
#include "fixtures.h"
#include "store/data_store.h"
#include "support/gateway/standingateway.h"
#include "support/pki/testpki.h"

#include <QTemporaryDir>

namespace tarvo::efiling {
namespace {

// Runs a declaration through the store, the signing and sending code and a gateway started by the
// test. Each step reads the row from the store, works on a SendRecord made from it, and writes the
// outcome back with recordSending(). Only what was saved therefore reaches the next step, and the
// checks after each step read the row again.
std::shared_ptr<Signer> keyFile(const QString& file)
{
    const Certificate certificate = readPkcs12Certificate(file, test::TestPki::pkcs12Password, nullptr);
    return openPkcs12Signer(file, certificate, test::TestPki::pkcs12Password, nullptr);
}

/// A declaration's whole road through a folder store: handed over, signed, sent, its receipt fetched, each step
/// written back as a run writes it, and the stored signature and receipt still verify when read again.
TEST(StoredRun, ADeclarationTravelsTheRoadThroughTheStore)
{
    const test::TestPki& pki = test::TestPki::instance();
    test::StandInGateway gateway(keyFile(pki.gatewayPkcs12()));
    EfilingSettings settings = fixtures::testSettings();
    settings.pkcs11Modules = {"/nonexistent/module.so"};
    // The gateway must already be running here, since its address goes into the settings that the
    // sending and receipt objects are built from.
    settings.testAddress = gateway.address().toString();

    QTemporaryDir folder;
    const QString source = "NATIVE;" + folder.filePath("dane");
    store::createStore(source);
    const auto data = store::openStore(source);
    store::Declaration declaration;
    declaration.typ = "CIT-8";
    declaration.wer = "34";
    declaration.opis = "Zeznanie";
    declaration.form = "<FORM/>";
    declaration.formmf = fixtures::declaration();
    declaration.sendstat = store::sendstate::editable;
    declaration.sigtype = "Q";
    const int frmid = data->addDeclaration(declaration);
    data->handOver(data->declaration(frmid));

    QsTarvoDoc doc(settings);
    doc.connect();
    doc.setCertificate(keyFile(pki.signerPkcs12())->certificate().thumbprint(), test::TestPki::pkcs12Password);
    store::Declaration read = data->declaration(frmid);
    SendRecord record = sendRecordOf(read);
    // The row was added as editable, so this state proves that handOver() was stored; sending
    // makes no sense without it.
    ASSERT_EQ(record.sendstat, sendstat::handedOver);
    EXPECT_EQ(signAndSend(doc, documentsOf(read), 'T', record).logresult, 1);
    // signAndSend() changes only the record in memory. Without this call the row would still be
    // handed over, with no signature and no reference number.
    data->recordSending(read, sendingRecordOf(record));

    read = data->declaration(frmid);
    EXPECT_EQ(read.sendstat, sendstat::sent);
    EXPECT_EQ(read.gate, "T");
    // The number is compared with the one the gateway itself noted for the document it received.
    EXPECT_EQ(read.refid, gateway.received().front().refId);
    // A fresh object that never connects shows that the stored text alone is enough to verify the
    // signature.
    QsTarvoDoc check(settings);
    check.loadSignedDoc(read.sigform.value_or(QString()));
    EXPECT_TRUE(check.verifyDoc()) << check.veryficationStatusDescription().toStdString();

    QsTarvoUpo upo(settings);
    upo.connect();
    // The record is rebuilt from the stored row, so the receipt can be asked for only if the
    // reference number was saved.
    record = sendRecordOf(read);
    EXPECT_EQ(fetchReceipt(upo, record).logresult, 1);
    data->recordSending(read, sendingRecordOf(record));

    read = data->declaration(frmid);
    EXPECT_EQ(read.sendstat, sendstat::accepted);
    EXPECT_TRUE(read.recvdate.has_value());
    QsTarvoUpo stored(settings);
    stored.loadSignedUpo(read.upo.value_or(QString()));
    EXPECT_TRUE(stored.verifyUpo()) << stored.veryficationStatusDescription().toStdString();
    // The arrival time read from the stored receipt must equal the date kept in its own column.
    EXPECT_EQ(stored.upoDataWplyniecia(), read.recvdate);
}

} // namespace
} // namespace tarvo::efiling
