// The shortcut menus of the declarations, companies and form-types lists.
#pragma once

#include <QWidget>

namespace tarvo::app {

/// The panel that holds the control: a panel lives inside the main window, which is the control's window, so the
/// window that a shortcut menu is given is not the panel.
template <typename Panel>
Panel* panelOf(QWidget* control)
{
    for (QWidget* widget = control; widget; widget = widget->parentWidget())
        if (auto* panel = qobject_cast<Panel*>(widget))
            return panel;
    return nullptr;
}

/// Makes "scmDeklaracje", "scmFirmy" and "scmFormularze" known; every item calls an operation of the panel that holds
/// the list.
void registerPanelMenus();

} // namespace tarvo::app
