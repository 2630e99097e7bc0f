/*
 * Answers questions about an object's members by name, using Qt's meta-object data. There are two
 * separate lookups: memberKind() builds a sorted map of names and accepts the beginning of one,
 * while propertyAt() walks a dotted path and wants each name whole. hasProperty() and hasMethod()
 * rest on the first; evl(), isObject() and skipFor() rest on the second.
 */
#include "core/members.h"

#include <QMetaMethod>
#include <QMetaProperty>

#include <map>

namespace tarvo {
namespace {

/// Every member under its name in upper case; a name met twice keeps its first kind.
std::map<QString, MemberKind> members(const QObject& object)
{
    // try_emplace() leaves an existing entry alone, so the order of the loops is the precedence:
    // declared properties, dynamic properties, methods and signals, then children. Overloads of a
    // method share one entry.
    std::map<QString, MemberKind> result;
    const QMetaObject* meta = object.metaObject();
    // The count includes inherited properties, so QObject's own objectName is found too.
    for (int index = 0; index < meta->propertyCount(); ++index)
        result.try_emplace(QString::fromLatin1(meta->property(index).name()).toUpper(), MemberKind::Property);
    for (const QByteArray& name : object.dynamicPropertyNames())
        result.try_emplace(QString::fromUtf8(name).toUpper(), MemberKind::Property);
    for (int index = 0; index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        const MemberKind kind = method.methodType() == QMetaMethod::Signal ? MemberKind::Event : MemberKind::Method;
        result.try_emplace(QString::fromLatin1(method.name()).toUpper(), kind);
    }
    for (const QObject* child : object.children())
        if (!child->objectName().isEmpty())
            result.try_emplace(child->objectName().toUpper(), MemberKind::Object);
    return result;
}

std::optional<QVariant> propertyNamed(const QObject& object, QStringView name)
{
    // An empty name would equal that of a child without an object name. With this test a path such
    // as "page..canSave" ends in nothing.
    if (name.isEmpty())
        return std::nullopt;
    const QMetaObject* meta = object.metaObject();
    for (int index = 0; index < meta->propertyCount(); ++index) {
        const QMetaProperty property = meta->property(index);
        if (name.compare(QLatin1StringView(property.name()), Qt::CaseInsensitive) == 0)
            return property.read(&object);
    }
    for (const QByteArray& dynamic : object.dynamicPropertyNames())
        if (name.compare(QString::fromUtf8(dynamic), Qt::CaseInsensitive) == 0)
            return object.property(dynamic.constData());
    for (QObject* child : object.children())
        if (name.compare(child->objectName(), Qt::CaseInsensitive) == 0)
            return QVariant::fromValue(child);
    return std::nullopt;
}

QObject* objectIn(const QVariant& value)
{
    // Gives null both for a value of another type and for an object pointer that is itself null,
    // so callers need a single test.
    return value.metaType().flags().testFlag(QMetaType::PointerToQObject) ? value.value<QObject*>() : nullptr;
}

} // namespace

std::optional<MemberKind> memberKind(const QObject* object, QStringView name)
{
    if (object == nullptr || name.isEmpty())
        return std::nullopt;
    const QString wanted = name.toString().toUpper();
    const std::map<QString, MemberKind> all = members(*object);
    // The first name not below the one asked for is the name itself when it exists, else the first that begins so.
    const auto found = all.lower_bound(wanted);
    // Names with a common beginning lie side by side, so one test is enough. With CANSAVE and
    // CLOSE in the map, "can" stops at CANSAVE and matches, while "cb" stops at CLOSE and gives
    // nothing.
    if (found == all.end() || !found->first.startsWith(wanted))
        return std::nullopt;
    return found->second;
}

bool hasProperty(const QObject* object, QStringView name)
{
    // The beginning of a name counts here too, and the first match decides: with a method "save"
    // and a property "saved", "sav" finds the method and the answer is false.
    return memberKind(object, name) == MemberKind::Property;
}

bool hasMethod(const QObject* object, QStringView name)
{
    return memberKind(object, name) == MemberKind::Method;
}

std::optional<QVariant> propertyAt(const QObject* object, QStringView path)
{
    if (object == nullptr || path.isEmpty())
        return std::nullopt;
    std::optional<QVariant> value;
    for (const QStringView step : path.tokenize(u'.')) {
        // The first step asks the starting object, later ones the object held by the value before.
        // The last value is not converted, so it may have any type.
        if (value && (object = objectIn(*value)) == nullptr)
            return std::nullopt;
        value = propertyNamed(*object, step.trimmed());
        if (!value)
            return std::nullopt;
    }
    return value;
}

QVariant evl(const QObject* object, QStringView path, const QVariant& fallback)
{
    // The fallback replaces a missing path only; a property that exists but holds a null value is
    // returned as it is.
    return propertyAt(object, path).value_or(fallback);
}

bool isObject(const QObject* object, QStringView path)
{
    if (path.isEmpty())
        return object != nullptr;
    const std::optional<QVariant> value = propertyAt(object, path);
    return value && objectIn(*value) != nullptr;
}

bool skipFor(const QObject* object, QStringView flag)
{
    const std::optional<QVariant> value = propertyAt(object, flag);
    // The type is tested first because toBool() would also accept the number 1 or the text "true".
    return !value || value->typeId() != QMetaType::Bool || !value->toBool();
}

} // namespace tarvo
