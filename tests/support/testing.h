// GoogleTest, taught to print Tarvo's and Qt's values and to match errors. Tests include this first.
#pragma once

#include "core/decimal.h"
#include "core/error.h"

#include <QDate>
#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

inline void PrintTo(const QDate& date, std::ostream* out)
{
    PrintTo(date.toString(Qt::ISODate), out);
}

namespace tarvo {

inline void PrintTo(const Decimal& number, std::ostream* out)
{
    *out << number.toString().toStdString();
}

} // namespace tarvo

/// Expects the statement to raise an Error whose message contains the text.
#define EXPECT_ERROR(statement, text)                                                                                  \
    EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<tarvo::Error>(testing::HasSubstr(text)))
