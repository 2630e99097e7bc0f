// Writes seed inputs for every fuzz target into a folder of the target's name below the given folder, each made by
// the program's own writers: tables, memos and indexes, a backup, each form's documents, a signed receipt and the
// gateway's answers.
#include "fuzz/fuzz.h"
#include "fuzz/sample_table.h"

#include "declaration/declaration.h"
#include "declaration/ministry.h"
#include "declaration/ownxml.h"
#include "declaration/storedxml.h"
#include "efiling/pkcs12.h"
#include "efiling/soap.h"
#include "efiling/xadessignature.h"
#include "forms/registry.h"
#include "store/data_store.h"
#include "support/pki/testpki.h"
#include "xml/qsxml.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace tarvo;

namespace {

// Each seed goes through add(), which counts it; addFile() only fetches the bytes from a file
// first. main() prints the count at the end.
class Seeds {
public:
    explicit Seeds(const QString& folder)
        : folder_(folder)
    {
    }

    void add(const QString& target, const QString& name, const QByteArray& bytes)
    {
        // The subfolder is named after the target, so the name must be that of the fuzz target
        // meant to get the seed. A second seed under the same name replaces the first and is still
        // counted.
        const QString subfolder = QDir(folder_).filePath(target);
        QDir().mkpath(subfolder);
        fuzz::writeFile(QDir(subfolder).filePath(name), bytes);
        ++count_;
    }

    void addFile(const QString& target, const QString& name, const QString& file)
    {
        QFile source(file);
        // A missing file ends the whole run: the Error reaches main(), which prints it and returns
        // 1.
        if (!source.open(QIODevice::ReadOnly))
            throw Error("Brak pliku " + file);
        add(target, name, source.readAll());
    }

    int count() const { return count_; }

private:
    QString folder_;
    int count_ = 0;
};

void tableSeeds(Seeds& seeds)
{
    const QTemporaryDir folder;
    // The table object inside writeSampleTable is destroyed on its return, so the three files are
    // read with no table open on them.
    fuzz::writeSampleTable(folder.filePath("frm.dbf"));
    seeds.addFile("dbf_table", "sample.dbf", folder.filePath("frm.dbf"));
    seeds.addFile("dbf_memo", "sample.fpt", folder.filePath("frm.fpt"));
    seeds.addFile("dbf_index", "sample.cdx", folder.filePath("frm.cdx"));
}

void storeSeeds(Seeds& seeds)
{
    const QTemporaryDir folder;
    const QString source = "NATIVE;" + folder.path();
    fuzz::writeSampleStore(folder.path());
    for (const char* name : {"fir.dbf", "frm.dbf"})
        seeds.addFile("dbf_table", QString("store_") + name, QDir(folder.path()).filePath(name));
    // The restore target gets a bare table beside the real backup, so its inputs also start from a
    // file that is no zip archive.
    seeds.addFile("backup_restore", "frm.dbf", folder.filePath("frm.dbf"));
    seeds.addFile("dbf_memo", "store_frm.fpt", folder.filePath("frm.fpt"));
    seeds.addFile("dbf_index", "store_frm.cdx", folder.filePath("frm.cdx"));
    const QString zip = folder.filePath("backup.zip");
    store::backupStore(source, zip);
    seeds.addFile("backup_restore", "store.zip", zip);
}

void declarationSeeds(Seeds& seeds)
{
    const std::vector<declaration::RegisteredForm>& forms = forms::registry().forms();
    for (std::size_t index = 0; index < forms.size(); ++index) {
        const declaration::RegisteredForm& registered = forms[index];
        // Some types hold a slash, as "CIT-2/O".
        const QString name =
            QString("%1_%2").arg(registered.form->info().type).arg(registered.form->info().version).replace(u'/', u'_');
        // The declaration_readers target picks the form by its first byte modulo the number of
        // forms, so form 3 needs the byte 3. This holds while an index fits in one byte and both
        // programs see the registry in the same order.
        const QByteArray selector(1, char(index));
        declaration::Declaration declaration(*registered.form, *registered.rules);
        // Nothing is entered, so the documents hold what a new form has once its boxes are
        // computed.
        declaration.recalculate();
        seeds.add("declaration_readers", name + "_own.xml", selector + declaration::writeOwnXml(declaration).toUtf8());
        if (!registered.form->ministryXml())
            continue;
        // Counts the files written, not the generations: when the second of three has no writer,
        // the files still end in _1 and _2.
        int written = 0;
        for (const declaration::ministry::Generation& generation : registered.form->ministryXml()->generations()) {
            if (!generation.writer)
                continue;
            QsXml xml;
            const QByteArray text = declaration::ministry::write(declaration, generation, xml).toUtf8();
            const QString file = QString("%1_%2.xml").arg(name).arg(++written);
            seeds.add("declaration_readers", file, selector + text);
            // The recogniser target takes the whole input as the file, so here the selector byte
            // would spoil the XML.
            seeds.add("recogniser", file, text);
        }
    }
}

void efilingSeeds(Seeds& seeds)
{
    const QString receipt =
        "<Potwierdzenie wersjaSchemy=\"6-0\">"
        "<NazwaPodmiotuPrzyjmujacego>e-Deklaracje</NazwaPodmiotuPrzyjmujacego>"
        "<NumerReferencyjny>0a1b2c3d4e5f</NumerReferencyjny>"
        "<SkrotDokumentu>[00FF]</SkrotDokumentu><SkrotZlozonejStruktury>00FF</SkrotZlozonejStruktury>"
        "<NazwaStrukturyLogicznej>schemat.xsd</NazwaStrukturyLogicznej>"
        "<DataWplyniecia>2024-01-02T12:30:15.123+01:00</DataWplyniecia>"
        "<StempelCzasu>MjAyNA==</StempelCzasu>"
        "<NIP1>1111111111</NIP1><NIP2>2222222222</NIP2><KodUrzedu>1471</KodUrzedu>"
        "<KodFormularza>CIT-8</KodFormularza><Przyjeto>true</Przyjeto>"
        "<Blad><Kod>1</Kod><Tresc>Opis</Tresc></Blad></Potwierdzenie>";
    seeds.add("receipt", "unsigned.xml", receipt.toUtf8());
    const test::TestPki& pki = test::TestPki::instance();
    const efiling::Certificate certificate =
        efiling::readPkcs12Certificate(pki.signerPkcs12(), test::TestPki::pkcs12Password, nullptr);
    const auto signer =
        efiling::openPkcs12Signer(pki.signerPkcs12(), certificate, test::TestPki::pkcs12Password, nullptr);
    // The signing time is the present, so signed.xml differs from run to run while unsigned.xml
    // stays the same.
    const QString signedReceipt = efiling::signXmlEnveloping(receipt, *signer, QDateTime::currentDateTime());
    seeds.add("receipt", "signed.xml", signedReceipt.toUtf8());

    // Both values go into one arg() call, which fills the places in a single pass; chained calls
    // would also replace a %2 that the first value brought in.
    const auto envelope = [](const QString& body) {
        return QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope xmlns:soapenv=\"%1\">"
                       "<soapenv:Body>%2</soapenv:Body></soapenv:Envelope>")
            .arg(efiling::soap::envelopeNamespace, body)
            .toUtf8();
    };
    // The target reads each answer as the reply to all three sends, so each of these files fits
    // one operation and is foreign to the other two.
    for (const char* operation : {"sendDocument", "sendUnsignDocument", "sendDocumentWithAttachment"})
        seeds.add("gateway_answers", QString(operation) + ".xml",
            envelope(QString("<%1Response xmlns=\"%2\"><refId>0a1b2c</refId><status>301</status>"
                             "<statusOpis>Dokument w trakcie przetwarzania</statusOpis></%1Response>")
                         .arg(operation, efiling::soap::gateNamespace)));
    // The receipt travels as text inside upo, so its angle brackets are turned into entities. Left
    // as they are, they would make the receipt a child element of the answer.
    QString escaped = signedReceipt.toHtmlEscaped();
    seeds.add("gateway_answers", "requestUPO.xml",
        envelope(QString("<requestUPOResponse xmlns=\"%1\"><upo>%2</upo><status>200</status>"
                         "<statusOpis>Przetwarzanie dokumentu zakończone poprawnie</statusOpis></requestUPOResponse>")
                     .arg(efiling::soap::gateNamespace, escaped)));
    seeds.add("gateway_answers", "fault.xml",
        envelope("<soapenv:Fault><faultcode>soapenv:Server</faultcode><faultstring>Błąd</faultstring>"
                 "</soapenv:Fault>"));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: tarvo-fuzz-seeds FOLDER\n");
        return 2;
    }
    fuzz::start();
    Seeds seeds(QString::fromLocal8Bit(argv[1]));
    // Seeds written before a failure stay in the folder; only the count is not printed.
    try {
        tableSeeds(seeds);
        storeSeeds(seeds);
        declarationSeeds(seeds);
        efilingSeeds(seeds);
    } catch (const Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("%d seeds written\n", seeds.count());
    return 0;
}
