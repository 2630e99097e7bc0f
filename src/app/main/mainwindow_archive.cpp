// The main window's archive entries. The wizards are shown modally: they work on the open store, which the data
// entries of the same menu may close and replace, and a wizard left open over a closed store would write to nothing.
#include "app/main/mainwindow.h"
#include "app/panels/workspace.h"
#include "app/wizards/wizarch.h"
#include "ui/boxes.h"
#include "ui/modal.h"

#include <QPointer>

namespace tarvo::app {
namespace {

template <typename Wizard, typename Requery>
bool runArchiveWizard(MainWindow& window, Requery requery)
{
    QPointer<Wizard> wizard;
    try {
        Workspace workspace{window.store(), window.supplied(), window.declarations()};
        wizard = ui::QsForm::create<Wizard>(workspace);
        if (requery(*wizard))
            ui::modalRunner().runWindow(*wizard);
    } catch (...) {
        if (wizard)
            wizard->release();
        window.errorBox(QStringLiteral("Wystąpił błąd podczas uruchamiania kreatora."), {}, ui::currentErrorMessage());
        return false;
    }
    if (wizard)
        wizard->release();
    return true;
}

} // namespace

bool MainWindow::archImp()
{
    const bool opened = runArchiveWizard<WizArchImp>(*this, [](WizArchImp& wizard) {
        wizard.requery();
        return true;
    });
    // What was added shows in the list in front.
    if (opened && activePanel())
        activePanel()->requery();
    return opened;
}

bool MainWindow::archExp()
{
    return runArchiveWizard<WizArchExp>(*this, [](WizArchExp& wizard) { return wizard.requery(QStringLiteral("*")); });
}

} // namespace tarvo::app
