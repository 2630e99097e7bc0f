// Errors that escape events dispatched by a real event loop reach the handler, and the loop runs on.
#include "support/environment.h"

#include "core/error.h"
#include "ui/application.h"

#include <QLocale>
#include <QTimer>

#include <cstdio>

namespace {

// Answers each report with Cancel without showing a window, so the loop never waits for a user.
class CountingReporter : public tarvo::ui::ErrorReporter {
public:
    tarvo::ui::ErrorAction showError(const QString& title, const QString&, const QString& details, bool) override
    {
        // The details are separated by carriage returns; only the first part, the description, is
        // printed.
        std::printf("%s %s\n", qPrintable(title), qPrintable(details.section(u'\r', 0, 0)));
        ++reports;
        return tarvo::ui::ErrorAction::Cancel;
    }

    int reports = 0;
};

// Throws from event() itself, so the error leaves through Qt's event delivery and not through a
// signal.
class Failing : public QObject {
protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw tarvo::Error("Event(): Błąd w obsłudze zdarzenia.");
        return QObject::event(event);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Made before the application, so that it is already in place when the application starts.
    const tarvo::test::IsolatedEnvironment environment;
    tarvo::ui::Application application(argc, argv);
    CountingReporter reporter;
    tarvo::ui::AppError handler(reporter);
    application.setErrorHandler(&handler);

    Failing failing;
    // The event queue takes ownership of the event and delivers it once exec() runs.
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    QTimer::singleShot(0, [] { throw std::runtime_error("Timer(): Błąd w obsłudze sygnału."); });
    bool ranOn = false;
    // Due after both failures. It runs only if the loop survived them, and it ends the loop.
    QTimer::singleShot(20, [&] {
        ranOn = true;
        QCoreApplication::quit();
    });
    application.exec();
    // The handler is destroyed before the application, so it is detached first.
    application.setErrorHandler(nullptr);

    // Whatever the machine's locale, the screen shows Polish numbers, and the platform's dialogs speak Polish.
    const bool polish = QLocale().toString(12345.5, 'f', 2) == QString::fromUtf8("12\u00a0345,50")
        && QCoreApplication::translate("QPlatformTheme", "Cancel") == QString::fromUtf8("Anuluj");
    std::printf("Polish: %s\n", polish ? "yes" : "no");
    // Two reports are expected: one from the posted event, one from the timer.
    const bool passed = ranOn && reporter.reports == 2 && polish;
    std::printf("%s\n", passed ? "passed" : "failed");
    return passed ? 0 : 1;
}
