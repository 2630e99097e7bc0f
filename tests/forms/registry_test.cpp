#include "support/testing.h"

#include "declaration/declaration.h"
#include "forms/registry.h"

namespace tarvo::forms {
namespace {

using namespace declaration;

// Building the registry resolves every name that a definition uses; recomputing a new declaration of each form runs
// every rule that follows from a main field, which finds the formulas that mix kinds of values.
TEST(Registry, EveryFormBuildsAndRecomputes)
{
    ASSERT_FALSE(registry().forms().empty());
    for (const RegisteredForm& registered : registry().forms()) {
        SCOPED_TRACE(registered.form->info().type.toStdString());
        Declaration declaration(*registered.form, *registered.rules);
        for (const Attachment& attachment : registered.form->attachments())
            declaration.addSheet(attachment.key());
        EXPECT_NO_THROW(declaration.recalculate());
    }
}

} // namespace
} // namespace tarvo::forms
