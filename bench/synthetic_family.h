// A large invented PAF database for timing the converter: generations of
// couples with children, with remarriages, missing partners and deleted
// entries in realistic shares.
#pragma once

#include "support/paf_builder.h"

namespace grv::bench {

fixtures::PafBuilder syntheticFamily(int individuals, unsigned seed = 1991);

}  // namespace grv::bench
