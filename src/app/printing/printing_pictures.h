// The pictures of the print dialogs and the preview toolbars.
#pragma once

#include <QIcon>

namespace tarvo::app {

/// A picture of the printing windows by its name, such as "page-next".
QIcon printingPicture(const QString& name);

} // namespace tarvo::app
