// The pictures of the declaration window's toolbar, drawn in the style of the shell's own.
#pragma once

#include <QIcon>
#include <QString>

namespace tarvo::app {

/// A picture of the declaration window by its name, such as "attachments".
QIcon declarationPicture(const QString& name);

} // namespace tarvo::app
