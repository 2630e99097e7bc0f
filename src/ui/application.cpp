#include "ui/application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tarvo::ui {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Numbers and dates on screen are Polish whatever the machine's locale, and so are the platform's own dialogs.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    auto* translator = new QTranslator(this);
    if (translator->load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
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
