// Who is asking: the application's name, version and installation identifier that go with every request.
#pragma once

#include <QString>

#include <functional>

namespace tarvo::services {

struct AppIdentity {
    QString name;
    QString version;
    QString installId;
};

/// The main window lends the services its identity while it exists; whatever it holds as text wins over the values
/// that a service object was given. Only one lives at a time.
class MainWindowIdentity {
public:
    explicit MainWindowIdentity(std::function<AppIdentity()> read);
    ~MainWindowIdentity();
    MainWindowIdentity(const MainWindowIdentity&) = delete;
    MainWindowIdentity& operator=(const MainWindowIdentity&) = delete;

    /// The main window's identity, or empty texts when there is no main window.
    static AppIdentity current();

private:
    std::function<AppIdentity()> read_;
    MainWindowIdentity* previous_;
};

/// Each text of the main window's identity that is not empty, else the one given.
AppIdentity effectiveIdentity(const AppIdentity& own);

} // namespace tarvo::services
