// One of the events PAF holds, gathered from every record of an individual
// or a family that tells of it: the event's tags in their order of
// preference (CHR before BAPM, BURI before CREM), EVEN records whose TYPE
// names the event, and a date or place the first record lacks taken from a
// second record of it.
#pragma once

#include "gedcom/reading/gedcom_lines.h"
#include "gedcom/reading/gedcom_records.h"

namespace grv::gedcom {

enum class EventKind { Birth, Christening, Death, Burial, Marriage };

GedcomEvent readEvent(const GedcomTree& tree, int record, EventKind kind);

}  // namespace grv::gedcom
