#include "ui/system_box.h"

#include "ui/error_reporter.h"
#include "ui/modal.h"

#include <QPushButton>

namespace tarvo::ui {

bool systemBox(QWidget* parent, BoxIcon icon, BoxButtons buttons, const QString& caption, const QString& text)
{
    const QMessageBox::Icon shown = icon == BoxIcon::Information ? QMessageBox::Information
        : icon == BoxIcon::Question                              ? QMessageBox::Question
                                                                 : QMessageBox::Critical;
    QMessageBox box(shown, caption, shownLines(text), QMessageBox::NoButton, parent);
    // Names, searches and reports may hold "<" and "&": they are shown as they stand.
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = nullptr;
    if (buttons == BoxButtons::YesNo) {
        yes = box.addButton(QStringLiteral("&Tak"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("&Nie"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
    } else {
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
    }
    modalRunner().run(box);
    return yes && box.clickedButton() == yes;
}

} // namespace tarvo::ui
