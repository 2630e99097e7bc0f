// Keeps a test process away from the display, the options and the data of whoever runs it.
#pragma once

#include <QTemporaryDir>

namespace tarvo::test {

/// Create it before the application object. Everything the process keeps in the user's folders goes with it.
class IsolatedEnvironment {
public:
    IsolatedEnvironment();

private:
    QTemporaryDir home_;
};

} // namespace tarvo::test
