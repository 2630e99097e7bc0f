// The stand-in gateway as a program, for trying the sending and receipt windows by hand.
#include "efiling/pkcs12.h"
#include "support/gateway/standingateway.h"
#include "support/pki/testpki.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

namespace {

// Empty items are dropped, so an option that was not given yields an empty list and leaves the
// gateway to its default statuses. "301, 400," gives 301 and 400; an item that is not a number
// becomes 0.
QList<int> statuses(const QString& list)
{
    QList<int> parsed;
    for (const QString& item : list.split(',', Qt::SkipEmptyParts))
        parsed << item.trimmed().toInt();
    return parsed;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription("Stand-in for the e-filing gateway, on this computer only.");
    options.addHelpOption();
    options.addOption({"port", "Port to listen on (any free one when not given).", "port", "0"});
    options.addOption(
        {"key", "PKCS#12 file whose key signs the receipts (a test key is made when not given).", "file"});
    options.addOption({"password", "Pass phrase of the PKCS#12 file.", "text"});
    options.addOption({"sends", "Statuses of the next sends, comma-separated (then 301).", "list"});
    options.addOption({"receipts", "Statuses of the next receipt requests, comma-separated.", "list"});
    options.process(application);

    QString key = options.value("key");
    QString password = options.value("password");
    // File and pass phrase are replaced together, because the test key opens only with its own; a
    // password given without a key is ignored.
    if (key.isEmpty()) {
        const tarvo::test::TestPki& pki = tarvo::test::TestPki::instance();
        key = pki.gatewayPkcs12();
        password = tarvo::test::TestPki::pkcs12Password;
        std::cout << "Receipts are signed by a certificate of the authority in " << pki.authority().toStdString()
                  << "\n";
    }
    try {
        const tarvo::efiling::Certificate certificate = tarvo::efiling::readPkcs12Certificate(key, password, nullptr);
        std::shared_ptr<tarvo::efiling::Signer> signer =
            tarvo::efiling::openPkcs12Signer(key, certificate, password, nullptr);
        // Port 0 lets the system choose a free port, so the address to use is known only once the
        // gateway listens.
        tarvo::test::StandInGateway gateway(signer, quint16(options.value("port").toUInt()));
        gateway.scriptSends(statuses(options.value("sends")));
        gateway.scriptReceipts(statuses(options.value("receipts")));
        // The flush matters when the output goes to a pipe: the event loop below keeps the program
        // running, and the line could stay in the buffer.
        std::cout << "Listening at " << gateway.address().toString().toStdString() << std::endl;
        // Connections are served from signals, so no request is answered before the event loop
        // runs.
        return application.exec();
    } catch (const tarvo::Error& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
