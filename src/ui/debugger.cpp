#include "ui/debugger.h"

#include <QFile>

#if defined(Q_OS_WIN)
#define NOMINMAX
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <csignal>
#endif

namespace tarvo::ui {

bool debuggerAttached()
{
#if defined(Q_OS_WIN)
    return IsDebuggerPresent();
#elif defined(Q_OS_LINUX)
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("TracerPid:"))
            return line.mid(10).trimmed() != "0";
    return false;
#else
    return false;
#endif
}

void breakIntoDebugger()
{
    if (!debuggerAttached())
        return;
#if defined(Q_OS_WIN)
    DebugBreak();
#elif defined(Q_OS_LINUX)
    std::raise(SIGTRAP);
#endif
}

} // namespace tarvo::ui
