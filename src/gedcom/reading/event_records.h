// One of the events PAF holds, gathered from every record of an individual
// or a family that tells of it: the event's tags in their order of
// preference (CHR before BAPM, BURI before CREM), EVEN records whose TYPE
// names the event, and a date or place the first record lacks taken from a
// second record of it.
#pragma once

#include <array>

#include "gedcom/reading/gedcom_lines.h"
#include "gedcom/reading/gedcom_records.h"

namespace grv::gedcom {

enum class EventKind { Birth, Christening, Death, Burial, Marriage };
inline constexpr std::size_t kEventKinds = 5;

// An individual's four life events, or a family's marriage.
enum class EventsOf { Individual, Family };

// The record's events, by EventKind; an event the record does not tell of
// (and every event of the other kind of record) has line 0. What the
// report should say of them is added to notes.
std::array<GedcomEvent, kEventKinds> readEvents(const GedcomTree& tree, int record, EventsOf of,
                                                std::vector<NoteEntry>& notes);

}  // namespace grv::gedcom
