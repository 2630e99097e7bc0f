#include "app/data/file_pickers.h"

#include "ui/modal.h"

#include <QFileDialog>

namespace tarvo::app {
namespace {

std::optional<QString> chosen(QFileDialog& dialog)
{
    ui::modalRunner().run(dialog);
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> pickFolder(QWidget* parent, const QString& title, const QString& start)
{
    QFileDialog dialog(parent, title, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return chosen(dialog);
}

std::optional<QString> pickFile(QWidget* parent, bool save, const QString& title, const QString& folder,
    const QString& proposedName, const QStringList& filters)
{
    QFileDialog dialog(parent, title, folder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (!proposedName.isEmpty())
        dialog.selectFile(proposedName);
    return chosen(dialog);
}

} // namespace tarvo::app
