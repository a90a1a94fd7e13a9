// The person record of one PAF individual for one of its marriages.
#pragma once

#include "formats/paf_data.h"
#include "formats/person_record.h"

namespace grv::prep {

// marriage 0 builds the record of an individual without a marriage; ownNumber
// is the individual's first record, which every one of its records names.
// A deleted individual gives a blank record.
Person makePersonRecord(const paf::PafData& paf, const paf::PafIndividual& individual, int marriage,
                        int ownNumber);

// The partner a marriage lacks: only its sex, its own number and the
// marriage's data.
Person makePlaceholder(std::uint8_t sex, const paf::PafMarriage& marriage, int ownNumber);

}  // namespace grv::prep
