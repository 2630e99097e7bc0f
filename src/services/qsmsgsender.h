// Messages and error reports sent to the maker's message service.
#pragma once

#include "services/qsappservices.h"

namespace tarvo::services {

class QsMsgSender : public QsAppServices {
public:
    using QsAppServices::QsAppServices;

    /// Sends the kind "ERROR"; the error dialog passes its title and details. Gives the service's result text.
    QString sendError(const QString& errorText, const QString& errorData);
    /// Sends the kind "MESSAGE" with a message title and body.
    QString sendMessage(const QString& text, const QString& data);

private:
    QString logMessage(const QString& kind, const QString& text, const QString& data);
};

} // namespace tarvo::services
