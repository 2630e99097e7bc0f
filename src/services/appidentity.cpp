#include "services/appidentity.h"

namespace tarvo::services {
namespace {

MainWindowIdentity* lender = nullptr;

} // namespace

MainWindowIdentity::MainWindowIdentity(std::function<AppIdentity()> read)
    : read_(std::move(read))
    , previous_(lender)
{
    lender = this;
}

MainWindowIdentity::~MainWindowIdentity()
{
    lender = previous_;
}

AppIdentity MainWindowIdentity::current()
{
    return lender ? lender->read_() : AppIdentity();
}

AppIdentity effectiveIdentity(const AppIdentity& own)
{
    const AppIdentity main = MainWindowIdentity::current();
    return {main.name.isEmpty() ? own.name : main.name, main.version.isEmpty() ? own.version : main.version,
        main.installId.isEmpty() ? own.installId : main.installId};
}

} // namespace tarvo::services
