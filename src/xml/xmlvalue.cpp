#include "xml/xmlvalue.h"

#include "core/error.h"

namespace tarvo {
namespace {

constexpr int currencyPlaces = 4;

[[noreturn]] void wrongKind(const char* wanted)
{
    throw Error(QString("XmlValue(): Wartość nie jest typu %1.").arg(wanted));
}

QString withoutBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

/// The places that the type carries, then no trailing zeros; the point stays when the type has any.
QString numberText(const Decimal& value, int places)
{
    QString text = value.toString(places);
    if (!text.contains(u'.'))
        return text;
    while (text.endsWith(u'0'))
        text.chop(1);
    return text;
}

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, u'0');
}

QString dateText(const QDate& date)
{
    if (!date.isValid())
        return {};
    return QString::number(date.year()).rightJustified(4, u'0') + u'-' + twoDigits(date.month()) + u'-'
        + twoDigits(date.day());
}

QString dateTimeText(const QDateTime& time)
{
    if (!time.isValid())
        return {};
    const QTime clock = time.time();
    return dateText(time.date()) + u'T' + twoDigits(clock.hour()) + u':' + twoDigits(clock.minute()) + u':'
        + twoDigits(clock.second());
}

/// The whole number that a text begins with, blanks before it skipped: its sign and digits.
QStringView leadingWhole(QStringView text)
{
    text = text.trimmed();
    qsizetype end = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
        ++end;
    return text.left(end);
}

/// 0 when the text does not begin with a whole number.
int leadingInteger(QStringView text)
{
    return leadingWhole(text).toInt();
}

[[noreturn]] void invalidDate(const QString& withoutHyphens)
{
    throw Error("Błąd podczas konwersji typów - nieprawidłowa data: " + withoutHyphens);
}

QDate readDate(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    QString digits = text.trimmed();
    digits.remove(u'-');
    const QDate date(leadingInteger(QStringView(digits).mid(0, 4)), leadingInteger(QStringView(digits).mid(4, 2)),
        leadingInteger(QStringView(digits).mid(6, 2)));
    if (!date.isValid())
        invalidDate(digits);
    return date;
}

QDateTime readDateTime(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QDate date = QDate::fromString(trimmed.left(10), u"yyyy-MM-dd");
    const QTime clock = QTime::fromString(trimmed.mid(11), u"HH:mm:ss");
    if (trimmed.size() != 19 || trimmed[10] != u'T' || !date.isValid() || !clock.isValid())
        invalidDate(QString(trimmed).remove(u'-'));
    return QDateTime(date, clock);
}

/// Reads the number that the text begins with, "." as its point; blanks before it are skipped.
Decimal readNumber(const QString& text)
{
    return Decimal::parseLeading(QStringView(text).trimmed());
}

} // namespace

XmlValue XmlValue::number(const Decimal& value, int places)
{
    XmlValue result;
    result.value_ = Number{value, places};
    return result;
}

XmlValue XmlValue::currency(const Decimal& value)
{
    XmlValue result;
    result.value_ = Currency{value.rounded(currencyPlaces)};
    return result;
}

XmlValue XmlValue::null()
{
    XmlValue result;
    result.value_ = Null{};
    return result;
}

QString XmlValue::text() const
{
    if (const auto* text = std::get_if<QString>(&value_))
        return *text;
    wrongKind("tekstowego");
}

Decimal XmlValue::decimal() const
{
    if (const auto* number = std::get_if<Number>(&value_))
        return number->value;
    if (const auto* currency = std::get_if<Currency>(&value_))
        return currency->value;
    wrongKind("liczbowego");
}

int XmlValue::places() const
{
    if (const auto* number = std::get_if<Number>(&value_))
        return number->places;
    if (std::holds_alternative<Currency>(value_))
        return currencyPlaces;
    wrongKind("liczbowego");
}

QDate XmlValue::date() const
{
    if (const auto* date = std::get_if<QDate>(&value_))
        return *date;
    wrongKind("data");
}

QDateTime XmlValue::dateTime() const
{
    if (const auto* time = std::get_if<QDateTime>(&value_))
        return *time;
    wrongKind("data i czas");
}

bool XmlValue::logical() const
{
    if (const auto* logical = std::get_if<bool>(&value_))
        return *logical;
    wrongKind("logicznego");
}

QString xmlText(const XmlValue& value)
{
    switch (value.kind()) {
    case XmlValue::Kind::Text:
        return withoutBlanks(value.text());
    case XmlValue::Kind::Number:
        return numberText(value.decimal(), value.places());
    case XmlValue::Kind::Currency:
        // Written in full however large: an amount cut to fit would be a wrong amount.
        return value.decimal().toString(2);
    case XmlValue::Kind::Date:
        return dateText(value.date());
    case XmlValue::Kind::DateTime:
        return dateTimeText(value.dateTime());
    case XmlValue::Kind::Logical:
        return value.logical() ? "true" : "false";
    case XmlValue::Kind::Null:
        return ".NULL.";
    }
    return {};
}

XmlValue xmlValue(const QString& text, const QString& type)
{
    if (type.isEmpty())
        return text;
    if (type.startsWith(u'N')) {
        const Decimal number = readNumber(text);
        return XmlValue::number(number, number.places());
    }
    if (type.startsWith(u"Y100"))
        return XmlValue::currency(Decimal::parseLeading(leadingWhole(text)) / 100);
    if (type == u"Y")
        return XmlValue::currency(readNumber(text));
    if (type.startsWith(u"DT"))
        return readDateTime(text);
    if (type.startsWith(u'D'))
        return readDate(text);
    throw Error("Nieprawidłowe określenie typu: " + type);
}

} // namespace tarvo
