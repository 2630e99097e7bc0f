#include "ui/control.h"

#include "ui/shortcut_menu.h"

#include <QTimer>

namespace tarvo::ui {

ControlProtocol* controlProtocol(QWidget* widget)
{
    return dynamic_cast<ControlProtocol*>(widget);
}

bool ControlProtocol::valid()
{
    return controlValid() && (!validHandler_ || validHandler_());
}

bool ControlProtocol::rightClick()
{
    if (shortcutMenuName_.isEmpty())
        return false;
    runShortcutMenu(shortcutMenuName_, self_, self_->window());
    return true;
}

void ControlProtocol::askWhatsThis()
{
    if (auto* host = dynamic_cast<WhatsThisHost*>(self_->window()))
        host->showWhatsThisHelp(self_);
}

bool ControlProtocol::protocolEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::QueryWhatsThis:
        // Every control answers a what's-this click, so that the window can explain it.
        event->accept();
        return true;
    case QEvent::WhatsThis:
        askWhatsThis();
        event->accept();
        return true;
    default:
        return false;
    }
}

void ControlProtocol::protocolFocusIn(QFocusEvent*)
{
    if (!refocusing_)
        changed_ = false;
    refocusing_ = false;
}

void ControlProtocol::protocolFocusOut(QFocusEvent* event)
{
    if (!checksOnLeaving_)
        return;
    // Another window or a pop-up taking the focus is no leaving of the control.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return;
    if (valid())
        return;
    // The focus has already moved on; the control takes it back, keeping its change flag.
    refocusing_ = true;
    const QPointer<QWidget> self(self_);
    QTimer::singleShot(0, self_, [self] {
        if (self)
            self->setFocus(Qt::OtherFocusReason);
    });
}

void ControlProtocol::protocolKey(QKeyEvent* event)
{
    if (answersShiftF10_ && event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)
        rightClick();
}

void ControlProtocol::wheelFocus(bool readOnly)
{
    if (self_->isEnabled() && self_->isVisible() && !readOnly && !self_->hasFocus())
        self_->setFocus(Qt::MouseFocusReason);
}

} // namespace tarvo::ui
