#include "ui/window_position.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace tarvo::ui {
namespace {

const QString position = QStringLiteral("Position");

/// The n-th item, from 1, as a number: 0 when missing or not a number.
int item(const QStringList& items, int number)
{
    return items.value(number - 1).trimmed().toInt();
}

QString joined(std::initializer_list<int> numbers)
{
    QStringList items;
    for (const int number : numbers)
        items.append(QString::number(number));
    return items.join(u',');
}

/// Keeps a restored window on a screen: a place or size kept on a larger screen, or at a smaller scaling, would
/// otherwise leave the window out of reach.
void keepOnScreen(QWidget& window, bool sizable)
{
    const QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
    if (!screen)
        screen = QGuiApplication::screenAt(window.pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is known only once the window is shown; before that a title bar is allowed for.
    const QSize frame = window.isVisible() ? window.frameGeometry().size() - window.size()
                                           : QSize(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const QRect room = screen->availableGeometry().adjusted(0, 0, -frame.width(), -frame.height());
    if (sizable)
        window.resize(window.size().boundedTo(room.size()).expandedTo(window.minimumSize().boundedTo(room.size())));
    const int left = std::clamp(window.x(), room.left(), std::max(room.left(), room.right() + 1 - window.width()));
    const int top = std::clamp(window.y(), room.top(), std::max(room.top(), room.bottom() + 1 - window.height()));
    window.move(left, top);
}

} // namespace

bool isSizable(const QWidget& window)
{
    return window.minimumSize() != window.maximumSize();
}

void restoreWindowPosition(QWidget& window, const Options& options)
{
    const QString stored = options.get(position);
    if (stored.isEmpty())
        return;
    const QStringList items = stored.split(u',');
    window.move(item(items, 2), item(items, 1));
    if (!isSizable(window)) {
        keepOnScreen(window, false);
        return;
    }

    const int height = item(items, 3);
    const int width = item(items, 4);
    window.resize(width > 0 ? width : window.width(), height > 0 ? height : window.height());
    keepOnScreen(window, true);
    const Qt::WindowStates others = window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    switch (item(items, 5)) {
    case 1:
        window.setWindowState(others | Qt::WindowMinimized);
        break;
    case 2:
        window.setWindowState(others | Qt::WindowMaximized);
        break;
    default:
        window.setWindowState(others);
    }
}

void storeWindowPosition(const QWidget& window, const Options& options)
{
    const QPoint place = window.pos();
    if (!isSizable(window)) {
        options.set(position, joined({place.y(), place.x()}));
        return;
    }
    if (window.windowState() & Qt::WindowMinimized) {
        options.set(position, joined({place.y(), place.x(), window.height(), window.width(), 1}));
        return;
    }
    if (window.windowState() & Qt::WindowMaximized) {
        const QStringList stored = options.get(position).split(u',', Qt::SkipEmptyParts);
        if (!stored.isEmpty())
            options.set(position, joined({item(stored, 1), item(stored, 2), item(stored, 3), item(stored, 4), 2}));
        else
            options.set(position, joined({place.y(), place.x(), window.height(), window.width(), 2}));
        return;
    }
    options.set(position, joined({place.y(), place.x(), window.height(), window.width(), 0}));
}

} // namespace tarvo::ui
