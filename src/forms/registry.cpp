#include "forms/registry.h"

#include "forms/cit8/cit8.h"
#include "forms/ghd1/ghd1.h"
#include "forms/ift1/ift1.h"
#include "forms/ift2/ift2.h"
#include "forms/ift3/ift3.h"

namespace tarvo::forms {

const declaration::Registry& registry()
{
    static const declaration::Registry forms = [] {
        declaration::Registry registry;
        registry.add(cit8::version21());
        registry.add(ift1::version7());
        registry.add(ift1::annualVersion7());
        registry.add(ift2::version4());
        registry.add(ift2::annualVersion4());
        registry.add(ift2::version5());
        registry.add(ift2::annualVersion5());
        registry.add(ift3::version4());
        registry.add(ift3::annualVersion4());
        registry.add(ghd1::version1());
        return registry;
    }();
    return forms;
}

} // namespace tarvo::forms
