// The file dialogs of the sending windows, shown through the modal seam so that tests can answer them.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace tarvo::app {

/// The file chosen to save to, with filters as "Pliki tekstowe (*.txt)" in order and the proposed name; empty when
/// the user cancelled.
QString chooseSaveFile(QWidget* parent, const QStringList& filters, const QString& proposedName);

/// The existing files chosen to read, with filters as above; none when the user cancelled.
QStringList chooseOpenFiles(QWidget* parent, const QStringList& filters);

} // namespace tarvo::app
