#include "ui/shortcut_menu.h"

#include "core/error.h"
#include "ui/modal.h"

#include <QCursor>
#include <QHash>

namespace tarvo::ui {
namespace {

QHash<QString, ShortcutMenuBuilder>& menus()
{
    static QHash<QString, ShortcutMenuBuilder> registered;
    return registered;
}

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
    modalRunner().runMenu(menu, QCursor::pos());
}

} // namespace tarvo::ui
