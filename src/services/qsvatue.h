// Whether an EU VAT number is valid, as the European Commission's VAT-number check service answers.
#pragma once

#include "services/qswebservice.h"
#include "services/settings.h"

#include <QDate>

namespace tarvo::services {

class QsVatUe : public QsWebService {
public:
    static constexpr const char* typesNamespace = "urn:ec.europa.eu:taxud:vies:services:checkVat:types";

    explicit QsVatUe(const VatUeSettings& settings = VatUeSettings::load());

    /// Asks the service's checkVat and keeps its answer below; gives the validity flag. The service's faults
    /// ("INVALID_INPUT", "MS_UNAVAILABLE", …) raise their own text.
    bool checkVat(const QString& countryCode, const QString& vatNumber);

    /// Whether a check has answered; until then the fields below are empty and false.
    bool checked() const { return checked_; }
    /// The two values asked about.
    QString countryCode() const { return countryCode_; }
    QString vatNumber() const { return vatNumber_; }
    bool isValid() const { return isValid_; }
    /// The service's date of the request.
    QDate requestDate() const { return requestDate_; }
    /// The registered name and address, as the service gives them.
    QString vatName() const { return vatName_; }
    QString vatAddress() const { return vatAddress_; }

private:
    bool checked_ = false;
    QString countryCode_;
    QString vatNumber_;
    bool isValid_ = false;
    QDate requestDate_;
    QString vatName_;
    QString vatAddress_;
};

} // namespace tarvo::services
