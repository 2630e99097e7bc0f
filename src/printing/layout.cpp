/*
 * Turns a template and the records of a cursor into finished pages of positioned items. Building a
 * Layout sorts the template's objects under their bands and resolves field names and pictures, so
 * an unknown field or unreadable picture raises before a page exists. Its run then moves the
 * cursor from record to record while y_ travels down the current page; emitBands decides on page
 * breaks and place copies a band's objects onto the page with their values. Page totals stay blank
 * until the last page is closed. A Layout serves for one run, since the report is moved out of it.
 */
#include "printing/layout.h"

#include "core/decimal.h"
#include "core/error.h"

#include <QDate>
#include <QDir>

namespace tarvo::printing {

namespace {

/// What a field's value comes from.
struct Source {
    // The layout itself supplies the page number and the page total, so field stays -1 for them.
    enum class Kind { field, pageNumber, pageTotal };
    Kind kind = Kind::field;
    int field = -1;
};

struct Band {
    BandCode code = BandCode::detail;
    // Top of the band in template coordinates, where the bands lie below one another; place
    // subtracts it to get an object's offset within its band.
    double start = 0;
    double height = 0;
    bool newPage = false;
    // Positions in the template's records, which index sources_ and images_ as well.
    QList<qsizetype> objects;
};

std::optional<Decimal> decimalOf(const QVariant& value)
{
    // A Decimal is taken as it is; another type goes through its text, and the result is empty
    // when that text is no number.
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>();
    return Decimal::parse(value.toString());
}

QString amountText(const QVariant& value, int places)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (const std::optional<Decimal> number = decimalOf(value))
        return number->toPolish(places);
    // Neither empty nor a number: shown as it stands rather than lost.
    return value.toString().trimmed();
}

QString dateText(const QVariant& value)
{
    QDate date = value.toDate();
    // The second try drops spaces in front of ISO text. Unlike an amount, a value that is still no
    // date prints as nothing.
    if (!date.isValid())
        date = QDate::fromString(value.toString().trimmed(), Qt::ISODate);
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

bool isTicked(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Text that is blank, 0, false or N, in capitals or not, leaves the square empty; other text
    // ticks it.
    const QString text = value.toString().trimmed();
    return !text.isEmpty() && text != u"0" && text.compare(u"false", Qt::CaseInsensitive) != 0
        && text.compare(u"N", Qt::CaseInsensitive) != 0;
}

/// Numbers compare as numbers, so that a stored 2.0000 chooses the button "2".
bool isChosen(const QVariant& value, const QString& choice)
{
    // Unless both sides are numbers the trimmed texts have to match, capitals included, so "a"
    // does not choose "A".
    const std::optional<Decimal> number = decimalOf(value);
    const std::optional<Decimal> chosen = Decimal::parse(choice);
    if (number && chosen)
        return *number == *chosen;
    return value.toString().trimmed() == choice.trimmed();
}

QString formatted(const Record& record, const QVariant& value)
{
    switch (record.format) {
    case FieldFormat::amount:
        return amountText(value, record.places);
    case FieldFormat::integer: {
        if (!value.isValid() || value.isNull())
            return {};
        const std::optional<Decimal> number = decimalOf(value);
        return number ? number->rounded().toString() : value.toString().trimmed();
    }
    case FieldFormat::date:
        return dateText(value);
    case FieldFormat::tick:
        // With tickWhen set, the square is one button of a group and is ticked by its own code;
        // without it, the value is read as yes or no.
        if (!record.tickWhen.isEmpty())
            return isChosen(value, record.tickWhen) ? QStringLiteral("X") : QString();
        return isTicked(value) ? QStringLiteral("X") : QString();
    case FieldFormat::text:
        break;
    }
    // Trailing spaces are cut, while leading ones stay and keep their indent.
    QString text = value.toString();
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

class Layout {
public:
    Layout(const Template& adapted, ReportCursor& cursor, QSizeF pageSize, const QString& folder)
        : template_(adapted)
        , cursor_(cursor)
    {
        report_.pageSize = pageSize;
        collectBands();
        resolveSources(folder);
        // Must follow collectBands. The sum is the strip that emitBands keeps free at the foot of
        // a page and closePage fills.
        for (const Band& band : bands_) {
            if (band.code == BandCode::pageFooter || band.code == BandCode::columnFooter)
                footerHeight_ += band.height;
        }
    }

    RenderedReport run(const QList<int>& records)
    {
        // Opened before the records are looked at, so an empty list still gives a page with its
        // headers and footers.
        openPage();
        emitBands(BandCode::groupHeader);
        for (const int record : records) {
            cursor_.goTo(record);
            emitBands(BandCode::detail);
        }
        emitBands(BandCode::groupFooter);
        emitBands(BandCode::summary);
        closePage();
        // The number of pages is final only now that the last one is closed, so the blank items
        // noted by place get their text here.
        for (const auto& [page, item] : pageTotals_)
            report_.pages[page].items[item].text = QString::number(report_.pages.size());
        return std::move(report_);
    }

private:
    void collectBands()
    {
        double start = 0;
        for (const Record& record : template_.records)
            if (record.isBand()) {
                bands_.append({record.bandCode, start, record.height, record.newPage, {}});
                // The bar between two bands counts in template coordinates but takes no room on
                // the page. With heights of 1000 and 1800, the second band starts at 1000 +
                // bandBarUnits.
                start += record.height + bandBarUnits;
            }
        // A second pass, because a stamp names its band by number and bands_ must be complete to
        // check it. An object without a stamp, or with a number outside the bands, is left out of
        // the report.
        for (qsizetype index = 0; index < template_.records.size(); ++index) {
            const Record& record = template_.records[index];
            if (!record.isObject())
                continue;
            if (const auto stamp = record.stamp(); stamp && stamp->second >= 0 && stamp->second < bands_.size())
                bands_[stamp->second].objects.append(index);
        }
    }

    void resolveSources(const QString& folder)
    {
        // Both lists run parallel to the template's records; entries of records that need no
        // source or image keep their defaults.
        sources_.resize(template_.records.size());
        images_.resize(template_.records.size());
        for (qsizetype index = 0; index < template_.records.size(); ++index) {
            const Record& record = template_.records[index];
            if (record.kind == RecordKind::picture && !record.expression.isEmpty()) {
                // A relative name is looked for in the template's folder; filePath returns an
                // absolute one unchanged.
                const QString path = QDir(folder).filePath(record.expression);
                if (!images_[index].load(path))
                    throw Error(
                        QString("Nie można odczytać obrazu %1 szablonu %2.").arg(record.expression, template_.name()));
            }
            if (record.kind != RecordKind::field)
                continue;
            Source& source = sources_[index];
            const QString expression = record.expression.trimmed();
            if (expression.compare(u"_PAGENO", Qt::CaseInsensitive) == 0) {
                source.kind = Source::Kind::pageNumber;
            } else if (expression.compare(u"_PAGETOTAL", Qt::CaseInsensitive) == 0) {
                source.kind = Source::Kind::pageTotal;
            } else {
                source.kind = Source::Kind::field;
                // Names are looked up once here, so that placing a record needs just the index.
                source.field = cursor_.fieldIndex(expression);
                if (source.field < 0)
                    throw Error(
                        QString("Szablon %1 odwołuje się do nieznanego pola %2.").arg(template_.name(), expression));
            }
        }
    }

    double pageHeight() const { return report_.pageSize.height(); }

    void openPage()
    {
        report_.pages.append(Page{int(report_.pages.size()) + 1, {}});
        y_ = 0;
        bodyStarted_ = false;
        if (report_.pages.size() == 1)
            placeAll(BandCode::title);
        placeAll(BandCode::pageHeader);
        placeAll(BandCode::columnHeader);
    }

    void closePage()
    {
        // Footers stand at the foot of the page wherever the body ended, column footers above page
        // footers.
        y_ = pageHeight() - footerHeight_;
        placeAll(BandCode::columnFooter);
        placeAll(BandCode::pageFooter);
    }

    void placeAll(BandCode code)
    {
        for (const Band& band : bands_)
            if (band.code == code)
                place(band);
    }

    /// Bands of the body, each starting a new page when it asks to or does not fit.
    void emitBands(BandCode code)
    {
        for (const Band& band : bands_) {
            if (band.code != code)
                continue;
            // A band that fits exactly stays. On a page 116916 high with 3000 of footers, a band
            // of 1800 still fits at y_ = 112116 and moves on from anywhere below that.
            const bool full = y_ + band.height > pageHeight() - footerHeight_;
            // The first body band of a page is placed even if it is too tall or asks for a new
            // page; otherwise it would leave a page without a body behind it.
            if (bodyStarted_ && (band.newPage || full)) {
                closePage();
                openPage();
            }
            place(band);
            bodyStarted_ = true;
        }
    }

    void place(const Band& band)
    {
        Page& page = report_.pages.back();
        for (const qsizetype index : band.objects) {
            const Record& record = template_.records[index];
            PageItem item;
            // Moves the object from template to page coordinates: one lying 200 below its band's
            // start lands 200 below y_.
            item.rect = QRectF(record.left, y_ + record.top - band.start, record.width, record.height);
            item.rotation = record.rotation;
            item.fill = record.fill;
            item.penWidth = record.penWidth;
            item.fontFace = record.fontFace;
            item.fontSize = record.fontSize > 0 ? record.fontSize : template_.header().fontSize;
            item.bold = record.bold;
            item.italic = record.italic;
            item.align = record.align;
            item.verticalAlign = record.verticalAlign;
            switch (record.kind) {
            case RecordKind::label:
                item.kind = PageItem::Kind::text;
                item.text = record.expression;
                break;
            case RecordKind::field:
                item.kind = PageItem::Kind::text;
                item.text = fieldText(record, sources_[index], page);
                // The item is appended after the switch, so the present size is the index it will
                // get.
                if (sources_[index].kind == Source::Kind::pageTotal)
                    pageTotals_.append({report_.pages.size() - 1, page.items.size()});
                break;
            case RecordKind::line:
                item.kind = PageItem::Kind::line;
                break;
            case RecordKind::box:
                item.kind = PageItem::Kind::box;
                break;
            case RecordKind::picture:
                item.kind = PageItem::Kind::picture;
                item.image = images_[index];
                break;
            default:
                // Goes on to the next object, so a record of another kind adds no item.
                continue;
            }
            page.items.append(std::move(item));
        }
        // The band's own height counts, even where an object reaches below it.
        y_ += band.height;
    }

    QString fieldText(const Record& record, const Source& source, const Page& page) const
    {
        switch (source.kind) {
        case Source::Kind::pageNumber:
            return QString::number(page.number);
        // Still unknown while pages are being added; run fills it in.
        case Source::Kind::pageTotal:
            return {};
        case Source::Kind::field:
            break;
        }
        return formatted(record, cursor_.value(source.field));
    }

    // Template and cursor are only referred to and must outlive the Layout.
    const Template& template_;
    ReportCursor& cursor_;
    RenderedReport report_;
    QList<Band> bands_;
    QList<Source> sources_;
    QList<QImage> images_;
    // Page index and item index of each page total, both from 0.
    QList<std::pair<qsizetype, qsizetype>> pageTotals_;
    double footerHeight_ = 0;
    double y_ = 0;
    // Whether the current page holds a body band yet; headers and the title do not count.
    bool bodyStarted_ = false;
};

} // namespace

RenderedReport layOut(const Template& adapted, ReportCursor& cursor, const QList<int>& records, QSizeF pageSize,
    const QString& templateFolder)
{
    return Layout(adapted, cursor, pageSize, templateFolder).run(records);
}

} // namespace tarvo::printing
