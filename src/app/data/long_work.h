// Long work on the data store (upgrade, backup, restore) runs beside the user-interface thread while a window says
// what is going on, so that the application keeps painting.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace tarvo::app {

/// Runs the work on a thread of its own and shows the notice, with a busy bar, until it ends; the work's error is
/// raised again here. The work must touch no window and nothing that the user-interface thread uses meanwhile.
void runLongWork(QWidget* parent, const QString& notice, const std::function<void()>& work);

} // namespace tarvo::app
