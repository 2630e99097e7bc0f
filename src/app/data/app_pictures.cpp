#include "app/data/app_pictures.h"

/// A static library's resources register only when asked; the registration must stand outside every namespace.
static void registerAppPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(app_pictures);
        return true;
    }();
    (void)registered;
}

namespace tarvo::app {

QIcon appPicture(const QString& name)
{
    registerAppPictures();
    return QIcon(QStringLiteral(":/app/pictures/%1.svg").arg(name));
}

} // namespace tarvo::app
