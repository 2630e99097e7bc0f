/*
 * Builds a template for a plain list in memory: a page header with title and column headings, a
 * detail band of one line, and a footer with page numbers. Each band is appended first and its
 * objects after it, placed from the band's start. That start is carried from band to band in the
 * same steps by which the layout adds up heights, so the order of the bands must match their
 * positions. Headings and values share one division of the width by column weights.
 */
#include "printing/list_report.h"
#include "printing/fonts.h"

namespace tarvo::printing {

namespace {

constexpr double a4Width = 82666;
constexpr double a4Length = 116916;
// Also the height that text() gives its records, so changing it moves headings, detail lines and
// footer together.
constexpr double rowHeight = 1800;
constexpr double cellPadding = 300;
constexpr int fontSize = 8;

Record record(RecordKind kind, double top, double left, double width, double height)
{
    Record result;
    result.kind = kind;
    result.top = top;
    result.left = left;
    result.width = width;
    result.height = height;
    return result;
}

Record text(RecordKind kind, double top, double left, double width, const QString& expression, int size = fontSize)
{
    Record result = record(kind, top, left, width, rowHeight);
    result.expression = expression;
    result.fontFace = defaultReportFamily();
    result.fontSize = size;
    result.verticalAlign = VerticalAlign::middle;
    return result;
}

/// Appends a band and returns where the next one starts.
double band(Template& list, BandCode code, double start, double height)
{
    // The height is what counts here: the layout works out a band's start from the heights before
    // it, not from its top.
    Record result = record(RecordKind::band, 0, 0, 0, height);
    result.bandCode = code;
    list.records.append(result);
    return start + height + bandBarUnits;
}

} // namespace

Template listTemplate(const ListReport& list)
{
    // The name appears in the layout's error messages, so the title stands in when there is none.
    Template result(list.name.isEmpty() ? list.title : list.name);
    Record header = record(RecordKind::header, 0, 0, 0, 0);
    // The layout falls back on the header's font size for records that set none.
    header.fontFace = defaultReportFamily();
    header.fontSize = fontSize;
    header.documentTitle = list.title;
    result.records.append(header);

    // Dividing by 2.54 makes sideMargins centimetres; it is taken off on both sides.
    const double width = (list.landscape ? a4Length : a4Width) - 2 * list.sideMargins / 2.54 * unitsPerInch;
    // A weight below 1 counts as 1, here and in both loops below, which must agree for the columns
    // to fill the width. Weights 3, 0 and 1 add up to 5 and give shares of 3/5, 1/5 and 1/5.
    int weights = 0;
    for (const ListColumn& column : list.columns)
        weights += std::max(1, column.weight);

    // Page header: the title and the columns' headings, on every page.
    double start = 0;
    const double titleHeight = 3000;
    const double subtitleHeight = list.subtitleField.isEmpty() ? 0 : rowHeight + 400;
    // With a subtitle the band is 3000 + 2200 + 1800 + 400 = 7400 high, without it 5200; the last
    // 400 separate the rule from the first line. The next start is kept aside because the objects
    // below still need this one.
    const double next = band(result, BandCode::pageHeader, start, titleHeight + subtitleHeight + rowHeight + 400);
    Record title = text(RecordKind::label, start, 0, width, list.title, 12);
    title.height = titleHeight;
    title.bold = true;
    result.records.append(title);
    // The subtitle is a cursor field, not fixed text, so the layout raises if the cursor does not
    // know it.
    if (!list.subtitleField.isEmpty())
        result.records.append(text(RecordKind::field, start + titleHeight, 0, width, list.subtitleField));
    const double headingTop = start + titleHeight + subtitleHeight;
    // Comes before the headings because the layout keeps the order of records in a page's items,
    // and the grey has to lie beneath the text.
    Record grey = record(RecordKind::box, headingTop, 0, width, rowHeight);
    grey.fill = QColor(220, 220, 220);
    grey.comment = QStringLiteral("Z");
    result.records.append(grey);
    double left = 0;
    for (const ListColumn& column : list.columns) {
        const double columnWidth = width * std::max(1, column.weight) / weights;
        Record heading =
            text(RecordKind::label, headingTop, left + cellPadding, columnWidth - 2 * cellPadding, column.heading);
        heading.bold = true;
        heading.align = column.align;
        result.records.append(heading);
        left += columnWidth;
    }
    Record rule = record(RecordKind::line, headingTop + rowHeight, 0, width, 0);
    rule.penWidth = 10;
    result.records.append(rule);
    start = next;

    // One line a record.
    const double afterDetail = band(result, BandCode::detail, start, rowHeight);
    // Same widths and padding as the headings, so that values stand under them.
    left = 0;
    for (const ListColumn& column : list.columns) {
        const double columnWidth = width * std::max(1, column.weight) / weights;
        Record field = text(RecordKind::field, start, left + cellPadding, columnWidth - 2 * cellPadding, column.field);
        field.format = column.format;
        field.places = column.places;
        field.align = column.align;
        result.records.append(field);
        left += columnWidth;
    }
    start = afterDetail;

    // Page footer: "Strona N z M" at the right.
    band(result, BandCode::pageFooter, start, 3000);
    // The line of 1800 starts 1000 down in a band of 3000, leaving 200 below it.
    const double footerTop = start + 1000;
    // The four parts are set from the right edge: this one ends at width - 5500, the number runs
    // from -5400 to -3200, "z" to -2300, and the total from -2200 to the edge.
    Record page = text(RecordKind::label, footerTop, width - 10000, 4500, QStringLiteral("Strona"));
    page.align = HorizontalAlign::right;
    result.records.append(page);
    Record number = text(RecordKind::field, footerTop, width - 5400, 2200, QStringLiteral("_PAGENO"));
    number.align = HorizontalAlign::center;
    result.records.append(number);
    Record of = text(RecordKind::label, footerTop, width - 3200, 900, QStringLiteral("z"));
    of.align = HorizontalAlign::center;
    result.records.append(of);
    Record total = text(RecordKind::field, footerTop, width - 2200, 2200, QStringLiteral("_PAGETOTAL"));
    result.records.append(total);
    return result;
}

} // namespace tarvo::printing
