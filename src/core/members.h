// Questions about the members of an object, asked by name: what menus use to decide which commands are enabled.
#pragma once

#include <QObject>
#include <QVariant>

#include <optional>

namespace tarvo {

/// Signals are the object's events; child objects are members by their object name.
enum class MemberKind { Property, Method, Event, Object };

/// The kind of the member named so, or of the first in alphabetical order whose name begins so, letter case aside.
std::optional<MemberKind> memberKind(const QObject* object, QStringView name);

bool hasProperty(const QObject* object, QStringView name);
bool hasMethod(const QObject* object, QStringView name);

/// The value at the end of a path of property and child names parted by full stops ("page.canSave"), starting at
/// the object and letter case aside; nothing when a step is missing or the object is null.
std::optional<QVariant> propertyAt(const QObject* object, QStringView path);

/// The value at the path, else the fallback.
QVariant evl(const QObject* object, QStringView path, const QVariant& fallback);

/// Whether the path leads to an object that is not null; the empty path asks about the object itself.
bool isObject(const QObject* object, QStringView path);

/// Whether a menu command is to be disabled: true unless the object (the active window, or the active control) has a
/// logical property of that path whose value is true.
bool skipFor(const QObject* object, QStringView flag);

} // namespace tarvo
