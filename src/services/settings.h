// Where the services find their servers and keys: options of the application's own group, each with its default.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace tarvo::services {

/// The maker's update and message services. Nothing is sent while the address is empty, as it is until set.
struct AppServicesSettings {
    static constexpr const char* addressOption = "AppServicesUrl";
    /// The public key, in PEM, with which the signature of every update package must verify.
    static constexpr const char* updateKeyOption = "UpdatePublicKey";
    /// The update tool's Windows Installer product code, by which its installed version is found.
    static constexpr const char* updateToolProductCodeOption = "UpdateToolProductCode";

    QUrl address;
    QByteArray updateKey;
    QString updateToolProductCode;

    static AppServicesSettings load();
};

/// The maker's internal error log. Nothing is sent while the address is empty, as it is until set.
struct ErrorLogSettings {
    static constexpr const char* addressOption = "ErrorLogUrl";

    QUrl address;

    static ErrorLogSettings load();
};

/// The European Commission's VAT-number check service.
struct VatUeSettings {
    static constexpr const char* addressOption = "ViesUrl";
    static constexpr const char* defaultAddress = "https://ec.europa.eu/taxation_customs/vies/api/checkVatPort";

    QUrl address;

    static VatUeSettings load();
};

/// The geocoding service. The key goes with each request when one is set.
struct GeocodingSettings {
    static constexpr const char* addressOption = "GeocodingUrl";
    static constexpr const char* keyOption = "GeocodingKey";
    static constexpr const char* defaultAddress = "https://maps.googleapis.com/maps/api/geocode/xml";

    QUrl address;
    QString key;

    static GeocodingSettings load();
};

} // namespace tarvo::services
