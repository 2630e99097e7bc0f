// A report template: the records of a banded page layout, as the print engine adapts and the layout reads them.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace tarvo::printing {

/// Template geometry is kept in units of 1/10000 inch; the adaptation arithmetic works in pixels at 96 per inch.
constexpr double unitsPerInch = 10000;
constexpr double pixelsPerInch = 96;
/// Every band is followed by a bar of 20 pixels, which takes room in the layout but never on paper.
constexpr double bandBarPixels = 20;
constexpr double bandBarUnits = bandBarPixels * unitsPerInch / pixelsPerInch;

/// Rounded to the nearest whole pixel.
double toPixels(double units);
/// Not rounded.
double toUnits(double pixels);
/// Band heights are kept as the whole number below the unit value, plus 1.
double toBandUnits(double pixels);

enum class RecordKind { header = 1, label = 5, line = 6, box = 7, field = 8, band = 9, group = 10, picture = 17 };

enum class BandCode {
    title = 0,
    pageHeader = 1,
    columnHeader = 2,
    groupHeader = 3,
    detail = 4,
    groupFooter = 5,
    columnFooter = 6,
    pageFooter = 7,
    summary = 8,
};

/// How a field shows its value.
enum class FieldFormat { text, amount, integer, date, tick };

enum class HorizontalAlign { left, center, right };
enum class VerticalAlign { top, middle, bottom };

struct Record {
    RecordKind kind = RecordKind::label;
    /// Of a band.
    BandCode bandCode = BandCode::detail;
    /// From the top of the whole layout, in which the bands and their bars stand one under another.
    double top = 0;
    double left = 0;
    double height = 0;
    double width = 0;
    /// The author's marks ("T" part of the blank form, "Z" a grey area, "R" a band to turn); in an adapted copy
    /// an object's comment is its band stamp: the band code, "*", the band's number from 0.
    QString comment;
    QString fontFace;
    /// In points; 0 for a record without a font.
    int fontSize = 0;
    bool bold = false;
    bool italic = false;
    /// Nothing: transparent.
    std::optional<QColor> fill;
    /// Width of a line or of a box's border, in template units; 0 draws no border.
    double penWidth = 0;
    /// A label's text; a field's source (a cursor field, _PAGENO or _PAGETOTAL); a picture's file beside the
    /// template; the header's printer-setup text, lines of "NAME=value".
    QString expression;
    /// The header's stored device settings of the printer the template was made for.
    QString deviceData;
    QString deviceDataExtra;
    /// The style's rotation entry: the angle in degrees by which the object is drawn turned about its top-left
    /// corner, clockwise on the page.
    int rotation = 0;
    /// The header style's document-title entry.
    QString documentTitle;
    FieldFormat format = FieldFormat::text;
    /// Decimal places of an amount.
    int places = 0;
    /// A tick of one button of an option group: an X when the value is this one, not merely set.
    QString tickWhen;
    HorizontalAlign align = HorizontalAlign::left;
    VerticalAlign verticalAlign = VerticalAlign::top;
    /// A band that starts on a new page.
    bool newPage = false;

    bool isObject() const;
    bool isBand() const { return kind == RecordKind::band; }
    /// The band code and number of a stamped object.
    std::optional<std::pair<int, int>> stamp() const;
};

class Template {
public:
    explicit Template(QString name = {})
        : name_(std::move(name))
    {
    }

    /// Reads a template file; a damaged one raises, naming the line.
    static Template load(const QString& path);
    static Template parse(const QString& text, const QString& name);
    QString toText() const;

    const QString& name() const { return name_; }
    /// The header comes first.
    QList<Record> records;

    Record& header() { return records.front(); }
    const Record& header() const { return records.front(); }

    /// Of the record at that index, from its style; 0 when it has no rotation entry.
    int getRotationAngle(qsizetype record) const;
    /// From the header's style; "" when there is none.
    QString getDocumentTitle() const;

private:
    QString name_;
};

} // namespace tarvo::printing
