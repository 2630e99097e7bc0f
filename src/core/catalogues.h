// Finding a database catalogue file by its name.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tarvo {

struct OpenCatalogue {
    QString name;
    QString path;
};

/// The path of the catalogue: the first open one whose name begins with the name (letter case aside), else the full
/// path of the file name + ".dbc" in the working folder or the first folder of the search path that has it, else that
/// file name alone; "" for an empty name.
QString getDatabase(const QString& name, const QList<OpenCatalogue>& open, const QStringList& searchPath);

} // namespace tarvo
