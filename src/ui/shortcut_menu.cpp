#include "ui/shortcut_menu.h"

#include "core/error.h"
#include "ui/modal.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHash>
#include <QKeyEvent>

namespace tarvo::ui {
namespace {

QHash<QString, ShortcutMenuBuilder>& menus()
{
    static QHash<QString, ShortcutMenuBuilder> registered;
    return registered;
}

/// While a menu is open, Ctrl+Z chooses its default item as Enter would.
class DefaultOnCtrlZ : public QObject {
public:
    explicit DefaultOnCtrlZ(QMenu& menu)
        : QObject(&menu)
        , menu_(menu)
    {
        menu.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &menu_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        QAction* chosen = menu_.defaultAction();
        if (!chosen || key->key() != Qt::Key_Z || key->modifiers() != Qt::ControlModifier)
            return false;
        // Taken here, so that no shortcut of the window under the menu (such as an undo) gets it.
        event->accept();
        if (event->type() == QEvent::ShortcutOverride)
            return true;
        menu_.setActiveAction(chosen);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&menu_, &enter);
        return true;
    }

private:
    QMenu& menu_;
};

} // namespace

void registerShortcutMenu(const QString& name, ShortcutMenuBuilder builder)
{
    menus().insert(name, std::move(builder));
}

void runShortcutMenu(const QString& name, QWidget* control, QWidget* window)
{
    const auto found = menus().constFind(name);
    if (found == menus().constEnd())
        throw Error(QStringLiteral("RightClick(): Menu podręczne nie istnieje: ") + name);
    QMenu menu(control);
    (*found)(menu, control, window);
    new DefaultOnCtrlZ(menu);
    modalRunner().runMenu(menu, QCursor::pos());
}

} // namespace tarvo::ui
