// The sending panel's list, its tasks and its shortcut menu. The list reads each declaration whole, since it shows
// the gateway's status text and the withdraw writes against the row as read.
#include "app/efiling/panwysylka.h"

#include "app/efiling/frmdeklaracja.h"
#include "app/efiling/frmwizanuluj.h"
#include "app/efiling/frmwizimport.h"
#include "app/efiling/frmwizodbior.h"
#include "app/efiling/frmwizwysylka.h"
#include "app/efiling/run_list.h"
#include "app/panels/panel_menus.h"
#include "core/clock.h"
#include "core/error.h"
#include "core/numerals.h"
#include "core/periods.h"
#include "efiling/sendroad.h"
#include "efiling/storedsending.h"
#include "ui/boxes.h"
#include "ui/modal.h"
#include "ui/pictures.h"
#include "ui/shortcut_menu.h"
#include "ui/task_links.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvo::app {
namespace {

// Keeps the list of declarations on the road to the gateway and starts the wizards and windows
// that work on them. A read puts whole records into rows_, and fill() copies them in the same
// order into model_, so equal row numbers mean the same declaration; the grid sorts and filters
// above that, and currentIndex() maps back. Menu, keys and task links end in the same methods, and
// those for one declaration take it from current(). The sending, receipt, withdraw and import
// tasks finish with requery(), which reads again by the last filter that worked and tries to stand
// on the same declaration.
const QString menuName = QStringLiteral("scmWysylka");

enum Column { colFirma, colFormularz, colOpis, colStatus, colDataW, colStatusMF };

// A declaration without a sending time gives an empty text, so its cell stays blank.
QString shownTime(const std::optional<QDateTime>& time)
{
    return time ? time->toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) : QString();
}

/// Opens a wizard modally for all declarations (key 0) or for one, and lets it go afterwards.
template <typename Wizard>
void runWizard(EfilingContext& context, int frmid)
{
    // The guarded pointer turns null if the window is destroyed during its modal run; release() is
    // then skipped instead of being called on a dead object.
    QPointer<Wizard> wizard = ui::QsForm::create<Wizard>(context);
    // The wizard reads its declarations before it is shown, so the modal run starts with its list
    // already filled.
    wizard->requery(frmid);
    ui::modalRunner().runWindow(*wizard);
    if (wizard)
        wizard->release();
}

void registerMenu()
{
    // The static local is initialised once, so a second panel does not register the menu again.
    // The menu is therefore not tied to one panel and has to find its own each time it opens.
    static const bool registered = [] {
        ui::registerShortcutMenu(menuName, [](QMenu& menu, QWidget* control, QWidget*) {
            // The panel is looked up from the control the menu was opened on; when there is none,
            // the menu gets no items.
            auto* panel = panelOf<PanWysylka>(control);
            if (!panel)
                return;
            // The panel is also the context object of the connection, so the action is cut off
            // when the panel is destroyed. The key named after the tab is handled by
            // eventFilter().
            QAction* open = menu.addAction(QStringLiteral("&Otwórz\tEnter"), panel, [panel] { panel->displayDoc(); });
            QFont bold = open->font();
            bold.setBold(true);
            open->setFont(bold);
            open->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
            menu.setDefaultAction(open);
            menu.addAction(QStringLiteral("Wł&aściwości"), panel, [panel] { panel->displayInfo(); });
            QAction* withdraw =
                menu.addAction(QStringLiteral("An&uluj wysyłkę\tDel"), panel, [panel] { panel->remove(); });
            withdraw->setShortcut(QKeySequence(Qt::Key_Delete));
            menu.addSeparator();
            // The menu sends only the current declaration, hence false; the task link of the pane
            // calls the same method with true for all of them.
            menu.addAction(QStringLiteral("Podpisz i wyślij"), panel, [panel] { panel->sendDoc(false); });
            menu.addAction(QStringLiteral("Pobierz potwierdzenie"), panel, [panel] { panel->getUpo(false); });
        });
        return true;
    }();
    (void)registered;
}

// Builds one link of the task pane. The link is made without a parent and gets one when the layout
// holding it is set on the pane. The owner is the connection's context, so the action, which
// captures the panel, cannot run after the panel is gone.
ui::QsTskSecondary* link(const QString& caption, const QString& picture, QObject* owner, std::function<void()> action)
{
    auto* task = new ui::QsTskSecondary;
    task->setCaption(caption);
    task->setAccessibleName(caption);
    // The same pictures as the declarations list's links that do the like.
    task->setPicture(ui::picture(picture));
    QObject::connect(task, &ui::QsTskSecondary::clicked, owner, std::move(action));
    return task;
}

} // namespace

// The length limits the gateway's text alone, not the code before it: code 200 with a text of 80
// characters and length 50 gives "200 - " and 50 characters, 56 in all. A text without a code
// keeps the dash in front.
QString statusText(const store::Declaration& declaration, int length)
{
    // A declaration that the gateway has not answered yet shows nothing rather than a lone dash.
    if (!declaration.mfstatus && declaration.mfstatinfo.value_or(QString()).isEmpty())
        return {};
    return (declaration.mfstatus ? QString::number(*declaration.mfstatus) : QString()) + QStringLiteral(" - ")
        + declaration.mfstatinfo.value_or(QString()).left(length);
}

// Builds the window but reads no declarations; the list stays empty until requery() is called. The
// month starts as the current one, such as "202403", yet has no effect while the state filter is
// allStates, its starting value.
PanWysylka::PanWysylka(EfilingContext& context, QWidget* parent)
    : Pan(QStringLiteral("panWysylka"), parent)
    , context_(context)
    , pOkres_(today().toString(QStringLiteral("yyyyMM")))
    , grid_(new ui::QsGrid)
{
    registerMenu();
    setWindowTitle(QStringLiteral("Wysyłanie deklaracji"));
    setHelpContextId(306);
    setCanSort(true);
    setCanFilter(true);
    // The order of these captions, of the columns given to setRows() below and of the items in
    // fill() must stay the same, since they are matched by position.
    model_.setHorizontalHeaderLabels({QStringLiteral("Firma"), QStringLiteral("Formularz"), QStringLiteral("Opis"),
        QStringLiteral("Wysyłka"), QStringLiteral("Data wysłania"), QStringLiteral("Status")});
    grid_->setObjectName(QStringLiteral("grdMain"));
    grid_->setAccessibleName(windowTitle());
    grid_->setAutoResizeColumns(true);
    grid_->setRows(&model_,
        {{QStringLiteral("colFirma"), QStringLiteral("curWysylka.firma")},
            {QStringLiteral("colFormularz"), QStringLiteral("curWysylka.formularz")},
            {QStringLiteral("colOpis"), QStringLiteral("curWysylka.opis")},
            {QStringLiteral("colStatus"), QStringLiteral("curWysylka.sendstatopis")},
            {QStringLiteral("colDataW"), QStringLiteral("curWysylka.sentdate")},
            {QStringLiteral("colStatusMF"), QStringLiteral("curWysylka.statusmf")}});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setShortcutMenuName(menuName);
    grid_->setRightClickHeaderMenu(QString::fromLatin1(ui::gridHeaderMenu));
    // The filter lets the panel see Enter and Delete before the grid handles them itself.
    grid_->installEventFilter(this);
    listing().setGrid(grid_);
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] { displayDoc(); });
    // With the widget context F3 opens the filter only while the grid itself has the focus, not
    // from elsewhere in the panel.
    auto* search = new QShortcut(QKeySequence(Qt::Key_F3), grid_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(search, &QShortcut::activated, this, [this] { filter({}); });

    auto* tasks = new QVBoxLayout;
    const auto group = [tasks](const QString& caption) {
        auto* heading = new ui::LblTitle(QStringLiteral(" ") + caption);
        tasks->addWidget(heading);
    };
    group(QStringLiteral("Wybierz zadanie"));
    tasks->addWidget(
        link(QStringLiteral("Otwórz wybraną deklarację"), QStringLiteral("edit"), this, [this] { displayDoc(); }));
    tasks->addWidget(link(QStringLiteral("Wyświetl informacje o wysyłce"), QStringLiteral("properties"), this,
        [this] { displayInfo(); }));
    tasks->addWidget(
        link(QStringLiteral("Wczytaj deklaracje z plików"), QStringLiteral("copy"), this, [this] { importFiles(); }));
    tasks->addWidget(link(QStringLiteral("Anuluj wysyłkę wybranych deklaracji"), QStringLiteral("delete"), this,
        [this] { deleteAll(); }));
    group(QStringLiteral("Wysyłka elektroniczna"));
    tasks->addWidget(link(QStringLiteral("Podpisz i wyślij wszystkie deklaracje"), QStringLiteral("send"), this,
        [this] { sendDoc(true); }));
    tasks->addWidget(link(QStringLiteral("Pobierz wszystkie potwierdzenia odbioru"), QStringLiteral("receipt"), this,
        [this] { getUpo(true); }));
    group(QStringLiteral("Przejdź do"));
    tasks->addWidget(link(QStringLiteral("Lista deklaracji"), QStringLiteral("declarations"), this,
        [this] { navigate(QStringLiteral("panDeklaracje")); }));
    tasks->addStretch();
    auto* pane = new QWidget;
    pane->setLayout(tasks);
    pane->setFixedWidth(260);

    auto* body = new QHBoxLayout;
    body->addWidget(pane);
    body->addWidget(grid_, 1);
    auto* centre = new QWidget;
    auto* layout = new QVBoxLayout(centre);
    layout->addWidget(title());
    layout->addLayout(body, 1);
    setCentralWidget(centre);
    title()->setText(windowTitle());
    dataSummary();
}

// Enter opens the declaration and Delete withdraws it. Returning true ends the handling there;
// other keys go on to the base class.
bool PanWysylka::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the numeric pad arrives with the keypad modifier, so that one is let through
        // too. Combinations such as Shift+Delete are left to the default handling.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                displayDoc();
                return true;
            }
            if (key->key() == Qt::Key_Delete) {
                remove();
                return true;
            }
        }
    }
    return Pan::eventFilter(watched, event);
}

// Gives the index into rows_, not the line on the screen. With a sorted or filtered grid the two
// differ: the first line shown may be rows_[7], and this returns 7. Without a current line it is
// -1.
int PanWysylka::currentIndex() const
{
    const QModelIndex index = grid_->currentIndex();
    return index.isValid() ? grid_->rows()->mapToSource(index).row() : -1;
}

// The pointer leads into rows_ and holds only until the next read replaces that vector; take the
// key out of it before anything that may call requery().
const store::Declaration* PanWysylka::current() const
{
    const int index = currentIndex();
    return index < 0 ? nullptr : &rows_[size_t(index)];
}

bool PanWysylka::locate(int frmid)
{
    for (size_t index = 0; index < rows_.size(); ++index)
        if (rows_[index].frmid == frmid) {
            // A declaration can be in rows_ and still be hidden by the grid's filter; the mapping
            // is then invalid and the current line stays where it was.
            const QModelIndex shown = grid_->rows()->mapFromSource(model_.index(int(index), 0));
            if (!shown.isValid())
                return false;
            grid_->setCurrentIndex(shown);
            return true;
        }
    return false;
}

// The filter is remembered only after the read has succeeded. If it fails, the message is shown,
// and pStatus_ and pOkres_ still describe the earlier filter, which the next plain requery() uses.
// Focus, summary and refresh follow in both cases.
void PanWysylka::requery(int status, const QString& okres)
{
    try {
        dataRequery(status, okres);
        pStatus_ = status;
        pOkres_ = okres;
    } catch (...) {
        errorBox(QStringLiteral("Nie można odczytać danych."), {}, ui::currentErrorMessage());
    }
    grid_->setFocus();
    dataSummary();
    refresh();
}

// Reads into a local vector and swaps it in only when the whole read has succeeded, so an error
// from the store leaves the old list standing.
void PanWysylka::dataRequery(int status, const QString& okres)
{
    store::DeclarationQuery query;
    if (status == allStates) {
        query.sendstats = {efiling::sendstat::handedOver, efiling::sendstat::signedOnly, efiling::sendstat::sent,
            efiling::sendstat::rejected};
    } else {
        // The month is checked only for a single state; allStates ignores it. A text that is not
        // six characters long, or ends in something that is no number, counts as month 0 and is
        // refused, as is "202413".
        const int month = okres.size() == 6 ? okres.right(2).toInt() : 0;
        if (month < 1 || month > 12)
            throw Error(QStringLiteral("Niewłaściwy parametr."));
        query.sendstats = {status};
        query.sentFrom = QDateTime(okresFirstDay(okres), QTime(0, 0));
        // The upper bound is midnight after the last day, so the whole last day falls within the
        // period: for "202403" it runs from 1 March 0:00 to 1 April 0:00.
        query.sentTo = QDateTime(okresLastDay(okres).addDays(1), QTime(0, 0));
    }
    query.order = {{store::DeclarationColumn::sentdate}, {store::DeclarationColumn::frmid}};
    const store::Declaration* before = current();
    // The key is copied now because the pointer dies when rows_ is replaced below. Zero stands for
    // no current declaration.
    const int remembered = before ? before->frmid : 0;
    std::vector<store::Declaration> read;
    try {
        for (const store::DeclarationListRow& row : context_.store.declarations(query)) {
            read.push_back(context_.store.declaration(row.frmid));
            firma_[row.frmid] = row.firma;
        }
    } catch (const Error& error) {
        throw Error(QStringLiteral("DataRequery(): Błąd podczas CursorRefresh(): ") + error.message());
    }
    rows_ = std::move(read);
    // This must follow the replacement of rows_ at once: until the model is filled anew its rows
    // do not match the vector, and current() would pick the wrong declaration.
    fill();
    // If the remembered declaration is no longer listed, or is filtered out, the first line shown
    // becomes current.
    if (!locate(remembered) && grid_->model()->rowCount() > 0)
        grid_->setCurrentIndex(grid_->model()->index(0, 0));
}

// Rebuilds the model from rows_, one line for each record and in the same order, which
// currentIndex() and locate() depend on. Several cells carry a separate sort text beside the one
// shown.
void PanWysylka::fill()
{
    model_.removeRows(0, model_.rowCount());
    for (const store::Declaration& row : rows_) {
        const QString firma = firma_.value(row.frmid);
        auto* form = new QStandardItem(formCaption(row.typ, row.wer));
        // The type is padded to ten characters so that the version starts at the same place:
        // "VAT-7" gets five blanks before its version. Sorting thus goes by type first and by
        // version within it.
        form->setData(row.typ.leftJustified(10) + row.wer, ui::SortRole);
        auto* opis = new QStandardItem(row.opis);
        opis->setData(row.opis.left(100), ui::SortRole);
        auto* sent = new QStandardItem(shownTime(row.sentdate));
        // The ISO form sorts by time even as plain text. The shown form would not: "05.03.2024"
        // comes before "12.01.2024" as text, though it is the later day.
        sent->setData(row.sentdate ? row.sentdate->toString(Qt::ISODate) : QString(), ui::SortRole);
        auto* status = new QStandardItem(statusText(row));
        status->setData(statusText(row, 50), ui::SortRole);
        const QList<QStandardItem*> items{new QStandardItem(firma), form, opis,
            new QStandardItem(efiling::sendStateText(row.sendstat.value_or(1), row.sigtype.value_or(QString()))), sent,
            status};
        for (QStandardItem* item : items)
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        model_.appendRow(items);
    }
}

void PanWysylka::dataSummary()
{
    // Counts the lines that the filter lets through, not the size of rows_; the suffix tells the
    // user that a filter is at work.
    const int shown = grid_->rows() ? grid_->rows()->rowCount() : 0;
    setSummary(QStringLiteral("Znaleziono ") + slowniePozycji(shown)
        + (listing().filterText().isEmpty() ? QString() : QStringLiteral(" (filtr)")));
}

bool PanWysylka::displayDoc()
{
    const store::Declaration* row = current();
    if (!row)
        return false;
    return ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas edycji formularza."), [&] {
        // The context's callback can be unset. The error thrown here is caught by the surrounding
        // reportFailure() and shown as its message.
        if (!context_.showDeclaration)
            throw Error(QStringLiteral("Formularz nie jest zarejestrowany."));
        context_.showDeclaration(row->frmid, row->typ, row->wer);
    });
}

bool PanWysylka::displayInfo()
{
    const store::Declaration* row = current();
    if (!row)
        return false;
    // Declared outside the guarded block so that the window can still be released after a failure
    // inside it.
    QPointer<FrmDeklaracja> window;
    bool shown = false;
    ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas wyświetlania informacji o wysyłce."), [&] {
        window = ui::QsForm::create<FrmDeklaracja>(context_);
        if (window->edit(row->frmid)) {
            window->pages()->setCurrentIndex(3);
            ui::bindChanges(*window, *this);
            shown = true;
        }
    });
    // Reached when edit() returned false or something threw after the window was made. A window
    // opened successfully is left alone, as it stays open after this method returns.
    if (!shown && window)
        window->release();
    return shown;
}

void PanWysylka::sendDoc(bool all)
{
    int frmid = 0;
    if (!all) {
        const store::Declaration* row = current();
        if (!row)
            return;
        // A declaration without any state also differs from handedOver, so it is refused as well.
        if (row->sendstat != efiling::sendstat::handedOver) {
            messageBox(QStringLiteral("Ta deklaracja nie może być ponownie wysłana."));
            return;
        }
        frmid = row->frmid;
    }
    ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas wysyłania deklaracji."),
        [&] { runWizard<FrmWizWysylka>(context_, frmid); });
    // Read again even after a failure, since the wizard sends one declaration after another and
    // some may have changed state before the error.
    requery();
}

// Fetches receipts for all declarations, key 0, or for the current one. A single one is checked
// first: not yet sent or rejected is refused with a reason, already accepted is fetched again only
// after a question, and other states go straight to the wizard.
void PanWysylka::getUpo(bool all)
{
    int frmid = 0;
    if (!all) {
        const store::Declaration* row = current();
        if (!row)
            return;
        const int state = row->sendstat.value_or(efiling::sendstat::notHandedOver);
        if (state == efiling::sendstat::handedOver) {
            messageBox(QStringLiteral("Nie można pobrać potwierdzenia tej deklaracji."),
                QStringLiteral("Nie można pobrać potwierdzenia dla tej deklaracji, ponieważ nie została ona jeszcze "
                               "wysłana."));
            return;
        }
        if (state == efiling::sendstat::accepted
            && !questionBox(QStringLiteral("Czy chcesz ponownie pobrać potwierdzenie tej deklaracji?"),
                QStringLiteral("Ta deklaracja już ma pobrane potwierdzenie i nie ma potrzeby, aby pobierać je "
                               "ponownie.")))
            return;
        if (state == efiling::sendstat::rejected) {
            messageBox(QStringLiteral("Nie można pobrać potwierdzenia tej deklaracji."),
                QStringLiteral("Nie można pobrać potwierdzenia dla tej deklaracji, ponieważ została odrzucona."));
            return;
        }
        frmid = row->frmid;
    }
    ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas pobierania potwierdzeń."),
        [&] { runWizard<FrmWizOdbior>(context_, frmid); });
    requery();
}

void PanWysylka::remove()
{
    const store::Declaration* row = current();
    if (!row)
        return;
    if (!efiling::mayAskToWithdraw(efiling::sendRecordOf(*row))) {
        messageBox(QStringLiteral("Nie można anulować wysyłki tej deklaracji."),
            QStringLiteral("Można anulować wysyłkę tylko deklaracji jeszcze nie wysłanej lub odrzuconej z powodu "
                           "błędu."));
        return;
    }
    if (!questionBox(QStringLiteral("Chcesz usunąć wybraną deklarację z listy wysyłkowej?")))
        return;
    // The line on the screen is noted before the withdrawal, because the declaration may be
    // missing from the list afterwards and its key would not find the place again.
    const int position = grid_->currentIndex().row();
    const bool withdrawn = ui::reportFailure(
        this, QStringLiteral("Wystąpił błąd podczas usuwania informacji o wysyłce."), [&] { dataDelete(); });
    requery();
    // The current line stays at the same height, or moves to the new last one. If the last of
    // five, position 4, is withdrawn, four remain and min(4, 3) gives 3. The count check keeps an
    // empty list from giving -1.
    if (withdrawn && grid_->model()->rowCount() > 0)
        grid_->setCurrentIndex(grid_->model()->index(std::min(position, grid_->model()->rowCount() - 1), 0));
}

// Needs a current declaration, since the pointer is dereferenced unchecked; remove() has made sure
// of it.
void PanWysylka::dataDelete()
{
    withdrawDeclaration(context_.store, *current());
}

void PanWysylka::deleteAll()
{
    // The key is 0 when the list has no current line.
    const store::Declaration* row = current();
    const int frmid = row ? row->frmid : 0;
    ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas usuwanie deklaracji z wysyłki."), [&] {
        QPointer<FrmWizAnuluj> wizard = ui::QsForm::create<FrmWizAnuluj>(context_);
        wizard->requery(pStatus_, pOkres_);
        // The place is set after the wizard has read its list, as the declaration can only be
        // found there once it is loaded.
        wizard->locate(frmid);
        ui::modalRunner().runWindow(*wizard);
        if (wizard)
            wizard->release();
    });
    requery();
}

void PanWysylka::importFiles()
{
    ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas wczytywania deklaracji."), [&] {
        QPointer<FrmWizImport> wizard = ui::QsForm::create<FrmWizImport>(context_);
        ui::modalRunner().runWindow(*wizard);
        if (wizard)
            wizard->release();
    });
    requery();
}

// Knows one target, compared without regard to case; a call with another does nothing.
void PanWysylka::navigate(const QString& target)
{
    if (target.compare(QStringLiteral("panDeklaracje"), Qt::CaseInsensitive) != 0)
        return;
    try {
        if (!context_.showDeclarations)
            throw Error(QStringLiteral("Lista deklaracji nie jest dostępna."));
        const store::Declaration* row = current();
        if (!row) {
            context_.showDeclarations({}, {}, 0);
            return;
        }
        // The first four characters and a star widen the month to its year: "202403" becomes
        // "2024*". A declaration without a period passes an empty text, and one without a company
        // passes "0".
        const QString okres = row->okres ? row->okres->left(4) + u'*' : QString();
        context_.showDeclarations(row->firid ? QString::number(*row->firid) : QStringLiteral("0"), okres, row->frmid);
    } catch (...) {
        messageBox(QStringLiteral("Nie można wyświetlić listy deklaracji."), ui::currentErrorMessage());
    }
}

// Neither argument is looked at: whatever was changed, the whole list is read again.
void PanWysylka::changed(const QString&, qint64)
{
    requery();
}

// Walks the lines as the grid shows them and maps each back to rows_, so the export follows the
// user's sorting and filter. The sending time goes out as a date value, not as the text of the
// cell, and is null when there is none.
std::unique_ptr<RowSource> PanWysylka::exportPrepareCursor()
{
    auto rows = std::make_unique<RowList>(
        QStringList{QStringLiteral("firma"), QStringLiteral("formularz"), QStringLiteral("opis"),
            QStringLiteral("WYSYŁKA"), QStringLiteral("DATA_WYSŁANIA"), QStringLiteral("STATUS_WYSYŁKI")});
    for (int shown = 0; shown < grid_->rows()->rowCount(); ++shown) {
        const store::Declaration& row = rows_[size_t(grid_->rows()->mapToSource(grid_->rows()->index(shown, 0)).row())];
        rows->append({firma_.value(row.frmid), formCaption(row.typ, row.wer).leftJustified(25), row.opis,
            efiling::sendStateText(row.sendstat.value_or(1), row.sigtype.value_or(QString())),
            row.sentdate ? QVariant(*row.sentdate) : QVariant(), statusText(row)});
    }
    return rows;
}

void PanWysylka::print()
{
    printList(*this, QStringLiteral("rptWysylka"), QStringLiteral("Wysyłanie deklaracji"));
}

} // namespace tarvo::app
