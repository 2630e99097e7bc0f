#include "ui/file_dialog.h"

#include "ui/modal.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarvo::ui {
namespace {

/// The folder of the last choice in this run, where a dialog without a folder of its own starts.
QString& lastFolder()
{
    static QString folder;
    return folder;
}

/// Where a dialog starts that was given no folder: where the user last chose in this run, or else the user's
/// documents, rather than the folder the program happens to run in.
QString startFolder(const QString& given)
{
    if (!given.isEmpty())
        return given;
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

QStringList xmlFileFilters()
{
    return {QStringLiteral("Pliki XML (*.xml)"), QStringLiteral("Wszystkie pliki (*.*)")};
}

QStringList chooseFiles(QWidget* parent, const FileChoice& choice)
{
    using Mode = FileChoice::Mode;
    QFileDialog dialog(parent, choice.title, startFolder(choice.folder));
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
    const QStringList chosen = dialog.selectedFiles();
    if (!chosen.isEmpty()) {
        const QFileInfo first(chosen.constFirst());
        lastFolder() = choice.mode == FileChoice::Mode::folder ? first.absoluteFilePath() : first.absolutePath();
    }
    return chosen;
}

QString chooseFile(QWidget* parent, const FileChoice& choice)
{
    const QStringList chosen = chooseFiles(parent, choice);
    return chosen.isEmpty() ? QString() : chosen.constFirst();
}

} // namespace tarvo::ui
