/*
 * Maps a window and an option name to one QSettings key and keeps text under it. The constructor
 * fixes group and scope, and key() joins the group with the name. get() and set() open a store for
 * each call, so an Options object holds no open settings.
 */
#include "core/options.h"

#include "core/run_mode.h"

#include <QSettings>

#include <memory>

namespace tarvo {
namespace {

std::unique_ptr<QSettings> openSettings(Options::Scope scope)
{
    // QSettings falls back by default, so an option missing from the user's store may still be
    // read from the machine's.
    return std::make_unique<QSettings>(scope == Options::Scope::User ? QSettings::UserScope : QSettings::SystemScope,
        optionsOrganization, optionsApplication());
}

} // namespace

QString optionsApplication()
{
    return debugMode ? QStringLiteral("Tarvo DEBUG") : QStringLiteral("Tarvo");
}

QString windowKey(const QString& windowName)
{
    QString key = windowName.left(3).toLower();
    // True from the outset, so that the fourth character counts as the start of a part.
    bool partStarts = true;
    for (const QChar character : QStringView(windowName).mid(3)) {
        key += partStarts ? character.toUpper() : character.toLower();
        partStarts = character == u' ';
    }
    return key;
}

Options::Options(const QString& windowName, Scope scope)
    : group_(windowName.toUpper().startsWith(u"MAINFORM") ? QString() : windowKey(windowName))
    , scope_(scope)
{
}

QString Options::key(const QString& name) const
{
    // Groups below the window's are parted by backslashes, as registry keys are; the settings part them by slashes.
    QStringList parts = name.split(u'\\', Qt::SkipEmptyParts);
    if (!group_.isEmpty())
        parts.prepend(group_);
    // In group "frmCit8", "Sub\Name" becomes "frmCit8/Sub/Name"; for the main window it is
    // "Sub/Name".
    return parts.join(u'/');
}

QString Options::get(const QString& name) const
{
    const QVariant value = openSettings(scope_)->value(key(name));
    // A value with commas that another tool wrote without quotes reads as a list.
    QString text = value.metaType().id() == QMetaType::QStringList ? value.toStringList().join(u',') : value.toString();
    if (text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}

bool Options::set(const QString& name, const QString& value) const
{
    const std::unique_ptr<QSettings> store = openSettings(scope_);
    if (!store->isWritable())
        return false;
    store->setValue(key(name), value);
    // setValue() may only keep the value in memory. sync() writes it out, so the status means
    // something only afterwards.
    store->sync();
    return store->status() == QSettings::NoError;
}

} // namespace tarvo
