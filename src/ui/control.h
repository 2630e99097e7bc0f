// The protocol that every control of the application follows: its shortcut menu, its field help, the flag of a
// change since it last took the focus, and the check that keeps the focus in it while it fails.
#pragma once

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <type_traits>

namespace tarvo::ui {

/// What a window does when the user asks what one of its controls is; the base window shows nothing.
class WhatsThisHost {
public:
    virtual ~WhatsThisHost() = default;
    virtual void showWhatsThisHelp(QWidget* control) = 0;
};

class ControlProtocol {
public:
    virtual ~ControlProtocol() = default;

    QString shortcutMenuName() const { return shortcutMenuName_; }
    void setShortcutMenuName(const QString& name) { shortcutMenuName_ = name; }
    /// The heading and body of the control's field help.
    QString infoTitle() const { return infoTitle_; }
    QString infoText() const { return infoText_; }
    void setInfo(const QString& title, const QString& text)
    {
        infoTitle_ = title;
        infoText_ = text;
    }

    /// The value changed, by the user or by code, since the control last took the focus.
    bool isChanged() const { return changed_; }
    void setChanged(bool changed) { changed_ = changed; }
    /// While set, the control's check fails and the focus cannot leave it.
    bool isError() const { return error_; }
    void setError(bool error) { error_ = error; }

    /// The window's own check as the focus leaves the control, run after the control's; false keeps the focus.
    void setValidHandler(std::function<bool()> handler) { validHandler_ = std::move(handler); }
    /// The control's check and then the window's.
    bool valid();

    /// Runs the shortcut menu; false when the control names none.
    bool rightClick();

protected:
    explicit ControlProtocol(QWidget* self)
        : self_(self)
    {
    }

    /// The control's own part of the check; most controls refuse while the error flag is set.
    virtual bool controlValid() const { return !error_; }

    /// Field help: asks the window, instead of the platform's own what's-this text.
    void askWhatsThis();
    /// The event handling that the protocol adds; true when the event was taken.
    bool protocolEvent(QEvent* event);
    void protocolFocusIn(QFocusEvent* event);
    /// Keeps the focus here when the check fails as the user leaves the control.
    void protocolFocusOut(QFocusEvent* event);
    /// Shift+F10 opens the shortcut menu; the key then goes on.
    void protocolKey(QKeyEvent* event);
    /// The wheel first moves the focus to the control, when it may take it.
    void wheelFocus(bool readOnly);

    bool answersShiftF10_ = true;
    bool checksOnLeaving_ = true;

private:
    QWidget* self_;
    QString shortcutMenuName_;
    QString infoTitle_;
    QString infoText_;
    bool changed_ = false;
    bool error_ = false;
    bool refocusing_ = false;
    std::function<bool()> validHandler_;
};

/// The control protocol for the control from the platform's class Base.
template <typename Base>
class Control : public Base, public ControlProtocol {
public:
    template <typename... Arguments>
    requires std::is_constructible_v<Base, Arguments...>
    explicit Control(Arguments&&... arguments)
        : Base(std::forward<Arguments>(arguments)...)
        , ControlProtocol(this)
    {
    }

protected:
    bool event(QEvent* event) override { return protocolEvent(event) || Base::event(event); }

    void focusInEvent(QFocusEvent* event) override
    {
        protocolFocusIn(event);
        Base::focusInEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        Base::focusOutEvent(event);
        protocolFocusOut(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        protocolKey(event);
        Base::keyPressEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        event->accept();
        rightClick();
    }
};

/// The control protocol of a widget, if it follows one.
ControlProtocol* controlProtocol(QWidget* widget);

} // namespace tarvo::ui
