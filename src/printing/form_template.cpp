#include "printing/form_template.h"
#include "printing/fonts.h"

namespace tarvo::printing {

namespace {

constexpr double a4Width = 82666;
constexpr double a4Length = 116916;
constexpr double boxHeight = 3600;
constexpr double captionHeight = 1200;
constexpr double padding = 250;
constexpr double sectionHeight = 2200;
constexpr double tableRowHeight = 2000;
constexpr double hairline = 10;
const QColor grey(217, 217, 217);

double pageBandHeight()
{
    return a4Length - FormTemplateBuilder::topMargin - FormTemplateBuilder::sideMargin;
}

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

} // namespace

FormTemplateBuilder::FormTemplateBuilder(const QString& name, const QString& title)
    : template_(name)
{
    Record header;
    header.kind = RecordKind::header;
    header.fontFace = defaultReportFamily();
    header.fontSize = 8;
    header.documentTitle = title;
    template_.records.append(header);
    Record page;
    page.kind = RecordKind::band;
    page.bandCode = BandCode::detail;
    page.height = pageBandHeight();
    template_.records.append(page);
}

double FormTemplateBuilder::width() const
{
    return a4Width - 2 * sideMargin;
}

Record& FormTemplateBuilder::add(Record record)
{
    template_.records.append(std::move(record));
    return template_.records.back();
}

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
    record.comment = QStringLiteral("T");
    return add(record);
}

void FormTemplateBuilder::newPage()
{
    Record page;
    page.kind = RecordKind::band;
    page.bandCode = BandCode::detail;
    page.height = pageBandHeight();
    page.newPage = true;
    pageStart_ += pageBandHeight() + bandBarUnits;
    template_.records.append(page);
    y_ = 0;
}

void FormTemplateBuilder::ensureRoom(double height)
{
    if (y_ + height > pageBandHeight())
        newPage();
}

void FormTemplateBuilder::heading(const QString& symbol, const QString& title)
{
    ensureRoom(5000);
    label(pageStart_ + y_, 0, width() * 0.3, 3000, symbol, 16).bold = true;
    label(pageStart_ + y_, width() * 0.3, width() * 0.7, 3000, title, 10).verticalAlign = VerticalAlign::middle;
    y_ += 3600;
}

void FormTemplateBuilder::section(const QString& heading)
{
    ensureRoom(sectionHeight + boxHeight);
    Record band;
    band.kind = RecordKind::box;
    band.top = pageStart_ + y_;
    band.width = width();
    band.height = sectionHeight;
    band.fill = grey;
    band.penWidth = hairline;
    // Grey in the complete print, white without grey backgrounds, absent in an overprint.
    band.comment = QStringLiteral("TZ");
    add(band);
    Record& text =
        label(pageStart_ + y_ + padding, padding, width() - 2 * padding, sectionHeight - 2 * padding, heading, 9);
    text.bold = true;
    text.verticalAlign = VerticalAlign::middle;
    y_ += sectionHeight;
}

void FormTemplateBuilder::boxes(const QList<FormBox>& row)
{
    ensureRoom(boxHeight);
    QList<int> weights;
    for (const FormBox& box : row)
        weights.append(box.weight);
    const QList<double> widths = shares(width(), weights);
    double left = 0;
    const double top = pageStart_ + y_;
    for (qsizetype index = 0; index < row.size(); ++index) {
        const FormBox& box = row[index];
        Record border;
        border.kind = RecordKind::box;
        border.top = top;
        border.left = left;
        border.width = widths[index];
        border.height = boxHeight;
        border.penWidth = hairline;
        border.comment = QStringLiteral("T");
        add(border);
        label(top + padding / 2, left + padding, widths[index] - 2 * padding, captionHeight,
            QString("%1. %2").arg(box.number).arg(box.caption), 6);
        if (!box.field.isEmpty()) {
            Record value;
            value.kind = RecordKind::field;
            value.top = top + captionHeight + padding / 2;
            value.left = left + padding;
            value.width = widths[index] - 2 * padding;
            value.height = boxHeight - captionHeight - padding;
            value.expression = box.field;
            value.fontFace = defaultReportFamily();
            value.fontSize = 10;
            value.format = box.format;
            value.places = box.places;
            value.verticalAlign = VerticalAlign::middle;
            value.align = box.format == FieldFormat::amount || box.format == FieldFormat::integer
                ? HorizontalAlign::right
                : box.format == FieldFormat::tick ? HorizontalAlign::center
                                                  : HorizontalAlign::left;
            add(value);
        }
        left += widths[index];
    }
    y_ += boxHeight;
}

void FormTemplateBuilder::tableHeadings(const QList<FormTableColumn>& columns)
{
    QList<int> weights{1};
    for (const FormTableColumn& column : columns)
        weights.append(column.weight);
    const QList<double> widths = shares(width(), weights);
    double left = 0;
    const double top = pageStart_ + y_;
    for (qsizetype index = 0; index < widths.size(); ++index) {
        Record cell;
        cell.kind = RecordKind::box;
        cell.top = top;
        cell.left = left;
        cell.width = widths[index];
        cell.height = tableRowHeight * 1.5;
        cell.fill = grey;
        cell.penWidth = hairline;
        cell.comment = QStringLiteral("TZ");
        add(cell);
        Record& text = label(top + padding / 2, left + padding, widths[index] - 2 * padding,
            tableRowHeight * 1.5 - padding, index == 0 ? QStringLiteral("Lp.") : columns[index - 1].heading, 7);
        text.align = HorizontalAlign::center;
        text.verticalAlign = VerticalAlign::middle;
        left += widths[index];
    }
    y_ += tableRowHeight * 1.5;
}

void FormTemplateBuilder::table(const QList<FormTableColumn>& columns, const QList<QStringList>& rows)
{
    ensureRoom(tableRowHeight * 2.5);
    tableHeadings(columns);
    QList<int> weights{1};
    for (const FormTableColumn& column : columns)
        weights.append(column.weight);
    const QList<double> widths = shares(width(), weights);
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (y_ + tableRowHeight > pageBandHeight()) {
            newPage();
            tableHeadings(columns);
        }
        const double top = pageStart_ + y_;
        double left = 0;
        for (qsizetype index = 0; index < widths.size(); ++index) {
            Record cell;
            cell.kind = RecordKind::box;
            cell.top = top;
            cell.left = left;
            cell.width = widths[index];
            cell.height = tableRowHeight;
            cell.penWidth = hairline;
            cell.comment = QStringLiteral("T");
            add(cell);
            if (index == 0) {
                Record& number =
                    label(top, left + padding, widths[0] - 2 * padding, tableRowHeight, QString("%1.").arg(row + 1), 8);
                number.align = HorizontalAlign::right;
                number.verticalAlign = VerticalAlign::middle;
            } else if (index - 1 < rows[row].size() && !rows[row][index - 1].isEmpty()) {
                const FormTableColumn& column = columns[index - 1];
                Record value;
                value.kind = RecordKind::field;
                value.top = top;
                value.left = left + padding;
                value.width = widths[index] - 2 * padding;
                value.height = tableRowHeight;
                value.expression = rows[row][index - 1];
                value.fontFace = defaultReportFamily();
                value.fontSize = 9;
                value.format = column.format;
                value.places = column.places;
                value.verticalAlign = VerticalAlign::middle;
                value.align = column.format == FieldFormat::amount ? HorizontalAlign::right : HorizontalAlign::left;
                add(value);
            }
            left += widths[index];
        }
        y_ += tableRowHeight;
    }
}

Template FormTemplateBuilder::result() const
{
    return template_;
}

} // namespace tarvo::printing
