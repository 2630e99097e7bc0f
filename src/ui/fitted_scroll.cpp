/*
 * Gives a size hint that follows the content up to a share of the screen's available height,
 * beyond which the content scrolls vertically.
 */
#include "ui/fitted_scroll.h"

#include <QScreen>
#include <QScrollBar>

namespace tarvo::ui {

FittedScroll::FittedScroll(QWidget* content, double shareOfScreen, QWidget* parent)
    : QScrollArea(parent)
    , share_(shareOfScreen)
{
    setWidget(content);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QSize FittedScroll::sizeHint() const
{
    const QSize wanted = widget() ? widget()->sizeHint() : QSize();
    const QScreen* shown = screen();
    if (!shown || wanted.isEmpty())
        return wanted;
    const int room = int(shown->availableGeometry().height() * share_);
    // With 1000 pixels available and a share of 0.5, content 400 high keeps its own size, while
    // content 900 high gets 500 and the bar's width.
    if (wanted.height() <= room)
        return wanted;
    // Scrolling, the content keeps its whole width beside the bar.
    return {wanted.width() + verticalScrollBar()->sizeHint().width(), room};
}

} // namespace tarvo::ui
