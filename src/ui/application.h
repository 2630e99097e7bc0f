// The application object, which speaks Polish and hands every error that escapes an event to the error handler.
#pragma once

#include "ui/error_handler.h"

#include <QApplication>

namespace tarvo::ui {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    /// Until it is set, or once it is cleared, errors take Qt's own course.
    void setErrorHandler(QsError* handler) { handler_ = handler; }

    /// An error that escapes the event abandons it: the event counts as not handled.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    QsError* handler_ = nullptr;
};

} // namespace tarvo::ui
