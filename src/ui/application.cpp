#include "ui/application.h"

namespace tarvo::ui {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    if (!handler_)
        return QApplication::notify(receiver, event);
    bool handled = false;
    handler_->run([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace tarvo::ui
