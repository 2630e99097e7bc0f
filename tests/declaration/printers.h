// Teaches GoogleTest to print the engine's values.
#pragma once

#include "declaration/value.h"

#include <ostream>

namespace tarvo::declaration {

inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << '"' << value.toString().toStdString() << '"';
}

} // namespace tarvo::declaration
