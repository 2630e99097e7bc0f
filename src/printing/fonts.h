// The fonts that reports are printed in, built into the program.
#pragma once

#include <QFont>
#include <QPaintDevice>

namespace tarvo::printing {

/// The family a template gets when it names none, or one that is not built in.
QString defaultReportFamily();

/// The built-in font nearest to the one asked for, in points. Needs the application object.
QFont reportFont(const QString& family, double pointSize, bool bold = false, bool italic = false);

/// A device of 96 pixels per inch, on which template metrics are measured.
const QPaintDevice& templateDevice();

} // namespace tarvo::printing
