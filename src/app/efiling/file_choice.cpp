// The save-file dialog, Qt's own widgets so that it runs alike everywhere and through the modal seam.
#include "app/efiling/file_choice.h"

#include "ui/modal.h"

#include <QFileDialog>

namespace tarvo::app {

QString chooseSaveFile(QWidget* parent, const QStringList& filters, const QString& proposedName)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("qsFileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectFile(proposedName);
    ui::modalRunner().run(dialog);
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

} // namespace tarvo::app
