// Events reported to the maker's internal error log.
#pragma once

#include "services/qsappservices.h"

namespace tarvo::services {

class QsErrorLog : public QsAppServices {
public:
    explicit QsErrorLog(const ErrorLogSettings& settings = ErrorLogSettings::load());

    /// Sends the event with its time, the application's name and version and the computer's and user's names. The
    /// log is a convenience of the maker's: no failure, an unset address among them, reaches the caller.
    void logEvent(const QString& text, int number, const QString& data) noexcept;
};

} // namespace tarvo::services
