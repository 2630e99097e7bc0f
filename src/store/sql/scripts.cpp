#include "store/sql/scripts.h"

#include "core/error.h"

#include <QFile>

#include <mutex>

// A resource of a static library registers only when asked to, and only from outside any namespace.
static void registerScripts()
{
    Q_INIT_RESOURCE(scripts);
}

namespace tarvo::store::sql {

QString script(const QString& name)
{
    static std::once_flag registered;
    std::call_once(registered, registerScripts);
    QFile file(":/tarvo/sql/" + name);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Brak skryptu SQL " + name + '.');
    return QString::fromUtf8(file.readAll());
}

} // namespace tarvo::store::sql
