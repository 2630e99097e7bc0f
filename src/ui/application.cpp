#include "ui/application.h"

#include "ui/pictures.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QTranslator>

namespace tarvo::ui {
namespace {

/// The platform's style with pictures of our own for the extension buttons that every menu bar and toolbar makes
/// when it is built: the style's own are bitmaps, and finding their format loads every image plugin at the start.
class Style : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (icon) {
        case SP_ToolBarHorizontalExtensionButton:
            return picture(QStringLiteral("more"));
        case SP_ToolBarVerticalExtensionButton:
            return picture(QStringLiteral("more-down"));
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }
};

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setStyle(new Style);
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
