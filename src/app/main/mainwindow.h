// The main window: the hub through which every window reaches the data store, the panels and the application's options.
#pragma once

#include <QMainWindow>

namespace tarvo::app {

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow();
};

} // namespace tarvo::app
