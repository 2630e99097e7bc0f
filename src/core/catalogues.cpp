/*
 * Settles a catalogue name by the open catalogues first and the disk second, so the search path
 * matters only when no open name fits.
 */
#include "core/catalogues.h"

#include <QDir>
#include <QFileInfo>

namespace tarvo {

QString getDatabase(const QString& name, const QList<OpenCatalogue>& open, const QStringList& searchPath)
{
    if (name.isEmpty())
        return {};
    // List order decides, not closeness: "sal" takes an open "Sales" even if "sal" itself comes
    // later.
    for (const OpenCatalogue& catalogue : open)
        if (catalogue.name.startsWith(name, Qt::CaseInsensitive))
            return catalogue.path;
    const QString fileName = name + ".dbc";
    QStringList folders{QDir::currentPath()};
    folders += searchPath;
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder), fileName);
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return fileName;
}

} // namespace tarvo
