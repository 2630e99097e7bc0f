/*
 * Runs the declaration window from construction to closing: it makes or loads a declaration, fills
 * it, saves it and asks before changes are thrown away. Three pieces of state move together:
 * record_ is the row being edited, stored_ is the row as last read or written, and declaration_
 * holds the document with its change marks. Opening builds a new document aside and swaps it in
 * when nothing has failed, then sets the mode, rebuilds the view menu and shows a document, in
 * that order. Operations on the values commit the box being edited first and refresh the page
 * afterwards. Saving goes through save, which asks for a title and reports failures, to datasave,
 * which writes the row and reads it back.
 */
#include "app/declaration/frmform.h"

#include "app/declaration/form_menu.h"

#include "core/clock.h"
#include "core/error.h"
#include "core/qsshell.h"
#include "declaration/storedxml.h"
#include "ui/boxes.h"
#include "ui/field_help.h"
#include "ui/file_dialog.h"
#include "ui/small_dialogs.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvo::app {

using declaration::Declaration;

// Only letters and digits of the type survive, the first in upper case and the rest in lower case:
// "VAT-7K" gives "frmVat7k". Types that differ only in case or punctuation therefore share one
// name.
QString windowName(const declaration::FormInfo& form)
{
    QString symbol;
    for (const QChar character : form.type)
        if (character.isLetterOrNumber())
            symbol += symbol.isEmpty() ? character.toUpper() : character.toLower();
    return QStringLiteral("frm") + symbol;
}

namespace {

/// The declaration windows' layout with the form's presets, which the defaults bring back on every print.
printing::SettingsLayout printLayout(const declaration::PrintPresets& presets)
{
    printing::SettingsLayout layout = printing::SettingsLayout::declarationWindow();
    layout.presets.duplex = presets.duplex;
    layout.presets.rotateReport = presets.rotatesBands;
    return layout;
}

} // namespace

// A Declaration exists from the start, so that the methods can use declaration_ before a record is
// opened; newRecord and loadRecord replace it later. No page is made here: pages come with the
// first showDok that needs them.
FrmForm::FrmForm(const declaration::RegisteredForm& form, DeclarationServices services)
    : Frm(windowName(form.form->info()))
    , registered_(form)
    , services_(services)
    , resolver_(*form.form)
    , declaration_(std::make_unique<Declaration>(*form.form, *form.rules, &services.dictionaries))
    , documents_(new QStackedWidget)
    , finish_(new QPushButton(QStringLiteral("Zapisz i drukuj")))
    , cancel_(new QPushButton(QStringLiteral("Anuluj")))
    , print_(*this, printLayout(form.form->info().print))
{
    // A form without a print title leaves the engine's own title as it is.
    if (!form.form->info().print.title.isEmpty())
        print_.engine().reportTitle = form.form->info().print.title;
    setWindowTitle(QStringLiteral("Formularz"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    setHelpContextId(303);
    setMenuFileName(form.form->info().olderStyle ? QStringLiteral("mnuForm_old") : QStringLiteral("mnuForm"));
    connect(finish_, &QPushButton::clicked, this, &FrmForm::finish);
    connect(cancel_, &QPushButton::clicked, this, &FrmForm::cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(finish_);
    buttons->addWidget(cancel_);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(documents_, 1);
    layout->addLayout(buttons);
    setCentralWidget(central);
    resize(960, 640);
    registerDeclarationMenu();
    setToolbarClass([](ui::QsForm& window) { return makeDeclarationToolbar(static_cast<FrmForm&>(window)); });
}

FrmForm::~FrmForm() = default;

FrmForm* FrmForm::open(const declaration::RegisteredForm& form, DeclarationServices services)
{
    return create<FrmForm>(form, services);
}

QString FrmForm::caption(const QString& document) const
{
    return form().info().name + QStringLiteral(" - ") + document;
}

// The caption comes from record_, so the record must be in place before this is called. It lasts
// until showDok sets the document's name as the title. An unknown mode raises before the title,
// the flags or the base window's mode change. READ also locks the window, and a later call with
// EDIT does not lift that lock.
void FrmForm::setMode(const QString& mode)
{
    if (mode == u"ADD")
        setWindowTitle(caption(QStringLiteral("(nowy)")));
    else if (mode == u"EDIT" || mode == u"READ")
        setWindowTitle(caption(record_.opis.trimmed()));
    else
        throw Error(QStringLiteral("SetMode(): Niewłaściwy tryb."));
    if (mode == u"READ")
        setReadOnly();
    Frm::setMode(mode);
}

// Locks what exists now: the document, the flags that save, addZal and deleteZal test first, and
// the pages already made. A page made later is locked by pageOf, which looks at readOnly_;
// canImport and canValidate follow the same flag.
void FrmForm::setReadOnly()
{
    readOnly_ = true;
    declaration_->makeReadOnly();
    canSave_ = canAddZal_ = canDeleteZal_ = false;
    finish_->setEnabled(false);
    cancel_->setText(QStringLiteral("Zamknij"));
    for (auto& [cursor, page] : pages_)
        page->setReadOnly(true);
    refresh();
}

// The new declaration is built in local variables and taken over at the end, so a failure on the
// way leaves the window with the record and document it had.
void FrmForm::newRecord()
{
    const declaration::FormInfo& info = form().info();
    store::Declaration record;
    record.typ = info.type;
    // The version is padded to two digits: 8 is stored as "08", 21 as "21".
    record.wer = QStringLiteral("%1").arg(info.version, 2, 10, QLatin1Char('0'));
    record.grupa = info.group;
    record.sendstat = store::sendstate::notElectronic;
    auto declaration = std::make_unique<Declaration>(form(), *registered_.rules, &services_.dictionaries);
    declaration::loadStoredXml(*declaration, {}, {}, false);
    declaration->recalculate();
    // Defaults and computed values are not the user's changes: without this reset an untouched new
    // declaration would ask about unsaved changes on closing.
    declaration->resetMarks();
    record_ = record;
    // There is no stored row to go back to or to check a save against, so cancel and revert keep
    // record_ as it is.
    stored_.reset();
    // The previous Declaration is destroyed here, so a reference taken earlier from declaration()
    // must not be used afterwards.
    declaration_ = std::move(declaration);
}

bool FrmForm::addDeclaration()
{
    const bool added =
        ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas dopisywania danych."), [&] { newRecord(); });
    if (!added)
        return false;
    setMode(QStringLiteral("ADD"));
    menuViewRedefine();
    showDok();
    return true;
}

// Works aside like newRecord: an error from the store or from reading the texts leaves the window
// unchanged. A row without Ministry text is read as one with an empty text. Nothing is
// recalculated by this method itself, unlike for a new declaration.
void FrmForm::loadRecord(int frmid)
{
    store::Declaration record = services_.store.declaration(frmid);
    auto declaration = std::make_unique<Declaration>(form(), *registered_.rules, &services_.dictionaries);
    declaration::loadStoredXml(*declaration, record.formmf.value_or(QString()), record.form, false);
    declaration->resetMarks();
    record_ = record;
    // record_ and stored_ start equal. Later edits go to record_ alone, and stored_ stays as the
    // row that a save is compared with.
    stored_ = record;
    declaration_ = std::move(declaration);
}

bool FrmForm::editDeclaration(int frmid)
{
    if (frmid == 0)
        frmid = record_.frmid;
    // Still 0 after taking the window's own key means that nothing stored is open, as with a new
    // declaration not yet saved.
    if (frmid == 0) {
        messageBox(QStringLiteral("Błąd podczas edycji danych - brak rekordu."));
        return false;
    }
    if (!ui::reportFailure(this, QStringLiteral("Błąd podczas odczytu danych."), [&] { loadRecord(frmid); }))
        return false;
    // A row without a send state counts as not electronic and stays editable.
    const int state = record_.sendstat.value_or(store::sendstate::notElectronic);
    if (state != store::sendstate::notElectronic && state != store::sendstate::editable) {
        messageBox(QStringLiteral("Deklaracja została wysłana drogą elektroniczną."),
            QStringLiteral("Ta deklaracja została wysłana i nie można jej już edytować. Zostanie otwarta w trybie "
                           "tylko do odczytu."));
        setMode(QStringLiteral("READ"));
    } else {
        setMode(QStringLiteral("EDIT"));
    }
    menuViewRedefine();
    showDok();
    return true;
}

bool FrmForm::requeryDeclaration(int frmid, bool noShow)
{
    if (frmid == 0)
        frmid = record_.frmid;
    if (frmid == 0) {
        messageBox(QStringLiteral("Błąd podczas edycji danych - brak rekordu."));
        return false;
    }
    if (!ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas odczytu danych."), [&] { loadRecord(frmid); }))
        return false;
    setMode(QStringLiteral("READ"));
    menuViewRedefine();
    // With noShow the record, the document and the menu are loaded all the same; what is left out
    // is showDok, which makes the page and shows the window.
    if (!noShow)
        showDok();
    return true;
}

// A company with key 0 still passes its data on to the filling; only its key is kept out of the
// record. The refresh runs after a failure too, so that the page shows what the document then
// holds.
bool FrmForm::fillFirma(const std::optional<store::Company>& company)
{
    const bool filled = ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas wypełniania formularza"), [&] {
        // Key 0 is "no company", as the company choice gives it: such a declaration is stored without one.
        record_.firid = company && company->firid > 0 ? std::optional(company->firid) : std::nullopt;
        if (company)
            declaration::fillFromCompany(*declaration_, {company->firma, company->nazwa, company->info});
        else {
            // Recalculating may leave marks although the user entered nothing. If there was no
            // change before, the marks are taken away again; if there was one, they stay, so that
            // closing still asks.
            const bool changed = declaration_->changed();
            declaration_->recalculate();
            if (!changed)
                declaration_->resetMarks();
        }
    });
    refresh();
    return filled;
}

bool FrmForm::fillForm(const QString& ministryText, const QString& ownText, bool frontOnly)
{
    const bool filled = ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas wypełniania formularza"),
        [&] { declaration::fillFromDeclaration(*declaration_, ministryText, ownText, frontOnly); });
    // The menu is rebuilt so that it lists the sheets the document has after the filling.
    menuViewRedefine();
    refresh();
    return filled;
}

namespace {

QStringList delimitedTextFilters()
{
    return {QStringLiteral("Pliki tekstowe rozdzielane znakami tabulacji (*.txt)"),
        QStringLiteral("Pliki tekstowe rozdzielane średnikami (*.csv)")};
}

QString startFolder(const QString& folder)
{
    return folder.isEmpty() ? QsShell::personal() : folder;
}

} // namespace

QString FrmForm::getOpenFile(const QString& folder)
{
    return ui::chooseFile(this,
        {.mode = ui::FileChoice::Mode::openFile,
            .folder = startFolder(folder),
            .filters = delimitedTextFilters() << QStringLiteral("Wszystkie pliki (*.*)")});
}

QString FrmForm::getSaveFile(const QString& folder)
{
    return ui::chooseFile(this,
        {.mode = ui::FileChoice::Mode::saveFile, .folder = startFolder(folder), .filters = delimitedTextFilters()});
}

// The value still being typed is committed first, so that the calculation includes it. The page is
// refreshed after a failure as well.
bool FrmForm::recalculate()
{
    commitEdit();
    const bool done = ui::reportFailure(
        this, QStringLiteral("Wystąpił błąd przy przeliczaniu formularza"), [&] { declaration_->recalculate(); });
    refresh();
    return done;
}

bool FrmForm::fillClear()
{
    // A pending value is entered before the clearing; left for later, it would land in the cleared
    // document when its box is left.
    commitEdit();
    const bool done = ui::reportFailure(
        this, QStringLiteral("Wystąpił błąd podczas czyszczenia formularza"), [&] { declaration_->clear(); });
    refresh();
    return done;
}

// The name is turned into the main document's qualified lower-case form: "P_10" becomes
// "c_form.p_10".
bool FrmForm::fillValue(const QString& field, const declaration::Value& value)
{
    commitEdit();
    const bool done = ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas wypełniania pola formularza"),
        [&] { declaration_->enter(QStringLiteral("c_form.") + field.toLower(), value); });
    refresh();
    return done;
}

// All values are stored before the first report, so that a rule run by one field already sees the
// others' new values. There is no error box here: an exception goes to the caller and the refresh
// is skipped. Field index 0 is passed over in both loops, although dataGetObject delivers it.
void FrmForm::merge(const std::map<QString, declaration::Value>& data)
{
    commitEdit();
    const declaration::Layout& layout = form().main();
    std::vector<int> merged;
    for (const auto& [name, value] : data)
        if (const std::optional<int> field = layout.indexOf(name); field && *field > 0)
            merged.push_back(*field);
    // The map is ordered by name, but reports go in the order of the layout: fields 12, 3 and 7
    // are reported as 3, 7, 12.
    std::sort(merged.begin(), merged.end());
    declaration_->atomically([&] {
        for (const auto& [name, value] : data)
            if (const std::optional<int> field = layout.indexOf(name); field && *field > 0)
                declaration_->store({}, {declaration::Document::mainCursor, *field}, value);
        for (const int field : merged)
            declaration_->report({}, {declaration::Document::mainCursor, field});
    });
    refresh();
}

// Reads the document as it stands and commits nothing, so a value still being typed is not in the
// result.
std::map<QString, declaration::Value> FrmForm::dataGetObject() const
{
    std::map<QString, declaration::Value> values;
    const declaration::Row& row = declaration_->document().main();
    for (int field = 0; field < row.layout().size(); ++field)
        values.emplace(row.layout().field(field).name(), row.at(field));
    return values;
}

namespace {

/// CRC-32 of ISO 3309, as zip files have it.
quint32 crc32(const QByteArray& bytes)
{
    // The register starts with all bits set and is inverted at the end; for no bytes at all the
    // result is 0.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // The cast keeps a byte above 127 from being sign-extended: as a signed char, 0xC5 would
        // become 0xFFFFFFC5 and disturb the upper bits too.
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

} // namespace

// Covers the main document only; attachment sheets and a value still being typed do not count. The
// ending byte tells "12", "3" from "1", "23", which would both be "123" without it.
QString FrmForm::dataGetCrc() const
{
    const declaration::Row& row = declaration_->document().main();
    QByteArray bytes;
    for (int field = 0; field < row.layout().size(); ++field) {
        // Each value is ended, so that a character cannot move from one field into the next unnoticed.
        bytes += row.at(field).toString().toUtf8();
        bytes += '\0';
    }
    return QString::number(crc32(bytes));
}

void FrmForm::sendMf()
{
    throw Error(QStringLiteral("Nie zaimplementowano"));
}

void FrmForm::showZal(const QString&)
{
    throw Error(QStringLiteral("Zastąpić wywołaniem metody ShowDok(cDokId)"));
}

void FrmForm::finish()
{
    // A failed save, or a title dialog that was cancelled, leaves the window open. A window that
    // cannot save goes straight to the printing question.
    if (canSave_ && !save())
        return;
    if (questionBox(QStringLiteral("Wydrukować dokument?")))
        printReport();
    // Set before the release, so that closeEvent does not ask again.
    discardConfirmed_ = true;
    release();
}

// The pending value is committed first, so that text typed but not yet left counts as a change.
// The question is asked only in ADD and EDIT.
bool FrmForm::cancel()
{
    commitEdit();
    if ((mode() == u"ADD" || mode() == u"EDIT") && isDataModified()
        && !questionBox(QStringLiteral("Czy chcesz zamknąć formatkę i odrzucić zmiany?"),
            QStringLiteral("Zamknięcie formatki spowoduje utratę niezapisanych modyfikacji.")))
        return false;
    discardConfirmed_ = true;
    // The record drops edits that were not written; a declaration never saved has no stored row
    // and keeps its record.
    record_ = stored_.value_or(record_);
    release();
    return true;
}

void FrmForm::revert()
{
    // Only the stored record goes back; the document keeps what it shows until the window goes.
    record_ = stored_.value_or(record_);
    menuViewRedefine();
    // After record_ has gone back, as the caption is taken from it. In READ mode closing does not
    // ask about the changes that the document still holds.
    setMode(QStringLiteral("READ"));
    show();
}

// Catches closing that did not come through finish or cancel and asks the same question. An
// ignored event that never reaches the base class keeps the window open.
void FrmForm::closeEvent(QCloseEvent* event)
{
    if (!discardConfirmed_) {
        commitEdit();
        if ((mode() == u"ADD" || mode() == u"EDIT") && isDataModified()
            && !questionBox(QStringLiteral("Czy chcesz zamknąć formatkę i odrzucić zmiany?"),
                QStringLiteral("Zamknięcie formatki spowoduje utratę niezapisanych modyfikacji."))) {
            event->ignore();
            return;
        }
        discardConfirmed_ = true;
        record_ = stored_.value_or(record_);
    }
    Frm::closeEvent(event);
}

bool FrmForm::isDataModified()
{
    return !discardConfirmed_ && declaration_->changed();
}

// The title is asked for only in ADD; success switches to EDIT, so the next save writes without
// the dialog. Cancelling the dialog writes nothing.
bool FrmForm::save()
{
    if (!canSave_)
        return false;
    commitEdit();
    if (mode() == u"ADD") {
        ui::DlgOpis dialog(this);
        const declaration::FormInfo& info = form().info();
        dialog.setOpis(info.documentName.isEmpty() ? info.name : info.documentName);
        dialog.showModal();
        if (!dialog.confirmed())
            return false;
        record_.opis = dialog.opis();
    }
    // Kept from before the switch to EDIT, so that receivers of the signal can tell an added row
    // from a changed one.
    const QString before = mode();
    const bool saved = ui::reportFailure(this, QStringLiteral("Nie udało się zapisać zmian."), [&] {
        datasave();
        emit recordChanged(before, record_.frmid);
        // Reached only when the row is written; after a failure the marks remain and closing still
        // asks.
        declaration_->resetMarks();
    });
    if (!saved)
        return false;
    setMode(QStringLiteral("EDIT"));
    refresh();
    return true;
}

void FrmForm::datasave()
{
    // Checked here again, apart from the mode, so that a row already sent is not written from any
    // caller.
    const int state = record_.sendstat.value_or(store::sendstate::notElectronic);
    if (state != store::sendstate::notElectronic && state != store::sendstate::editable)
        throw Error(QStringLiteral("Deklaracja została wysłana i nie może już być edytowana."));
    // The work is done on a copy: an error before the write leaves record_ untouched.
    store::Declaration edited = record_;
    const declaration::StoredTexts texts = declaration::textsToStore(*declaration_);
    edited.okres = texts.period;
    edited.data = tarvo::now();
    // An empty Ministry text does not overwrite the one the row already has.
    if (!texts.ministry.isEmpty())
        edited.formmf = texts.ministry;
    edited.form = texts.own;
    if (formMf()) {
        edited.sendstat = store::sendstate::editable;
        edited.sigtype = QStringLiteral("Q");
    } else {
        edited.sendstat = store::sendstate::notElectronic;
    }
    // The outcome is stored with the row and does not stop the save: "O" without a summary, or "E"
    // with the errors. A check that cannot run raises, however, and then nothing is written.
    if (canValidate()) {
        int errors = 0;
        QString summary;
        const bool valid = xmlValidateMf(errors, summary);
        edited.valid = valid ? QStringLiteral("O") : QStringLiteral("E");
        edited.valinfo = valid ? QString() : summary;
    }
    // Key 0 adds a row and takes the key the store gives. Otherwise the comma expression saves
    // against stored_ and yields the key already there. This relies on stored_ being set whenever
    // record_ has a key, as loadRecord and this method see to.
    const int frmid = edited.frmid == 0 ? services_.store.addDeclaration(edited)
                                        : (services_.store.saveDeclaration(*stored_, edited), edited.frmid);
    // The row is written: should reading it back fail, the window still holds its key, so that the next save
    // updates it instead of adding it a second time.
    edited.frmid = frmid;
    record_ = edited;
    stored_ = edited;
    // The row as the store keeps it is what the next save is checked against.
    stored_ = services_.store.declaration(frmid);
    record_ = *stored_;
}

// Appends the form's type and version to the details, after a carriage return, so that every error
// shown through this window names its form, as "CIT-8(21)".
ui::ErrorAction FrmForm::errorBox(const QString& title, const QString& description, const QString& details)
{
    const QString symbol = QStringLiteral("%1(%2)").arg(form().info().type).arg(form().info().version);
    return Frm::errorBox(title, description, details + QLatin1Char('\r') + symbol);
}

void FrmForm::showWhatsThisHelp(QWidget* control)
{
    ui::InfMessage::showFor(control);
}

bool FrmForm::ask(const QString& question, const QString& description)
{
    return questionBox(question, description);
}

void FrmForm::about()
{
    ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas uruchamiania okienka."), [&] {
        const declaration::FormInfo& info = form().info();
        ui::DlgAboutForm dialog(this);
        dialog.setFormName(QStringLiteral("%1 (%2)").arg(info.type.trimmed()).arg(info.version));
        dialog.setFormDescription(info.description);
        // A form without an end date is shown as "bieżący".
        dialog.setValidity(info.validFrom.toString(QStringLiteral("dd.MM.yyyy")),
            info.validTo.isValid() ? info.validTo.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("bieżący"));
        dialog.setLegalBasis(info.basis);
        dialog.setFiling(info.filedElectronically ? 1 : 2);
        QStringList kinds;
        for (const declaration::Attachment& attachment : form().attachments())
            kinds << attachment.name();
        kinds.sort();
        dialog.setTypeList(kinds);
        dialog.showModal();
    });
}

} // namespace tarvo::app
