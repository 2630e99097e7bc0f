// The batch print wizard: the chosen declarations of the list's filter printed through the windows of their forms,
// their official receipts, or both, with one print setup for the whole run.
#pragma once

#include "app/printing/window_print.h"
#include "app/wizards/list_run_wizard.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPointer>

namespace tarvo::app {

class FrmUpo;

class FrmWizDrukuj : public ListRunWizard {
    Q_OBJECT

public:
    explicit FrmWizDrukuj(const Workspace& workspace, QWidget* parent = nullptr);

    /// Lists every declaration of the filter keys (as the declarations list takes them), all chosen.
    bool requery(const QString& firid, const QString& grupa, const QString& okres);

    /// 1 declarations with their receipts, 2 receipts only, 3 declarations only.
    int printScope() const { return printScope_; }
    void setPrintScope(int scope);
    bool printSetup();
    WindowPrint& print() { return print_; }
    /// Documents printed by the last run: a declaration with its receipt counts two.
    int docPrinted() const { return docPrinted_; }
    /// The printer that the page shows.
    QString shownPrinter() const { return printer_->text(); }

protected:
    void getSettings() override;
    void setSettings() override;
    bool prepare() override;
    void runOne(RunListRow& row) override;
    void finish() override;

private:
    int printScope_ = 1;
    int docPrinted_ = 0;
    WindowPrint print_;
    QButtonGroup* scope_;
    QLineEdit* printer_;
    QPointer<FrmUpo> viewer_;
};

} // namespace tarvo::app
