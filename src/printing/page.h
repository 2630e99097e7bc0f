// Laid-out pages: what is drawn where, in template units from the paper's top-left corner.
#pragma once

#include "printing/template.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace tarvo::printing {

struct PageItem {
    enum class Kind { text, line, box, picture };
    Kind kind = Kind::text;
    QRectF rect;
    /// Clockwise on the page, about the top-left corner.
    int rotation = 0;
    QString text;
    QString fontFace;
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
    std::optional<QColor> fill;
    double penWidth = 0;
    HorizontalAlign align = HorizontalAlign::left;
    VerticalAlign verticalAlign = VerticalAlign::top;
    QImage image;
};

struct Page {
    /// As printed, counting every page of the report.
    int number = 0;
    QList<PageItem> items;
};

/// The pages of one run, all of the same paper.
struct RenderedReport {
    /// In template units, as the paper lies: landscape pages are wider than tall.
    QSizeF pageSize;
    QList<Page> pages;
};

/// Draws a page into the painter, whose coordinates must be template units; text that does not fit its box
/// wraps, and shrinks when it still does not fit, but never leaves its box. Text is smoothed as the painter says.
void paintPage(QPainter& painter, const Page& page);

} // namespace tarvo::printing
