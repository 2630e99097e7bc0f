// The shell's own pictures: the product's logo and the data windows' links.
#pragma once

#include <QIcon>
#include <QString>

namespace tarvo::app {

/// A picture of the shell by its name, such as "data-backup".
QIcon appPicture(const QString& name);

} // namespace tarvo::app
