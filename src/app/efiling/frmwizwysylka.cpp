// The sending wizard's pages and its run. Each declaration is re-read before it is sent and written back at once, so
// that a stopped run keeps what it did; a failure leaves the declaration as it was.
#include "app/efiling/frmwizwysylka.h"

#include "app/efiling/dlgtxtpreview.h"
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

const QString noCertificate = QStringLiteral("Nie został wybrany certyfikat do podpisu.");
const QString noCertificateHow =
    QStringLiteral("Aby wysłać deklaracje drogą elektroniczną należy wybrać certyfikat, za "
                   "pomocą którego zostanie złożony podpis elektroniczny.");

} // namespace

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
    certificateControls_ = {signerLabel, signer_, show, consent_, pinLabel, notice};
    auto* sending = new ui::LblTitle(QStringLiteral(" Wysyłka deklaracji"));
    start->addWidget(sending);
    auto* counts = new QGridLayout;
    selected_ = addCount(*counts, QStringLiteral("Liczba deklaracji do wysłania:"));
    toSign_ = addCount(*counts, QStringLiteral("w tym liczba deklaracji do podpisania:"));
    counts->setColumnStretch(2, 1);
    start->addLayout(counts);
    start->addStretch();

    addProgressPage(QStringLiteral("Wysyłka deklaracji"));

    QVBoxLayout* summary = addPage(QStringLiteral("pagRaport"), QStringLiteral("Wysyłka deklaracji - podsumowanie"));
    auto* totals = new QGridLayout;
    summarySelected_ = addCount(*totals, QStringLiteral("Liczba wybranych deklaracji:"));
    summarySent_ = addCount(*totals, QStringLiteral("Liczba wysłanych deklaracji:"));
    totals->setColumnStretch(2, 1);
    summary->addLayout(totals);
    auto* report = new ui::QsButton(QStringLiteral("Wyświetl &raport"));
    connect(report, &QPushButton::clicked, this, [this] { genReport(); });
    auto* reportRow = new QHBoxLayout;
    reportRow->addWidget(report);
    reportRow->addStretch();
    summary->addLayout(reportRow);
    summary->addStretch();
    showPage(1);
}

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
    context_.certificateHash = certificateHash_;
    // Only the certificate's identity is kept, never its PIN.
    if (context_.keepCertificate)
        context_.keepCertificate(certificateHash_);
}

void FrmWizWysylka::startup()
{
    if (gate_ == u'T') {
        setWindowTitle(windowTitle() + QStringLiteral(" - bramka testowa"));
        messageBox(QStringLiteral("Łączysz się z serwerem testowym!"),
            QStringLiteral("Pobierane potwierdzenia mają charakter próbny i nie stanowia dowodu dostarczenia "
                           "deklaracji do Urzędu Skarbowego."));
    }
}

void FrmWizWysylka::setCertificateHash(const QString& thumbprint)
{
    if (thumbprint.isEmpty())
        return;
    try {
        efiling::QsTarvoCert certificates(context_.settings, context_.certificateDialogs);
        certificateCName_ = certificates.getCertificateSubjectName(thumbprint);
        certificateHash_ = thumbprint;
        signer_->setText(certificateCName_);
    } catch (const Error&) {
        // A certificate that is no longer at hand is simply not offered.
    }
}

bool FrmWizWysylka::requery(int frmid)
{
    if (frmid < 0)
        frmid = frmid_;
    try {
        store::DeclarationQuery query;
        query.sendstats = {efiling::sendstat::handedOver};
        query.order = {{store::DeclarationColumn::frmid}};
        std::vector<store::DeclarationListRow> rows;
        try {
            rows = context_.store.declarations(query);
        } catch (const Error& error) {
            throw Error(QStringLiteral("DataRequery(): Błąd przy odczycie danych.\n") + error.message());
        }
        if (frmid != 0)
            std::erase_if(rows, [frmid](const store::DeclarationListRow& row) { return row.frmid != frmid; });
        list().setRows(rows);
    } catch (...) {
        errorBox(QStringLiteral("Nie można odczytać danych."), {}, ui::currentErrorMessage());
        list().setRows({});
        return false;
    }
    frmid_ = frmid;
    if (frmid != 0 && selectDoc())
        showPage(2);
    return true;
}

bool FrmWizWysylka::selectDoc()
{
    docSelected_ = 0;
    cntDocSign_ = 0;
    for (int row : list().chosenRows()) {
        ++docSelected_;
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

void FrmWizWysylka::refreshStart()
{
    for (QWidget* control : certificateControls_)
        control->setEnabled(cntDocSign_ > 0);
    pin_->setEnabled(cntDocSign_ > 0 && consent_->isChecked());
    if (!consent_->isChecked())
        pin_->clear();
    signer_->setText(certificateCName_);
    selected_->setText(groupedCount(docSelected_));
    toSign_->setText(groupedCount(cntDocSign_));
}

bool FrmWizWysylka::selectCertificate()
{
    QString chosen;
    const bool asked = ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas wyboru certyfikatu"), [&] {
        efiling::QsTarvoCert certificates(context_.settings, context_.certificateDialogs);
        chosen = context_.releaseMode ? certificates.selectQualifiedCertificate() : certificates.selectCertificate();
    });
    if (!asked || chosen.isEmpty())
        return false;
    setCertificateHash(chosen);
    refreshStart();
    return true;
}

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

QString FrmWizWysylka::validateCertificate()
{
    efiling::QsTarvoCert certificates(context_.settings, context_.certificateDialogs);
    return certificates.validateCertificate(certificateHash_);
}

void FrmWizWysylka::showPage(int page)
{
    switch (page) {
    case 1:
        setButtons(false, true, QStringLiteral("&Dalej"), QStringLiteral("Anuluj"));
        break;
    case 2:
        setButtons(true, true, QStringLiteral("&Podpisz i wyślij"), QStringLiteral("Anuluj"));
        refreshStart();
        break;
    case 3:
        setButtons(false, false, QStringLiteral("&Podpisz i wyślij"), QStringLiteral("Anuluj"));
        break;
    default:
        setButtons(false, false, QStringLiteral("&Podpisz i wyślij"), QStringLiteral("Zamknij"));
        summarySelected_->setText(groupedCount(docSelected_));
        summarySent_->setText(groupedCount(cntDocSuccess_));
        break;
    }
    pages()->setCurrentIndex(page - 1);
    refresh();
}

void FrmWizWysylka::next()
{
    switch (activePage()) {
    case 1:
        if (selectDoc())
            showPage(2);
        break;
    case 2:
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
        showPage(3);
        sendDoc();
        showPage(4);
        break;
    default:
        break;
    }
}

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
        pin_->clear();
        mfSendDoc(certificateHash_, pin, gate_);
        pin.fill(u'\0');
    } catch (...) {
        errorBox(QStringLiteral("Wystąpił błąd podczas wysyłania deklaracji"), {}, ui::currentErrorMessage());
    }
    cntDocSuccess_ = 0;
    for (int row = 0; row < list().size(); ++row)
        if (list().at(row).log.logresult == 1)
            ++cntDocSuccess_;
    progressFinish(QStringLiteral("Wysyłanie deklaracji zakończone."));
}

void FrmWizWysylka::mfSendDoc(const QString& thumbprint, const QString& pin, QChar gate)
{
    progressUpdate(QStringLiteral("Nawiązywanie połączenia..."), 0);
    efiling::QsTarvoDoc doc(context_.settings, context_.certificateDialogs, context_.pins);
    doc.connect();
    if (cntDocSign_ > 0)
        doc.setCertificate(thumbprint, pin);
    gate_ = gate;
    const QList<int> chosen = list().chosenRows();
    const int total = docSelected_;
    int n = 0;
    for (int row : chosen) {
        if (isCanceled())
            break;
        ++n;
        progressUpdate(QStringLiteral("Deklaracja %1 z %2").arg(n).arg(total), total > 0 ? 100 * n / total : 100);
        RunListRow& shown = list().at(row);
        try {
            sendOne(doc, shown);
        } catch (...) {
            const QString message = ui::currentErrorMessage();
            shown.log = {now(), -1, (QStringLiteral("Błąd: ") + message).left(254)};
            if (!ignoreErrors()) {
                errorBox(QStringLiteral("Wystąpił bład podczas wysyłania deklaracji."), {}, message);
                if (questionBox(QStringLiteral("Chcesz kontynuować wysyłanie deklaracji?"),
                        QStringLiteral("Ewentualne kolejne błędy będą ignorowane.")))
                    setIgnoreErrors(true);
                else
                    setCanceled(true);
            }
        }
        if (isCanceled())
            break;
    }
}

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
    if (record.sendstat != efiling::sendstat::handedOver)
        throw Error(QStringLiteral("DataRequeryDeklaracja(): Status wysyłki deklaracji został zmieniony."));
    efiling::LogEntry entry = efiling::signAndSend(doc, efiling::documentsOf(read), gate_, record);
    row.mfstatus = record.mfstatus;
    row.mfstatinfo = record.mfstatinfo.value_or(QString());
    const bool accepted = record.sendstat == efiling::sendstat::sent;
    if (accepted)
        row.refid = record.refid.value_or(QString());
    const store::SendingRecord written = efiling::sendingRecordOf(record);
    try {
        context_.store.recordSending(read, written);
    } catch (const Error& first) {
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
    row.log = entry;
}

QString FrmWizWysylka::report() const
{
    QList<efiling::RunRow> chosen;
    for (int row : list().chosenRows())
        chosen.append(list().at(row).reportRow());
    return efiling::sendingReport(chosen, docSelected_, cntDocSuccess_, now());
}

void FrmWizWysylka::genReport()
{
    DlgTxtPreview viewer(this);
    viewer.displayTxt(report());
    viewer.showModal();
}

} // namespace tarvo::app
