/*
 * Posts one checkVat request through the base class's soapCall() and copies the answer into the
 * fields that the accessors read. Those fields are written after the validity flag has been
 * recognised, so a call that fails earlier leaves the previous result in place.
 */
#include "services/qsvatue.h"

#include "core/error.h"
#include "xml/qsxml.h"

namespace tarvo::services {

QsVatUe::QsVatUe(const VatUeSettings& settings)
    : QsWebService(settings.address)
{
}

bool QsVatUe::checkVat(const QString& countryCode, const QString& vatNumber)
{
    // Takes the default address afresh for this check, so a setSoapAddress() made since the last
    // check takes effect.
    connect();
    const std::unique_ptr<QsXml> answer = soapCall(QStringLiteral("checkVat"),
        QStringLiteral("<checkVat xmlns=\"") + QString::fromLatin1(typesNamespace) + QStringLiteral("\"><countryCode>")
            + countryCode.toHtmlEscaped() + QStringLiteral("</countryCode><vatNumber>") + vatNumber.toHtmlEscaped()
            + QStringLiteral("</vatNumber></checkVat>"));

    // XPath has no default namespace, so the answer's elements are found only through a bound
    // prefix.
    answer->addSelectionNamespace(QStringLiteral("v"), QString::fromLatin1(typesNamespace));
    const QString response = QStringLiteral("/soap:Envelope/soap:Body/v:checkVatResponse/v:");
    const QString valid = answer->getNodeText(response + QStringLiteral("valid")).text().trimmed();
    // Other text, even empty, raises an error rather than passing for an invalid number.
    if (valid != u"true" && valid != u"false")
        throw Error(QStringLiteral("Nieprawidłowa odpowiedź usługi na checkVat."));
    // The date comes with the service's time zone ("2026-12-28+01:00"), which says nothing of the day itself.
    const QString date = answer->getNodeText(response + QStringLiteral("requestDate")).text().trimmed();

    checked_ = true;
    countryCode_ = countryCode;
    vatNumber_ = vatNumber;
    isValid_ = valid == u"true";
    // The first ten characters give 2026-12-28 in the example above; text of another form gives an
    // invalid QDate, not an error.
    requestDate_ = QDate::fromString(date.left(10), Qt::ISODate);
    vatName_ = answer->getNodeText(response + QStringLiteral("name")).text();
    vatAddress_ = answer->getNodeText(response + QStringLiteral("address")).text();
    return isValid_;
}

} // namespace tarvo::services
