// A library of the system that is opened at its first use instead of at the start of the program: each library that
// the program links loads, with everything it needs in turn, before the first window shows.
#pragma once

#include <QLibrary>
#include <QString>

namespace tarvo {

class SystemLibrary {
public:
    /// The library by its file name with the version of its interface, such as "libtiff.so.6"; opened on first use.
    explicit SystemLibrary(const QString& fileName);

    /// The function of that name; an Error names the library and the function when either is missing.
    template <typename Function>
    Function function(const char* name)
    {
        return reinterpret_cast<Function>(address(name));
    }

private:
    QFunctionPointer address(const char* name);

    QLibrary library_;
};

} // namespace tarvo
