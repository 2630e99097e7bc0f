#include "app/main/standard_panels.h"

#include "app/main/panstart.h"

namespace tarvo::app {

std::map<QString, PanelFactory> standardPanels()
{
    std::map<QString, PanelFactory> panels;
    panels[QStringLiteral("panStart")] = [](Shell& shell) {
        return std::unique_ptr<ui::Pan>(ui::QsForm::create<PanStart>(shell));
    };
    return panels;
}

} // namespace tarvo::app
