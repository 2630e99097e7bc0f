/*
 * Gathers the forms of the per-form namespaces into one registry shared by the whole program. The
 * first call of registry() runs the version functions listed here and hands each result to add();
 * later calls return the same object. It is given out as const, so this list is the place where a
 * form joins: a new one needs its include and its own add() line.
 */
#include "forms/registry.h"

#include "forms/azo_01/azo_01.h"
#include "forms/cfr1_03/cfr1_03.h"
#include "forms/cfr2_02/cfr2_02.h"
#include "forms/cit10r/cit10r.h"
#include "forms/cit10z/cit10z.h"
#include "forms/cit11r/cit11r.h"
#include "forms/cit2_17/cit2_17.h"
#include "forms/cit2o_04/cit2o_04.h"
#include "forms/cit5/cit5.h"
#include "forms/cit6ar/cit6ar.h"
#include "forms/cit6r/cit6r.h"
#include "forms/cit7/cit7.h"
#include "forms/cit8/cit8.h"
#include "forms/cit8_20/cit8_20.h"
#include "forms/cit8a/cit8a.h"
#include "forms/cit8b/cit8b.h"
#include "forms/cit8o/cit8o.h"
#include "forms/cit9r/cit9r.h"
#include "forms/citd/citd.h"
#include "forms/citst/citst.h"
#include "forms/dt1_03/dt1_03.h"
#include "forms/ghd1/ghd1.h"
#include "forms/ift1/ift1.h"
#include "forms/ift2/ift2.h"
#include "forms/ift3/ift3.h"
#include "forms/ifta/ifta.h"
#include "forms/ike1_02/ike1_02.h"
#include "forms/ike2_01/ike2_01.h"
#include "forms/nip1_03/nip1_03.h"
#include "forms/nip1_04/nip1_04.h"
#include "forms/nip1_05/nip1_05.h"

namespace tarvo::forms {

const declaration::Registry& registry()
{
    // The initialiser runs on the first call, and other threads that call meanwhile wait for it.
    // If it throws, the static stays uninitialised and the next call runs the whole list again.
    static const declaration::Registry forms = [] {
        // Inside the lambda this name hides the function registry(), so the lines below fill the
        // local object and do not enter the initialiser again.
        declaration::Registry registry;
        registry.add(cit8::version21());
        registry.add(cit8_20::version20());
        registry.add(cit2_17::version17());
        registry.add(cit2o_04::version4());
        registry.add(dt1_03::version3());
        registry.add(cfr1_03::version3());
        registry.add(cfr2_02::version2());
        registry.add(azo_01::version1());
        registry.add(ike1_02::version2());
        registry.add(ike2_01::version1());
        registry.add(nip1_03::version3());
        registry.add(nip1_04::version4());
        registry.add(nip1_05::version5());
        registry.add(cit8a::version8());
        registry.add(cit8b::version7());
        registry.add(ift1::version7());
        // A namespace may supply two forms of the same version number, each added by a call of its
        // own.
        registry.add(ift1::annualVersion7());
        registry.add(ift2::version4());
        registry.add(ift2::annualVersion4());
        registry.add(ift2::version5());
        registry.add(ift2::annualVersion5());
        registry.add(ift3::version4());
        registry.add(ift3::annualVersion4());
        registry.add(ifta::version2());
        registry.add(ghd1::version1());
        // Versions of one form are separate entries too, so adding a newer one leaves the older in
        // place.
        registry.add(cit8o::version8());
        registry.add(cit8o::version7());
        registry.add(citd::version3());
        registry.add(cit6r::version2());
        registry.add(cit6r::version1());
        registry.add(cit6ar::version1());
        registry.add(citst::version7());
        registry.add(cit5::version9());
        registry.add(cit7::version9());
        registry.add(cit7::version8());
        registry.add(cit10r::version1());
        registry.add(cit10z::version1());
        registry.add(cit11r::version1());
        registry.add(cit9r::version2());
        registry.add(cit9r::version1());
        return registry;
    }();
    return forms;
}

} // namespace tarvo::forms
