// The one exception type by which an operation reports its failure.
#pragma once

#include "core/call_stack.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <source_location>

namespace tarvo {

/// The message is for the user, in Polish, and as a rule begins with the failing operation: "DataOpen(): …".
class Error : public std::exception {
public:
    explicit Error(const QString& message, std::source_location where = std::source_location::current())
        : utf8_(message.toUtf8())
        , where_(where)
        , stack_(CallStack::capture())
    {
    }

    QString message() const { return QString::fromUtf8(utf8_); }
    const char* what() const noexcept override { return utf8_.constData(); }
    const std::source_location& where() const { return where_; }
    /// The routines that led to the error, for the report of an error that nothing handled.
    const CallStack& stack() const { return stack_; }

private:
    QByteArray utf8_;
    std::source_location where_;
    CallStack stack_;
};

} // namespace tarvo
