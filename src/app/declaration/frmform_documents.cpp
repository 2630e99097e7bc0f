// The declaration window's documents: the one shown, its pages, the sheets added and deleted, and what a control left
// tells the rules.
#include "app/declaration/form_menu.h"
#include "app/declaration/frmform.h"

#include "core/error.h"
#include "ui/boxes.h"

#include <QMenu>
#include <QScopedValueRollback>

namespace tarvo::app {

using declaration::Document;

// Pages are made on first use and kept by cursor, one for each kind of document rather than for
// each sheet; showDok points the page to a sheet with setDokid. Attachment cursors count from 1
// and the list from 0, so cursor 1 takes attachments()[0].
PageView* FrmForm::pageOf(int cursor)
{
    // A reference into the map, so that the assignment below keeps the new page for the next call.
    auto& page = pages_[cursor];
    if (!page) {
        const declaration::Page& description =
            cursor == Document::mainCursor ? form().page() : form().attachments()[size_t(cursor - 1)].page();
        page = new PageView(description, cursor, *this);
        page->setObjectName(description.name);
        documents_->addWidget(page);
        // The window may have been locked before this page existed, and setReadOnly reaches only
        // pages already made.
        if (readOnly_)
            page->setReadOnly(true);
    }
    return page;
}

// Null until the first document is shown.
PageView* FrmForm::shownPage() const
{
    return qobject_cast<PageView*>(documents_->currentWidget());
}

// The edit is committed while the old page is still current, because leave takes the sheet's key
// from the page shown. An unknown key raises before activeDok_ or the page changes.
void FrmForm::showDok(const QString& dokid)
{
    commitEdit();
    QString name = form().info().name;
    int cursor = Document::mainCursor;
    if (!dokid.isEmpty()) {
        const auto place = declaration_->document().find(dokid);
        if (!place)
            throw Error(QStringLiteral("Nie znaleziono dokumentu"));
        cursor = place->first;
        name = form().attachments()[size_t(cursor - 1)].name();
    }
    activeDok_ = dokid;
    PageView* page = pageOf(cursor);
    documents_->setCurrentWidget(page);
    page->setDokid(dokid);
    setWindowTitle(name);
    menuViewRefresh();
    refresh();
    show();
}

// Returns true only when a sheet was added; showing the one that is already there counts as false.
// Without a kind the user chooses from a list sorted by name, then key.
bool FrmForm::addZal(const QString& kind)
{
    if (!canAddZal_)
        return false;
    QString chosen = kind;
    if (chosen.isEmpty()) {
        std::vector<std::pair<QString, QString>> kinds;
        for (const declaration::Attachment& attachment : form().attachments())
            kinds.emplace_back(attachment.name(), attachment.key());
        if (kinds.empty())
            return false;
        std::ranges::sort(kinds);
        DlgZalaczniki dialog(this);
        dialog.setTypeList(kinds);
        dialog.showModal();
        if (!dialog.confirmed() || dialog.selectedType().isEmpty())
            return false;
        chosen = dialog.selectedType();
    }
    // A kind of one sheet keeps the one it has: a second would be lost on saving.
    const declaration::Attachment* attachment = form().attachment(chosen);
    // An unknown kind gives no attachment here and goes on to addSheet.
    if (attachment && !attachment->kind().many() && declaration_->sheetCount(chosen) > 0) {
        messageBox(QStringLiteral("Deklaracja może mieć tylko jeden załącznik \"%1\".").arg(attachment->name()),
            QStringLiteral("Zostanie wyświetlony załącznik, który już jest."));
        showDok(declaration_->sheetsOf(chosen).front());
        return false;
    }
    QString dokid;
    const bool added = ui::reportFailure(this, QStringLiteral("Wystąpił błąd podczas dodawania załącznika"),
        [&] { dokid = declaration_->addSheet(chosen); });
    // The entries are rebuilt before showDok ticks the one for the new sheet. After a failure the
    // main document is shown.
    menuViewRedefine();
    showDok(added ? dokid : QString());
    return added;
}

bool FrmForm::deleteZal(const QString& dokid)
{
    if (!canDeleteZal_)
        return false;
    const auto sheets = declaration_->sheets();
    const auto sheet = std::ranges::find(sheets, dokid, &declaration::SheetInfo::dokid);
    if (sheet == sheets.end())
        throw Error(QStringLiteral("Nie znaleziono dokumentu"));
    if (!questionBox(QStringLiteral("Chcesz usunąć załącznik \"%1\"?").arg(sheet->name),
            QStringLiteral("Zostaną usunięte wszystkie związane z nim dane.")))
        return false;
    declaration_->deleteSheet(dokid);
    menuViewRedefine();
    // Whichever sheet was on screen, the main document follows, so no page stays on the deleted
    // one.
    showDok();
    return true;
}

void FrmForm::manageZal()
{
    ui::reportFailure(this, QStringLiteral("Zarzadzanie załącznikami"), [&] {
        DlgZalManager dialog(*this, this);
        dialog.showModal();
    });
    menuViewRedefine();
    menuViewRefresh();
}

void FrmForm::menuViewRedefine()
{
    if (!viewMenu_)
        return;
    const QList<QAction*> bars = viewMenu_->actions();
    // Entry 0 stands for the main document and stays. The loop runs over a copy of the list, so
    // removing entries does not disturb it.
    for (qsizetype index = 1; index < bars.size(); ++index) {
        viewMenu_->removeAction(bars[index]);
        // Deleted later, as one of these actions may be the sender of the signal still being
        // handled.
        bars[index]->deleteLater();
    }
    const auto sheets = declaration_->sheets();
    if (!sheets.empty())
        viewMenu_->addSeparator();
    for (const declaration::SheetInfo& sheet : sheets) {
        QAction* bar = viewMenu_->addAction(sheet.name);
        bar->setCheckable(true);
        bar->setData(sheet.dokid);
        // The key is captured by value, since the sheet list is gone when the entry is chosen.
        connect(bar, &QAction::triggered, this, [this, dokid = sheet.dokid] { showDok(dokid); });
    }
    menuViewRefresh();
}

void FrmForm::menuViewRefresh()
{
    if (!viewMenu_)
        return;
    const QList<QAction*> bars = viewMenu_->actions();
    // The separator at index 1 has no data and reads as an empty key. The test for a non-empty
    // activeDok_ keeps it from matching while the main document is shown.
    for (qsizetype index = 0; index < bars.size(); ++index)
        bars[index]->setChecked(
            index == 0 ? activeDok_.isEmpty() : bars[index]->data().toString() == activeDok_ && !activeDok_.isEmpty());
}

void FrmForm::refresh()
{
    if (PageView* page = shownPage())
        page->refresh();
    refreshDeclarationCommands(*this);
}

void FrmForm::commitEdit()
{
    QWidget* focused = focusWidget();
    PageView* page = shownPage();
    if (readOnly_ || !focused || !page || focused->window() != this)
        return;
    if (BoundControl* control = page->controlOf(focused))
        leave(*control);
}

// The place found is a pair of cursor and row. The main document, or a key that is not found, is
// evaluated at row 0.
declaration::Value FrmForm::valueNow(const declaration::Expr& expr, int cursor, const QString& dokid) const
{
    const Document& document = declaration_->document();
    const auto place = document.find(dokid);
    const int row = cursor == Document::mainCursor || !place ? 0 : place->second;
    return expr.compile(resolver_)(declaration::Scope{document, cursor, row, declaration_->dictionaries()});
}

bool FrmForm::holdsNow(const declaration::Expr& condition, int cursor, const QString& dokid) const
{
    const declaration::Value value = valueNow(condition, cursor, dokid);
    // A value that is not logical holds when it is not empty.
    return value.isLogical() ? value.logical() : !value.isEmpty();
}

// False means that the box refused or its value could not be read, and nothing was entered. A
// nested call, as when a handler calls showDok, returns at once; the rollback frees the flag on
// every way out.
bool FrmForm::leave(BoundControl& control)
{
    if (readOnly_ || leaving_)
        return true;
    if (!control.resolve())
        return false;
    const QScopedValueRollback leaving(leaving_, true);
    ui::ControlProtocol* protocol = control.protocol();
    const bool changed = protocol && protocol->isChanged();
    PageView* page = shownPage();
    // A box of the shown page's own cursor belongs to the sheet shown. One of another attachment
    // takes that attachment's first sheet, and one of the main document keeps the empty key.
    const int cursor = control.ref().cursor;
    QString dokid;
    if (page && cursor == page->cursor())
        dokid = page->dokid();
    else if (cursor != Document::mainCursor && !declaration_->document().rows(cursor).empty())
        dokid = declaration_->document().rows(cursor).front().dokid();
    // An unchanged box holds what its field holds: there is nothing to enter.
    bool entered = true;
    if (changed || form().info().reportsEveryExit) {
        declaration::Value value;
        try {
            value = control.value();
        } catch (const Error& error) {
            messageBox(error.message());
            return false;
        }
        // Cleared before the entry, so the mark is gone even when the entry fails.
        if (protocol)
            protocol->setChanged(false);
        entered = ui::reportFailure(this, QStringLiteral("Wystąpił błąd przy przeliczaniu formularza"), [&] {
            // enter also computes what follows from the value; store only writes it, for a box
            // that does not report.
            if (control.box().reports() || form().info().reportsEveryExit)
                declaration_->enter(dokid, control.ref(), value);
            else
                declaration_->store(dokid, control.ref(), value);
        });
    }
    // A warning shows on every exit from its box while its condition holds, changed or not.
    const int scope = page ? page->cursor() : cursor;
    // After a failed entry the conditions would be judged on a document without the new value, so
    // the warnings are left out.
    if (entered)
        for (const declaration::Warning& warning : control.box().warnings())
            if (holdsNow(warning.condition, scope, dokid))
                messageBox(warning.title,
                    warning.description ? valueNow(*warning.description, scope, dokid).text() : QString());
    // Runs after the entry and the warnings, for an unchanged box too.
    if (control.box().onLeave())
        ui::reportFailure(this, QStringLiteral("Wystąpił błąd przy przeliczaniu formularza"),
            [&] { control.box().onLeave()(*declaration_, *this); });
    // Brings values computed by the rules or the handler into the boxes. A failed entry was
    // already shown to the user and still returns true.
    refresh();
    return true;
}

} // namespace tarvo::app
