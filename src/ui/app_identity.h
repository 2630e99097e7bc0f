// Who the running application is, as every window reads it from the main window while that window exists.
#pragma once

#include <QString>
#include <QWidget>

namespace tarvo::ui {

struct AppIdentity {
    QString name;
    QString version = QStringLiteral("0.00.000");
    /// "D" debug, "R" release.
    QString mode = QStringLiteral("D");
    QString fullName;
    QString installId;
};

/// For as long as the window lives it is the main window, and its identity is the application's.
void setMainWindow(QWidget* window, const AppIdentity& identity);
bool mainWindowExists();
/// The main window's identity; the defaults when there is none.
AppIdentity appIdentity();
/// Release mode counts only once the main window exists: an error during start-up is a developer's to see.
bool releaseMode();

} // namespace tarvo::ui
