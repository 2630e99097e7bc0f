// The dictionary tables that rules and readers turn codes into names with.
#pragma once

#include <QString>

namespace tarvo::declaration {

/// Countries `kra`, tax offices `usk`, municipalities `gmi`: one row a code, found by its exact code.
class Dictionaries {
public:
    virtual ~Dictionaries() = default;
    /// The column of the row whose code is exactly the code; empty when there is none.
    virtual QString find(const QString& dictionary, const QString& code, const QString& column) const = 0;
};

} // namespace tarvo::declaration
