/*
 * Keeps the menu bar definitions in one table by name; registering a name again replaces its
 * earlier definition.
 */
#include "ui/menu_definitions.h"

#include <QHash>

namespace tarvo::ui {
namespace {

QHash<QString, MenuDefinition>& definitions()
{
    // Made at the first call, so even a registration during static initialisation finds it ready.
    static QHash<QString, MenuDefinition> registered;
    return registered;
}

} // namespace

void registerMenuDefinition(const QString& name, MenuDefinition definition)
{
    definitions().insert(name, std::move(definition));
}

MenuDefinition menuDefinition(const QString& name)
{
    return definitions().value(name);
}

} // namespace tarvo::ui
