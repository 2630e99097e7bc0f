// The receipt viewer's menu: the export of the signed receipt, its printing and the form's description.
#include "app/efiling/upo_menu.h"

#include "app/efiling/frmupo.h"
#include "ui/menu_definitions.h"

#include <QMenuBar>

namespace tarvo::app {
namespace {

// An empty shortcut, given as {}, leaves the entry without a key. The menu is the context of the
// connection, so the action can no longer be called once the menu is gone.
void item(QMenu* menu, const QString& caption, const QKeySequence& shortcut, std::function<void()> action)
{
    QAction* entry = menu->addAction(caption);
    if (!shortcut.isEmpty()) {
        entry->setShortcut(shortcut);
        // The key works while its own window is active, so several open viewers can each have
        // Ctrl+S and Ctrl+P.
        entry->setShortcutContext(Qt::WindowShortcut);
    }
    QObject::connect(entry, &QAction::triggered, menu, std::move(action));
}

void fillMenu(QMenuBar& bar, ui::QsForm& base)
{
    // The definition is called with the general form type; a form that is not a receipt viewer
    // gets no entries. The entries below keep this bare pointer, so the bar must not outlive its
    // window.
    auto* window = dynamic_cast<FrmUpo*>(&base);
    if (!window)
        return;
    QMenu* form = bar.addMenu(QStringLiteral("&Formularz"));
    item(
        form, QStringLiteral("Zapisz do pliku"), QKeySequence(Qt::CTRL | Qt::Key_S), [window] { window->exportUpo(); });
    form->addSeparator();
    item(form, QStringLiteral("Ustawienia drukowania..."), {}, [window] { window->printSetup(); });
    item(form, QStringLiteral("Podgląd wydruku"), {}, [window] { window->printPreview(); });
    item(form, QStringLiteral("Drukuj"), QKeySequence(Qt::CTRL | Qt::Key_P), [window] { window->printReport(); });
    form->addSeparator();
    item(form, QStringLiteral("Zamknij"), QKeySequence(Qt::ALT | Qt::Key_F4), [window] { window->release(); });

    QMenu* help = bar.addMenu(QStringLiteral("&Pomoc"));
    item(help, QStringLiteral("O formularzu..."), {}, [window] { window->about(); });
}

} // namespace

void registerReceiptMenu()
{
    // The initialiser of a static local runs once, so later calls register nothing.
    static const bool registered = [] {
        ui::registerMenuDefinition(QStringLiteral("mnuForm_upo"), fillMenu);
        return true;
    }();
    (void)registered;
}

} // namespace tarvo::app
