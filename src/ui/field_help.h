// The field-help balloon of the declaration windows: a heading and an explanation under the mouse, gone at the next
// click, key or change of window.
#pragma once

#include <QFrame>
#include <QLabel>

namespace tarvo::ui {

/// `infmessage`. Made for one showing: it destroys itself when it closes.
class InfMessage : public QFrame {
    Q_OBJECT

public:
    explicit InfMessage(QWidget* parent = nullptr);

    QString infoText() const { return heading_->text(); }
    QString messageText() const { return message_->text(); }
    /// The heading, in bold; the balloon grows so that every line shows.
    void setInfoText(const QString& text);
    /// The explanation; an empty one hides its box.
    void setMessageText(const QString& text);

    /// Shows the balloon with its middle at the point and its top 10 pixels below it, kept on the screen.
    void showAt(const QPoint& point);

    /// Shows the help of the control, if it has any, at the mouse; none when it has neither heading nor text.
    static InfMessage* showFor(QWidget* control);

protected:
    bool event(QEvent* event) override;

private:
    QLabel* heading_;
    QLabel* message_;
};

} // namespace tarvo::ui
