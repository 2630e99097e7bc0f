// Geographic coordinates of a postal address, from the geocoding web service.
#pragma once

#include "core/decimal.h"
#include "services/httptransport.h"
#include "services/settings.h"

#include <QString>

namespace tarvo::services {

struct GeocodedAddress {
    /// The service's own status, such as "OK" or "ZERO_RESULTS".
    QString status;
    /// Degrees, to seven places.
    Decimal lat;
    Decimal lon;
    QString address;
};

class QsGoogleApi {
public:
    explicit QsGoogleApi(GeocodingSettings settings = GeocodingSettings::load());

    /// Polish letters are asked for as their plain forms. A status other than 200 raises "HTTP Error " with the
    /// status and its text; an answer that is no XML document raises "brak odpowiedzi".
    GeocodedAddress geocodeAddress(const QString& address);

    HttpTransport& transport() { return transport_; }

private:
    GeocodingSettings settings_;
    HttpTransport transport_;
};

} // namespace tarvo::services
