// The base of the clients of the maker's update and message services: one server, and who is asking.
#pragma once

#include "services/appidentity.h"
#include "services/httptransport.h"
#include "services/settings.h"

#include <QList>
#include <QString>

#include <memory>
#include <utility>

namespace tarvo {
class QsXml;
}

namespace tarvo::services {

/// Each object serves one operation: create it, connect(), make one or two requests, release it. The requests and
/// answers are those of docs/maker-services.md.
class QsAppServices {
public:
    explicit QsAppServices(AppServicesSettings settings = AppServicesSettings::load());
    virtual ~QsAppServices();
    QsAppServices(const QsAppServices&) = delete;
    QsAppServices& operator=(const QsAppServices&) = delete;

    /// Nothing to do before the first request: each request makes its own connection.
    void connect() {}

    /// Each reads the main window's value whenever it holds a text, else the one set here.
    QString appName() const { return effectiveIdentity(own_).name; }
    QString appVersion() const { return effectiveIdentity(own_).version; }
    QString appInstallId() const { return effectiveIdentity(own_).installId; }
    void setAppName(const QString& name) { own_.name = name; }
    void setAppVersion(const QString& version) { own_.version = version; }
    void setAppInstallId(const QString& installId) { own_.installId = installId; }

    /// For a time-out of its own, or to cancel a request from an event while it waits.
    HttpTransport& transport() { return transport_; }
    const AppServicesSettings& settings() const { return settings_; }

protected:
    using Fields = QList<std::pair<QString, QString>>;

    /// Sends the operation with the fields and gives its answer, whose root element must be the operation's name
    /// followed by "Response". Raises with the server's own message for a fault, and for anything that is no such
    /// answer: no answer is ever made up.
    std::unique_ptr<QsXml> request(const QString& operation, const Fields& fields);

private:
    AppServicesSettings settings_;
    AppIdentity own_;
    HttpTransport transport_;
};

} // namespace tarvo::services
