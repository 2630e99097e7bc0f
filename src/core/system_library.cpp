/*
 * Loads a library at the first request for one of its functions and turns a missing library or
 * function into an Error, so function() in the header never casts a null pointer.
 */
#include "core/system_library.h"

#include "core/error.h"

namespace tarvo {

SystemLibrary::SystemLibrary(const QString& fileName)
    : library_(fileName)
{
}

QFunctionPointer SystemLibrary::address(const char* name)
{
    // After a failed load the next call tries again.
    if (!library_.isLoaded() && !library_.load())
        throw Error(
            QStringLiteral("Nie można wczytać biblioteki %1: %2").arg(library_.fileName(), library_.errorString()));
    if (const QFunctionPointer found = library_.resolve(name))
        return found;
    throw Error(QStringLiteral("W bibliotece %1 brak funkcji %2.").arg(library_.fileName(), QString::fromLatin1(name)));
}

} // namespace tarvo
