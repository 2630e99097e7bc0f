// Elsewhere than on Windows there is no registry: the class is never made, and its operations are those of
// qsregistry_windows.cpp.
#ifndef _WIN32

#include "legacy/qsregistry.h"

namespace tarvo::legacy {

std::unique_ptr<QsRegistry> QsRegistry::create()
{
    return nullptr;
}

QsRegistry::~QsRegistry() = default;

} // namespace tarvo::legacy

#endif
