#include "ui/text_box.h"

#include <QTimer>
#include <QWheelEvent>

namespace tarvo::ui {

QString polishDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QDate parsePolishDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
}

QsTextBox::QsTextBox(QWidget* parent)
    : Control<QLineEdit>(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { setChanged(true); });
}

void QsTextBox::setDate(const QDate& date)
{
    setText(polishDate(date));
}

void QsTextBox::searchShow()
{
    if (const std::optional<TextSpan> found = findSearchText(text(), searchBuffer(), numberMask()))
        setSelection(int(found->start), int(found->length));
}

QDate QsTextBox::date() const
{
    return parsePolishDate(text());
}

void QsTextBox::focusInEvent(QFocusEvent* event)
{
    Control<QLineEdit>::focusInEvent(event);
    // Entering the box selects its text; after a mouse press the press itself would undo it, so it waits for it.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
    else
        selectAll();
}

void QsTextBox::stepDate(int notches, Qt::KeyboardModifiers modifiers)
{
    const QDate current = date();
    if (isReadOnly() || !current.isValid() || notches == 0)
        return;
    QDate moved;
    if (modifiers == Qt::NoModifier)
        moved = current.addDays(notches);
    else if (modifiers == Qt::ShiftModifier)
        moved = current.addMonths(notches);
    else if (modifiers == Qt::ControlModifier)
        moved = current.addMonths(12 * notches);
    if (moved.isValid())
        setDate(moved);
}

void QsTextBox::wheelEvent(QWheelEvent* event)
{
    // Some platforms turn a wheel turned with Shift into a sideways one.
    const QPoint delta = event->angleDelta();
    const int turn = delta.y() != 0 ? delta.y() : delta.x();
    if (turn == 0 || isReadOnly() || !date().isValid()) {
        Control<QLineEdit>::wheelEvent(event);
        return;
    }
    const int notches = turn / 120 != 0 ? turn / 120 : (turn > 0 ? 1 : -1);
    stepDate(notches, event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    event->accept();
}

} // namespace tarvo::ui
