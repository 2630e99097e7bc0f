// The start page: four large links to the declarations, the companies, the form types and the sending list.
#pragma once

#include "app/main/shell.h"
#include "ui/app_windows.h"

namespace tarvo::app {

class PanStart : public ui::Pan {
    Q_OBJECT

public:
    explicit PanStart(Shell& shell, QWidget* parent = nullptr);

    /// Shows the panel and re-reads it; a failure is shown under the panel's title and gives false, as does a
    /// name of no panel.
    void navigate(const QString& target) override { go(target); }
    bool go(const QString& target);

private:
    Shell& shell_;
};

} // namespace tarvo::app
