#include "app/main/mainwindow.h"

#include "app/main/identity.h"

namespace tarvo::app {

MainWindow::MainWindow()
{
    setObjectName(QStringLiteral("mainform"));
    setWindowTitle(appFullName());
    setMinimumSize(600, 400);
}

} // namespace tarvo::app
