/*
 * Puts a folder compiled in by macro before a relative path, without checking that the file
 * exists.
 */
#include "support/folders.h"

namespace tarvo::test {

QString sourceFile(const QString& relativePath)
{
    return TARVO_SOURCE_DIR "/" + relativePath;
}

QString referenceFile(const QString& relativePath)
{
    const QString folder = TARVO_REFERENCE_DIR;
    return folder.isEmpty() ? QString() : folder + '/' + relativePath;
}

} // namespace tarvo::test
