/*
 * Fills the table that maps a panel's name to a function that makes the panel over the shell's
 * store and supplied data.
 */
#include "app/panels/list_panels.h"

#include "app/panels/pandeklaracje.h"
#include "app/panels/panfirmy.h"
#include "app/panels/panformularze.h"

namespace tarvo::app {
namespace {

template <typename Panel>
PanelFactory factory()
{
    return [](Shell& shell) {
        const Workspace workspace{shell.store(), shell.supplied(), shell.declarations()};
        auto* panel = ui::QsForm::create<Panel>(workspace);
        // The callbacks hold the shell by reference, so it must outlive the panel.
        panel->showPanel = [&shell](const QString& name) { return &shell.showPanel(name); };
        // The branch is dropped at compile time for the other panel types, which therefore need
        // neither of these members.
        if constexpr (std::is_same_v<Panel, PanDeklaracje>) {
            panel->companyChosen = [&shell](std::optional<int> firid) { shell.setCompanyPreset(firid); };
            panel->efiling = [&shell] { return shell.efiling(); };
        }
        return std::unique_ptr<ui::Pan>(panel);
    };
}

} // namespace

void addListPanels(std::map<QString, PanelFactory>& panels)
{
    panels[QStringLiteral("panFirmy")] = factory<PanFirmy>();
    panels[QStringLiteral("panDeklaracje")] = factory<PanDeklaracje>();
    panels[QStringLiteral("panFormularze")] = factory<PanFormularze>();
}

} // namespace tarvo::app
