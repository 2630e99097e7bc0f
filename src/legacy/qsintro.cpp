// The splash shows the application's name and version on the window colour; it is a top-level window of its own so
// that the owner can stay hidden behind it.
#include "legacy/qsintro.h"

#include "ui/app_identity.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace tarvo::legacy {

QsIntro::QsIntro(QWidget* owner)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , owner_(owner)
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(420, 240);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    timer_.setSingleShot(true);
    timer_.setInterval(shownMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &QsIntro::release);
    timer_.start();
}

void QsIntro::release()
{
    if (releasing_)
        return;
    releasing_ = true;
    timer_.stop();
    if (owner_)
        owner_->show();
    close();
}

void QsIntro::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    release();
}

void QsIntro::closeEvent(QCloseEvent* event)
{
    if (releasing_)
        event->accept();
    else
        event->ignore();
}

void QsIntro::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().windowText().color());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont title = font();
    title.setPointSize(title.pointSize() * 2);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(rect().adjusted(0, 0, 0, -40), Qt::AlignCenter, ui::appIdentity().fullName);
    painter.setFont(font());
    painter.drawText(rect().adjusted(0, 80, 0, 0), Qt::AlignCenter, ui::appIdentity().version);
}

} // namespace tarvo::legacy
