// What a page's handler may ask of the window that shows it: a question, and the user's own sheet operations.
#pragma once

#include <QString>

namespace tarvo::declaration {

/// The window behind a page, as its handlers see it; nothing below the windows shows a dialog itself.
class PageHost {
public:
    virtual ~PageHost() = default;
    /// A yes-or-no question; true on yes.
    virtual bool ask(const QString& question, const QString& description) = 0;
    /// Adds a sheet as the user does and shows it; false when it was refused or failed.
    virtual bool addSheet(const QString& kind) = 0;
    /// Asks whether to delete the sheet and deletes it on yes; false when declined or refused.
    virtual bool deleteSheet(const QString& dokid) = 0;
};

} // namespace tarvo::declaration
