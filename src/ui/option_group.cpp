/*
 * Makes a set of radio buttons act as one control with a number for its value. The buttons hand
 * focus changes and What's This requests to the group, which keeps them in the order added, tracks
 * whether the focus is inside, and reports a choice through valueChanged.
 */
#include "ui/option_group.h"

#include <QApplication>
#include <QBoxLayout>

namespace tarvo::ui {

QsOptionButton::QsOptionButton(const QString& caption, QsOptionGroup* group)
    : QRadioButton(caption, group)
    , group_(group)
{
}

bool QsOptionButton::event(QEvent* event)
{
    if (event->type() == QEvent::QueryWhatsThis) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::WhatsThis) {
        group_->buttonWhatsThis();
        return true;
    }
    return QRadioButton::event(event);
}

void QsOptionButton::keyPressEvent(QKeyEvent* event)
{
    const QList<QsOptionButton*> buttons = group_->buttons();
    const qsizetype index = buttons.indexOf(this);
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter moves only the focus and chooses nothing. On the last of three buttons 2 + 1 < 3
    // fails, and the key goes to the base class.
    if (enter && event->modifiers() == Qt::NoModifier && index + 1 < buttons.size()) {
        buttons[index + 1]->setFocus(Qt::TabFocusReason);
        event->accept();
        return;
    }
    QRadioButton::keyPressEvent(event);
}

void QsOptionButton::focusInEvent(QFocusEvent* event)
{
    QRadioButton::focusInEvent(event);
    group_->buttonFocusIn(event);
}

void QsOptionButton::focusOutEvent(QFocusEvent* event)
{
    QRadioButton::focusOutEvent(event);
    group_->buttonFocusOut(event);
}

QsOptionGroup::QsOptionGroup(Qt::Orientation orientation, QWidget* parent)
    : Control<QFrame>(parent)
{
    answersShiftF10_ = false;
    setFocusPolicy(Qt::NoFocus);
    auto* layout =
        new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A change of choice toggles one button off and another on; only the one turned on is
    // reported. A setValue that checks another button comes through here too.
    connect(&group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        setChanged(true);
        emit valueChanged(id);
    });
}

QsOptionButton* QsOptionGroup::addOption(const QString& caption, int value)
{
    auto* button = new QsOptionButton(caption, this);
    group_.addButton(button, value);
    buttons_.append(button);
    layout()->addWidget(button);
    if (buttons_.size() == 1)
        setFocusProxy(button);
    return button;
}

int QsOptionGroup::value() const
{
    const int id = group_.checkedId();
    // With nothing chosen the value is 0, the same as for an option numbered 0.
    return id == -1 && !group_.checkedButton() ? 0 : id;
}

void QsOptionGroup::setValue(int value)
{
    if (QAbstractButton* button = group_.button(value)) {
        button->setChecked(true);
        return;
    }
    // No button stands for the value: none is chosen.
    group_.setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for this loop.
    for (QAbstractButton* button : group_.buttons())
        button->setChecked(false);
    group_.setExclusive(true);
}

void QsOptionGroup::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    setEnabled(!readOnly);
}

void QsOptionGroup::buttonFocusIn(QFocusEvent* event)
{
    // Moving between the group's own buttons is no entering of the group.
    if (!focusInside_)
        protocolFocusIn(event);
    focusInside_ = true;
}

void QsOptionGroup::buttonFocusOut(QFocusEvent* event)
{
    // Qt has already moved the focus when this event arrives. From the first button to the second,
    // next lies in the group and nothing is reported; a null next counts as leaving.
    QWidget* next = QApplication::focusWidget();
    if (next && isAncestorOf(next))
        return;
    focusInside_ = false;
    protocolFocusOut(event);
}

} // namespace tarvo::ui
