/*
 * Draws one laid-out page with a painter whose coordinates are template units. Items are painted
 * in list order, so later ones cover earlier ones, and each is drawn in its own coordinate system
 * with its top-left corner at the origin. Text is the involved case: it is measured at ever
 * smaller sizes, on one line and wrapped, until it fits its box, and is clipped to the box in any
 * event.
 */
#include "printing/page.h"
#include "printing/fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

namespace tarvo::printing {

namespace {

/// Fonts are sized in template units, so that text scales with everything else on any device.
QFont unitFont(const PageItem& item, double scale)
{
    QFont font = reportFont(item.fontFace, 12, item.bold, item.italic);
    // A point is 1/72 inch, so 12 points at scale 1 become a sixth of an inch in template units.
    // This pixel size replaces the 12 given above; Qt needs it to be above zero, hence the lower
    // bound of 1.
    font.setPixelSize(std::max(1, qRound(item.fontSize * scale * unitsPerInch / 72)));
    return font;
}

int flagsOf(const PageItem& item)
{
    int flags = 0;
    switch (item.align) {
    case HorizontalAlign::left:
        flags |= Qt::AlignLeft;
        break;
    case HorizontalAlign::center:
        flags |= Qt::AlignHCenter;
        break;
    case HorizontalAlign::right:
        flags |= Qt::AlignRight;
        break;
    }
    switch (item.verticalAlign) {
    case VerticalAlign::top:
        flags |= Qt::AlignTop;
        break;
    case VerticalAlign::middle:
        flags |= Qt::AlignVCenter;
        break;
    case VerticalAlign::bottom:
        flags |= Qt::AlignBottom;
        break;
    }
    return flags;
}

bool fits(const QFont& font, const QRectF& box, int flags, const QString& text)
{
    // The width is the box's own, so wrapping happens where it will when drawn, while the huge
    // height lets the text grow freely and show what it needs. Half a unit of slack absorbs
    // rounding in the measurements.
    const QRectF needed = QFontMetricsF(font).boundingRect(QRectF(0, 0, box.width(), 1e9), flags, text);
    return needed.width() <= box.width() + 0.5 && needed.height() <= box.height() + 0.5;
}

void paintText(QPainter& painter, const PageItem& item, const QRectF& box)
{
    if (item.text.isEmpty())
        return;
    const int flags = flagsOf(item);
    // Whole on one line, then wrapped at words, then smaller; at the smallest, broken anywhere.
    QFont font = unitFont(item, 1);
    int chosen = -1;
    // Both ways are tried at one size before the next smaller one, so wrapping at full size wins
    // over a shrunken single line. A 10 point text goes through 10, 9.5, 9 and so on, down to
    // about 4; if nothing fits, font keeps the last size tried.
    for (double scale = 1; scale >= 0.4 && chosen < 0; scale -= 0.05) {
        font = unitFont(item, scale);
        if (fits(font, box, flags | Qt::TextSingleLine, item.text))
            chosen = flags | Qt::TextSingleLine;
        else if (fits(font, box, flags | Qt::TextWordWrap, item.text))
            chosen = flags | Qt::TextWordWrap;
    }
    if (chosen < 0)
        chosen = flags | Qt::TextWrapAnywhere;
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.save();
    // Text broken anywhere may still be too tall; the clip cuts off what would run over
    // neighbouring items.
    painter.setClipRect(box, Qt::IntersectClip);
    painter.drawText(box, chosen, item.text);
    painter.restore();
}

void paintItem(QPainter& painter, const PageItem& item)
{
    const QRectF box(0, 0, item.rect.width(), item.rect.height());
    switch (item.kind) {
    case PageItem::Kind::text:
        if (item.fill)
            painter.fillRect(box, *item.fill);
        paintText(painter, item, box);
        break;
    case PageItem::Kind::box:
        if (item.fill)
            painter.fillRect(box, *item.fill);
        if (item.penWidth > 0) {
            // The border lies inside the box, so that neighbouring boxes share their edges.
            const double inset = item.penWidth / 2;
            painter.setPen(QPen(Qt::black, item.penWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(inset, inset, -inset, -inset));
        }
        break;
    case PageItem::Kind::line: {
        // A line without a width of its own is drawn 1/96 inch thick.
        const double pen = item.penWidth > 0 ? item.penWidth : unitsPerInch / 96;
        painter.setPen(QPen(Qt::black, pen, Qt::SolidLine, Qt::FlatCap));
        // The longer side of the rectangle gives the direction, and the line runs through the
        // middle of the shorter side.
        if (box.width() >= box.height())
            painter.drawLine(QPointF(0, box.height() / 2), QPointF(box.width(), box.height() / 2));
        else
            painter.drawLine(QPointF(box.width() / 2, 0), QPointF(box.width() / 2, box.height()));
        break;
    }
    case PageItem::Kind::picture:
        if (!item.image.isNull())
            painter.drawImage(box, item.image);
        break;
    }
}

} // namespace

void paintPage(QPainter& painter, const Page& page)
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PageItem& item : page.items) {
        painter.save();
        // Moving first puts the origin on the item's corner, so the rotation turns about that
        // corner and not about the page's. The save and restore around it keep the shift, pen and
        // clip from reaching the next item.
        painter.translate(item.rect.topLeft());
        if (item.rotation != 0)
            painter.rotate(item.rotation);
        paintItem(painter, item);
        painter.restore();
    }
}

} // namespace tarvo::printing
