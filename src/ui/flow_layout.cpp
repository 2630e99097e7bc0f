/*
 * Places items from left to right and starts a new row when the next one does not fit. One
 * routine, arrange, serves both the height-for-width query and the real placement, so the height
 * promised and the rows laid follow the same rules. Changes to the items or spacings invalidate
 * the layout, so that its sizes are asked for again.
 */
#include "ui/flow_layout.h"

#include <QWidget>

namespace tarvo::ui {

FlowLayout::FlowLayout(QWidget* parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items, and takeAt hands each one over to be deleted here.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::setSpacings(int horizontal, int vertical)
{
    horizontal_ = horizontal;
    vertical_ = vertical;
    invalidate();
}

void FlowLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
    invalidate();
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

QSize FlowLayout::minimumSize() const
{
    // At the least as wide as the widest item, which then stands on a row of its own.
    QSize least;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty())
            least = least.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return least + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // All items on one row.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        // The gap comes only before a second or later item: widths 50 and 30 with a gap of 12 make
        // 92.
        width += item->sizeHint().width() + (width > 0 ? horizontal_ : 0);
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool move) const
{
    const QRect room = rect.marginsRemoved(contentsMargins());
    int x = room.x();
    int y = room.y();
    int rowHeight = 0;
    // The items of the row being laid, so that each is centred on the row's height once the row is complete.
    QList<std::pair<QLayoutItem*, QPoint>> row;
    const auto finishRow = [&] {
        if (move)
            for (const auto& [item, place] : row) {
                // An item wider than the room is narrowed to it. In a row 30 high, an item 20 high
                // is moved down by 5.
                const QSize size = item->sizeHint().boundedTo(QSize(room.width(), rowHeight));
                item->setGeometry(QRect(QPoint(place.x(), place.y() + (rowHeight - size.height()) / 2), size));
            }
        row.clear();
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // QRect::right() is the last pixel inside, hence the 1: in a room 100 wide from 0, an item
        // ending at 100 still fits. The first test keeps an item that is too wide on the row it
        // starts, instead of leaving an empty row above it.
        if (x > room.x() && x + size.width() > room.right() + 1) {
            finishRow();
            x = room.x();
            y += rowHeight + vertical_;
            rowHeight = 0;
        }
        row.append({item, QPoint(x, y)});
        x += size.width() + horizontal_;
        rowHeight = std::max(rowHeight, size.height());
    }
    // The last row has no following item to finish it.
    finishRow();
    const QMargins margins = contentsMargins();
    // y already contains the top margin, so only the bottom one is added.
    return y + rowHeight - rect.y() + margins.bottom();
}

} // namespace tarvo::ui
