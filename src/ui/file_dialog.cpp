#include "ui/file_dialog.h"

#include "ui/modal.h"

#include <QFileDialog>

namespace tarvo::ui {

QStringList xmlFileFilters()
{
    return {QStringLiteral("Pliki XML (*.xml)"), QStringLiteral("Wszystkie pliki (*.*)")};
}

QStringList chooseFiles(QWidget* parent, const FileChoice& choice)
{
    using Mode = FileChoice::Mode;
    QFileDialog dialog(parent, choice.title, choice.folder);
    dialog.setObjectName(QStringLiteral("qsFileDialog"));
    if (!choice.platformDialog)
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    switch (choice.mode) {
    case Mode::openFile:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case Mode::openFiles:
        dialog.setFileMode(QFileDialog::ExistingFiles);
        break;
    case Mode::saveFile:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        break;
    case Mode::folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    if (!choice.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::LookIn, choice.prompt);
    if (!choice.filters.isEmpty())
        dialog.setNameFilters(choice.filters);
    if (!choice.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(choice.defaultSuffix);
    if (!choice.proposedName.isEmpty())
        dialog.selectFile(choice.proposedName);
    modalRunner().run(dialog);
    if (dialog.result() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString chooseFile(QWidget* parent, const FileChoice& choice)
{
    const QStringList chosen = chooseFiles(parent, choice);
    return chosen.isEmpty() ? QString() : chosen.constFirst();
}

} // namespace tarvo::ui
