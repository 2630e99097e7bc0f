#include "ui/pictures.h"

/// A static library's resources register only when asked; the registration must stand outside every namespace.
static void registerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)registered;
}

namespace tarvo::ui {

QIcon picture(const QString& name)
{
    registerPictures();
    return QIcon(QStringLiteral(":/ui/pictures/%1.svg").arg(name));
}

} // namespace tarvo::ui
