/*
 * Builds, fills and places a popup that explains a control. showFor reads the two texts from the
 * control's protocol, makes a balloon owned by the control's window, sets both texts and then
 * calls showAt, which needs the final size to place it. A click, a key or the loss of activation
 * closes the balloon, and closing destroys it, so the pointer showFor returns must not be used
 * after that.
 */
#include "ui/field_help.h"

#include "ui/control.h"
#include "ui/error_reporter.h"

#include <QBoxLayout>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace tarvo::ui {
namespace {

QLabel* textLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

InfMessage::InfMessage(QWidget* parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , heading_(textLabel(this))
    , message_(textLabel(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::Box);
    setWindowTitle(QStringLiteral("Info"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    const int width = fontMetrics().averageCharWidth() * 50;
    // The wrapped labels need a fixed width: their height follows from it, and the layout's fixed
    // size constraint then fits the frame to both.
    heading_->setFixedWidth(width);
    message_->setFixedWidth(width);
    message_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(heading_);
    layout->addWidget(message_);
    layout->setContentsMargins(8, 8, 8, 10);
}

void InfMessage::setInfoText(const QString& text)
{
    heading_->setText(shownLines(text));
    adjustSize();
}

void InfMessage::setMessageText(const QString& text)
{
    message_->setText(shownLines(text));
    message_->setVisible(!text.isEmpty());
    adjustSize();
}

void InfMessage::showAt(const QPoint& point)
{
    adjustSize();
    // For a point at (500, 300) and a balloon 200 wide, the left edge is at 400 and the top at
    // 310.
    QRect placed(QPoint(point.x() - width() / 2, point.y() + 10), size());
    if (const QScreen* screen = QGuiApplication::screenAt(point)) {
        // A balloon at the edge of the screen moves in rather than showing only its part.
        const QRect room = screen->availableGeometry();
        if (placed.bottom() > room.bottom())
            placed.moveBottom(point.y() - 10);
        // The inner max keeps the upper bound from falling below the lower, which std::clamp
        // forbids; a balloon wider than the screen starts at its left edge.
        placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() - placed.width())));
        placed.moveTop(std::max(placed.top(), room.top()));
    }
    move(placed.topLeft());
    show();
}

InfMessage* InfMessage::showFor(QWidget* control)
{
    const ControlProtocol* protocol = controlProtocol(control);
    if (!protocol || (protocol->infoTitle().isEmpty() && protocol->infoText().isEmpty()))
        return nullptr;
    auto* balloon = new InfMessage(control->window());
    balloon->setInfoText(protocol->infoTitle());
    balloon->setMessageText(protocol->infoText());
    balloon->showAt(QCursor::pos());
    return balloon;
}

bool InfMessage::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::WindowDeactivate:
        close();
        // Deletion on close is deferred to the event loop, so the object is still alive on return.
        return true;
    default:
        return QFrame::event(event);
    }
}

} // namespace tarvo::ui
