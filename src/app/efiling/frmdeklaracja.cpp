// The properties window's six pages. Both signatures are checked each time the row is read; the wrappers of the
// last checks stay so that the links can show the signers' certificates.
#include "app/efiling/frmdeklaracja.h"

#include "app/declaration/xml_dialogs.h"
#include "app/efiling/run_list.h"
#include "app/panels/list_models.h"
#include "core/error.h"
#include "efiling/sendroad.h"
#include "ui/boxes.h"
#include "ui/simple_controls.h"
#include "ui/task_links.h"
#include "ui/text_box.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvo::app {
namespace {

// Shows one stored declaration on six pages and lets its description, period and company be
// changed. open() drives a fixed path: dataRequery() reads the row into read_, dataSummary()
// checks its signatures, showRow() fills the boxes and setMode() opens or locks them. On the way
// back, edited() builds a changed copy from the boxes, and isDataModified() and save() compare or
// store it against read_. Since read_ is the row as last read, it must not be altered while the
// user types. revert() and closeEvent() drop edits by filling the boxes from it again.
QString shownTime(const std::optional<QDateTime>& time)
{
    return time && time->isValid() ? time->toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) : QString();
}

QLineEdit* readOnlyBox()
{
    auto* box = new ui::QsTextBox;
    box->setReadOnly(true);
    return box;
}

QPlainTextEdit* readOnlyText()
{
    auto* box = new QPlainTextEdit;
    box->setReadOnly(true);
    box->setMinimumHeight(90);
    return box;
}

/// A framed group of labelled boxes on a page; each label names its box.
QFormLayout* addGroup(QVBoxLayout& page, const QString& caption)
{
    auto* group = new QGroupBox(caption);
    auto* form = new QFormLayout(group);
    page.addWidget(group);
    return form;
}

void addRow(QFormLayout& form, const QString& caption, QWidget* box)
{
    form.addRow(ui::QsLabel::forControl(caption, box), box);
}

QVBoxLayout* page(ui::QsPageFrame& pages, const QString& name, const QString& caption)
{
    auto* layout = new QVBoxLayout(pages.addPage(name, caption));
    return layout;
}

/// Cuts a text to the width of its field.
QString fitted(const QString& text, int width)
{
    return text.left(width);
}

} // namespace

// An unknown state gives an empty text, and so does a handed-over declaration whose signature type
// is not Q, A or V. The type is compared exactly, which is why showRow() trims it first.
QString sendStateSentence(int sendstat, const QString& sigtype)
{
    switch (sendstat) {
    case efiling::sendstat::notFileable:
        return QStringLiteral("Deklaracja nie może być wysyłana drogą elektroniczną.");
    case efiling::sendstat::notHandedOver:
        return QStringLiteral("Deklaracja nie została przekazana do wysyłki.");
    case efiling::sendstat::handedOver:
        if (sigtype == u"Q")
            return QStringLiteral("Deklaracja została przekazana do wysyłki.");
        if (sigtype == u"A" || sigtype == u"V")
            return QStringLiteral("Deklaracja została przekazana do wysyłki bez podpisu kwalifikowanego.");
        return {};
    case efiling::sendstat::sent:
        return QStringLiteral("Deklaracja została wysłana i oczekuje na potwierdzenie.");
    case efiling::sendstat::accepted:
        return QStringLiteral("Deklaracja została przyjęta.");
    case efiling::sendstat::rejected:
        return QStringLiteral("Deklaracja została odrzucona.");
    default:
        return {};
    }
}

// Builds the widgets and their connections only; until open() succeeds, frmid_ stays 0 and the
// boxes hold no record. The pages are added in a fixed order, on which setMode() relies when it
// picks pages by position.
FrmDeklaracja::FrmDeklaracja(EfilingContext& context, QWidget* parent)
    : Frm(QStringLiteral("frmDeklaracja"), parent)
    , context_(context)
    , pages_(new ui::QsPageFrame)
    , form_(readOnlyBox())
    , opis_(new ui::QsTextBox)
    , okres_(new ui::QsTextBox)
    , firma_(new QComboBox)
    , data_(readOnlyBox())
    , state_(readOnlyBox())
    , valid_(readOnlyBox())
    , valinfo_(readOnlyText())
    , sigStatus_(readOnlyBox())
    , sigTime_(readOnlyBox())
    , sigSubject_(readOnlyBox())
    , sigInfo_(readOnlyText())
    , sendState_(readOnlyBox())
    , mfstatus_(readOnlyBox())
    , mfstatinfo_(readOnlyText())
    , sentdate_(readOnlyBox())
    , refid_(readOnlyBox())
    , recvdate_(readOnlyBox())
    , upoStatus_(readOnlyBox())
    , upoTime_(readOnlyBox())
    , upoSubject_(readOnlyBox())
    , upoInfo_(readOnlyText())
    , saveButton_(new ui::QsButton(QStringLiteral("&Zapisz")))
    , cancelButton_(new ui::QsButton(QStringLiteral("Anuluj")))
{
    setWindowTitle(QStringLiteral("Właściwości deklaracji"));
    // The same limit of 100 characters stands in showRow() and edited(); the three must change
    // together, or an untouched description could count as edited.
    opis_->setMaxLength(100);
    // Four digits, a dash and two digits, with an underscore in empty places; edited() takes these
    // marks out again.
    okres_->setInputMask(QStringLiteral("9999-99;_"));

    QVBoxLayout* general = page(*pages_, QStringLiteral("pagOgolne"), QStringLiteral("Ogólne"));
    QFormLayout* declaration = addGroup(*general, QStringLiteral(" Deklaracja"));
    addRow(*declaration, QStringLiteral("Formularz:"), form_);
    addRow(*declaration, QStringLiteral("&Opis:"), opis_);
    addRow(*declaration, QStringLiteral("O&kres:"), okres_);
    addRow(*declaration, QStringLiteral("&Firma:"), firma_);
    QFormLayout* information = addGroup(*general, QStringLiteral(" Informacje o deklaracji"));
    addRow(*information, QStringLiteral("Ostatnia modyfikacja:"), data_);
    addRow(*information, QStringLiteral("Status wysyłki:"), state_);
    general->addStretch();

    QVBoxLayout* validation = page(*pages_, QStringLiteral("pagWeryfikacja"), QStringLiteral("Weryfikacja"));
    QFormLayout* result = addGroup(*validation, QStringLiteral(" Informacje o wyniku weryfikacji"));
    addRow(*result, QStringLiteral("Status deklaracji:"), valid_);
    addRow(*result, QStringLiteral("Opis błędów:"), valinfo_);

    // Serves both the declaration's signature and the confirmation's: the caller passes the boxes
    // to place and the action of the link, so the two pages keep the same layout.
    const auto signaturePage = [this](const QString& name, const QString& caption, QLineEdit* status, QLineEdit* time,
                                   QLineEdit* subject, QPlainTextEdit* info, std::function<void()> show) {
        QVBoxLayout* layout = page(*pages_, name, caption);
        QFormLayout* group = addGroup(*layout, QStringLiteral(" Weryfikacja podpisu elektronicznego"));
        addRow(*group, QStringLiteral("Status podpisu:"), status);
        addRow(*group, QStringLiteral("Data złożenia podpisu:"), time);
        addRow(*group, QStringLiteral("Nazwa podmiotu:"), subject);
        addRow(*group, QStringLiteral("Informacje szczegółowe:"), info);
        auto* link = new ui::QsTskSecondary;
        link->setCaption(QStringLiteral("Wyświetl certyfikat podpisu"));
        connect(link, &ui::QsTskSecondary::clicked, this, std::move(show));
        layout->addWidget(link);
    };
    signaturePage(
        QStringLiteral("pagPodpis"), QStringLiteral("Podpis"), sigStatus_, sigTime_, sigSubject_, sigInfo_, [this] {
            ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas wyświetlania certyfikatu."), [this] {
                // The wrapper is there only after dataSummary() found a signature to check, so
                // without one the link does nothing.
                if (odoc_)
                    odoc_->displayCertificate();
            });
        });

    QVBoxLayout* sending = page(*pages_, QStringLiteral("pagWysylka"), QStringLiteral("Wysyłka"));
    QFormLayout* sent = addGroup(*sending, QStringLiteral(" Informacje o wysyłce"));
    addRow(*sent, QStringLiteral("Status wysyłki:"), sendState_);
    addRow(*sent, QStringLiteral("Kod statusu:"), mfstatus_);
    addRow(*sent, QStringLiteral("Opis:"), mfstatinfo_);
    addRow(*sent, QStringLiteral("Data wysłania:"), sentdate_);
    addRow(*sent, QStringLiteral("Identyfikator:"), refid_);
    addRow(*sent, QStringLiteral("Data przyjęcia:"), recvdate_);

    signaturePage(QStringLiteral("pagPotwierdzenie"), QStringLiteral("Potwierdzenie"), upoStatus_, upoTime_,
        upoSubject_, upoInfo_, [this] {
            ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas wyświetlania certyfikatu."), [this] {
                if (oupo_)
                    oupo_->displayCertificate();
            });
        });

    QVBoxLayout* advanced = page(*pages_, QStringLiteral("pagZaawansowane"), QStringLiteral("Zaawansowane"));
    auto* documents = new QGroupBox(QStringLiteral(" Podgląd dokumentów w formacie Xml"));
    auto* links = new QVBoxLayout(documents);
    // Each link keeps a function rather than a text, because read_ is still empty while the window
    // is being built. The function runs at the click and so gives the document of the row shown
    // then.
    const auto documentLink = [this, links](const QString& caption, std::function<std::optional<QString>()> xml) {
        auto* link = new ui::QsTskSecondary;
        link->setCaption(caption);
        connect(link, &ui::QsTskSecondary::clicked, this, [this, xml] { showDoc(xml()); });
        links->addWidget(link);
    };
    documentLink(QStringLiteral("Pokaż deklarację"), [this] { return read_.formmf; });
    documentLink(QStringLiteral("Pokaż podpis"), [this] { return read_.sigform; });
    documentLink(QStringLiteral("Pokaż potwierdzenie"), [this] { return read_.upo; });
    advanced->addWidget(documents);
    advanced->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    buttons->addWidget(cancelButton_);
    connect(saveButton_, &QPushButton::clicked, this, [this] {
        // A failed save() has already told the user and leaves the window open with the edits
        // still in the boxes.
        if (save())
            release();
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        // Edits are dropped here without a question; only closeEvent() asks. revert() puts the
        // window in READ mode first, so a close that follows finds nothing to ask about.
        revert();
        release();
    });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape goes through the button, so it takes the same path as a click in either mode.
    connect(escape, &QShortcut::activated, cancelButton_, &QPushButton::click);
    auto* centre = new QWidget;
    auto* layout = new QVBoxLayout(centre);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);
    setCentralWidget(centre);
    resize(640, 520);
}

bool FrmDeklaracja::edit(int frmid)
{
    return open(frmid, QStringLiteral("EDIT"));
}

bool FrmDeklaracja::requery(int frmid)
{
    return open(frmid, QStringLiteral("READ"));
}

// Returns false, after a message, when edits are pending, when there is no key or when reading
// fails; only a full read changes the mode and shows the window.
bool FrmDeklaracja::open(int frmid, const QString& mode)
{
    if (frmid_ != 0 && isDataModified()) {
        messageBox(QStringLiteral("Bieżący rekord ma niezapisane zmiany."));
        return false;
    }
    // A key of zero or less means the record already held: after edit(17), requery(0) reads 17
    // again. On a window that never held one, the key stays 0 and is refused below.
    if (frmid <= 0)
        frmid = frmid_;
    if (frmid == 0) {
        messageBox(QStringLiteral("Błąd podczas edycji danych - brak rekordu."));
        return false;
    }
    try {
        dataRequery(frmid);
        // The key is taken over only once the row has been read, so a declaration that is not
        // found leaves the former key in place.
        frmid_ = frmid;
        dataSummary();
    } catch (...) {
        errorBox(QStringLiteral("Błąd podczas odczytu danych."), {}, ui::currentErrorMessage());
        return false;
    }
    // The boxes are filled before the mode is set and before the window appears, so it never opens
    // with the former record's values. Focus comes last, on the description for editing and
    // otherwise on the form's name.
    showRow();
    setMode(mode);
    show();
    (mode == u"EDIT" ? static_cast<QWidget*>(opis_) : static_cast<QWidget*>(form_))->setFocus();
    return true;
}

// Reads the row and rebuilds the company list but touches no other box. read_ is assigned only
// when the store returns, so a failed read keeps the former row.
void FrmDeklaracja::dataRequery(int frmid)
{
    try {
        read_ = context_.store.declaration(frmid);
    } catch (const Error& error) {
        // A missing record is told apart by the wording of the store's message; if that text
        // changes, this test must follow it.
        if (error.message().contains(QStringLiteral("rekord nie znaleziony")))
            throw Error(QStringLiteral("DataRequery(): Błąd przy odczycie danych - rekord nie znaleziony."));
        throw Error(QStringLiteral("DataRequery(): Błąd przy odczycie danych.\r") + error.message());
    }
    firma_->clear();
    // Key 0 stands for no company, and this row must stay first, because showRow() falls back to
    // index 0.
    firma_->addItem(QStringLiteral("(bez firmy)"), 0);
    store::CompanyQuery companies;
    for (const store::CompanyListRow& company : context_.store.companies(companies))
        firma_->addItem(company.firma, company.firid);
}

// Works from read_ alone, without the store, which lets revert() call it again. A signature that
// proves invalid is a normal result with its own status; only an error thrown during the check
// ends the method, marked ParseSig or ParseUpo to show which document failed.
void FrmDeklaracja::dataSummary()
{
    // Everything from the former row goes first. Otherwise a declaration without a signature would
    // show the last one's signer, and the link would open that certificate.
    sig_ = {};
    upo_ = {};
    odoc_.reset();
    oupo_.reset();
    if (read_.sigform.value_or(QString()).isEmpty()) {
        sig_.status = QStringLiteral("Brak podpisu");
    } else {
        try {
            odoc_ = std::make_unique<efiling::QsTarvoDoc>(context_.settings, context_.certificateDialogs);
            odoc_->loadSignedDoc(*read_.sigform);
            odoc_->verifyDoc();
            // The status is meaningful only after loading and verifying, in that order, and the
            // details below are read from the same wrapper.
            sig_.status = odoc_->veryficationStatus() ? QStringLiteral("Podpis prawidłowy")
                                                      : QStringLiteral("Podpis nieprawidłowy");
            sig_.statusInfo = fitted(odoc_->veryficationStatusDescription(), 240);
            sig_.time = odoc_->getSigningTime();
            sig_.subject = fitted(odoc_->getCertificateSubjectName(), 240);
        } catch (const Error& error) {
            throw Error(QStringLiteral("ParseSig: błąd przy analizie podpisu: ") + error.message());
        }
    }
    // The confirmation is handled like the signature but apart from it, so either may be absent
    // while the other is checked.
    if (read_.upo.value_or(QString()).isEmpty()) {
        upo_.status = QStringLiteral("Brak podpisu");
    } else {
        try {
            oupo_ = std::make_unique<efiling::QsTarvoUpo>(context_.settings, context_.certificateDialogs);
            oupo_->loadSignedUpo(*read_.upo);
            oupo_->verifyUpo();
            upo_.status = oupo_->veryficationStatus() ? QStringLiteral("Podpis prawidłowy")
                                                      : QStringLiteral("Podpis nieprawidłowy");
            upo_.statusInfo = fitted(oupo_->veryficationStatusDescription(), 240);
            upo_.time = oupo_->getSigningTime();
            upo_.subject = fitted(oupo_->getCertificateSubjectName(), 240);
        } catch (const Error& error) {
            throw Error(QStringLiteral("ParseUpo: błąd przy analizie podpisu: ") + error.message());
        }
    }
}

// Fills every box from read_ and the two summaries, and so overwrites whatever the user typed. It
// expects dataRequery() to have filled the company list already.
void FrmDeklaracja::showRow()
{
    // A row without a sending state is shown as not handed over.
    const int state = read_.sendstat.value_or(efiling::sendstat::notHandedOver);
    const QString sentence = sendStateSentence(state, read_.sigtype.value_or(QString()).trimmed());
    form_->setText(formCaption(read_.typ, read_.wer));
    opis_->setText(read_.opis.left(100));
    okres_->setText(read_.okres.value_or(QString()));
    // findData() gives -1 for a company that is not in the list, and max() raises it to 0, the row
    // for no company.
    firma_->setCurrentIndex(std::max(0, firma_->findData(read_.firid.value_or(0))));
    data_->setText(shownTime(read_.data));
    state_->setText(sentence);
    valid_->setText(validationText(read_.valid));
    valinfo_->setPlainText(read_.valinfo.value_or(QString()));
    sigStatus_->setText(sig_.status);
    sigTime_->setText(shownTime(sig_.time));
    sigSubject_->setText(sig_.subject);
    sigInfo_->setPlainText(sig_.statusInfo);
    sendState_->setText(sentence);
    mfstatus_->setText(read_.mfstatus ? QString::number(*read_.mfstatus) : QString());
    mfstatinfo_->setPlainText(read_.mfstatinfo.value_or(QString()));
    sentdate_->setText(shownTime(read_.sentdate));
    refid_->setText(read_.refid.value_or(QString()));
    recvdate_->setText(shownTime(read_.recvdate));
    upoStatus_->setText(upo_.status);
    upoTime_->setText(shownTime(upo_.time));
    upoSubject_->setText(upo_.subject);
    upoInfo_->setPlainText(upo_.statusInfo);
    // Filling the boxes is not an edit, so the marks are taken off. isDataModified() does not look
    // at them; it compares values.
    for (QWidget* box : std::initializer_list<QWidget*>{opis_, okres_, firma_})
        box->setProperty("changed", false);
}

// READ locks the three editable boxes and the save button, while EDIT and ADD open them. Any other
// text returns before the base class hears of it, so the former mode stays.
void FrmDeklaracja::setMode(const QString& mode)
{
    if (mode == u"READ") {
        opis_->setReadOnly(true);
        okres_->setReadOnly(true);
        firma_->setEnabled(false);
        saveButton_->setEnabled(false);
        cancelButton_->setText(QStringLiteral("Zamknij"));
    } else if (mode == u"EDIT" || mode == u"ADD") {
        opis_->setReadOnly(false);
        okres_->setReadOnly(false);
        // When editing, the period can be changed only if the declaration already has one; ADD
        // always allows it.
        okres_->setEnabled(mode == u"ADD" || read_.okres.has_value());
        firma_->setEnabled(true);
        saveButton_->setEnabled(true);
        cancelButton_->setText(QStringLiteral("Anuluj"));
    } else {
        return;
    }
    const bool fileable = read_.sendstat.value_or(1) != efiling::sendstat::notFileable;
    // Positions count from 0 in the order the constructor adds the pages: 3 is sending and 5 is
    // advanced. A page inserted before them shifts both numbers.
    pages_->widget(3)->setEnabled(fileable);
    pages_->widget(5)->setEnabled(fileable);
    Frm::setMode(mode);
}

// Starts from a full copy of read_ and replaces only what the boxes can change, so the other
// columns reach the store as they were read.
store::Declaration FrmDeklaracja::edited() const
{
    store::Declaration changed = read_;
    // The box is compared with the cut text, not the stored one. A description of 120 characters
    // shows 100 of them; left alone, it compares equal and the copy keeps all 120.
    if (opis_->text() != read_.opis.left(100))
        changed.opis = opis_->text();
    // A stored 202403 appears as 2024-03, and without the dash it is 202403 again, so an untouched
    // period is no change. An emptied box becomes a null period.
    const QString okres = okres_->text().remove(u'-').remove(u'_').trimmed();
    if (okres != read_.okres.value_or(QString()))
        changed.okres = okres.isEmpty() ? std::nullopt : std::optional<QString>(okres);
    const int firid = firma_->currentData().toInt();
    changed.firid = firid == 0 ? std::nullopt : std::optional<int>(firid);
    return changed;
}

bool FrmDeklaracja::isDataModified()
{
    if (frmid_ == 0)
        return false;
    const store::Declaration changed = edited();
    // A null company and key 0 count as the same, since edited() turns 0 into null.
    return changed.opis != read_.opis || changed.okres != read_.okres
        || changed.firid.value_or(0) != read_.firid.value_or(0);
}

// Returns true with the window in READ mode, also when there was nothing to store. On failure it
// shows the error and leaves the mode and the boxes alone.
bool FrmDeklaracja::save()
{
    try {
        if (isDataModified()) {
            // A declaration sent meanwhile by another window is refused, not overwritten.
            context_.store.saveProperties(read_, edited());
            // The row is read again so that read_ matches what the store now holds and later
            // comparisons start from there.
            read_ = context_.store.declaration(frmid_);
        }
        // Sent before the switch to READ, so listeners get the mode in which the record was saved.
        // It goes out even when nothing was changed.
        emit recordChanged(mode(), frmid_);
    } catch (...) {
        errorBox(QStringLiteral("Nie udało się zapisać zmian."), {}, ui::currentErrorMessage());
        return false;
    }
    showRow();
    setMode(QStringLiteral("READ"));
    form_->setFocus();
    return true;
}

// Checks the signatures again from the row in memory, then fills and locks the boxes. If the check
// fails, it stops before that, and the edits and the mode remain.
void FrmDeklaracja::revert()
{
    try {
        dataSummary();
    } catch (...) {
        errorBox(QStringLiteral("Wystąpił błąd podczas rezygnacji ze zmian."), {}, ui::currentErrorMessage());
        return;
    }
    showRow();
    setMode(QStringLiteral("READ"));
}

void FrmDeklaracja::showDoc(const std::optional<QString>& xml)
{
    // A document the declaration does not have, null or empty, opens no window.
    if (!xml || xml->isEmpty())
        return;
    ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas wyświetlania dokumentu XML."), [&] {
        DlgXmlPreview preview(this);
        preview.displayXml(*xml);
        preview.showModal();
    });
}

void FrmDeklaracja::closeEvent(QCloseEvent* event)
{
    // The question comes only in an editing mode with real differences; a refusal ignores the
    // event, which keeps the window open.
    if ((mode() == u"EDIT" || mode() == u"ADD") && isDataModified()
        && !questionBox(QStringLiteral("Czy chcesz zamknąć formatkę i odrzucić zmiany?"),
            QStringLiteral("Zamknięcie formatki spowoduje utratę niezapisanych modyfikacji."))) {
        event->ignore();
        return;
    }
    // If the window is used again, edits left in the boxes would make the next open() refuse
    // because of unsaved changes, so they are dropped before the base class closes it.
    revert();
    Frm::closeEvent(event);
}

} // namespace tarvo::app
