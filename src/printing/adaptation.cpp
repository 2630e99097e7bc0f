/*
 * Changes a template in place, one step after another, so that it prints with the chosen form,
 * font, rotation, margins and printer. The records are one flat list with the header first, and an
 * object belongs to a band only through its vertical position. preassignBands therefore writes the
 * band into each object's comment while the positions are still the original ones, and the font
 * and margin steps read it back after things have moved. Most arithmetic is done in pixels and
 * converted back to the template's units.
 */
#include "printing/adaptation.h"
#include "printing/fonts.h"

#include <QFontMetrics>

#include <cmath>

namespace tarvo::printing {

namespace {

/// A4, which turned bands are laid out on.
constexpr double a4WidthUnits = 82666;
constexpr double a4LengthUnits = 116916;

double marginPixels(double cm)
{
    return std::round(cm / 2.54 * pixelsPerInch);
}

// The list must hold at least the header, as the search starts at the second record.
void removeIf(Template& copy, const std::function<bool(const Record&)>& unwanted)
{
    // The header is never removed.
    copy.records.erase(std::remove_if(copy.records.begin() + 1, copy.records.end(), unwanted), copy.records.end());
}

bool scalesAsBox(const Record& record)
{
    return record.kind == RecordKind::label || record.kind == RecordKind::box || record.kind == RecordKind::field
        || record.kind == RecordKind::picture;
}

// Without a stamp the number is 0, which gives no correction for band bars in presetFont.
int bandNumberOf(const Record& record)
{
    const auto stamp = record.stamp();
    return stamp ? stamp->second : 0;
}

// Without a stamp the code is -1, which keeps the object out of the "at least 1" test in
// presetMargins.
int bandCodeOf(const Record& record)
{
    const auto stamp = record.stamp();
    return stamp ? stamp->first : -1;
}

} // namespace

void adaptTemplate(Template& copy, const AdaptationSettings& settings)
{
    // Must come before the stamping, which overwrites the object comments where the marks "T" and
    // "Z" are looked for.
    presetForm(copy, settings.printForm);
    preassignBands(copy);
    presetFont(copy, settings.reportFontName, settings.reportFontSize);
    if (settings.rotateReport)
        presetRotation(copy);
    // Runs after the font and the rotation, so that the margins are not scaled or turned and the
    // right one cuts the final positions.
    presetMargins(copy, settings.marginLeft, settings.marginRight, settings.marginTop, settings.marginBottom,
        paperAcrossPixels(settings));
    presetPrintSettings(copy, settings);
}

double paperAcrossPixels(const AdaptationSettings& settings)
{
    // In landscape the long side lies across the page: paper of 21 by 29.7 cm gives 29.7 / 2.54,
    // about 11.69 inches.
    const double paperAcross = settings.orientation == 2 ? settings.paperLength : settings.paperWidth;
    return paperAcross / 2.54 * pixelsPerInch;
}

void presetForm(Template& copy, int printForm)
{
    if (printForm == 2)
        removeIf(copy, [](const Record& record) { return record.comment.contains(u'T'); });
    else if (printForm == 3)
        for (Record& record : copy.records)
            if (record.comment.contains(u'Z'))
                record.fill = QColor(255, 255, 255);
}

void preassignBands(Template& copy)
{
    struct Band {
        int code;
        double height;
    };
    QList<Band> bands;
    for (const Record& record : copy.records)
        if (record.isBand())
            bands.append({int(record.bandCode), toPixels(record.height)});
    // Bands are stacked in record order with a bar of bandBarPixels below each. With heights 50
    // and 30, the first covers 0 to 50 and the second starts at 50 plus the bar.
    double bandTop = 0;
    for (qsizetype number = 0; number < bands.size(); ++number) {
        const double bandBottom = bandTop + bands[number].height;
        const QString stamp = QString("%1*%2").arg(bands[number].code).arg(number);
        for (Record& record : copy.records) {
            const double top = toPixels(record.top);
            // Only the top edge decides, both limits included; an object reaching into the next
            // band still belongs to the one where it starts. One whose top lies in no band keeps
            // its old comment.
            if (record.isObject() && top >= bandTop && top <= bandBottom)
                record.comment = stamp;
        }
        bandTop = bandBottom + bandBarPixels;
    }
}

void presetFont(Template& copy, const QString& fontName, int fontSize)
{
    const Record& header = copy.header();
    // Without a wanted font, or without a size in the header to compare with, the layout stays as
    // it is.
    if (fontName.isEmpty() || fontSize <= 0 || header.fontSize <= 0)
        return;
    const QFont base = reportFont(header.fontFace, header.fontSize, header.bold, header.italic);
    const QFont wanted = reportFont(fontName, fontSize);
    const QFontMetrics baseMetrics(base, &templateDevice());
    const QFontMetrics wantedMetrics(wanted, &templateDevice());
    const QString sample = QStringLiteral("999,999,999.99");
    // The three factors are taken before the loop, which may rewrite the header's own font. From
    // 10 to 12 points the size factor is 1.2, so a record of 8 points gets round(9.6) = 10.
    const double sizeFactor = double(fontSize) / header.fontSize;
    const double heightFactor = double(wantedMetrics.height()) / baseMetrics.height();
    // The width is measured on a typical amount, so that columns of numbers keep fitting.
    const double widthFactor = double(wantedMetrics.horizontalAdvance(sample)) / baseMetrics.horizontalAdvance(sample);

    for (Record& record : copy.records) {
        if (!record.fontFace.isEmpty()) {
            record.fontFace = fontName;
            record.fontSize = int(std::round(record.fontSize * sizeFactor));
        }
        if (record.isBand()) {
            record.height = toBandUnits(toPixels(record.height) * heightFactor);
            continue;
        }
        if (!record.isObject())
            continue;
        const bool line = record.kind == RecordKind::line;
        // A line is scaled only along its longer side, so its thickness does not change.
        if (scalesAsBox(record) || (line && record.height > record.width))
            record.height = toUnits(toPixels(record.height) * heightFactor);
        if (scalesAsBox(record) || (line && record.width > record.height))
            record.width = toUnits(toPixels(record.width) * widthFactor);
        // The bars above an object do not grow with the font, so their scaled share is taken back.
        // In band 2, with a bar of b pixels and factor 1.2, a top of 2b + 100 becomes 2.4b + 120 -
        // 0.4b = 2b + 120.
        record.top =
            toUnits(toPixels(record.top) * heightFactor + bandNumberOf(record) * bandBarPixels * (1 - heightFactor));
        record.left = toUnits(toPixels(record.left) * widthFactor);
    }
}

void presetRotation(Template& copy)
{
    copy.header().width = a4WidthUnits;
    struct Band {
        double start;
        double stop;
        bool rotate;
    };
    QList<Band> bands;
    double start = 0;
    for (const Record& record : copy.records)
        if (record.isBand()) {
            // Start and stop are measured in the template's units here, with bandBarUnits for the
            // bar, since record.top is compared without conversion.
            bands.append({start, start + record.height, record.comment.contains(u'R')});
            start += record.height + bandBarUnits;
        }
    for (Record& record : copy.records) {
        if (!record.isObject() && record.kind != RecordKind::group)
            continue;
        // The first band that contains the top is taken; an object outside the bands, or in one
        // without "R", is left unturned.
        const auto band = std::find_if(bands.begin(), bands.end(),
            [&](const Band& candidate) { return candidate.start <= record.top && record.top <= candidate.stop; });
        if (band == bands.end() || !band->rotate)
            continue;
        const double oldTop = record.top;
        // The distance from the left edge becomes the distance up from the foot of the A4 length,
        // and the depth within the band becomes the new left. With the band at 10000, top 12000
        // and left 3000 turn into top 123916 and left 2000.
        record.top = band->start + a4LengthUnits - record.left;
        record.left = oldTop - band->start;
        record.rotation = 270;
        record.documentTitle.clear();
    }
}

void presetMargins(Template& copy, double left, double right, double top, double bottom, double paperWidthPixels)
{
    const double leftPixels = marginPixels(left);
    const double topPixels = marginPixels(top);
    const double bottomPixels = marginPixels(bottom);
    const double rightPixels = marginPixels(right);
    const auto moveDown = [](Record& record, double pixels) { record.top = toUnits(toPixels(record.top) + pixels); };
    const auto growBand = [](Record& band, double pixels) {
        band.height = toBandUnits(toPixels(band.height) + pixels);
    };

    // Done before the right margin, which must see the objects where they finally lie.
    if (leftPixels > 0)
        for (Record& record : copy.records)
            if (record.isObject())
                record.left = toUnits(toPixels(record.left) + leftPixels);

    if (topPixels > 0) {
        const bool hasTitle = std::any_of(copy.records.begin(), copy.records.end(),
            [](const Record& record) { return record.isBand() && record.bandCode == BandCode::title; });
        // A title band grows by the margin, and as everything is placed from the top of the
        // layout, the objects of all bands move down with it.
        for (Record& record : copy.records) {
            if (hasTitle && record.isBand() && record.bandCode == BandCode::title)
                growBand(record, topPixels);
            if (hasTitle && record.isObject())
                moveDown(record, topPixels);
        }
        // The page header grows as well, whether or not there is a title. Objects with band code 1
        // or more move, so with a title present they move twice, once for each band that grew.
        for (Record& record : copy.records) {
            if (record.isBand() && record.bandCode == BandCode::pageHeader)
                growBand(record, topPixels);
            if (record.isObject() && bandCodeOf(record) >= 1)
                moveDown(record, topPixels);
        }
    }

    if (bottomPixels > 0)
        for (Record& record : copy.records) {
            // The page footer gains the room, and the objects of the summary are moved down by the
            // same amount.
            if (record.isBand() && record.bandCode == BandCode::pageFooter)
                growBand(record, bottomPixels);
            if (record.isObject() && bandCodeOf(record) == int(BandCode::summary))
                moveDown(record, bottomPixels);
        }

    if (rightPixels > 0) {
        const double printable = paperWidthPixels - rightPixels;
        // What starts beyond the printable width goes entirely, bands and the header excepted; the
        // loop below then shortens what starts within it and reaches over.
        removeIf(copy, [&](const Record& record) { return !record.isBand() && toPixels(record.left) > printable; });
        for (Record& record : copy.records) {
            if (!record.isObject())
                continue;
            const double position = toPixels(record.left);
            const double width = toPixels(record.width);
            if (position + width <= printable)
                continue;
            if (record.kind == RecordKind::label) {
                // The text is cut in proportion to the width that remains: 20 characters on 100
                // pixels, with 50 left, keep 10. Less than one character leaves a single space, so
                // that the label is not empty.
                const double kept = width > 0 ? record.expression.size() * (printable - position) / width : 0;
                record.expression = kept >= 1 ? record.expression.left(qsizetype(kept)) : QStringLiteral(" ");
            }
            record.width = toUnits(printable - position);
        }
    }
}

void presetPrintSettings(Template& copy, const AdaptationSettings& settings)
{
    QString text;
    const auto line = [&](const char* name, const QString& value) { text += QLatin1String(name) + value + "\r\n"; };
    line("DEVICE=", settings.printerName);
    line("OUTPUT=", settings.printerPort);
    // The settings count orientation from 1 and the header from 0, so 1 is written as 0 and 2 as
    // 1.
    line("ORIENTATION=", QString::number(settings.orientation - 1));
    // An empty paper size or source, or a duplex of 0, writes no line at all instead of one
    // without a usable value.
    if (!settings.paperSize.isEmpty())
        line("PAPERSIZE=", settings.paperSize);
    line("COPIES=", QString::number(settings.copies));
    if (!settings.paperSource.isEmpty())
        line("DEFAULTSOURCE=", settings.paperSource);
    if (settings.duplex > 0)
        line("DUPLEX=", QString::number(settings.duplex));
    Record& header = copy.header();
    // Replaces the whole former setup, and the device data stored with the template is emptied
    // too, so that nothing of the earlier printer stays in these fields.
    header.expression = text;
    header.deviceData.clear();
    header.deviceDataExtra.clear();
}

} // namespace tarvo::printing
