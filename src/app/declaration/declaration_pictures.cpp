#include "app/declaration/declaration_pictures.h"

/// A static library's resources register only when asked; the registration must stand outside every namespace.
static void registerDeclarationPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(declaration_pictures);
        return true;
    }();
    (void)registered;
}

namespace tarvo::app {

QIcon declarationPicture(const QString& name)
{
    registerDeclarationPictures();
    return QIcon(QStringLiteral(":/app/declaration/pictures/%1.svg").arg(name));
}

} // namespace tarvo::app
