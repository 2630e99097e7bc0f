/*
 * Judges emptiness by the type that the variant holds, so the number 0 is empty but the text "0"
 * is not.
 */
#include "core/emptyvalues.h"

#include "core/decimal.h"

#include <QDateTime>

namespace tarvo {
namespace {

// Also true for a text of no characters. Other white space, such as a no-break space, counts as
// content.
bool isBlank(QStringView text)
{
    return std::all_of(
        text.begin(), text.end(), [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; });
}

} // namespace

bool isNullOrEmpty(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::QString:
        return isBlank(value.toString());
    case QMetaType::QByteArray:
        return isBlank(QString::fromLatin1(value.toByteArray()));
    case QMetaType::Bool:
        return !value.toBool();
    case QMetaType::QDate:
        return !value.toDate().isValid();
    case QMetaType::QDateTime:
        return !value.toDateTime().isValid();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toLongLong() == 0;
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble() == 0;
    default:
        // Decimal has a type id assigned at run time, so it is tested here instead of in a case. A
        // type not named in this function is never empty once it holds a non-null value.
        if (value.metaType() == QMetaType::fromType<Decimal>())
            return value.value<Decimal>().isZero();
        return false;
    }
}

QVariant notEmpty(const QVariant& value, const QVariant& replacement)
{
    return isNullOrEmpty(value) ? replacement : value;
}

} // namespace tarvo
