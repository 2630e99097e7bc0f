/*
 * Builds the print template of a paper form as a list of records: a header, the page footer, then
 * a detail band for each page, followed by the objects that stand on it. Blocks are stacked
 * downwards: each asks for room, which may start a new page, then draws at pageStart_ + y_ and
 * moves y_ on. Section headings just drawn are remembered, so that a page break or a turn can
 * redraw them on the next page. Tables with too narrow columns can go on pages turned sideways.
 * Blocks must be added in the order in which they print.
 */
#include "printing/form_template.h"
#include "printing/fonts.h"

#include <QFontMetricsF>

namespace tarvo::printing {

namespace {

constexpr double a4Width = 82666;
constexpr double a4Length = 116916;
// In points, unlike the lengths around it, which are in template units.
constexpr double captionSize = 6;
constexpr double captionLine = 1000;
constexpr double valueLine = 2000;
/// A line of a text of many lines, at the size to which it is printed.
constexpr double memoLine = 1400;
constexpr double padding = 250;
constexpr double sectionHeight = 2200;
constexpr double tableRowHeight = 2000;
constexpr double tickSquare = 1300;
/// Between a tick square and its caption, and after the caption before the next square: enough that a caption
/// reads as the square's own and not as the next one's.
constexpr double tickGap = 600;
constexpr double optionGap = 1000;
constexpr double hairline = 40;
/// The narrowest cell in which an amount with its number still reads: 1.8 cm.
constexpr double narrowestCell = 7100;
constexpr double footerText = 1400;
/// The footer's text stands at its top: the top margin moves it down, and the last centimetre stays blank.
constexpr double footerHeight = FormTemplateBuilder::topMargin + FormTemplateBuilder::sideMargin + footerText + 200;
const QColor grey(217, 217, 217);
const QColor lightGrey(236, 236, 236);

// Splits a width in proportion to the weights: 60 over 3, 2 and 1 gives 30, 20 and 10. A weight
// below 1 counts as 1, so no box vanishes and the sum is never zero when there is something to
// divide.
QList<double> shares(double total, const QList<int>& weights)
{
    int sum = 0;
    for (const int weight : weights)
        sum += std::max(1, weight);
    QList<double> widths;
    for (const int weight : weights)
        widths.append(total * std::max(1, weight) / sum);
    return widths;
}

/// In template units, as the report's font measures it.
double textWidth(const QString& text, double size)
{
    // Measured in pixels on the template device, then converted, so that the result can be
    // compared with the lengths above.
    const QFontMetricsF metrics(reportFont(defaultReportFamily(), size), &templateDevice());
    return metrics.horizontalAdvance(text) * unitsPerInch / pixelsPerInch;
}

/// Lines that a text takes at the width, at most three: a longer one shrinks when it is drawn.
int captionLines(const QString& text, double width, double size = captionSize)
{
    // The 8% spare allows for the room lost where lines break between words: a text of 5000 in a
    // width of 4000 comes to 1.35 and takes two lines. The lower bound on the width keeps a very
    // narrow box from dividing by zero or less, and an empty text still takes one line.
    return std::clamp(int(std::ceil(textWidth(text, size) * 1.08 / std::max(1.0, width))), 1, 3);
}

// Number "27" with "Przychody" gives "27. Przychody"; either one alone stands without the other,
// the number keeping its dot.
QString captionOf(const FormBox& box)
{
    if (box.number.isEmpty())
        return box.caption;
    return box.caption.isEmpty() ? box.number + u'.' : QString("%1. %2").arg(box.number, box.caption);
}

HorizontalAlign alignOf(FieldFormat format)
{
    switch (format) {
    case FieldFormat::amount:
    case FieldFormat::integer:
        return HorizontalAlign::right;
    case FieldFormat::tick:
        return HorizontalAlign::center;
    case FieldFormat::text:
    case FieldFormat::date:
        break;
    }
    return HorizontalAlign::left;
}

/// The rows that a box's tick squares take, and where each square stands, from the box's inner left.
struct OptionPlaces {
    // One for each option, in the options' order, relative to the top of the first row.
    QList<QPointF> squares;
    int rows = 0;
};

// Fills rows from the left and wraps when the next option would not fit. With captions measured at
// 2000, an option takes 1300 + 600 + 2100 + 1000 = 5000, so in a width of 12000 two stand in the
// first row and the third starts the next, 1550 lower. boxes() calls this once to measure and once
// to draw, and must pass the same width both times.
OptionPlaces placeOptions(const QStringList& options, double width)
{
    OptionPlaces places;
    double x = 0;
    int row = 0;
    for (qsizetype index = 0; index < options.size(); ++index) {
        const double taken = tickSquare + tickGap + textWidth(options[index], 7) * 1.05 + optionGap;
        // An option too wide for the row still gets its place when it is the first one there;
        // without the test on x an empty row would come before it.
        if (x > 0 && x + taken > width) {
            x = 0;
            ++row;
        }
        places.squares.append(QPointF(x, row * (tickSquare + padding)));
        x += taken;
    }
    places.rows = options.isEmpty() ? 0 : row + 1;
    return places;
}

} // namespace

FormTemplateBuilder::FormTemplateBuilder(const QString& name, const QString& title, const QString& footer)
    : template_(name)
{
    Record header;
    header.kind = RecordKind::header;
    header.fontFace = defaultReportFamily();
    header.fontSize = 8;
    header.documentTitle = title;
    template_.records.append(header);

    // The footer comes first in the layout; where it prints is the band's code, not its place.
    Record bottom;
    bottom.kind = RecordKind::band;
    bottom.bandCode = BandCode::pageFooter;
    bottom.height = footerHeight;
    template_.records.append(bottom);
    Record rule;
    rule.kind = RecordKind::line;
    rule.width = width();
    rule.height = hairline;
    rule.penWidth = hairline;
    rule.comment = QStringLiteral("T");
    add(rule);
    label(150, 0, width() * 0.6, footerText, footer, 7).bold = true;
    // The label ends 2600 short of the right edge and the number starts 2400 short of it, which
    // leaves a gap of 200 between them.
    Record& page = label(150, width() * 0.6, width() * 0.4 - 2600, footerText, QStringLiteral("Strona"), 7);
    page.align = HorizontalAlign::right;
    Record number;
    number.kind = RecordKind::field;
    number.top = 150;
    number.left = width() - 2400;
    number.width = 2400;
    number.height = footerText;
    number.expression = QStringLiteral("_PAGENO");
    number.fontFace = defaultReportFamily();
    number.fontSize = 7;
    number.format = FieldFormat::integer;
    number.align = HorizontalAlign::right;
    // The pre-printed form numbers its own pages.
    number.comment = QStringLiteral("T");
    add(number);

    // Tops count from the start of the whole layout, not of the page, so the first page begins
    // below the footer's band and its bar.
    pageStart_ = footerHeight + bandBarUnits;
    Record first;
    first.kind = RecordKind::band;
    first.bandCode = BandCode::detail;
    first.height = pageHeight();
    template_.records.append(first);
}

double FormTemplateBuilder::width() const
{
    // Less a pen's width, which the last box's border reaches beyond its share. A turned page is as wide as an
    // upright page's band is tall.
    return (turned_ ? pageBandHeight() : a4Width - 2 * sideMargin) - hairline;
}

// The room that y_ may use: on a turned page it runs across the paper, so it is the paper's width
// less the side margins.
double FormTemplateBuilder::pageHeight() const
{
    return turned_ ? a4Width - 2 * sideMargin : pageBandHeight();
}

// The height of each detail band, turned or not: what the top margin and the footer leave of the
// paper's length.
double FormTemplateBuilder::pageBandHeight() const
{
    return a4Length - topMargin - footerHeight;
}

// Tells by the width of the page as it is turned now, so callers ask before they turn it. A cell
// past the end reads as 0 and counts as too narrow.
bool FormTemplateBuilder::tooNarrow(const QList<int>& weights, qsizetype cell) const
{
    return shares(width(), weights).value(cell) < narrowestCell;
}

// Changes the direction of the pages from here on; asking for the present direction does nothing.
// Headings still waiting for their content are cut off first and drawn again afterwards, because
// their width and perhaps their number of lines differ on the other page.
void FormTemplateBuilder::turn(bool turned)
{
    if (turned == turned_)
        return;
    std::optional<OpenBand> open = std::exchange(openBand_, std::nullopt);
    if (open)
        template_.records.resize(open->firstRecord);
    turned_ = turned;
    // Tested after the cut, so a page that held nothing but those headings counts as empty and is
    // reused instead of being left blank.
    if (template_.records.back().isBand() && template_.records.back().bandCode == BandCode::detail) {
        // Nothing stands on this page yet: it is the one to turn.
        template_.records.back().comment = turned ? QStringLiteral("R") : QString();
        y_ = 0;
    } else {
        newPage();
    }
    if (open) {
        // The headings now start elsewhere in the list; the old place would make a later cut
        // remove the wrong records.
        open->firstRecord = template_.records.size();
        for (const auto& [heading, colour] : open->bands)
            drawBand(heading, colour);
        openBand_ = open;
    }
}

// Callers give the same lefts, from 0, for both directions; the shift, which comes to topMargin +
// footerHeight, is applied here alone. The reference returned points into the list, so finish with
// it before adding another record.
Record& FormTemplateBuilder::add(Record record)
{
    // Turned onto the paper, the left end of a turned page comes to the bottom of the band: the page starts as far
    // along the paper's length as the band is shorter than it.
    if (turned_ && record.isObject())
        record.left += a4Length - pageBandHeight();
    template_.records.append(std::move(record));
    return template_.records.back();
}

// The text goes in as the record's expression and the size is in points. Top is measured in the
// layout, so callers add pageStart_ themselves.
Record& FormTemplateBuilder::label(double top, double left, double width, double height, const QString& text, int size)
{
    Record record;
    record.kind = RecordKind::label;
    record.top = top;
    record.left = left;
    record.width = width;
    record.height = height;
    record.expression = text;
    record.fontFace = defaultReportFamily();
    record.fontSize = size;
    // Captions, frames and rules carry this mark, which the values added by value() do not: a
    // pre-printed form already has the former.
    record.comment = QStringLiteral("T");
    return add(record);
}

Record& FormTemplateBuilder::frame(double top, double left, double width, double height)
{
    // A border lies inside its box; reaching a pen's width further makes neighbours draw their shared edge once,
    // where a printer or a screen would otherwise snap two lines a hair apart to different dots.
    Record border;
    border.kind = RecordKind::box;
    border.top = top;
    border.left = left;
    border.width = width + hairline;
    border.height = height + hairline;
    border.penWidth = hairline;
    border.comment = QStringLiteral("T");
    return add(border);
}

// Starts a page without asking whether one is needed and without carrying headings over;
// ensureRoom() and turn() do that around it.
void FormTemplateBuilder::newPage()
{
    Record page;
    page.kind = RecordKind::band;
    page.bandCode = BandCode::detail;
    page.height = pageBandHeight();
    page.newPage = true;
    if (turned_)
        page.comment = QStringLiteral("R");
    // Moves on by the band's height and not by pageHeight(), since a turned page fills a band as
    // tall as an upright one.
    pageStart_ += pageBandHeight() + bandBarUnits;
    template_.records.append(page);
    y_ = 0;
}

// To be called with a block's full height before its first record is added, as the block's top is
// only known afterwards.
void FormTemplateBuilder::ensureRoom(double height)
{
    std::optional<OpenBand> open = std::exchange(openBand_, std::nullopt);
    // At the top of a page a new one would give no more room, so a block taller than a page is
    // drawn where it is.
    if (y_ == 0 || y_ + height <= pageHeight())
        return;
    if (open) {
        // A heading is never the last thing on a page: it goes with what follows it.
        template_.records.resize(open->firstRecord);
        newPage();
        open->firstRecord = template_.records.size();
        for (const auto& [heading, colour] : open->bands)
            drawBand(heading, colour);
        openBand_ = open;
        return;
    }
    newPage();
}

// The symbol takes the left 30% and the title the rest. A title of one line gets the least height,
// 3400; two lines need 2 * 1700 + 600 = 4000 and three 5700.
void FormTemplateBuilder::heading(const QString& symbol, const QString& title)
{
    const double height = std::max(3400.0, captionLines(title, width() * 0.7, 10) * 1700.0 + 600);
    ensureRoom(height);
    Record& large = label(pageStart_ + y_, 0, width() * 0.3, height, symbol, 16);
    large.bold = true;
    large.verticalAlign = VerticalAlign::middle;
    Record& text = label(pageStart_ + y_, width() * 0.3, width() * 0.7, height, title, 10);
    text.bold = true;
    text.verticalAlign = VerticalAlign::middle;
    y_ += height + padding;
}

// 2200 for a heading of one line, 3600 for two and 5000 for three.
double FormTemplateBuilder::bandHeight(const QString& heading) const
{
    return sectionHeight + (captionLines(heading, width() - 2 * padding, 9) - 1) * 1400;
}

// Draws at the present position without asking for room or noting the heading as open, because
// ensureRoom() and turn() use it to redraw headings in the middle of their own work.
void FormTemplateBuilder::drawBand(const QString& heading, const QColor& colour)
{
    const double height = bandHeight(heading);
    Record area = frame(pageStart_ + y_, 0, width(), height);
    area.fill = colour;
    // Grey in the complete print, white without grey backgrounds, absent in an overprint.
    area.comment = QStringLiteral("TZ");
    // Written over the record that frame() has just added: adding it again would leave two and, on
    // a turned page, shift its left twice.
    template_.records.back() = area;
    Record& text = label(pageStart_ + y_ + padding, padding, width() - 2 * padding, height - 2 * padding, heading, 9);
    text.bold = true;
    text.verticalAlign = VerticalAlign::middle;
    y_ += height;
}

void FormTemplateBuilder::band(const QString& heading, const QColor& colour)
{
    // Kept aside because ensureRoom() clears openBand_ even when nothing moves.
    const std::optional<OpenBand> before = openBand_;
    // Asks for the heading and 4000 more, a row with a value and two caption lines, so a heading
    // of one line needs 6200. This spares most headings from being drawn here and moved at once.
    ensureRoom(bandHeight(heading) + valueLine + 2 * captionLine);
    // The bands open before this one stay open with it, moved or not.
    OpenBand open = openBand_ ? *openBand_ : before ? *before : OpenBand{template_.records.size(), {}};
    openBand_.reset();
    drawBand(heading, colour);
    open.bands.append({heading, colour});
    openBand_ = open;
}

void FormTemplateBuilder::section(const QString& heading)
{
    band(heading.trimmed(), grey);
}

void FormTemplateBuilder::subsection(const QString& heading)
{
    band(heading.trimmed(), lightGrey);
}

void FormTemplateBuilder::note(const QString& text)
{
    // Each line takes 1200 and the padding above and below 500, so a note of one line is 1700
    // high.
    const int lines = captionLines(text, width() - 2 * padding, 8);
    const double height = lines * 1200.0 + 2 * padding;
    ensureRoom(height);
    Record& line =
        label(pageStart_ + y_ + padding, padding, width() - 2 * padding, height - 2 * padding, text.trimmed(), 8);
    line.bold = true;
    y_ += height;
}

// Adds the field that prints a box's value and nothing around it; frame and caption are the
// caller's. The field is the last record afterwards, which boxes() relies on to set tickWhen.
void FormTemplateBuilder::value(const FormBox& box, double top, double left, double width, double height, int size)
{
    Record record;
    record.kind = RecordKind::field;
    record.top = top;
    record.left = left;
    record.width = width;
    record.height = height;
    record.expression = box.field;
    record.fontFace = defaultReportFamily();
    record.fontSize = size;
    record.format = box.format;
    record.places = box.places;
    // A text of many lines starts at the top, as on a written page; a single value is centred in
    // its height.
    record.verticalAlign = box.lines > 1 ? VerticalAlign::top : VerticalAlign::middle;
    record.align = alignOf(box.format);
    // A number keeps clear of the next box's value, which starts at that box's edge.
    if (record.align == HorizontalAlign::right)
        record.width -= padding;
    add(record);
}

// Draws one row of boxes across the full width. It measures them all first, since the height is
// shared and room must be found before anything is drawn, and then draws them from left to right.
// Weights 3 and 3 give two halves, and a single box fills the row whatever its weight.
void FormTemplateBuilder::boxes(const QList<FormBox>& row)
{
    QList<int> weights;
    for (const FormBox& box : row)
        weights.append(box.weight);
    const QList<double> widths = shares(width(), weights);

    // The row is as tall as its tallest box, so that the boxes of a row line up.
    int captions = 1;
    double content = valueLine;
    for (qsizetype index = 0; index < row.size(); ++index) {
        const double inner = widths[index] - 2 * padding;
        captions = std::max(captions, captionLines(captionOf(row[index]), inner));
        if (!row[index].options.isEmpty())
            content =
                std::max(content, placeOptions(row[index].options, inner).rows * (tickSquare + padding) + padding);
        else
            content = std::max(content, row[index].lines > 1 ? row[index].lines * memoLine + padding : valueLine);
    }
    // With captions of one line and plain values this is 125 + 1000 + 2000 = 3125.
    const double height = padding / 2 + captions * captionLine + content;
    ensureRoom(height);

    double left = 0;
    // Read only now, because ensureRoom() may have moved to another page.
    const double top = pageStart_ + y_;
    for (qsizetype index = 0; index < row.size(); ++index) {
        const FormBox& box = row[index];
        const double inner = widths[index] - 2 * padding;
        frame(top, left, widths[index], height);
        label(top + padding / 2, left + padding, inner, captions * captionLine, captionOf(box), int(captionSize));
        const double valueTop = top + padding / 2 + captions * captionLine;
        if (!box.options.isEmpty()) {
            const OptionPlaces places = placeOptions(box.options, inner);
            for (qsizetype option = 0; option < box.options.size(); ++option) {
                const double x = left + padding + places.squares[option].x();
                const double y = valueTop + places.squares[option].y();
                frame(y, x, tickSquare, tickSquare);
                Record& caption = label(y, x + tickSquare + tickGap, textWidth(box.options[option], 7) * 1.05 + padding,
                    tickSquare, box.options[option], 7);
                caption.verticalAlign = VerticalAlign::middle;
                // Without a field the squares are still drawn, but nothing is printed in them.
                if (box.field.isEmpty())
                    continue;
                // Each square gets a field of its own over the same expression; they differ in the
                // value that ticks them.
                FormBox tick = box;
                tick.format = FieldFormat::tick;
                value(tick, y, x, tickSquare, tickSquare, 9);
                // An option without a code is ticked by its place, counted from 1: the second by
                // "2".
                template_.records.back().tickWhen =
                    option < box.optionCodes.size() ? box.optionCodes[option] : QString::number(option + 1);
            }
        } else if (box.format == FieldFormat::tick) {
            // Centred in the height of the content: in 2000 a square of 1300 starts 350 down.
            const double y = valueTop + (content - tickSquare) / 2;
            frame(y, left + padding, tickSquare, tickSquare);
            if (!box.field.isEmpty())
                value(box, y, left + padding, tickSquare, tickSquare, 9);
        } else if (!box.field.isEmpty()) {
            value(box, valueTop, left + padding, inner, content - padding / 2, box.lines > 1 ? 9 : 10);
        }
        left += widths[index];
    }
    y_ += height;
}

// A box with a caption but no field prints as an empty frame, here with 4450 of blank height to
// sign in.
void FormTemplateBuilder::signature(const QString& caption)
{
    FormBox box;
    box.caption = caption;
    box.lines = 3;
    boxes({box});
}

// Draws the grey heading row at the present position. It makes no room itself, so callers check
// first, and both lists must have the same length, as each is indexed by the other's positions.
void FormTemplateBuilder::gridHeadings(const QStringList& headings, const QList<double>& widths)
{
    double height = 0;
    for (qsizetype index = 0; index < headings.size(); ++index)
        height = std::max(height, captionLines(headings[index], widths[index] - 2 * padding, 7) * 1100.0 + 2 * padding);
    // Headings of one or two lines, 1600 and 2700, are raised to 3000; three lines take 3800.
    height = std::max(height, tableRowHeight * 1.5);
    double left = 0;
    const double top = pageStart_ + y_;
    for (qsizetype index = 0; index < widths.size(); ++index) {
        Record cell = frame(top, left, widths[index], height);
        cell.fill = grey;
        cell.comment = QStringLiteral("TZ");
        template_.records.back() = cell;
        Record& text =
            label(top + padding / 2, left + padding, widths[index] - 2 * padding, height - padding, headings[index], 7);
        text.align = HorizontalAlign::center;
        text.verticalAlign = VerticalAlign::middle;
        left += widths[index];
    }
    y_ += height;
}

// Puts the column of row numbers in front with weight 1. table() builds its weights the same way,
// and the two must agree or the headings will not stand over their columns.
void FormTemplateBuilder::tableHeadings(const QList<FormTableColumn>& columns)
{
    QList<int> weights{1};
    QStringList headings{QStringLiteral("Lp.")};
    for (const FormTableColumn& column : columns) {
        weights.append(column.weight);
        headings.append(column.heading);
    }
    gridHeadings(headings, shares(width(), weights));
}

// Each entry of a row is the name of the field to print, in the order of the columns. Headings are
// drawn even when there are no rows, and are repeated on each page that the rows run on to.
void FormTemplateBuilder::table(const QList<FormTableColumn>& columns, const QList<QStringList>& rows)
{
    QList<int> columnWeights{1};
    for (const FormTableColumn& column : columns)
        columnWeights.append(column.weight);
    bool narrow = false;
    // Starts at 1, because the first column holds a row number and not an amount.
    for (qsizetype index = 1; index < columnWeights.size(); ++index)
        narrow = narrow || tooNarrow(columnWeights, index);
    const bool turned = turnsWideTables_ && narrow;
    if (turned)
        turn(true);
    // The least height of the headings, 3000, and one row of 2000.
    ensureRoom(tableRowHeight * 2.5);
    tableHeadings(columns);
    QList<int> weights{1};
    for (const FormTableColumn& column : columns)
        weights.append(column.weight);
    // Taken after the turn, since width() depends on the page's direction.
    const QList<double> widths = shares(width(), weights);
    for (qsizetype row = 0; row < rows.size(); ++row) {
        // Checked here rather than through ensureRoom(), as a new page must begin with the
        // headings.
        if (y_ + tableRowHeight > pageHeight()) {
            newPage();
            tableHeadings(columns);
        }
        const double top = pageStart_ + y_;
        double left = 0;
        for (qsizetype index = 0; index < widths.size(); ++index) {
            frame(top, left, widths[index], tableRowHeight);
            if (index == 0) {
                Record& number =
                    label(top, left + padding, widths[0] - 2 * padding, tableRowHeight, QString("%1.").arg(row + 1), 8);
                number.align = HorizontalAlign::right;
                // A row that is short or has an empty name leaves the cell framed but blank.
                number.verticalAlign = VerticalAlign::middle;
            } else if (index - 1 < rows[row].size() && !rows[row][index - 1].isEmpty()) {
                const FormTableColumn& column = columns[index - 1];
                FormBox box;
                box.field = rows[row][index - 1];
                box.format = column.format;
                box.places = column.places;
                value(box, top, left + padding, widths[index] - 2 * padding, tableRowHeight, 9);
            }
            left += widths[index];
        }
        y_ += tableRowHeight;
    }
    // What follows is upright again, on a page of its own if the table left anything on this one.
    if (turned)
        turn(false);
}

// A table with a caption for each row and a box, a fixed text or a hole in each cell. The caption
// weighs 3 and each column 2, so with four columns the caption takes 3/11 of the width and each
// column 2/11.
void FormTemplateBuilder::grid(const QStringList& columns, const QList<FormGridRow>& rows)
{
    QList<int> weights{3};
    QStringList headings{QString()};
    for (const QString& column : columns) {
        weights.append(2);
        headings.append(column);
    }
    // All columns are equally wide, so looking at the first is enough. Without columns there is no
    // such cell, and tooNarrow() would say yes, hence the test on the size.
    const bool turned = turnsWideTables_ && columns.size() > 0 && tooNarrow(weights, 1);
    if (turned)
        turn(true);
    const QList<double> widths = shares(width(), weights);
    // A line for the box's number above the value, 3000 in all.
    const double rowHeight = captionLine + valueLine;
    // The headings at their least height and two rows: 9000.
    ensureRoom(tableRowHeight * 1.5 + 2 * rowHeight);
    gridHeadings(headings, widths);
    for (const FormGridRow& row : rows) {
        if (y_ + rowHeight > pageHeight()) {
            newPage();
            gridHeadings(headings, widths);
        }
        const double top = pageStart_ + y_;
        frame(top, 0, widths[0], rowHeight);
        Record& caption = label(top, padding, widths[0] - 2 * padding, rowHeight, row.caption, 7);
        caption.verticalAlign = VerticalAlign::middle;
        double left = widths[0];
        for (qsizetype index = 1; index < widths.size(); ++index) {
            Record cell = frame(top, left, widths[index], rowHeight);
            const qsizetype at = index - 1;
            // A box takes precedence over a fixed text in the same column. A row may list fewer
            // cells than there are columns; those beyond its end count as having no box, so the
            // length is tested before the cell is read.
            if (const auto fixed = row.texts.find(at);
                fixed != row.texts.end() && (at >= row.cells.size() || !row.cells[at])) {
                Record& text = label(top, left + padding, widths[index] - 2 * padding, rowHeight, fixed->second, 9);
                text.align = HorizontalAlign::center;
                text.verticalAlign = VerticalAlign::middle;
            } else if (at >= row.cells.size() || !row.cells[at]) {
                // A hole of the paper form is shaded.
                cell.fill = grey;
                cell.comment = QStringLiteral("TZ");
                template_.records.back() = cell;
            } else {
                const FormBox& box = *row.cells[at];
                // Only the number is printed: the row's caption and the column's heading already
                // say what the amount is.
                if (!box.number.isEmpty())
                    label(top + padding / 2, left + padding, widths[index] - 2 * padding, captionLine,
                        box.number + u'.', int(captionSize));
                if (!box.field.isEmpty()) {
                    if (box.format == FieldFormat::tick) {
                        const double y = top + captionLine;
                        frame(y, left + padding, tickSquare, tickSquare);
                        value(box, y, left + padding, tickSquare, tickSquare, 9);
                    } else {
                        value(box, top + captionLine, left + padding, widths[index] - 2 * padding,
                            valueLine - padding / 2, 9);
                    }
                }
            }
            left += widths[index];
        }
        y_ += rowHeight;
    }
    if (turned)
        turn(false);
}

// Returned by value, so blocks added later do not change a template already taken.
Template FormTemplateBuilder::result() const
{
    return template_;
}

} // namespace tarvo::printing
