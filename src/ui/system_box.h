// The plain message boxes of the platform, with Polish buttons, shown through the modal seam.
#pragma once

#include <QMessageBox>
#include <QString>

namespace tarvo::ui {

enum class BoxIcon { Information, Question, Stop };
enum class BoxButtons { Ok, YesNo };

/// Shows the text (lines parted by carriage returns, as the application makes them) and tells whether "Tak" was
/// pressed; an "OK" box always gives false. A box closed otherwise counts as "Nie".
bool systemBox(QWidget* parent, BoxIcon icon, BoxButtons buttons, const QString& caption, const QString& text);

} // namespace tarvo::ui
