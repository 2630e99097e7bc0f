// The receipt viewer's three pages. The receipt's elements are read by their local names, so that a receipt in the
// Ministry's namespace reads as fully as one without.
#include "app/efiling/frmupo.h"

#include "app/declaration/form_menu.h"
#include "app/efiling/receipt_print.h"
#include "app/efiling/upo_menu.h"
#include "app/printing/preview.h"
#include "core/error.h"
#include "ui/boxes.h"
#include "ui/file_dialog.h"
#include "ui/grid.h"
#include "ui/simple_controls.h"
#include "ui/small_dialogs.h"
#include "ui/task_links.h"
#include "ui/text_box.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvo::app {
namespace {

// Click focus keeps the box out of the Tab order while its text can still be selected and copied
// with the mouse. The box has no parent here; the layout that it is added to gives it one.
QLineEdit* readOnlyBox(const QString& whatsThis)
{
    auto* box = new ui::QsTextBox;
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setWhatsThis(whatsThis);
    return box;
}

// An invalid time gives an empty text, so a receipt without a signing time shows a blank box. A
// time at 07:04:09 on 5 March 2024 gives "05.03.2024 07:04:09".
QString shownTime(const QDateTime& time)
{
    return time.isValid() ? time.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) : QString();
}

} // namespace

// Builds the pages once, with empty boxes; requery() fills them for each receipt. The pages are
// added in the order in which they are declared below: receipt, errors, signature check.
FrmUpo::FrmUpo(EfilingContext& context, QWidget* parent)
    : Frm(QStringLiteral("frmUpo"), parent)
    , context_(context)
    , oUpo_(context.settings, context.certificateDialogs)
    , print_(*this, printing::SettingsLayout::declarationWindow())
    , pages_(new ui::QsPageFrame)
    , registered_(new QRadioButton(QStringLiteral("dokument został zarejestrowany w systemie MF")))
    , notRegistered_(new QRadioButton(QStringLiteral("dokument nie został zarejestrowany w systemie MF")))
    , sigStatusBox_(readOnlyBox(QStringLiteral("Status podpisu elektronicznego")))
    , sigTimeBox_(readOnlyBox(QStringLiteral("Czas złozenia podpisu elektronicznego")))
    , sigSubjectBox_(readOnlyBox(QStringLiteral("Nazwa podmiotu składającego podpis")))
    , sigInfoBox_(new QPlainTextEdit)
    , closeButton_(new ui::QsButton(QStringLiteral("Anuluj")))
{
    setWindowTitle(QString::fromUtf8(formName));
    registerReceiptMenu();
    setMenuFileName(QStringLiteral("mnuForm_upo"));
    // The older windows' toolbar; a receipt is never saved, so its "Zapisz" stays disabled.
    setToolbarClass([this](ui::QsForm&) {
        // The three actions are told apart by position: saving, which does nothing here, then
        // preview, then print.
        return makeOlderToolbar(*this, {[] {}, [this] { printPreview(); }, [this] { printReport(); }});
    });

    auto* receipt =
        new QVBoxLayout(pages_->addPage(QStringLiteral("pagUpo"), QStringLiteral("Urzędowe poświadczenie odbioru")));
    auto* sectionA = new QGroupBox(QStringLiteral("A. Nazwa podmiotu, któremu dostarczono dokument elektroniczny"));
    auto* formA = new QFormLayout(sectionA);
    auto* sectionB = new QGroupBox(QStringLiteral("B. Informacja o dokumencie"));
    auto* formB = new QFormLayout(sectionB);
    // Appends each box to boxes_ as it adds the row. showFields() fills the boxes by index, so the
    // order of these calls must match its list of texts; a row added or moved here needs the same
    // change there.
    const auto add = [this](QFormLayout& form, const QString& caption, const QString& whatsThis) {
        QLineEdit* box = readOnlyBox(whatsThis);
        boxes_.append(box);
        form.addRow(ui::QsLabel::forControl(caption, box), box);
    };
    add(*formA, QStringLiteral("Nazwa podmiotu:"),
        QStringLiteral("Nazwa pełna podmiotu, króremu doręczono dokument elektroniczny"));
    add(*formB, QStringLiteral("Identyfikator dokumentu:"), QStringLiteral("Identyfikator dokumentu"));
    auto* choice = new QWidget;
    auto* choiceLayout = new QVBoxLayout(choice);
    choiceLayout->setContentsMargins(0, 0, 0, 0);
    choiceLayout->addWidget(registered_);
    choiceLayout->addWidget(notRegistered_);
    // Disabling the container keeps the user from changing the answer, while setChecked() in
    // showFields() still works on the two buttons inside it.
    choice->setEnabled(false);
    choice->setWhatsThis(
        QStringLiteral("Czy dokument został zarejestrowany w systemie teleinformatycznym Ministerstwa Finansów?"));
    // The group is exclusive, so checking one button clears the other.
    auto* group = new QButtonGroup(this);
    group->addButton(registered_, 1);
    group->addButton(notRegistered_, 2);
    formB->addRow(new ui::QsLabel(QStringLiteral("Przyjęcie:")), choice);
    // The two radio buttons are not in boxes_, so this row follows the document identifier
    // directly there: it is the third box, index 2, and takes the third text, dataWplyniecia.
    add(*formB, QStringLiteral("Czas wpłynięcia:"), QStringLiteral("Dzień rejestracji (data, czas)"));
    add(*formB, QStringLiteral("Skrót dokumentu:"),
        QStringLiteral("Skrót złożonego dokumentu - identyczny z wartością użytą do podpisu dokumentu"));
    add(*formB, QStringLiteral("Skrót struktury:"),
        QStringLiteral("Skrót dokumentu w postaci otrzymanej przez system (łącznie z podpisem elektronicznym)"));
    add(*formB, QStringLiteral("Nazwa struktury:"),
        QStringLiteral("Dokument zweryfikowano pod względem zgodności ze strukturą logiczną"));
    add(*formB, QStringLiteral("NIP1:"), QStringLiteral("NIP podmiotu występującego jako pierwszy na dokumencie"));
    add(*formB, QStringLiteral("NIP2:"), QStringLiteral("NIP podmiotu występującego jako drugi na dokumencie"));
    add(*formB, QStringLiteral("Stempel czasu:"), QStringLiteral("Stempel czasu"));
    add(*formB, QStringLiteral("Czas wystawienia:"),
        QStringLiteral("Data i czas wystawienia dokumentu\nDokument wystawiony automatycznie przez system "
                       "teleinformatyczny Ministerstwa Finansów"));
    receipt->addWidget(sectionA);
    receipt->addWidget(sectionB);
    receipt->addStretch();

    auto* errorsPage = new QVBoxLayout(pages_->addPage(QStringLiteral("pagBledy"), QStringLiteral("Lista błędów")));
    errorsPage->addWidget(new ui::LblTitle(QStringLiteral(" Lista błędów, które wystąpiły w deklaracji")));
    // Setting two labels also gives the empty model its two columns, code first and message
    // second, which is the order in which showFields() appends the items.
    errors_.setHorizontalHeaderLabels({QStringLiteral("Kod błędu"), QStringLiteral("Komunikat błędu")});
    auto* grid = new ui::QsGrid;
    grid->setObjectName(QStringLiteral("grdErrors"));
    grid->setAccessibleName(QStringLiteral("Lista błędów"));
    grid->setAutoResizeColumns(true);
    // The grid works on the errors_ member, so rows that showFields() replaces there appear
    // without setting up the grid again.
    grid->setRows(&errors_,
        {{QStringLiteral("colKod"), QStringLiteral("c_errors.kod")},
            {QStringLiteral("colTresc"), QStringLiteral("c_errors.tresc")}});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    errorsPage->addWidget(grid, 1);

    auto* check = new QVBoxLayout(pages_->addPage(QStringLiteral("pagWeryfikacja"), QStringLiteral("Weryfikacja")));
    check->addWidget(new ui::LblTitle(QStringLiteral(" Weryfikacja podpisu elektronicznego")));
    auto* checkForm = new QFormLayout;
    sigInfoBox_->setReadOnly(true);
    sigInfoBox_->setWhatsThis(QStringLiteral("Dodatkowe informacje na temat podpisu.\nTo pole zawiera szczegółowe "
                                             "informacje dotyczące przyczyny odrzucenia podpisu."));
    checkForm->addRow(ui::QsLabel::forControl(QStringLiteral("Status podpisu:"), sigStatusBox_), sigStatusBox_);
    checkForm->addRow(ui::QsLabel::forControl(QStringLiteral("Data złożenia podpisu"), sigTimeBox_), sigTimeBox_);
    checkForm->addRow(ui::QsLabel::forControl(QStringLiteral("Nazwa podmiotu:"), sigSubjectBox_), sigSubjectBox_);
    checkForm->addRow(ui::QsLabel::forControl(QStringLiteral("Informacje szczegółowe:"), sigInfoBox_), sigInfoBox_);
    check->addLayout(checkForm);
    auto* certificate = new ui::QsTskSecondary;
    certificate->setCaption(QStringLiteral("Wyświetl certyfikat podpisu"));
    // The certificate comes from oUpo_, so it belongs to the receipt that was loaded last. A
    // failure is told to the user instead of leaving the slot as an exception.
    connect(certificate, &ui::QsTskSecondary::clicked, this, [this] {
        ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas wyświetlania certyfikatu."),
            [this] { oUpo_.displayCertificate(); });
    });
    check->addWidget(certificate);
    check->addStretch();

    auto* exportButton = new ui::QsButton(QStringLiteral("&Eksportuj do pliku"));
    // Called without a file name, so exportUpo() asks the user for one.
    connect(exportButton, &QPushButton::clicked, this, [this] { exportUpo(); });
    auto* printButton = new ui::QsButton(QStringLiteral("&Drukuj"));
    connect(printButton, &QPushButton::clicked, this, [this] { printReport(); });
    connect(closeButton_, &QPushButton::clicked, this, &ui::QsForm::release);
    // Escape takes the same way out as the close button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &ui::QsForm::release);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exportButton);
    buttons->addWidget(printButton);
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    auto* centre = new QWidget;
    auto* layout = new QVBoxLayout(centre);
    // The stretch of 1 gives spare height to the pages, so the row of buttons stays at its own
    // height.
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);
    setCentralWidget(centre);
    resize(760, 600);
}

// Reads the record and parses its receipt before any box is touched, so a receipt that cannot be
// read leaves the boxes with their earlier text. The window is shown last, when the boxes and the
// title are already filled.
bool FrmUpo::requery(int frmid, bool noShow)
{
    // Zero stands for the declaration read last. If none has been read yet, pFormid_ is zero too
    // and the call ends with a message.
    if (frmid == 0)
        frmid = pFormid_;
    if (frmid == 0) {
        messageBox(QStringLiteral("Błąd podczas edycji danych - brak rekordu."));
        return false;
    }
    try {
        read_ = context_.store.declaration(frmid);
        pFormid_ = frmid;
        parseUpo();
    } catch (...) {
        // The message is taken inside the handler because it describes the exception being handled
        // at that moment.
        errorBox(QStringLiteral("Wystąpił błąd podczas odczytu danych."), {},
            ui::currentErrorMessage() + QStringLiteral("\rUPO (01)"));
        return false;
    }
    showFields();
    // Follows the reading because the title is made from the description in read_.
    setMode(QStringLiteral("READ"));
    // printForm() passes true here, so that it can fill the fields for printing without opening
    // the window.
    if (!noShow)
        show();
    return true;
}

// The signed text must be loaded first, since the check, the certificate's subject, the signing
// time and the inner receipt are all asked of oUpo_ afterwards. A signature that fails the check
// is recorded in sigStatus_ and does not stop the reading, so the receipt's fields are still shown
// beside the bad result.
void FrmUpo::parseUpo()
{
    const QString upo = read_.upo.value_or(QString());
    // A missing receipt and an empty one are treated alike. The exception ends in requery(), which
    // shows the message and returns false.
    if (upo.isEmpty())
        throw Error(QStringLiteral("Brak dokumentu UPO"));
    oUpo_.loadSignedUpo(upo);
    sigStatus_ = oUpo_.verifyUpo();
    // Texts longer than 240 characters are cut and shorter ones stay whole: a description of 300
    // characters loses its last 60.
    sigStatusInfo_ = oUpo_.veryficationStatusDescription().left(240);
    sigSubject_ = oUpo_.getCertificateSubjectName().left(240);
    sigTime_ = oUpo_.getSigningTime();
    // The fields are read from the receipt that oUpo_ gives out, not from the signed text in
    // read_.
    fields_ = efiling::readReceipt(oUpo_.getUpo());
}

void FrmUpo::showFields()
{
    // One text for each box, in the order of the add() calls in the constructor. The last one, the
    // time of issue, is the signing time of the receipt's signature and not a field of the
    // receipt.
    const QStringList texts{fields_.nazwaPodmiotuPrzyjmujacego, fields_.numerReferencyjny, fields_.dataWplyniecia,
        fields_.skrotDokumentu, fields_.skrotZlozonejStruktury, fields_.nazwaStrukturyLogicznej, fields_.nip1,
        fields_.nip2, fields_.stempelCzasu, shownTime(sigTime_)};
    for (qsizetype box = 0; box < boxes_.size(); ++box) {
        // value() gives an empty text for an index past the end of the list, where operator[]
        // would be out of range.
        boxes_[box]->setText(texts.value(box).left(240));
        // Moves the view back to the start, since setText() leaves the cursor at the end and a
        // long text would show its tail.
        boxes_[box]->setCursorPosition(0);
    }
    // Both buttons are set because an exclusive group does not let its checked button be cleared
    // directly. Going from registered to not registered, the first call changes nothing and the
    // second one moves the mark. A value other than 1 counts as not registered.
    registered_->setChecked(fields_.przyjeto == 1);
    notRegistered_->setChecked(fields_.przyjeto != 1);
    // Removing the rows keeps the column headings, which clear() on the model would drop as well.
    errors_.removeRows(0, errors_.rowCount());
    for (const efiling::ReceiptError& error : fields_.errors)
        errors_.appendRow({new QStandardItem(error.kod.left(240)), new QStandardItem(error.tresc.left(240))});
    sigStatusBox_->setText(sigStatus_ ? QStringLiteral("Podpis prawidłowy") : QStringLiteral("Podpis nieprawidłowy"));
    sigTimeBox_->setText(shownTime(sigTime_));
    sigSubjectBox_->setText(sigSubject_);
    sigInfoBox_->setPlainText(sigStatusInfo_);
}

// The mode is checked before anything changes, so a wrong one leaves the title and the button
// alone. In READ with the description "Marzec " the title becomes "Poświadczenie odbioru UPO -
// Marzec" and the button reads "Zamknij"; in ADD the title ends in "(nowy)" instead.
void FrmUpo::setMode(const QString& mode)
{
    if (mode != u"ADD" && mode != u"EDIT" && mode != u"READ")
        throw Error(QStringLiteral("SetMode(): Niewłaściwy tryb."));
    setWindowTitle(QString::fromUtf8(formName) + QStringLiteral(" - ")
        + (mode == u"ADD" ? QStringLiteral("(nowy)") : read_.opis.trimmed()));
    closeButton_->setText(mode == u"READ" ? QStringLiteral("Zamknij") : QStringLiteral("Anuluj"));
    Frm::setMode(mode);
}

bool FrmUpo::printForm(int frmid, const QString& settings)
{
    if (!requery(frmid, true))
        return false;
    // The window's own settings are kept aside and put back after printing, so a string given for
    // one print does not stay for the next. An empty string leaves the own settings in use.
    const QString own = print_.settings;
    if (!settings.isEmpty())
        print_.settings = settings;
    const bool printed = printReport();
    print_.settings = own;
    return printed;
}

bool FrmUpo::printReport()
{
    // The cursor is made anew from the fields now held, so a receipt must have been read by
    // requery() first.
    printing::TableCursor cursor = receiptCursor(printData());
    return print_.printReport(receiptTemplate(), QStringLiteral("UPO - ") + read_.opis.trimmed(), cursor);
}

ReceiptPrintData FrmUpo::printData() const
{
    // The values are matched by position, so their order must follow that of ReceiptPrintData.
    return {fields_, sigTime_, sigStatus_, sigSubject_};
}

bool FrmUpo::printSetup()
{
    return print_.printSetupForm(false);
}

bool FrmUpo::printPreview()
{
    printing::TableCursor cursor = receiptCursor(printData());
    // The preview call gives back a pointer to the window, and a null one means that no window was
    // opened.
    return !print_.printPreview(receiptTemplate(), QStringLiteral("UPO - ") + read_.opis.trimmed(), cursor).isNull();
}

void FrmUpo::about()
{
    ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas uruchamiania okienka."), [&] {
        ui::DlgAboutForm dialog(this);
        dialog.setFormName(QStringLiteral("UPO (1)"));
        dialog.setFormDescription(QString::fromUtf8(formDescription));
        dialog.setFiling(2);
        dialog.showModal();
    });
}

void FrmUpo::getSettings()
{
    Frm::getSettings();
    // With nothing kept, print_ stays with the settings it already has.
    if (const QString kept = getOption(QStringLiteral("PrintSettings")); !kept.isEmpty())
        print_.settings = kept;
}

void FrmUpo::setSettings()
{
    // The base keeps its string in the data windows' layout; this window keeps its own, as a declaration window.
    QsForm::setSettings();
    // Without a string to keep, the option is not written and its earlier value stays.
    if (const std::optional<QString> kept = print_.keptSettings())
        setOption(QStringLiteral("PrintSettings"), *kept);
}

// An empty target after the dialog means that nothing was chosen, and the call returns false
// without a message. What is written is the signed text from read_, not the receipt taken out of
// it, so the file still carries the signature.
bool FrmUpo::exportUpo(const QString& file)
{
    QString target = file;
    if (target.isEmpty())
        target = ui::chooseFile(this,
            {.mode = ui::FileChoice::Mode::saveFile,
                .filters = ui::xmlFileFilters(),
                .proposedName = efiling::proposedReceiptFileName(fields_.numerReferencyjny)});
    if (target.isEmpty())
        return false;
    return ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas zapisu formularza do pliku."),
        [&] { efiling::exportReceipt(read_.upo.value_or(QString()), target); });
}

} // namespace tarvo::app
