// The file dialogs, Qt's own widgets so that it runs alike everywhere and through the modal seam.
#include "app/efiling/file_choice.h"

#include "ui/modal.h"

#include <QFileDialog>

namespace tarvo::app {

// Sets up a Qt file dialog, runs it through ui::modalRunner() and turns its result into paths, for
// one file to write or several to read. Both functions block until the dialog ends and answer a
// refusal with an empty value.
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
    // The list is tested for emptiness before front(), which must not be called on an empty list.
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

QStringList chooseOpenFiles(QWidget* parent, const QStringList& filters)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("qsFileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // This mode lets the user mark several files and accepts only those that exist.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(filters);
    ui::modalRunner().run(dialog);
    if (dialog.result() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace tarvo::app
