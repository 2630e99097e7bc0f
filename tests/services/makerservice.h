// The maker's update and message services as docs/maker-services.md describes them, on a loopback server.
#pragma once

#include "loopbackserver.h"
#include "services/settings.h"

#include <QString>

#include <optional>

namespace tarvo::test {

/// Answers CheckUpdate, GetUpdate and LogMessage below "/appservices/", LogError below "/errorlog/", and serves
/// packages by path.
class MakerService {
public:
    MakerService();

    /// The settings that lead to this service, with the key that packages are checked with.
    services::AppServicesSettings settings(const QByteArray& updateKey = {}) const;

    bool updateAvailable = true;
    /// The GetUpdate answer's elements, by name.
    QMap<QString, QString> update;
    /// Answers every operation with this instead, when set.
    std::optional<Answer> fault;
    LoopbackServer server;

private:
    Answer answer(const ReceivedRequest& request) const;
};

} // namespace tarvo::test
