// The choice of a declaration file to read, in the platform's open-file dialog shown through the modal seam.
#pragma once

#include <QString>
#include <QWidget>

namespace tarvo::app {

/// The chosen file's path; empty when the user cancelled.
QString chooseDeclarationFile(QWidget* parent);

} // namespace tarvo::app
