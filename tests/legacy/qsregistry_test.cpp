// The registry class is made only where there is a registry; its Windows half has a check program of its own.
#include "support/testing.h"

#include "legacy/qsregistry.h"

namespace tarvo::legacy {
namespace {

#ifndef _WIN32
TEST(QsRegistry, IsNotMadeWhereThereIsNoRegistry)
{
    EXPECT_EQ(QsRegistry::create(), nullptr);
}
#endif

} // namespace
} // namespace tarvo::legacy
