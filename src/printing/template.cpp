// The template file: a line a record, "KIND key=value …", values with blanks in double quotes.
#include "printing/template.h"

#include "core/error.h"
#include "core/files.h"
#include "core/words.h"

#include <QFileInfo>

#include <cmath>

namespace tarvo::printing {

double toPixels(double units)
{
    return std::round(units * pixelsPerInch / unitsPerInch);
}

double toUnits(double pixels)
{
    return pixels * unitsPerInch / pixelsPerInch;
}

double toBandUnits(double pixels)
{
    return std::floor(toUnits(pixels)) + 1;
}

bool Record::isObject() const
{
    switch (kind) {
    case RecordKind::label:
    case RecordKind::line:
    case RecordKind::box:
    case RecordKind::field:
    case RecordKind::picture:
        return true;
    default:
        return false;
    }
}

std::optional<std::pair<int, int>> Record::stamp() const
{
    const qsizetype star = comment.indexOf(u'*');
    if (star < 1)
        return std::nullopt;
    bool codeOk = false;
    bool numberOk = false;
    const int code = comment.left(star).toInt(&codeOk);
    const int number = comment.mid(star + 1).toInt(&numberOk);
    if (!codeOk || !numberOk)
        return std::nullopt;
    return std::pair(code, number);
}

namespace {

constexpr auto fileMagic = "report-template 1";

template <typename Enum>
struct Named {
    Enum value;
    const char* name;
};

constexpr Named<RecordKind> kindNames[] = {{RecordKind::header, "header"}, {RecordKind::label, "label"},
    {RecordKind::line, "line"}, {RecordKind::box, "box"}, {RecordKind::field, "field"}, {RecordKind::band, "band"},
    {RecordKind::group, "group"}, {RecordKind::picture, "picture"}};
constexpr Named<BandCode> bandNames[] = {{BandCode::title, "title"}, {BandCode::pageHeader, "page-header"},
    {BandCode::columnHeader, "column-header"}, {BandCode::groupHeader, "group-header"}, {BandCode::detail, "detail"},
    {BandCode::groupFooter, "group-footer"}, {BandCode::columnFooter, "column-footer"},
    {BandCode::pageFooter, "page-footer"}, {BandCode::summary, "summary"}};
constexpr Named<FieldFormat> formatNames[] = {{FieldFormat::text, "text"}, {FieldFormat::amount, "amount"},
    {FieldFormat::integer, "integer"}, {FieldFormat::date, "date"}, {FieldFormat::tick, "tick"}};
constexpr Named<HorizontalAlign> alignNames[] = {
    {HorizontalAlign::left, "left"}, {HorizontalAlign::center, "center"}, {HorizontalAlign::right, "right"}};
constexpr Named<VerticalAlign> verticalNames[] = {
    {VerticalAlign::top, "top"}, {VerticalAlign::middle, "middle"}, {VerticalAlign::bottom, "bottom"}};

template <typename Enum, size_t size>
const char* nameOf(const Named<Enum> (&names)[size], Enum value)
{
    for (const Named<Enum>& named : names)
        if (named.value == value)
            return named.name;
    return "";
}

/// A line that cannot be read; the parser adds the line number.
struct BadLine {
    QString reason;
};

template <typename Enum, size_t size>
Enum valueOf(const Named<Enum> (&names)[size], const QString& text)
{
    for (const Named<Enum>& named : names)
        if (text == QLatin1String(named.name))
            return named.value;
    throw BadLine{QString("nieznana wartość \"%1\"").arg(text)};
}

/// Geometry beyond a thousand inches is damage, not a layout.
constexpr double largestUnits = 1000 * unitsPerInch;

double number(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw BadLine{QString("\"%1\" nie jest liczbą").arg(text)};
    if (std::abs(value) > largestUnits)
        throw BadLine{QString("%1 wykracza poza stronę").arg(text)};
    return value;
}

int integer(const QString& text, int lowest, int highest)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw BadLine{QString("\"%1\" nie jest liczbą całkowitą").arg(text)};
    if (value < lowest || value > highest)
        throw BadLine{QString("%1 nie mieści się w granicach od %2 do %3").arg(text).arg(lowest).arg(highest)};
    return value;
}

bool flag(const QString& text)
{
    if (text != u"0" && text != u"1")
        throw BadLine{QString("\"%1\" nie jest wartością 0 ani 1").arg(text)};
    return text == u"1";
}

QColor colour(const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 3)
        throw BadLine{QString("\"%1\" nie jest kolorem R,G,B").arg(text)};
    int rgb[3];
    for (int i = 0; i < 3; ++i)
        rgb[i] = integer(parts[i], 0, 255);
    return QColor(rgb[0], rgb[1], rgb[2]);
}

/// Splits "kind key=value key="quoted value"" into the kind and its pairs.
QList<std::pair<QString, QString>> words(QStringView line)
{
    QList<std::pair<QString, QString>> result;
    qsizetype at = 0;
    const auto skipBlanks = [&] {
        while (at < line.size() && line[at].isSpace())
            ++at;
    };
    skipBlanks();
    while (at < line.size()) {
        QString key;
        while (at < line.size() && !line[at].isSpace() && line[at] != u'=')
            key += line[at++];
        QString value;
        if (at < line.size() && line[at] == u'=') {
            ++at;
            const std::optional<QString> word = readWord(line, at);
            if (!word)
                throw BadLine{"niezamknięty cudzysłów"};
            value = *word;
        } else if (!result.isEmpty()) {
            throw BadLine{QString("brak wartości \"%1\"").arg(key)};
        }
        result.append({key, value});
        skipBlanks();
    }
    return result;
}

void setAttribute(Record& record, const QString& key, const QString& value)
{
    if (key == u"top")
        record.top = number(value);
    else if (key == u"left")
        record.left = number(value);
    else if (key == u"height")
        record.height = number(value);
    else if (key == u"width")
        record.width = number(value);
    else if (key == u"code")
        record.bandCode = valueOf(bandNames, value);
    else if (key == u"comment")
        record.comment = value;
    else if (key == u"font")
        record.fontFace = value;
    else if (key == u"size")
        record.fontSize = integer(value, 0, 400);
    else if (key == u"bold")
        record.bold = flag(value);
    else if (key == u"italic")
        record.italic = flag(value);
    else if (key == u"fill")
        record.fill = colour(value);
    else if (key == u"pen")
        record.penWidth = std::abs(number(value));
    else if (key == u"expr")
        record.expression = value;
    else if (key == u"device")
        record.deviceData = value;
    else if (key == u"device-extra")
        record.deviceDataExtra = value;
    else if (key == u"rotation")
        record.rotation = integer(value, -360, 360);
    else if (key == u"title")
        record.documentTitle = value;
    else if (key == u"format")
        record.format = valueOf(formatNames, value);
    else if (key == u"places")
        record.places = integer(value, 0, 10);
    else if (key == u"when")
        record.tickWhen = value;
    else if (key == u"align")
        record.align = valueOf(alignNames, value);
    else if (key == u"valign")
        record.verticalAlign = valueOf(verticalNames, value);
    else if (key == u"newpage")
        record.newPage = flag(value);
    else
        throw BadLine{QString("nieznany atrybut \"%1\"").arg(key)};
}

QString quoted(const QString& text)
{
    QString result = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            result += u'\\';
        if (c == u'\n')
            result += QStringLiteral("\\n");
        else
            result += c;
    }
    return result + u'"';
}

QString numberText(double value)
{
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == u"-0" ? QStringLiteral("0") : text;
}

} // namespace

Template Template::load(const QString& path)
{
    return parse(QString::fromUtf8(readFile(path)), QFileInfo(path).completeBaseName());
}

Template Template::parse(const QString& text, const QString& name)
{
    Template result(name);
    const QStringList lines = text.split(u'\n');
    bool magicSeen = false;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString line = lines[index].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        try {
            if (!magicSeen) {
                if (line != QLatin1String(fileMagic))
                    throw BadLine{"to nie jest szablon wydruku"};
                magicSeen = true;
                continue;
            }
            const QList<std::pair<QString, QString>> pairs = words(line);
            Record record;
            record.kind = valueOf(kindNames, pairs.front().first);
            if ((record.kind == RecordKind::header) != result.records.isEmpty())
                throw BadLine{"nagłówek musi być pierwszym i jedynym takim rekordem"};
            for (qsizetype i = 1; i < pairs.size(); ++i)
                setAttribute(record, pairs[i].first, pairs[i].second);
            result.records.append(record);
        } catch (const BadLine& bad) {
            throw Error(
                QString("Uszkodzony szablon wydruku %1, wiersz %2: %3.").arg(name).arg(index + 1).arg(bad.reason));
        }
    }
    if (result.records.isEmpty())
        throw Error(QString("Uszkodzony szablon wydruku %1: brak nagłówka.").arg(name));
    return result;
}

QString Template::toText() const
{
    QString text = QString::fromLatin1(fileMagic) + u'\n';
    const Record defaults;
    for (const Record& record : records) {
        QStringList line{QString::fromLatin1(nameOf(kindNames, record.kind))};
        const auto add = [&](const char* key, const QString& value) {
            line.append(QString::fromLatin1(key) + u'=' + value);
        };
        if (record.isBand())
            add("code", QString::fromLatin1(nameOf(bandNames, record.bandCode)));
        for (const auto& [key, value] : {std::pair("top", record.top), std::pair("left", record.left),
                 std::pair("height", record.height), std::pair("width", record.width)})
            if (value != 0)
                add(key, numberText(value));
        if (!record.fontFace.isEmpty())
            add("font", quoted(record.fontFace));
        if (record.fontSize != 0)
            add("size", QString::number(record.fontSize));
        if (record.bold)
            add("bold", "1");
        if (record.italic)
            add("italic", "1");
        if (record.fill)
            add("fill", QString("%1,%2,%3").arg(record.fill->red()).arg(record.fill->green()).arg(record.fill->blue()));
        if (record.penWidth != 0)
            add("pen", numberText(record.penWidth));
        if (record.kind == RecordKind::field) {
            if (record.format != defaults.format)
                add("format", QString::fromLatin1(nameOf(formatNames, record.format)));
            if (record.places != 0)
                add("places", QString::number(record.places));
            if (!record.tickWhen.isEmpty())
                add("when", quoted(record.tickWhen));
        }
        if (record.align != defaults.align)
            add("align", QString::fromLatin1(nameOf(alignNames, record.align)));
        if (record.verticalAlign != defaults.verticalAlign)
            add("valign", QString::fromLatin1(nameOf(verticalNames, record.verticalAlign)));
        if (record.newPage)
            add("newpage", "1");
        if (record.rotation != 0)
            add("rotation", QString::number(record.rotation));
        if (!record.documentTitle.isEmpty())
            add("title", quoted(record.documentTitle));
        if (!record.comment.isEmpty())
            add("comment", quoted(record.comment));
        if (!record.expression.isEmpty())
            add("expr", quoted(record.expression));
        if (!record.deviceData.isEmpty())
            add("device", quoted(record.deviceData));
        if (!record.deviceDataExtra.isEmpty())
            add("device-extra", quoted(record.deviceDataExtra));
        text += line.join(u' ') + u'\n';
    }
    return text;
}

int Template::getRotationAngle(qsizetype record) const
{
    return record >= 0 && record < records.size() ? records[record].rotation : 0;
}

QString Template::getDocumentTitle() const
{
    return header().documentTitle;
}

} // namespace tarvo::printing
