// The entry program: installs the handler of unhandled errors, opens the main window and runs the event loop.
#include "app/main/identity.h"
#include "app/main/mainwindow.h"
#include "ui/app_identity.h"
#include "ui/application.h"
#include "ui/error_dialog.h"
#include "ui/error_handler.h"

int main(int argc, char** argv)
{
    tarvo::ui::Application application(argc, argv);
    application.setApplicationName(QString::fromLatin1(tarvo::app::appName));
    application.setApplicationVersion(QString::fromLatin1(tarvo::app::appVersion));

    // From here on an error that no operation handles shows its report and abandons the event that raised it.
    tarvo::ui::DialogErrorReporter reporter;
    tarvo::ui::AppError handler(reporter);
    handler.setAppMode(QString::fromLatin1(tarvo::app::appMode));
    handler.setAppName(QString::fromLatin1(tarvo::app::appName));
    handler.setAppVersion(QString::fromLatin1(tarvo::app::appVersion));
    application.setErrorHandler(&handler);

    int result = 0;
    handler.run([&] {
        tarvo::app::MainWindow window;
        handler.setMainWindow(&window, QString::fromLatin1(tarvo::app::appMode),
            QString::fromLatin1(tarvo::app::appName), QString::fromLatin1(tarvo::app::appVersion));
        tarvo::ui::setMainWindow(&window,
            {.name = QString::fromLatin1(tarvo::app::appName),
                .version = QString::fromLatin1(tarvo::app::appVersion),
                .mode = QString::fromLatin1(tarvo::app::appMode),
                .fullName = tarvo::app::appFullName()});
        window.show();
        result = application.exec();
    });

    application.setErrorHandler(nullptr);
    return result;
}
