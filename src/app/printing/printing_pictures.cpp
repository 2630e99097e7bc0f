#include "app/printing/printing_pictures.h"

/// A static library's resources register only when asked; the registration must stand outside every namespace.
static void registerPrintingPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(printing_pictures);
        return true;
    }();
    (void)registered;
}

namespace tarvo::app {

QIcon printingPicture(const QString& name)
{
    registerPrintingPictures();
    return QIcon(QStringLiteral(":/app/printing/pictures/%1.svg").arg(name));
}

} // namespace tarvo::app
