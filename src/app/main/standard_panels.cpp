/*
 * Collects the factories of the application's panels in one map, where a panel's name is the key
 * and a later entry under the same name replaces the earlier.
 */
#include "app/main/standard_panels.h"

#include "app/efiling/sending_panel.h"
#include "app/main/panstart.h"
#include "app/panels/list_panels.h"

namespace tarvo::app {

std::map<QString, PanelFactory> standardPanels()
{
    std::map<QString, PanelFactory> panels;
    panels[QStringLiteral("panStart")] = [](Shell& shell) {
        return std::unique_ptr<ui::Pan>(ui::QsForm::create<PanStart>(shell));
    };
    addListPanels(panels);
    panels[QStringLiteral("panWysylka")] = makePanWysylka;
    return panels;
}

} // namespace tarvo::app
