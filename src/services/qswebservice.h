// The base of the SOAP web-service clients: one service address, who is asking, and SOAP 1.1 calls.
#pragma once

#include "services/appidentity.h"
#include "services/httptransport.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace tarvo {
class QsXml;
}

namespace tarvo::services {

/// Requests are SOAP 1.1 envelopes of the document-literal style, posted to the service's address.
class QsWebService {
public:
    static constexpr const char* soapEnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";

    explicit QsWebService(QUrl address = {});
    virtual ~QsWebService();
    QsWebService(const QsWebService&) = delete;
    QsWebService& operator=(const QsWebService&) = delete;

    /// The address that connect() takes when given none.
    QUrl soapAddress() const { return defaultAddress_; }
    void setSoapAddress(const QUrl& address) { defaultAddress_ = address; }
    /// Takes the address (the default one when empty) for the calls that follow. Raises "Connect(): Błąd podczas
    /// łączenia się z serwerem usług." with the reason after a carriage return for an address that cannot serve.
    void connect(const QUrl& address = {});

    /// Each reads the main window's value whenever it holds a text, else the one set here.
    QString appName() const { return effectiveIdentity(own_).name; }
    QString appVersion() const { return effectiveIdentity(own_).version; }
    QString appInstallId() const { return effectiveIdentity(own_).installId; }
    void setAppName(const QString& name) { own_.name = name; }
    void setAppVersion(const QString& version) { own_.version = version; }
    void setAppInstallId(const QString& installId) { own_.installId = installId; }

    HttpTransport& transport() { return transport_; }

protected:
    /// Posts the body element (markup, with its namespace) in an envelope and gives the answer, its "soap" prefix
    /// bound for selection. A SOAP fault raises its own text unchanged.
    std::unique_ptr<QsXml> soapCall(const QString& operation, const QString& bodyElement);

private:
    QUrl defaultAddress_;
    QUrl address_;
    AppIdentity own_;
    HttpTransport transport_;
};

} // namespace tarvo::services
