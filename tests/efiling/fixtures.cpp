// The shared e-filing test fixtures.
#include "fixtures.h"

#include "efiling/certificate.h"
#include "support/pki/testpki.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace tarvo::efiling::fixtures {

// Builds the inputs that the e-filing tests work on and runs xmlsec1 as an outside judge of their
// signatures. The settings join the SoftHSM module, two key files with their certificates and the
// test authority, while xmlsecProblem writes the signed text to a temporary file and verifies
// that.
EfilingSettings testSettings()
{
    const test::TestPki& pki = test::TestPki::instance();
    // The result is unused; the call makes sure that the card is set up before its module goes
    // into the settings.
    test::SoftHsmCard::instance();
    EfilingSettings settings;
    settings.productionAddress = "http://127.0.0.1:1/nic";
    settings.testAddress = "http://127.0.0.1:1/nic";
    settings.pkcs11Modules = {test::SoftHsmCard::module()};
    for (const QString& file : {pki.signerPkcs12(), pki.encipheringPkcs12()}) {
        // Drops a four-character suffix, so signer.p12 leads to signer.pem; the certificate must
        // lie beside its key file under the same base name.
        const QString pem = file.chopped(4) + ".pem";
        QFile in(pem);
        in.open(QIODevice::ReadOnly);
        QString body = QString::fromLatin1(in.readAll());
        body.remove("-----BEGIN CERTIFICATE-----").remove("-----END CERTIFICATE-----");
        // Both lists grow together, so the certificate at an index belongs to the key file at the
        // same index.
        settings.pkcs12Files << file;
        // simplified turns each line break into a space and remove drops the spaces, leaving one
        // unbroken Base64 string: "AB\nCD\n" becomes "ABCD".
        settings.pkcs12Certificates << body.simplified().remove(' ');
    }
    settings.trustedIssuers = pki.authority();
    settings.timeoutSeconds = 5;
    return settings;
}

QString declaration()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2025/01/01/1/\" xmlns:etd=\"http://crd.gov.pl/xml/schematy/"
           "dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/\">\n"
           "  <Naglowek><KodFormularza kodSystemowy=\"CIT-8 (34)\">CIT-8</KodFormularza><Rok>2025</Rok></Naglowek>\n"
           "  <!-- uwaga -->\n"
           "  <Podmiot1><etd:NIP>5260250274</etd:NIP><etd:PelnaNazwa>Zakład Łódź &amp; S-ka</etd:PelnaNazwa>"
           "</Podmiot1>\n"
           "  <PozycjeSzczegolowe><P_50>12345.67</P_50></PozycjeSzczegolowe>\n"
           "</Deklaracja>\n";
}

QByteArray readFile(const QString& path)
{
    QFile in(path);
    in.open(QIODevice::ReadOnly);
    return in.readAll();
}

QString writeTemporary(const QString& name, const QByteArray& bytes)
{
    // Static, so the folder outlives the call and the returned path stays usable until the program
    // ends. Writing the same name again replaces the earlier content.
    static QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    return path;
}

QString xmlsecProblem(const QString& signedXml, const QString& trusted)
{
    const QString file = writeTemporary("signed.xml", signedXml.toUtf8());
    QProcess xmlsec;
    xmlsec.setProcessChannelMode(QProcess::MergedChannels);
    // The document has no DTD, so xmlsec1 must be told which elements carry an Id attribute, or it
    // could not resolve the references that point to them.
    QStringList arguments{"--verify", "--id-attr:Id", "Object", "--id-attr:Id", "SignedProperties"};
    if (trusted.isEmpty())
        arguments << "--insecure";
    else
        arguments << "--trusted-pem" << trusted;
    xmlsec.start("xmlsec1", arguments << file);
    xmlsec.waitForFinished(60000);
    const QString output = QString::fromUtf8(xmlsec.readAll());
    return xmlsec.exitCode() == 0 && output.contains("OK") ? QString() : output;
}

} // namespace tarvo::efiling::fixtures
