// The application's own pictures, and the platform's where its native look is wanted.
#pragma once

#include <QIcon>
#include <QString>

namespace tarvo::ui {

/// A picture of the framework by its name, such as "copy".
QIcon picture(const QString& name);

} // namespace tarvo::ui
