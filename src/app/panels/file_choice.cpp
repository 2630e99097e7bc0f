#include "app/panels/file_choice.h"

#include "ui/modal.h"

#include <QFileDialog>

namespace tarvo::app {

QString chooseDeclarationFile(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Pliki XML (*.xml)"), QStringLiteral("Wszystkie pliki (*.*)")});
    // The dialog must be one that the modal seam can answer in tests.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    ui::modalRunner().run(dialog);
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

} // namespace tarvo::app
