// Where tests find their input.
#pragma once

#include <QString>

namespace tarvo::test {

/// A file of the source tree, such as "tests/xml/fixtures/bomb.xml".
QString sourceFile(const QString& relativePath);

/// A file published by others; empty when the build was given no reference folder.
QString referenceFile(const QString& relativePath);

} // namespace tarvo::test

#define SKIP_WITHOUT_REFERENCE_FILES()                                                                                 \
    if (tarvo::test::referenceFile(".").isEmpty())                                                                     \
    GTEST_SKIP() << "TARVO_REFERENCE_DIR is not set"
