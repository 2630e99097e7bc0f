#include "ui/search_members.h"

#include "ui/text_box.h"

#include <QDateTime>
#include <QRegularExpression>

namespace tarvo::ui {

namespace {

bool isDigitPlace(QChar c)
{
    return c == u'9' || c == u'#';
}

/// Whether the value matches the pattern in full; "*" and "?" are the only wildcards.
bool wildcardMatch(QStringView value, QStringView pattern)
{
    qsizetype v = 0, p = 0, starAt = -1, resumeAt = 0;
    while (v < value.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == value[v])) {
            ++v;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = v;
        } else if (starAt >= 0) {
            p = starAt + 1;
            v = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

std::optional<Decimal> numberOf(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>();
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return Decimal(value.toLongLong());
    case QMetaType::Double:
        return Decimal::parse(QString::number(value.toDouble(), 'f', 6));
    default:
        return std::nullopt;
    }
}

} // namespace

QString maskedNumber(const Decimal& value, const QString& mask)
{
    const qsizetype point = mask.indexOf(u'.');
    const QStringView whole = point < 0 ? QStringView(mask) : QStringView(mask).left(point);
    const QStringView fraction = point < 0 ? QStringView() : QStringView(mask).mid(point + 1);
    int places = 0;
    for (const QChar c : fraction)
        places += isDigitPlace(c);

    const QString digits = value.abs().toString(places);
    const qsizetype stop = digits.indexOf(u'.');
    QString wholeDigits = stop < 0 ? digits : digits.left(stop);
    const QString fractionDigits = stop < 0 ? QString() : digits.mid(stop + 1);
    const bool negative = value.rounded(places) < Decimal(0);
    bool wholePlaces = false;
    for (const QChar c : whole)
        wholePlaces = wholePlaces || isDigitPlace(c);
    if (!wholePlaces && wholeDigits == u"0")
        wholeDigits.clear();

    QString shown(mask.size(), u' ');
    qsizetype left = wholeDigits.size();
    bool signPlaced = !negative;
    for (qsizetype i = whole.size() - 1; i >= 0; --i) {
        const QChar c = whole[i];
        if (isDigitPlace(c)) {
            if (left > 0) {
                shown[i] = wholeDigits[--left];
            } else if (!signPlaced) {
                shown[i] = u'-';
                signPlaced = true;
            }
        } else if (c == u',') {
            shown[i] = left > 0 ? u',' : u' ';
        } else {
            shown[i] = c;
        }
    }
    if (left > 0 || !signPlaced)
        return QString(mask.size(), u'*');
    if (point >= 0) {
        shown[point] = u'.';
        qsizetype next = 0;
        for (qsizetype i = 0; i < fraction.size(); ++i)
            shown[point + 1 + i] = isDigitPlace(fraction[i]) ? fractionDigits.at(next++) : fraction[i];
    }
    return shown;
}

QVariant SearchCondition::operator()(const RowSource& rows, qsizetype row) const
{
    // The field may be named with its table in front, as windows bind it.
    const QString name = field.mid(field.lastIndexOf(u'.') + 1);
    const qsizetype found = rows.fieldNames().indexOf(
        QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(name)),
            QRegularExpression::CaseInsensitiveOption));
    if (found < 0)
        return {};
    const QVariant value = rows.value(row, found);
    if (!value.isValid())
        return false;

    QString side;
    if (value.metaType().id() == QMetaType::Bool)
        return {};
    if (value.metaType().id() == QMetaType::QString)
        side = value.toString().toLower();
    else if (value.metaType().id() == QMetaType::QDate)
        side = polishDate(value.toDate());
    else if (value.metaType().id() == QMetaType::QDateTime)
        side = polishDate(value.toDateTime().date());
    else if (const std::optional<Decimal> number = numberOf(value))
        side = (mask.isEmpty() ? number->toString() : maskedNumber(*number, mask)).remove(u',').trimmed();
    else
        return {};

    if (mode == Mode::BeginsWith)
        return side.left(text.size()) == text;
    return wildcardMatch(side, QString(u'*' + text + u'*'));
}

std::optional<TextSpan> findSearchText(const QString& text, const QString& buffer, const QString& mask)
{
    if (buffer.isEmpty())
        return std::nullopt;
    const QString lower = text.toLower();
    const auto look = [&](const QString& wanted) -> std::optional<TextSpan> {
        const qsizetype at = wanted.isEmpty() ? -1 : lower.indexOf(wanted);
        if (at < 0)
            return std::nullopt;
        return TextSpan{at, wanted.size()};
    };
    if (const auto found = look(buffer))
        return found;
    if (mask.isEmpty())
        return std::nullopt;
    const std::optional<Decimal> number = Decimal::parse(buffer);
    if (!number)
        return std::nullopt;

    const qsizetype bufferPoint = buffer.indexOf(u'.');
    if (bufferPoint >= 0) {
        const qsizetype maskPoint = mask.indexOf(u'.');
        if (maskPoint < 0)
            return std::nullopt;
        const QString piece = mask.left(maskPoint + 1 + (buffer.size() - bufferPoint - 1));
        return look(maskedNumber(*number, piece).trimmed());
    }
    QList<qsizetype> digitPlaces;
    for (qsizetype i = 0; i < mask.size(); ++i)
        if (mask[i] == u'9')
            digitPlaces.append(i);
    for (qsizetype first = 0; first + buffer.size() - 1 < digitPlaces.size(); ++first) {
        const qsizetype from = digitPlaces[first];
        const qsizetype through = digitPlaces[first + buffer.size() - 1];
        if (const auto found = look(maskedNumber(*number, mask.mid(from, through - from + 1)).trimmed()))
            return found;
    }
    return std::nullopt;
}

std::optional<SearchCondition> SearchMembers::searchExpr(const QString& text) const
{
    if (text.isEmpty() || controlSource_.isEmpty() || (searchMode_ != 0 && searchMode_ != 1))
        return std::nullopt;
    return SearchCondition{controlSource_, text,
        searchMode_ == 0 ? SearchCondition::Mode::Contains : SearchCondition::Mode::BeginsWith, numberMask_};
}

} // namespace tarvo::ui
