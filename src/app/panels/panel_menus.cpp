/*
 * Registers one builder for each of three named shortcut menus. A builder gets the control that
 * was clicked, climbs from it with `panelOf` to the panel holding it, and fills the menu with
 * actions that call that panel's own operations. When the control lies in no panel of the expected
 * type, the builder returns and the menu stays without items. The code keeps no state of its own,
 * since the panel is looked up each time a builder runs.
 */
#include "app/panels/panel_menus.h"

#include "app/panels/pandeklaracje.h"
#include "app/panels/panfirmy.h"
#include "app/panels/panformularze.h"
#include "ui/shortcut_menu.h"

#include <QMenu>

namespace tarvo::app {
namespace {

/// The key is only shown: the list itself answers Ins, Enter, Del and F8, and an open menu takes Enter as a choice.
QAction* item(QMenu& menu, const QString& caption, const QString& key, std::function<void()> action)
{
    QAction* added = menu.addAction(caption, std::move(action));
    // An empty key means the item has no shortcut to show, as with most items that have no
    // counterpart in the list's own key handling.
    if (!key.isEmpty())
        added->setShortcut(QKeySequence(key));
    // Without this a platform or style may leave the key text out of context menus, and showing it
    // is the sole reason the shortcut is set.
    added->setShortcutVisibleInContextMenu(true);
    return added;
}

void makeDefault(QMenu& menu, QAction* action)
{
    // `font()` returns a copy, so the bold font has to be set back on the action. It is set
    // explicitly, so the look does not depend on how a style draws the default action.
    QFont bold = action->font();
    bold.setBold(true);
    action->setFont(bold);
    menu.setDefaultAction(action);
}

} // namespace

// The constructors of `PanFirmy` and `PanFormularze` both call this, so the same names are
// registered again for each panel created. That works because the builders capture nothing: one
// builder serves whichever panel holds the control.
void registerPanelMenus()
{
    ui::registerShortcutMenu(QStringLiteral("scmDeklaracje"), [](QMenu& menu, QWidget* control, QWidget*) {
        auto* panel = panelOf<PanDeklaracje>(control);
        if (!panel)
            return;
        // The action keeps a plain pointer to the panel, so it must not be triggered after the
        // panel is gone. The operation's result is dropped, because the operations tell the user
        // of a failure themselves.
        item(menu, QStringLiteral("&Nowa..."), QStringLiteral("Ins"), [panel] { panel->addDeclaration(); });
        makeDefault(menu,
            item(menu, QStringLiteral("&Otwórz"), QStringLiteral("Enter"), [panel] { panel->editDeclaration(); }));
        item(menu, QStringLiteral("&Usuń"), QStringLiteral("Del"), [panel] { panel->deleteDeclaration(); });
        menu.addSeparator();
        item(menu, QStringLiteral("Wł&aściwości"), {}, [panel] { panel->editProperties(); });
        item(menu, QStringLiteral("&Potwierdzenie"), {}, [panel] { panel->displayUpo(); });
        item(menu, QStringLiteral("Utwórz &kopię..."), {}, [panel] { panel->cloneDeclaration(); });
        item(menu, QStringLiteral("Wczytaj z p&liku"), {}, [panel] { panel->addFile(); });
        item(menu, QStringLiteral("Drukuj"), {}, [panel] { panel->printForm(); });
        menu.addSeparator();
        item(menu, QStringLiteral("Przekaż do &wysyłki"), QStringLiteral("F8"), [panel] { panel->sendMf(); });
    });
    ui::registerShortcutMenu(QStringLiteral("scmFirmy"), [](QMenu& menu, QWidget* control, QWidget*) {
        auto* panel = panelOf<PanFirmy>(control);
        if (!panel)
            return;
        item(menu, QStringLiteral("&Nowa"), QStringLiteral("Ins"), [panel] { panel->addCompany(); });
        makeDefault(
            menu, item(menu, QStringLiteral("P&okaż"), QStringLiteral("Enter"), [panel] { panel->editCompany(); }));
        item(menu, QStringLiteral("&Usuń"), QStringLiteral("Del"), [panel] { panel->deleteCompany(); });
        menu.addSeparator();
        item(menu, QStringLiteral("Wczytaj z p&liku"), {}, [panel] { panel->addFile(); });
        item(menu, QStringLiteral("Nowa &deklaracja"), {}, [panel] { panel->addForm(); });
        menu.addSeparator();
        item(menu, QStringLiteral("Lista deklaracji"), {},
            [panel] { panel->navigate(QStringLiteral("panDeklaracje")); });
    });
    ui::registerShortcutMenu(QStringLiteral("scmFormularze"), [](QMenu& menu, QWidget* control, QWidget*) {
        auto* panel = panelOf<PanFormularze>(control);
        if (!panel)
            return;
        makeDefault(menu,
            item(menu, QStringLiteral("Wł&aściwości"), QStringLiteral("Enter"), [panel] { panel->editProperties(); }));
        menu.addSeparator();
        item(menu, QStringLiteral("Nowa &deklaracja"), {}, [panel] { panel->addForm(); });
        menu.addSeparator();
        item(menu, QStringLiteral("Lista deklaracji"), {},
            [panel] { panel->navigate(QStringLiteral("panDeklaracje")); });
    });
}

} // namespace tarvo::app
