// The batch hand-over wizard: the declarations of the list's filter that may still be edited are checked against
// their schemas and, when they have no errors, handed over for sending, each by the rule of a single one.
#pragma once

#include "app/wizards/list_run_wizard.h"

namespace tarvo::app {

class FrmWizPrzekaz : public ListRunWizard {
    Q_OBJECT

public:
    explicit FrmWizPrzekaz(const Workspace& workspace, QWidget* parent = nullptr);

    /// Lists the declarations of the filter keys (as the declarations list takes them) that wait to be handed
    /// over, all chosen.
    bool requery(const QString& firid, const QString& grupa, const QString& okres);

protected:
    void runOne(RunListRow& row) override;
};

} // namespace tarvo::app
