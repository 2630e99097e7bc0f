// The entry program: installs the handler of unhandled errors, opens the main window and runs the event loop for as
// long as the main window exists.
#include "app/data/odbc_drivers.h"
#include "app/data/secrets.h"
#include "app/data/signing_certificates.h"
#include "app/efiling/sending_panel.h"
#include "app/main/identity.h"
#include "app/main/mainwindow.h"
#include "app/main/standard_panels.h"
#include "ui/app_windows.h"
#include "ui/application.h"
#include "ui/error_dialog.h"
#include "ui/error_handler.h"
#include "ui/first_paint.h"

#include <QPointer>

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

    // For timing the start: the first panel painted ends the run.
    tarvo::ui::quitAfterFirstPaintWhenAsked([](const QWidget& widget) {
        for (const QWidget* shown = &widget; shown; shown = shown->parentWidget())
            if (dynamic_cast<const tarvo::ui::Pan*>(shown))
                return true;
        return false;
    });

    int result = 0;
    handler.run([&] {
        tarvo::app::MainWindowServices services;
        services.secrets = tarvo::app::systemKeyring();
        services.certificates = tarvo::app::shownSigningCertificates();
        services.drivers = tarvo::app::installedOdbcDrivers;
        services.panels = tarvo::app::standardPanels();
        services.fetchReceipts = [](QWidget& parent) {
            tarvo::app::fetchWaitingReceipts(dynamic_cast<tarvo::app::Shell&>(parent));
        };
        // Without the maker's update service nothing is offered.
        if (tarvo::app::MainWindow::updateServiceSet())
            services.checkUpdate = [](QWidget& parent) {
                return dynamic_cast<tarvo::app::MainWindow&>(parent).appCheckUpdate();
            };
        // The window destroys itself once closed or released, which ends the loop.
        const QPointer<tarvo::app::MainWindow> window =
            tarvo::ui::QsForm::create<tarvo::app::MainWindow>(std::move(services));
        if (!window || !window->started())
            return;
        handler.setMainWindow(window, QString::fromLatin1(tarvo::app::appMode),
            QString::fromLatin1(tarvo::app::appName), QString::fromLatin1(tarvo::app::appVersion));
        QObject::connect(window, &QObject::destroyed, &application, &QCoreApplication::quit);
        // A quit asked for by the system (as when the user logs off) stores the options and closes the data as a close
        // does, without asking.
        QObject::connect(&application, &QCoreApplication::aboutToQuit, [&window] {
            if (window)
                window->release();
        });
        result = application.exec();
    });

    application.setErrorHandler(nullptr);
    return result;
}
