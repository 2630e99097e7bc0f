/*
 * Lists the stored declarations under a company, group and period filter and runs the actions on
 * the current one. The filter lives in four string keys, which the boxes only mirror: a choice
 * goes to requery(), which reads the store, then takes over the keys, then refreshes boxes and
 * grid. Actions work on a copy of the current row, whose send status decides whether it may be
 * edited, deleted or handed over. Windows opened for editing report their saves through changed(),
 * which reads the list again. Before deletion or hand-over, the row is compared with the stored
 * declaration.
 */
#include "app/panels/pandeklaracje.h"

#include "app/declaration/choice_dialogs.h"
#include "app/declaration/xml_dialogs.h"
#include "app/efiling/frmdeklaracja.h"
#include "app/efiling/frmupo.h"
#include "app/panels/declaration_check.h"
#include "app/panels/dlgformnew.h"
#include "app/panels/new_declaration.h"
#include "app/panels/panel_menus.h"
#include "app/wizards/frmwizdrukuj.h"
#include "app/wizards/frmwizprzekaz.h"
#include "core/clock.h"
#include "core/error.h"
#include "declaration/recogniser/qsformfactory.h"
#include "declaration/recogniser/storetables.h"
#include "efiling/sendroad.h"
#include "store/rules.h"
#include "ui/boxes.h"
#include "ui/combo_box.h"
#include "ui/file_dialog.h"
#include "ui/modal.h"
#include "ui/simple_controls.h"

#include <QFileInfo>
#include <QPointer>

namespace tarvo::app {
namespace {

const QString parametersOption = QStringLiteral("Parameters");
const QString notElectronic = QStringLiteral("Ten formularz nie może być wysyłany drogą elektroniczną.");
const QString readFileFailure = QStringLiteral("Wystąpił błąd podczas wczytywania pliku.");

/// The stored declaration as the list showed it: a row changed or deleted since then is refused, not overwritten.
store::Declaration asListed(
    store::Store& store, const store::DeclarationListRow& row, store::rules::Operation operation)
{
    std::optional<store::Declaration> stored;
    try {
        stored = store.declaration(row.frmid);
    } catch (const Error&) {
        // Any read error counts as a change, since a deleted declaration can no longer be read.
        // The call must throw: stored is still empty here and is dereferenced below.
        store::rules::failChangedMeanwhile(operation);
    }
    // A difference in any one of these six fields refuses the operation. The optional fields
    // compare as a whole, so a value that has become null is a change too.
    if (stored->sendstat != row.sendstat || stored->data != row.data || stored->valid != row.valid
        || stored->firid != row.firid || stored->okres != row.okres || stored->opis != row.opis)
        store::rules::failChangedMeanwhile(operation);
    return *stored;
}

// Column 0 holds the text that is shown and column 1 the key. filterBox() binds its boxes to
// column 1, so the two must agree.
void addItem(QStandardItemModel& model, const QString& text, const QString& key)
{
    model.appendRow({new QStandardItem(text), new QStandardItem(key)});
}

// The box keeps a pointer to the model, which must live as long as the box does. With column 1
// bound, value() gives the filter key instead of the visible text.
ui::QsComboBox* filterBox(QStandardItemModel& model, const char* name, int characters)
{
    auto* box = new ui::QsComboBox(ui::QsComboBox::Style::DropDownList);
    box->setObjectName(QString::fromLatin1(name));
    box->setModel(&model);
    box->setBoundColumn(1);
    box->setMinimumContentsLength(characters);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

} // namespace

// The boxes are built over the item models within the initialiser list, so the class must declare
// the models before the boxes; members are initialised in the order of declaration.
PanDeklaracje::PanDeklaracje(const Workspace& workspace, QWidget* parent)
    : ListPanel(QStringLiteral("panDeklaracje"), workspace, parent)
    , rok_(QString::number(today().year()))
    , cboFirma_(filterBox(companyItems_, "cboFirma", 20))
    , cboGrupa_(filterBox(groupItems_, "cboGrupa", 18))
    , cboRok_(filterBox(yearItems_, "cboRok", 9))
    , cboMies_(filterBox(monthItems_, "cboMies", 12))
{
    setWindowTitle(QStringLiteral("Lista deklaracji"));
    setHelpContextId(301);

    // A group serves as its own key, while "*" is the key for no restriction here and in the other
    // boxes.
    addItem(groupItems_, QStringLiteral("(wszystkie)"), QStringLiteral("*"));
    for (const QString& group : formGroups())
        addItem(groupItems_, group, group);
    addItem(yearItems_, QStringLiteral("(dowolny)"), QStringLiteral("*"));
    // The years do not depend on the data: from the next one back to the ninth before this one.
    for (int year = today().year() + 1; year >= today().year() - 9; --year)
        addItem(yearItems_, QString::number(year), QString::number(year));
    addItem(monthItems_, QStringLiteral("(cały rok)"), QStringLiteral("*"));
    // The names are UTF-8 bytes, hence fromUtf8() below. Keys are padded to two digits, so March
    // is "03", because setPOkres() cuts exactly two characters for the month.
    const char* const months[] = {"styczeń", "luty", "marzec", "kwiecień", "maj", "czerwiec", "lipiec", "sierpień",
        "wrzesień", "październik", "listopad", "grudzień"};
    for (int month = 1; month <= 12; ++month)
        addItem(monthItems_, QString::fromUtf8(months[month - 1]), QString::number(month).rightJustified(2, u'0'));
    // The companies are first read by dataRequery(), so at this point the box gets only its two
    // fixed entries.
    fillCompanies();

    addFilter(ui::QsLabel::forControl(QStringLiteral("&Firma:"), cboFirma_), {cboFirma_});
    addFilter(ui::QsLabel::forControl(QStringLiteral("&Grupa formularzy:"), cboGrupa_), {cboGrupa_});
    addFilter(ui::QsLabel::forControl(QStringLiteral("&Okres:"), cboRok_), {cboRok_, cboMies_});
    cboMies_->setAccessibleName(QStringLiteral("Miesiąc"));
    // The signal activated comes from the user's own choice, not from setting the index in code.
    // Every box goes to the same handler, which tells them apart by pointer.
    for (ui::QsComboBox* box : {cboFirma_, cboGrupa_, cboRok_, cboMies_})
        connect(box, &QComboBox::activated, this, [this, box] { chosen(box); });

    setList(&rows_,
        {{QStringLiteral("colFirma"), QStringLiteral("curForms.firma"), 3},
            {QStringLiteral("colFormularz"), QStringLiteral("curForms.typ"), 3},
            {QStringLiteral("colOkres"), QStringLiteral("curForms.okres"), 2},
            {QStringLiteral("colOpis"), QStringLiteral("curForms.opis"), 6},
            {QStringLiteral("colValid"), QStringLiteral("curForms.valopis"), 3},
            {QStringLiteral("colStatus"), QStringLiteral("curForms.sendstatopis"), 3},
            {QStringLiteral("colDataP"), QStringLiteral("curForms.recvdate"), 3}});
    grid()->setShortcutMenuName(QStringLiteral("scmDeklaracje"));
    registerPanelMenus();

    addTaskPane(QStringLiteral("Wybierz zadanie"));
    addTask("tskDodaj", QStringLiteral("Utwórz nową deklarację"), "declarations", [this] { addDeclaration(); });
    addTask("tskEdytuj", QStringLiteral("Otwórz wybraną deklarację"), "edit", [this] { editDeclaration(); });
    addTask("tskUsun", QStringLiteral("Usuń deklarację"), "delete", [this] { deleteDeclaration(); });
    addTask("tskEdytujOpis", QStringLiteral("Wyświetl informacje o wybranej deklaracji"), "properties",
        [this] { editProperties(); });
    addTask("tskDispUpo", QStringLiteral("Wyświetl potwierdzenie"), "receipt", [this] { displayUpo(); });
    addTask("tskClone", QStringLiteral("Utwórz kopię lub korektę wybranej deklaracji"), "copy",
        [this] { cloneDeclaration(); });
    addTask("tskImport", QStringLiteral("Wczytaj nową deklarację z pliku"), "copy", [this] { addFile(); });
    addTask("tskDrukuj", QStringLiteral("Wydrukuj deklaracje lub potwierdzenia UPO"), "declarations",
        [this] { printAll(); });
    addTaskPane(QStringLiteral("Wysyłka elektroniczna"));
    // The current declaration alone is handed over with F8 and from the list's menu.
    addTask("tskSend", QStringLiteral("Zweryfikuj i przekaż deklaracje do wysyłki"), "send", [this] { sendMfAll(); });
}

// Text that is no number converts to 0, so "*", "-" and an empty key end as no preset just as "0"
// does, while "12" presets company 12. Assigning firid_ directly would leave the shell with the
// old preset.
void PanDeklaracje::setPFirid(const QString& key)
{
    firid_ = key;
    // The callback is assigned after construction by whoever makes the panel, so it may be empty.
    if (companyChosen) {
        // Only a key that names one company is a preset; all companies and none are no preset.
        const int firid = key.trimmed().toInt();
        companyChosen(firid > 0 ? std::optional<int>(firid) : std::nullopt);
    }
}

// Joins year and month into the key that the store query takes: "2024" and "03" give "202403",
// "2024" and "*" give "2024*". With any year the month is empty and the result is "**".
QString PanDeklaracje::pOkres() const
{
    return rok_ + (mies_.isEmpty() ? QStringLiteral("*") : mies_);
}

// The reverse of pOkres(): "202403" splits into "2024" and "03", and both "2024" and "2024*" give
// the month "*". A key that starts with "*" leaves the month empty, whatever follows.
void PanDeklaracje::setPOkres(const QString& key)
{
    if (key.startsWith(u'*')) {
        rok_ = QStringLiteral("*");
        mies_.clear();
        return;
    }
    rok_ = key.left(4);
    mies_ = key.mid(4, 2).isEmpty() ? QStringLiteral("*") : key.mid(4, 2);
}

// Reads with the keys given and leaves the filter members alone, so the caller decides when to
// take the keys over. The rows are replaced only after both reads have succeeded; an error leaves
// the old list in place and goes on to the caller.
void PanDeklaracje::dataRequery(const QString& firid, const QString& grupa, const QString& okres)
{
    store::DeclarationQuery query;
    query.company = store::CompanyScope::fromKey(firid);
    query.grupa = store::Pattern(grupa);
    query.okres = store::Pattern(okres);
    try {
        companies_ = workspace_.store.companies({});
    } catch (const Error& error) {
        throw Error("DataRequery(): Błąd podczas CursorRefresh() caFirmy: " + error.message());
    }
    // Taken before setRows(), because the current row is looked up by its index in the old rows.
    const std::optional<store::DeclarationListRow> was = current();
    std::vector<store::DeclarationListRow> found;
    try {
        found = workspace_.store.declarations(query);
    } catch (const Error& error) {
        throw Error("DataRequery(): Błąd podczas CursorRefresh(): " + error.message());
    }
    rows_.setRows(std::move(found));
    // The text filter outlives the re-read; the declaration that was current stays so while it is listed.
    if (!listing().filterText().isEmpty())
        grid()->filter(listing().filterText());
    // The row is found again by frmid, since its index may differ after the read. With -1 there is
    // no current row, which current() answers with nullopt.
    setCurrentRow(was ? rows_.rowOf(was->frmid) : -1);
}

// A key left out keeps its present value, so requery() without arguments just reads the same list
// again. A frmid other than 0 names the declaration to make current.
void PanDeklaracje::requery(
    std::optional<QString> firid, std::optional<QString> grupa, std::optional<QString> okres, int frmid)
{
    const QString companyKey = firid.value_or(firid_);
    const QString groupKey = grupa.value_or(grupa_);
    const QString periodKey = okres.value_or(pOkres());
    reported(*this, QStringLiteral("Nie można odczytać danych."), [&] {
        // The read comes before the keys are taken over: when it throws, the lines below are
        // skipped and the filter members still describe the rows in the list.
        dataRequery(companyKey, groupKey, periodKey);
        setPFirid(companyKey);
        grupa_ = groupKey;
        setPOkres(periodKey);
        if (frmid != 0)
            setCurrentRow(rows_.rowOf(frmid));
    });
    // Runs after a failure too. The refresh() below then sets the boxes back to the keys in force,
    // which undoes a choice whose read failed.
    fillCompanies();
    grid()->setFocus();
    refresh();
}

// Emptying the model loses the box's selection, so showFilters() has to run afterwards; requery()
// gets there through refresh(). While filling_ is set, chosen() ignores the boxes.
void PanDeklaracje::fillCompanies()
{
    filling_ = true;
    companyItems_.clear();
    addItem(companyItems_, QStringLiteral("(wszystkie)"), QStringLiteral("*"));
    addItem(companyItems_, QStringLiteral("(bez firmy)"), QStringLiteral("0"));
    for (const store::CompanyListRow& company : companies_)
        addItem(companyItems_, company.firma, QString::number(company.firid));
    filling_ = false;
}

// Sets the boxes from the filter members, never the other way round. print() takes its heading
// from the boxes' texts, so they must be brought up to date whenever a key changes.
void PanDeklaracje::showFilters()
{
    filling_ = true;
    // "-" names the declarations without a company as "0" does.
    cboFirma_->setValue(firid_ == u"-" ? QStringLiteral("0") : firid_);
    cboGrupa_->setValue(grupa_);
    cboRok_->setValue(rok_);
    // Without a definite year the month means nothing: its box is disabled and shows no entry, and
    // print() leaves the month out because of that.
    const bool anyYear = rok_ == u"*" || rok_ == u"-";
    cboMies_->setEnabled(!anyYear);
    if (anyYear)
        cboMies_->setCurrentIndex(-1);
    else
        cboMies_->setValue(mies_.isEmpty() ? QStringLiteral("*") : mies_);
    filling_ = false;
}

void PanDeklaracje::refresh()
{
    showFilters();
    ListPanel::refresh();
}

// Replaces the one key that belongs to the box and keeps the others. With "2024" and "03" in
// force, choosing 2025 asks for "202503", and choosing the whole year in the month box asks for
// "2024*".
void PanDeklaracje::chosen(ui::QsComboBox* box)
{
    if (filling_)
        return;
    const QString key = box->value().toString();
    if (box == cboFirma_) {
        requery(key);
        return;
    }
    if (box == cboGrupa_)
        requery(std::nullopt, key);
    else if (box == cboRok_)
        // Any year is any period: the month chosen before is forgotten, and a year chosen later is a whole year.
        requery(std::nullopt, std::nullopt, key == u"*" ? QStringLiteral("**") : key + (mies_.isEmpty() ? "*" : mies_));
    else
        requery(std::nullopt, std::nullopt, rok_ + key);
    grid()->setFocus();
}

// Returns a copy, so a caller can go on using the row after the list has been read again and its
// rows replaced.
std::optional<store::DeclarationListRow> PanDeklaracje::current() const
{
    const int row = currentRow();
    if (row < 0)
        return std::nullopt;
    return rows_.rows()[size_t(row)];
}

// Receives the saves of the windows bound with bindChanges(). After "ADD" the key is the new
// declaration's frmid, which becomes current; after other modes dataRequery() has already kept the
// current one. A failed read is not caught here.
void PanDeklaracje::changed(const QString& mode, qint64 key)
{
    dataRequery(firid_, grupa_, pOkres());
    if (mode == u"ADD")
        setCurrentRow(rows_.rowOf(int(key)));
    refresh();
}

bool PanDeklaracje::addDeclaration(int firid)
{
    // A negative firid means that the company comes from the filter: with "12" in force it is 12,
    // with "*" it is 0, which stands for no company.
    const int company = firid >= 0 ? firid : store::CompanyScope::fromKey(firid_).isAll() ? 0 : firid_.toInt();
    std::vector<CompanyChoice> choices;
    for (const store::CompanyListRow& row : companies_)
        choices.push_back({row.firid, row.firma});
    // The last argument binds the new window to this panel, so that its saves reach changed() and
    // the list shows the new declaration.
    return newDeclaration(*this, workspace_, grupa_ == u"*" ? QString() : grupa_, company, choices, true);
}

// The send status chooses the way in: below 2 the window opens for editing, from 2 on only for
// reading, after a message that tells handed over (2) from sent (above 2). A null status counts as
// 0.
bool PanDeklaracje::editDeclaration()
{
    const std::optional<store::DeclarationListRow> row = current();
    if (!row)
        return false;
    DeclarationWindow* window = nullptr;
    try {
        if (!workspace_.declarations)
            throw Error("Formularz nie jest zarejestrowany.\r" + row->typ.trimmed() + " (" + row->wer.trimmed() + ')');
        window = workspace_.declarations->formCreate(row->typ, row->wer);
        const int state = row->sendstat.value_or(0);
        if (state >= 2) {
            messageBox(QStringLiteral("Deklaracja zostanie otwarta w trybie tylko do odczytu."),
                state == 2
                    ? QStringLiteral("Ta deklaracja została przekazana do wysyłki drogą elektroniczną i nie może być "
                                     "modyfikowana.")
                    : QStringLiteral("Ta deklaracja została wysłana drogą elektroniczną i nie może być "
                                     "modyfikowana."));
            // Opened with requery() instead of edit() and not bound to the panel, as a read-only
            // window has no saves to report.
            return window->requery(row->frmid);
        }
        if (!window->edit(row->frmid)) {
            window->release();
            return false;
        }
        // Bound only once edit() has succeeded, so a window that is released above was never
        // connected to the list.
        if (auto* form = qobject_cast<ui::QsForm*>(window->widget()))
            ui::bindChanges(*form, *this);
        return true;
    } catch (const Error& error) {
        errorBox(QStringLiteral("Wystąpił błąd podczas edycji formularza."), {}, error.message());
        // The window is still null when the form was not registered or could not be created.
        if (window)
            window->release();
        return false;
    }
}

// Opens a new declaration and fills it from the stored one, which itself stays unchanged. The
// dialog is shown only when frontOnly is not given; cancelling it, or closing it by its box, makes
// no copy.
bool PanDeklaracje::cloneDeclaration(std::optional<bool> frontOnly)
{
    const std::optional<store::DeclarationListRow> row = current();
    if (!row)
        return false;
    if (!frontOnly) {
        DlgFormClone dialog(this);
        dialog.showModal();
        if (!dialog.confirmed() || dialog.closedByBox())
            return false;
        frontOnly = dialog.frontOnly();
    }
    try {
        // The content is read from the store, because the list row is only used for its frmid
        // here.
        const store::Declaration stored = workspace_.store.declaration(row->frmid);
        // Company 0 keeps openNewDeclaration() from loading the company's present data. With
        // frontOnly the version is passed empty instead of taking the stored one.
        DeclarationWindow* window =
            openNewDeclaration(*this, workspace_, stored.typ, *frontOnly ? QString() : stored.wer, 0, true);
        if (!window)
            return false;
        // The company key is set before the form's content, and a failure there skips fillForm().
        // A declaration without a company passes 0.
        if (!window->fillFirma(QString(), stored.firid.value_or(0))
            || !window->fillForm(stored.formmf.value_or(QString()), stored.form, *frontOnly)) {
            window->release();
            return false;
        }
        return true;
    } catch (const Error& error) {
        errorBox(QStringLiteral("Wystąpił błąd podczas powielania formularza."), {}, error.message());
        return false;
    }
}

// Makes a new declaration from an XML file: the form type is recognised, the file is validated,
// then a window of that type imports it. An unrecognised file ends the import, whereas validation
// errors are only shown. An empty path asks for the file, and a negative firid takes the company
// from the filter.
bool PanDeklaracje::addFile(const QString& given, int firid)
{
    QString path = given;
    if (path.isEmpty()) {
        path = ui::chooseFile(this, {.mode = ui::FileChoice::Mode::openFile, .filters = ui::xmlFileFilters()});
        if (path.isEmpty())
            return false;
    }
    if (!QFileInfo(path).isFile()) {
        messageBox(readFileFailure, QStringLiteral("Nie można odnaleźć pliku: ") + path);
        return false;
    }
    declaration::SuppliedFormTypes frt(workspace_.supplied);
    declaration::SuppliedSchemas sch(workspace_.supplied);
    QString typ;
    QString wersja;
    try {
        declaration::QsFormFactory factory(frt, sch);
        // Loading comes first, since the recognised type and the validation below both rest on the
        // loaded file.
        factory.loadFile(path);
        typ = factory.recognised().typ;
        wersja = factory.recognised().wersja;
        int count = 0;
        QString errors;
        try {
            // The result only decides whether the errors are offered; the import goes on either
            // way. The inner try does the same for a validation that breaks off, which would
            // otherwise end in the outer handler and stop the import.
            if (!factory.validateXml(count, errors))
                offerErrors(QStringLiteral("Plik zawiera błędy. Chcesz wyświetlić szczegóły?"),
                    QStringLiteral("Zostaną wczytane tylko prawidłowo wypełnione pola. Proszę zweryfikować wczytaną "
                                   "deklarację."),
                    count, errors);
        } catch (const Error& error) {
            errorBox(QStringLiteral("Wystąpił błąd podczas weryfikacji poprawności pliku."),
                QStringLiteral("Zostaną wczytane tylko prawidłowo wypełnione pola. Proszę zweryfikować wczytaną "
                               "deklarację."),
                error.message());
        }
    } catch (const Error& error) {
        messageBox(readFileFailure, error.message());
        return false;
    }
    const int company = firid >= 0 ? firid : store::CompanyScope::fromKey(firid_).isAll() ? 0 : firid_.toInt();
    // Type and version are padded with blanks to ten characters, so a five-character type gets
    // five blanks; longer text is not cut.
    try {
        // The company's key goes with the declaration, its data come from the file.
        DeclarationWindow* window =
            openNewDeclaration(*this, workspace_, typ.leftJustified(10, u' '), wersja.leftJustified(10, u' '), 0, true);
        if (!window)
            return false;
        // The company key is set before the file is imported, and only for a real company. If
        // either step declines, the window is released and nothing is left open.
        if ((company > 0 && !window->fillFirma(QString(), company)) || !window->importMf(path)) {
            window->release();
            return false;
        }
        return true;
    } catch (const Error& error) {
        errorBox(QStringLiteral("Wystąpił błąd podczas tworzenia nowego formularza."), {}, error.message());
        return false;
    }
}

// A row with a blank type is treated like no row at all, as there is no form to create for it.
bool PanDeklaracje::printForm()
{
    const std::optional<store::DeclarationListRow> row = current();
    if (!row || row->typ.trimmed().isEmpty()) {
        messageBox(QStringLiteral("Brak wybranej deklaracji."),
            QStringLiteral("Wybierz deklarację, którą chcesz wydrukować."));
        return false;
    }
    try {
        if (!workspace_.declarations)
            throw Error("Formularz nie jest zarejestrowany.\r" + row->typ.trimmed() + " (" + row->wer.trimmed() + ')');
        // The window is handed to printAndRelease(), so nothing is released here.
        return printAndRelease(*workspace_.declarations->formCreate(row->typ, row->wer), row->frmid, {});
    } catch (const Error& error) {
        messageBox(QStringLiteral("Wystąpił błąd podczas drukowania formularza."), error.message());
        return false;
    }
}

namespace {

/// Opens the wizard hidden over the panel's filter keys, shows it modally and releases it in every case.
template <typename Wizard>
bool runBatchWizard(PanDeklaracje& panel, const Workspace& workspace, const QString& failure, const QString& advice)
{
    // A QPointer turns null if the wizard is deleted while it runs, so the checks below never call
    // release() on a destroyed window.
    QPointer<Wizard> wizard;
    try {
        wizard = ui::QsForm::create<Wizard>(workspace);
        // When requery() returns false the wizard is never shown, yet the function still returns
        // true: its result tells only that no error was thrown.
        if (wizard->requery(panel.pFirid(), panel.pGrupa(), panel.pOkres()))
            ui::modalRunner().runWindow(*wizard);
    } catch (...) {
        if (wizard)
            wizard->release();
        // The message is fetched without passing the exception, so the call has to stay inside the
        // handler.
        panel.errorBox(failure, advice, ui::currentErrorMessage());
        return false;
    }
    if (wizard)
        wizard->release();
    return true;
}

} // namespace

bool PanDeklaracje::printAll()
{
    return runBatchWizard<FrmWizDrukuj>(*this, workspace_,
        QStringLiteral("Wystąpił błąd podczas uruchamiania kreatora drukowania."),
        QStringLiteral("Spróbuj drukować deklaracje pojedynczo."));
}

bool PanDeklaracje::sendMfAll()
{
    const bool opened = runBatchWizard<FrmWizPrzekaz>(*this, workspace_,
        QStringLiteral("Wystąpił błąd podczas uruchamiania kreatora przekazywania do wysyłki."),
        QStringLiteral("Spróbuj przekazywać deklaracje pojedynczo."));
    // The wizard can change the send status of many declarations, so the list is read again
    // whatever the outcome, after an error too.
    requery();
    return opened;
}

/// The sending windows' context, or an error where it is not at hand.
EfilingContext& PanDeklaracje::efilingContext()
{
    // Both an unset callback and one that returns null end in the same error, so callers get a
    // valid reference or an exception.
    EfilingContext* context = efiling ? efiling() : nullptr;
    if (!context)
        throw Error(QStringLiteral("Okno nie jest dostępne w tej wersji programu."));
    return *context;
}

// Works for any status, unlike editDeclaration(). The window is bound to the list after edit()
// succeeds, so a save in it makes the list read again.
bool PanDeklaracje::editProperties()
{
    const std::optional<store::DeclarationListRow> row = current();
    if (!row)
        return false;
    QPointer<FrmDeklaracja> window;
    bool shown = false;
    try {
        window = ui::QsForm::create<FrmDeklaracja>(efilingContext());
        if (window->edit(row->frmid)) {
            ui::bindChanges(*window, *this);
            shown = true;
        }
    } catch (const Error& error) {
        errorBox(QStringLiteral("Wystąpił błąd podczas edycji danych deklaracji."), {}, error.message());
    }
    // The window is null when the context was missing or creation failed; otherwise one that did
    // not open is released here, after the error has been shown.
    if (!shown && window)
        window->release();
    return shown;
}

// Only an accepted declaration has a confirmation to show; a null status counts as 0 and is
// refused with the rest.
bool PanDeklaracje::displayUpo()
{
    const std::optional<store::DeclarationListRow> row = current();
    if (!row)
        return false;
    if (row->sendstat.value_or(0) != efiling::sendstat::accepted) {
        messageBox(QStringLiteral("Ta deklaracja nie ma potwierdzenia"));
        return false;
    }
    QPointer<FrmUpo> viewer;
    bool shown = false;
    try {
        viewer = ui::QsForm::create<FrmUpo>(efilingContext());
        shown = viewer->requery(row->frmid);
    } catch (const Error& error) {
        errorBox(QStringLiteral("Wystąpił błąd podczas wyświetlania potwierdzenia."), {}, error.message());
    }
    if (!shown && viewer)
        viewer->release();
    return shown;
}

// Only declarations with a status below 2 can be deleted. Status 2 and the higher ones are refused
// with different reasons, before the user is asked anything.
bool PanDeklaracje::deleteDeclaration()
{
    const std::optional<store::DeclarationListRow> row = current();
    if (!row)
        return false;
    const int state = row->sendstat.value_or(0);
    const QString refused = QStringLiteral("Nie można usunąć tej deklaracji");
    if (state == 2) {
        messageBox(refused,
            QStringLiteral(
                "Nie można usunąć tej deklaracji, ponieważ została przekazana do wysłania drogą elektroniczną."));
        return false;
    }
    if (state >= 3) {
        messageBox(
            refused, QStringLiteral("Nie można usunąć tej deklaracji, ponieważ została wysłana drogą elektroniczną."));
        return false;
    }
    if (!questionBox(QStringLiteral("Czy chcesz usunąć wybraną deklarację?")))
        return false;
    // The position in the grid is noted before the list is read again. If row 4, the last of five,
    // is deleted, four rows remain and the smaller of 4 and 3 makes row 3 current.
    const int shownRow = grid()->currentIndex().row();
    const bool deleted = reported(*this, QStringLiteral("Wystąpił błąd podczas próby usunięcia deklaracji"), [&] {
        // The stored declaration is compared with the row before deletion, so one that was edited
        // or handed over while the question stood open is not lost.
        workspace_.store.deleteDeclaration(
            asListed(workspace_.store, *row, store::rules::Operation::deleteDeclaration));
    });
    // Read again even if the deletion failed, because a refusal can mean that the list is out of
    // date.
    requery();
    // The next row becomes current, or the last when the last went.
    if (deleted && grid()->model()->rowCount() > 0)
        grid()->setCurrentIndex(grid()->model()->index(std::min(shownRow, grid()->model()->rowCount() - 1), 0));
    return deleted;
}

// Validates the stored declaration, not the list row, and returns the error count and texts
// through its arguments. The "xmlValidate()" prefix on the messages must stay: sendMf() uses it to
// tell a failed validation from a failed hand-over.
bool PanDeklaracje::xmlValidate(int& errorCount, QString& errors)
{
    const std::optional<store::DeclarationListRow> row = current();
    if (!row)
        throw Error(QStringLiteral("xmlValidate(): Brak schemy"));
    store::Declaration stored;
    try {
        stored = workspace_.store.declaration(row->frmid);
    } catch (const Error& error) {
        throw Error("xmlValidate(): " + error.message());
    }
    return validateDeclarationXml(workspace_.supplied, stored, errorCount, errors);
}

// Declining the question skips only the details. Callers get no answer back and carry on the same
// way in both cases.
void PanDeklaracje::offerErrors(const QString& question, const QString& description, int count, const QString& errors)
{
    if (!questionBox(question, description))
        return;
    DlgXmlErrors dialog(this);
    dialog.setErrorCount(count);
    dialog.setErrorSummary(errors);
    dialog.showModal();
}

// Only status 1 gets past the checks: 0 or null cannot be sent electronically, and 2 or more has
// been handed over already. True means that the user agreed and the attempt was made; a
// declaration with errors, or a failure shown in a box, gives true as well.
bool PanDeklaracje::sendMf()
{
    const std::optional<store::DeclarationListRow> row = current();
    if (!row)
        return false;
    const int state = row->sendstat.value_or(0);
    if (state == 0) {
        messageBox(QStringLiteral("Ten formularz nie może być wysyłany droga elektroniczną."));
        return false;
    }
    if (state >= 2) {
        messageBox(QStringLiteral("Ta deklaracja już została przekazana do wysyłki."));
        return false;
    }
    if (!questionBox(QStringLiteral("Chcesz przekazać tę deklarację do wysyłki?"),
            QStringLiteral("Nie bedzie jej już można edytować.")))
        return false;
    try {
        int count = 0;
        QString errors;
        // The declaration is validated and handed over as the list showed it; one changed meanwhile is refused.
        const store::Declaration stored = asListed(workspace_.store, *row, store::rules::Operation::handOver);
        if (!xmlValidate(count, errors)) {
            offerErrors(QStringLiteral("Dokument zawiera błędy. Chcesz wyświetlić szczegóły?"),
                QStringLiteral("Ta deklaracja zawiera błędy i nie może zostać wysłana drogą elektroniczną. Liczba "
                               "znalezionych błędów: ")
                    + QString::number(count) + u'.',
                count, errors);
        } else {
            // Reached only when validation found nothing wrong. The copy passed on is the one that
            // was compared with the list.
            workspace_.store.handOver(stored);
        }
    } catch (const Error& error) {
        // Tells the failures apart by the prefix that xmlValidate() puts before its messages;
        // changing the text there changes which box appears here.
        if (error.message().startsWith(u"xmlValidate()"))
            errorBox(QStringLiteral("Wystąpił błąd podczas weryfikacji deklaracji."),
                QStringLiteral("System e-Deklaracje nie odpowiedział w ustalonym czasie. Sprawdź połączenie "
                               "internetowe i spróbuj ponownie."),
                error.message());
        else
            errorBox(QStringLiteral("Wystąpił błąd podczas przekazywania deklaracji do wysyłki."), {}, error.message());
    }
    // Runs after success, errors and failure alike, so a row that changed meanwhile is shown as it
    // is now stored.
    requery();
    return true;
}

// Checks the current declaration without handing it over, so one that was already sent can be
// validated too. Having no row gives the same message as a status of 0.
bool PanDeklaracje::validateMf()
{
    const std::optional<store::DeclarationListRow> row = current();
    if (!row || row->sendstat.value_or(0) == 0) {
        messageBox(notElectronic);
        return false;
    }
    int count = 0;
    QString errors;
    try {
        xmlValidate(count, errors);
    } catch (const Error& error) {
        errorBox(QStringLiteral("Wystąpił błąd podczas weryfikacja dokumentu"), {}, error.message());
        return false;
    }
    // The count decides here, not the value that xmlValidate() returns.
    if (count == 0) {
        messageBox(QStringLiteral("Deklaracja nie zawiera błędów."),
            QStringLiteral("Weryfikacja zakończona. Nie znaleziono błędów."));
        return true;
    }
    offerErrors(QStringLiteral("Deklaracja zawiera błędy. Chcesz wyświetlić szczegóły?"),
        QStringLiteral("Weryfikacja zakończona. Liczba znalezionych błędów: ") + QString::number(count) + u'.', count,
        errors);
    return false;
}

// True means that the key was handled, not that the action succeeded: a cancelled deletion still
// uses up the Delete key. Other keys return false.
bool PanDeklaracje::listKey(int key)
{
    switch (key) {
    case Qt::Key_Insert:
        addDeclaration();
        return true;
    case Qt::Key_Return:
        editDeclaration();
        return true;
    case Qt::Key_Delete:
        deleteDeclaration();
        return true;
    case Qt::Key_F8:
        sendMf();
        return true;
    default:
        return false;
    }
}

// Reads back what setSettings() wrote, in the order group, period, company: "*,2024*,12" gives all
// groups, the whole of 2024 and company 12. Without a stored value the constructor's filter stays.
void PanDeklaracje::getSettings()
{
    ListPanel::getSettings();
    const QString stored = getOption(parametersOption);
    if (stored.isEmpty())
        return;
    grupa_ = stored.section(u',', 0, 0);
    setPOkres(stored.section(u',', 1, 1));
    // Goes through the setter, so the shell learns of the restored company as well.
    setPFirid(stored.section(u',', 2, 2));
}

// The order must match the sections read in getSettings(), and no key may contain a comma, since
// that would shift the ones after it.
void PanDeklaracje::setSettings()
{
    ListPanel::setSettings();
    setOption(parametersOption, grupa_.trimmed() + u',' + pOkres().trimmed() + u',' + firid_.trimmed());
}

std::unique_ptr<RowSource> PanDeklaracje::exportPrepareCursor()
{
    auto rows = std::make_unique<RowList>(QStringList{QStringLiteral("firma"), QStringLiteral("formularz"),
        QStringLiteral("okres"), QStringLiteral("opis"), QStringLiteral("weryfikacja"), QStringLiteral("wysyłka"),
        QStringLiteral("data_przyjęcia")});
    // The values follow the order of the seven names above, so a new column has to be added in
    // both places. A missing receipt date becomes an empty value and keeps its column.
    for (const store::DeclarationListRow& row : rows_.rows())
        rows->append({row.firma.trimmed(), formText(row.typ, row.wer).leftJustified(25), periodText(row.okres),
            row.opis, validationText(row.valid), sendStateText(row.sendstat, row.sigtype),
            row.recvdate ? QVariant(*row.recvdate) : QVariant()});
    return rows;
}

void PanDeklaracje::print()
{
    // The heading names the filters that the list shows.
    QString period = cboRok_->currentText();
    // The month box is enabled only with a definite year, so the heading reads "2024 marzec" for
    // one month and "(dowolny)" alone for any year.
    if (cboMies_->isEnabled())
        period += u' ' + cboMies_->currentText();
    const QString filters = QStringLiteral("Firma: ") + cboFirma_->currentText() + QStringLiteral(", grupa: ")
        + cboGrupa_->currentText() + QStringLiteral(", okres: ") + period;
    // The filter text goes along as a constant, so every printed row carries it in the field
    // "filtr".
    printList(*this, QStringLiteral("rptDeklaracje"), QStringLiteral("Lista deklaracji"),
        {{QStringLiteral("filtr"), filters}});
}

} // namespace tarvo::app
