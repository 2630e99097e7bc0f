#include "ui/edit_box.h"

namespace tarvo::ui {

QsEditBox::QsEditBox(QWidget* parent)
    : Control<QPlainTextEdit>(parent)
{
    // Tab leaves the box, as in every other box; the text holds no tabs.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { setChanged(true); });
}

void QsEditBox::focusInEvent(QFocusEvent* event)
{
    Control<QPlainTextEdit>::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
        || event->reason() == Qt::ShortcutFocusReason)
        selectAll();
}

} // namespace tarvo::ui
