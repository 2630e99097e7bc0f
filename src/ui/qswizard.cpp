#include "ui/qswizard.h"

#include <QApplication>
#include <QCloseEvent>

namespace tarvo::ui {

QsWizard::QsWizard(const QString& name, QWidget* parent)
    : QsForm(name, parent)
    , pages_(new QsPageFrame(this))
{
    setWindowTitle(QStringLiteral("Wizard"));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
        | Qt::WindowContextHelpButtonHint);
    setCentralWidget(pages_);
}

bool QsWizard::askToStop()
{
    if (canceled_)
        return false;
    if (questionBox(QStringLiteral("Czy chcesz przerwać bieżącą operację?")))
        canceled_ = true;
    return canceled_;
}

void QsWizard::cancel()
{
    if (activePage() == progressPage) {
        askToStop();
        return;
    }
    release();
}

void QsWizard::progressStart(const QString& message)
{
    progressUpdate(message, 0);
    QApplication::processEvents();
}

void QsWizard::progressUpdate(const QString&, int)
{
    if (activePage() != workPage)
        return;
    refresh();
    QApplication::processEvents();
}

void QsWizard::closeEvent(QCloseEvent* event)
{
    if (activePage() == progressPage) {
        // The operation stops at its next look at the flag; the wizard stays until it has.
        askToStop();
        event->ignore();
        return;
    }
    // A wizard holds nothing to save: it closes without a question.
    event->accept();
    release();
}

} // namespace tarvo::ui
