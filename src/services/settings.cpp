/*
 * Reads the options of the "mainform" group at each load() and returns them as plain values, so
 * settings already handed out do not follow later changes.
 */
#include "services/settings.h"

#include "core/options.h"

namespace tarvo::services {
namespace {

QString option(const char* name, const char* defaultValue = "")
{
    // A blank value counts as unset: spaces alone in ViesUrl give the default address.
    const QString value = Options(QStringLiteral("mainform")).get(QString::fromLatin1(name)).trimmed();
    return value.isEmpty() ? QString::fromUtf8(defaultValue) : value;
}

} // namespace

AppServicesSettings AppServicesSettings::load()
{
    return {QUrl(option(addressOption)), option(updateKeyOption).toUtf8(), option(updateToolProductCodeOption)};
}

ErrorLogSettings ErrorLogSettings::load()
{
    return {QUrl(option(addressOption))};
}

VatUeSettings VatUeSettings::load()
{
    return {QUrl(option(addressOption, defaultAddress))};
}

GeocodingSettings GeocodingSettings::load()
{
    return {QUrl(option(addressOption, defaultAddress)), option(keyOption)};
}

} // namespace tarvo::services
