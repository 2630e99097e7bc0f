// The sending wizard's pages and its run. Each declaration is re-read before it is sent and written back at once, so
// that a stopped run keeps what it did; a failure leaves the declaration as it was.
#include "app/efiling/frmwizwysylka.h"

#include "core/clock.h"
#include "core/error.h"
#include "efiling/storedsending.h"
#include "ui/boxes.h"
#include "ui/task_links.h"
#include "ui/text_box.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

namespace tarvo::app {
namespace {

// Leads the user from the list of declarations handed over for sending, through the choice of a
// certificate and a PIN, to the sending run and its summary. next() checks the certificate if a
// chosen declaration needs one, then calls sendDoc, which goes through mfSendDoc to sendOne for
// each row that eachChosen gives it. The counts of selectDoc steer both the start page and the
// run: cntDocSign_ decides whether a certificate is asked for at all. Results travel back in the
// log of each row, from which sendDoc counts the successes.
const QString noCertificate = QStringLiteral("Nie został wybrany certyfikat do podpisu.");
const QString noCertificateHow =
    QStringLiteral("Aby wysłać deklaracje drogą elektroniczną należy wybrać certyfikat, za "
                   "pomocą którego zostanie złożony podpis elektroniczny.");

} // namespace

// The pages are added in the order of their numbers: list 1, start 2, progress 3, summary 4. The
// count labels start as null because addCounts makes them only along with their pages, and
// showPage writes to them for pages 2 and up.
FrmWizWysylka::FrmWizWysylka(EfilingContext& context, QWidget* parent)
    : BatchWizard(QStringLiteral("frmWizWysylka"), context, parent)
    , signer_(new ui::QsTextBox)
    , consent_(new ui::QsCheckBox(QStringLiteral("Wyrażam zgodę na jednorazowe podpisanie wybranych deklaracji.")))
    , pin_(new ui::QsTextBox)
    , selected_(nullptr)
    , toSign_(nullptr)
    , summarySelected_(nullptr)
    , summarySent_(nullptr)
{
    setWindowTitle(QStringLiteral("e-Deklaracje - wysyłka deklaracji"));
    setHelpContextId(402);
    addListPage(QStringLiteral("Wybierz deklaracje do wysłania"));

    QVBoxLayout* start = addPage(QStringLiteral("pagStart"), QStringLiteral("Podpis elektroniczny"));
    signer_->setReadOnly(true);
    signer_->setFocusPolicy(Qt::NoFocus);
    auto* show = new ui::QsTskSecondary;
    show->setCaption(QStringLiteral("Wyświetl certyfikat"));
    auto* other = new ui::QsTskSecondary;
    other->setCaption(QStringLiteral("Wybierz inny certyfikat"));
    connect(show, &ui::QsTskSecondary::clicked, this, [this] { displayCertificate(); });
    connect(other, &ui::QsTskSecondary::clicked, this, [this] { selectCertificate(); });
    consent_->setChecked(false);
    // The consent governs the PIN field, so each change of it goes through refreshStart.
    connect(consent_, &QCheckBox::toggled, this, [this] { refreshStart(); });
    pin_->setEchoMode(QLineEdit::Password);
    auto* signerLabel = ui::QsLabel::forControl(QStringLiteral("Podpisujący:"), signer_);
    auto* pinLabel = ui::QsLabel::forControl(QStringLiteral("&PIN lub hasło klucza:"), pin_);
    auto* notice =
        new QLabel(QStringLiteral("UWAGA: Naciśnięcie przycisku \"Podpisz i wyślij\" oznacza zgodę na "
                                  "złożenie podpisu elektronicznego pod wybranymi deklaracjami w myśl Ustawy "
                                  "z dnia 18 września 2001 r. o podpisie elektronicznym (Dz.U. 2001 nr 130 "
                                  "poz. 1450, z późn. zm.)"));
    notice->setWordWrap(true);
    auto* signing = new QGridLayout;
    signing->addWidget(signerLabel, 0, 0);
    signing->addWidget(signer_, 0, 1);
    auto* links = new QHBoxLayout;
    links->addWidget(show);
    links->addWidget(other);
    links->addStretch();
    signing->addLayout(links, 1, 1);
    signing->addWidget(consent_, 2, 0, 1, 2);
    signing->addWidget(pinLabel, 3, 0);
    signing->addWidget(pin_, 3, 1);
    signing->addWidget(notice, 4, 0, 1, 2);
    start->addLayout(signing);
    // These are enabled together when something has to be signed. The PIN field is left out
    // because it also depends on the consent, and the link for another certificate because it
    // stays usable throughout.
    certificateControls_ = {signerLabel, signer_, show, consent_, pinLabel, notice};
    auto* sending = new ui::LblTitle(QStringLiteral(" Wysyłka deklaracji"));
    start->addWidget(sending);
    const QList<QLabel*> counts = addCounts(*start,
        {QStringLiteral("Liczba deklaracji do wysłania:"), QStringLiteral("w tym liczba deklaracji do podpisania:")});
    selected_ = counts[0];
    toSign_ = counts[1];
    start->addStretch();

    addProgressPage(QStringLiteral("Wysyłka deklaracji"));

    QVBoxLayout* summary = addPage(QStringLiteral("pagRaport"), QStringLiteral("Wysyłka deklaracji - podsumowanie"));
    const QList<QLabel*> totals = addCounts(
        *summary, {QStringLiteral("Liczba wybranych deklaracji:"), QStringLiteral("Liczba wysłanych deklaracji:")});
    summarySelected_ = totals[0];
    summarySent_ = totals[1];
    addReportButton(*summary);
    summary->addStretch();
    showPage(1);
}

// The thumbprint from storedCertificate, where that function is set, replaces the one in the
// context before it is looked up. gate_ is copied here too, so this has to run before startup,
// which reads it.
void FrmWizWysylka::getSettings()
{
    BatchWizard::getSettings();
    if (context_.storedCertificate)
        context_.certificateHash = context_.storedCertificate();
    setCertificateHash(context_.certificateHash);
    gate_ = context_.gate;
}

void FrmWizWysylka::setSettings()
{
    BatchWizard::setSettings();
    // The context receives the thumbprint even when there is no function to keep it, so the choice
    // lasts as long as the context does.
    context_.certificateHash = certificateHash_;
    // Only the certificate's identity is kept, never its PIN.
    if (context_.keepCertificate)
        context_.keepCertificate(certificateHash_);
}

// Meant to be called once for a window: the suffix is added to the current title, and a second
// call would add it again.
void FrmWizWysylka::startup()
{
    if (gate_ == u'T') {
        setWindowTitle(windowTitle() + QStringLiteral(" - bramka testowa"));
        messageBox(QStringLiteral("Łączysz się z serwerem testowym!"),
            QStringLiteral("Pobierane potwierdzenia mają charakter próbny i nie stanowia dowodu dostarczenia "
                           "deklaracji do Urzędu Skarbowego."));
    }
}

// An empty thumbprint is ignored, so this cannot be used to drop a chosen certificate.
void FrmWizWysylka::setCertificateHash(const QString& thumbprint)
{
    if (thumbprint.isEmpty())
        return;
    try {
        efiling::QsTarvoCert certificates(context_.settings, context_.certificateDialogs);
        // The name is looked up before anything is assigned. If the lookup raises an error, the
        // thumbprint, the name and the field all keep the previous certificate.
        certificateCName_ = certificates.getCertificateSubjectName(thumbprint);
        certificateHash_ = thumbprint;
        signer_->setText(certificateCName_);
    } catch (const Error&) {
        // A certificate that is no longer at hand is simply not offered.
    }
}

// Lists the declarations still in the handed-over state; a negative key repeats the last
// successful query and 0 stands for no particular declaration. For a single one that can be chosen
// the wizard goes straight to the start page.
bool FrmWizWysylka::requery(int frmid)
{
    if (frmid < 0)
        frmid = frmid_;
    store::DeclarationQuery query;
    query.sendstats = {efiling::sendstat::handedOver};
    query.order = {{store::DeclarationColumn::frmid}};
    if (!listDeclarations(query, frmid)) {
        // Nothing may be sent from a list that could not be read again.
        list().setRows({});
        return false;
    }
    frmid_ = frmid;
    if (frmid != 0 && selectDoc())
        showPage(2);
    return true;
}

// Both counts are built anew from the chosen rows, so changing the choice and coming back leaves
// nothing over from before.
bool FrmWizWysylka::selectDoc()
{
    docSelected_ = 0;
    cntDocSign_ = 0;
    for (int row : list().chosenRows()) {
        ++docSelected_;
        // Spaces around the stored signature type are cut off before the test, and a missing type
        // is tested as an empty one.
        if (efiling::needsCertificate(list().at(row).declaration.sigtype.value_or(QString()).trimmed()))
            ++cntDocSign_;
    }
    if (docSelected_ == 0) {
        messageBox(QStringLiteral("Wybierz jakieś deklaracje do wysyłki."),
            QStringLiteral("Aby wysłać deklaracje drogą elektroniczną należy zaznaczyć jedną lub więcej na powyższej "
                           "liście."));
        return false;
    }
    refreshStart();
    return true;
}

// Brings the start page in line with the counts, the consent and the certificate. With five chosen
// and two to sign the certificate controls are enabled; with five and none they are greyed, and
// the declarations can be sent without a certificate.
void FrmWizWysylka::refreshStart()
{
    for (QWidget* control : certificateControls_)
        control->setEnabled(cntDocSign_ > 0);
    // The PIN can be typed when there is something to sign and the consent is given; withdrawing
    // the consent also wipes what was typed.
    pin_->setEnabled(cntDocSign_ > 0 && consent_->isChecked());
    if (!consent_->isChecked())
        pin_->clear();
    signer_->setText(certificateCName_);
    selected_->setText(groupedCount(docSelected_));
    toSign_->setText(groupedCount(cntDocSign_));
}

// A cancelled choice comes back as an empty thumbprint and, like a failure, leaves the present
// certificate in place.
bool FrmWizWysylka::selectCertificate()
{
    QString chosen;
    const bool asked = ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas wyboru certyfikatu"), [&] {
        efiling::QsTarvoCert certificates(context_.settings, context_.certificateDialogs);
        // In release mode the choice is made through the selection of qualified certificates,
        // otherwise through the general one.
        chosen = context_.releaseMode ? certificates.selectQualifiedCertificate() : certificates.selectCertificate();
    });
    if (!asked || chosen.isEmpty())
        return false;
    setCertificateHash(chosen);
    refreshStart();
    return true;
}

// With no certificate yet, the user is told so and led to the choice; the chosen one is not
// displayed until the link is clicked again.
void FrmWizWysylka::displayCertificate()
{
    if (certificateHash_.isEmpty()) {
        messageBox(noCertificate, noCertificateHow);
        selectCertificate();
        return;
    }
    ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas wyświetlanie certyfikatu"), [&] {
        efiling::QsTarvoCert certificates(context_.settings, context_.certificateDialogs);
        certificates.displayCertificate(certificateHash_);
    });
}

// The verdict is text, and next() takes "Ok" alone as a pass. A check that raises an error instead
// is caught there too.
QString FrmWizWysylka::validateCertificate()
{
    efiling::QsTarvoCert certificates(context_.settings, context_.certificateDialogs);
    return certificates.validateCertificate(certificateHash_);
}

void FrmWizWysylka::showPage(int page)
{
    if (page == 2)
        refreshStart();
    // The counts are written before the page is shown, so sendDoc must have finished its count
    // before next() asks for page 4.
    if (page >= 4) {
        summarySelected_->setText(groupedCount(docSelected_));
        summarySent_->setText(groupedCount(cntDocSuccess_));
    }
    showRunPage(page, QStringLiteral("&Podpisz i wyślij"));
}

// The checks on page 2 all end in a break that keeps the page, so nothing is sent until each has
// passed. They are skipped when cntDocSign_ is 0.
void FrmWizWysylka::next()
{
    switch (activePage()) {
    case 1:
        if (selectDoc())
            showPage(2);
        break;
    case 2:
        // After the choice the user has to press the button again, and the new certificate then
        // goes through the validation below.
        if (cntDocSign_ > 0 && certificateHash_.isEmpty()) {
            messageBox(noCertificate, noCertificateHow);
            selectCertificate();
            break;
        }
        if (cntDocSign_ > 0) {
            QString verdict;
            if (!ui::reportFailure(this, QStringLiteral("Wybrany certyfikat jest niepoprawny. Wybierz inny."),
                    [&] { verdict = validateCertificate(); }))
                break;
            if (verdict != u"Ok") {
                messageBox(QStringLiteral("Wybrany certyfikat jest niepoprawny. Wybierz inny."),
                    QStringLiteral("Powód: ") + verdict);
                break;
            }
        }
        // The progress page is shown first because sendDoc does not return until the run is over.
        showPage(3);
        sendDoc();
        showPage(4);
        break;
    default:
        break;
    }
}

// There is no way back from the summary.
void FrmWizWysylka::prev()
{
    if (activePage() == 2)
        showPage(1);
}

void FrmWizWysylka::sendDoc()
{
    // A stop asked for from here on, while the connection is made too, is honoured.
    setCanceled(false);
    setIgnoreErrors(false);
    progressStart(QStringLiteral("Wysyłanie deklaracji."));
    try {
        QString pin = pin_->text().trimmed();
        // The field is emptied before the connection is made, so the PIN has to be typed again for
        // another run, whatever becomes of this one.
        pin_->clear();
        mfSendDoc(certificateHash_, pin, gate_);
        pin.fill(u'\0');
    } catch (...) {
        errorBox(QStringLiteral("Wystąpił błąd podczas wysyłania deklaracji"), {}, ui::currentErrorMessage());
    }
    // Counted after the catch, so a run broken off by an exception still reports the declarations
    // that went out before it.
    cntDocSuccess_ = 0;
    for (int row = 0; row < list().size(); ++row)
        if (list().at(row).log.logresult == 1)
            ++cntDocSuccess_;
    progressFinish(QStringLiteral("Wysyłanie deklaracji zakończone."));
}

// The connection comes first, then the certificate, and only then the declarations. An exception
// in either of the first two steps means that nothing has been sent.
void FrmWizWysylka::mfSendDoc(const QString& thumbprint, const QString& pin, QChar gate)
{
    progressUpdate(QStringLiteral("Nawiązywanie połączenia..."), 0);
    efiling::QsTarvoDoc doc(context_.settings, context_.certificateDialogs, context_.pins);
    doc.connect();
    // The certificate is set once for the whole run, and not at all when no chosen declaration
    // needs it.
    if (cntDocSign_ > 0)
        doc.setCertificate(thumbprint, pin);
    // sendOne reads the gate from the member, so it has to be set before the first row is sent.
    gate_ = gate;
    eachChosen(docSelected_, QStringLiteral("Wystąpił bład podczas wysyłania deklaracji."),
        QStringLiteral("Chcesz kontynuować wysyłanie deklaracji?"), [&](RunListRow& row) { sendOne(doc, row); });
}

// Works in a fixed order: read, check the state, sign and send, save, log. An exception at any
// step leaves the row's log unwritten by this method, and eachChosen receives it.
void FrmWizWysylka::sendOne(efiling::QsTarvoDoc& doc, RunListRow& row)
{
    const int frmid = row.declaration.frmid;
    store::Declaration read;
    try {
        read = context_.store.declaration(frmid);
    } catch (const Error& error) {
        throw Error(QStringLiteral("DataRequeryDeklaracja(): Błąd przy odczycie danych.\n") + error.message());
    }
    efiling::SendRecord record = efiling::sendRecordOf(read);
    // The list may be out of date: a declaration sent elsewhere since it was read is no longer in
    // this state. Stopping here, before signAndSend, keeps it from being sent twice.
    if (record.sendstat != efiling::sendstat::handedOver)
        throw Error(QStringLiteral("DataRequeryDeklaracja(): Status wysyłki deklaracji został zmieniony."));
    // signAndSend returns the log entry and leaves the new state in the record; the state, not the
    // entry, decides below whether the gateway took the declaration.
    efiling::LogEntry entry = efiling::signAndSend(doc, efiling::documentsOf(read), gate_, record);
    row.mfstatus = record.mfstatus;
    row.mfstatinfo = record.mfstatinfo.value_or(QString());
    const bool accepted = record.sendstat == efiling::sendstat::sent;
    // A declaration that was not taken keeps the reference number the row had.
    if (accepted)
        row.refid = record.refid.value_or(QString());
    // Built once, so the second attempt writes exactly what the first one tried to.
    const store::SendingRecord written = efiling::sendingRecordOf(record);
    try {
        context_.store.recordSending(read, written);
    } catch (const Error& first) {
        // When the gateway has not taken the declaration, a failed save loses no reference number,
        // so one attempt is enough.
        if (!accepted)
            throw Error(QStringLiteral("DataSave() : Błąd przy zapisie rekordu. ") + first.message());
        // The gateway holds the declaration now: losing its reference number would invite a second filing, so the
        // save is tried once more and, failing that, the error says what was sent.
        try {
            context_.store.recordSending(read, written);
        } catch (const Error& second) {
            throw Error(QStringLiteral("Deklaracja została wysłana i przyjęta przez bramkę (identyfikator: ")
                + row.refid
                + QStringLiteral("), ale nie udało się zapisać informacji o wysyłce. Nie wysyłaj jej ponownie; zapisz "
                                 "identyfikator, aby pobrać potwierdzenie. DataSave() : Błąd przy zapisie rekordu. ")
                + second.message());
        }
    }
    // Reached only once the result is stored, so a declaration that was sent but not saved gets no
    // success entry here.
    row.log = entry;
}

// Covers the chosen rows, and the time given is that of the call.
QString FrmWizWysylka::report() const
{
    return efiling::sendingReport(list().chosenReportRows(), docSelected_, cntDocSuccess_, now());
}

} // namespace tarvo::app
