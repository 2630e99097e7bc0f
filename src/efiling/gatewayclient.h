// The transport to the gateway: one SOAP call over HTTPS at a time, with the peer verified and a time-out.
#pragma once

#include "efiling/settings.h"
#include "efiling/soap.h"

namespace tarvo::efiling {

/// Each call runs a local event loop until the answer has come, so that the caller's window keeps painting; it
/// returns the gateway's answer or raises an Error that says what went wrong, and never makes an answer up.
class GatewayClient {
public:
    explicit GatewayClient(EfilingSettings settings);

    SendAnswer send(QChar gate, const soap::Request& request);
    ReceiptAnswer requestUpo(QChar gate, const QString& refId);

    /// The answers of the collective-document service cannot be read: its protocol is not published. Raises a
    /// clear error and sends nothing.
    [[noreturn]] void sendCollective(const QString& operation, QChar gate);

private:
    QByteArray post(QChar gate, const soap::Request& request);

    EfilingSettings settings_;
};

} // namespace tarvo::efiling
