// The file and folder dialogs of every window, shown through the modal seam so that tests can answer them.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace tarvo::ui {

/// What a file dialog asks for, and how it first shows.
struct FileChoice {
    enum class Mode { openFile, openFiles, saveFile, folder };

    Mode mode = Mode::openFile;
    QString title;
    /// What the user is asked to choose, above the folder to look in; the platform's own dialog has no place for it.
    QString prompt;
    QString folder;        ///< where it starts; empty for the last folder chosen in this run, or the documents
    QStringList filters;   ///< as "Pliki XML (*.xml)", in order
    QString proposedName;  ///< the name selected at the start, none when empty
    QString defaultSuffix; ///< added to a name typed without one
    /// The platform's own dialog where it has one; otherwise the toolkit's widgets, alike everywhere.
    bool platformDialog = false;
};

/// The filters of XML files and of all files.
QStringList xmlFileFilters();

/// The paths chosen; none when the user cancelled.
QStringList chooseFiles(QWidget* parent, const FileChoice& choice);

/// The path chosen, the first of several; empty when the user cancelled.
QString chooseFile(QWidget* parent, const FileChoice& choice);

} // namespace tarvo::ui
