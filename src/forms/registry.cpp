#include "forms/registry.h"

#include "forms/cit6r/cit6r.h"
#include "forms/cit8/cit8.h"
#include "forms/cit8o/cit8o.h"
#include "forms/citd/citd.h"

namespace tarvo::forms {

const declaration::Registry& registry()
{
    static const declaration::Registry forms = [] {
        declaration::Registry registry;
        registry.add(cit8::version21());
        registry.add(cit8o::version8());
        registry.add(cit8o::version7());
        registry.add(citd::version3());
        registry.add(cit6r::version2());
        registry.add(cit6r::version1());
        return registry;
    }();
    return forms;
}

} // namespace tarvo::forms
