// The sample family for the demo: invented, six generations of the
// Thornburys and the Wolstenholme-Ashes with everything the charts can show
// (a man married twice, a woman married three times, a marriage without a
// wife and one without a husband, a deleted individual, a couple with twelve
// children, places of one to four levels, dates with missing parts).
#pragma once

#include <map>
#include <string>

#include "support/paf_builder.h"

namespace grv::fixtures {

struct SampleFamily {
  PafBuilder paf;
  std::map<std::string, int> individual;  // by key ("ezra", "eliza", ...)
};

SampleFamily sampleFamily();

}  // namespace grv::fixtures
