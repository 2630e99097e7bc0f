// The system's folder and file pickers of the data windows, shown through the modal seam so that tests can answer
// them.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace tarvo::app {

/// The folder chosen, starting at the given one; nothing when the user cancelled.
std::optional<QString> pickFolder(QWidget* parent, const QString& title, const QString& start);

/// A file to save to (`save`) or to open, with filters as "Pliki ZIP (*.zip)" and the proposed name in the folder;
/// nothing when the user cancelled.
std::optional<QString> pickFile(QWidget* parent, bool save, const QString& title, const QString& folder,
    const QString& proposedName, const QStringList& filters);

} // namespace tarvo::app
