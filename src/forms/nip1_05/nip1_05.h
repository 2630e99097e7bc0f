// The registration application NIP-1, version 5, of a natural person who runs a business alone, with any number of
// annex sheets NIP-B (bank accounts) and NIP-C (further places of business): filled in, kept and printed only.
#pragma once

#include "declaration/form.h"

namespace tarvo::forms::nip1_05 {

declaration::Form version5();

} // namespace tarvo::forms::nip1_05
