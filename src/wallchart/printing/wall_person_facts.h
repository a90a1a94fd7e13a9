// What a person's cell shows, worked out from the record, its spouse and
// where the grid has put them: for the print run and for the chart shown
// on the screen alike.
#pragma once

#include "formats/name_file.h"
#include "person/person_store.h"
#include "wallchart/printing/wall_print_cells.h"

namespace grv {

PersonCellFacts personCellFacts(PersonStore& persons, const NameFile& names, int chartType, int wallCrossRef,
                                int record);

}  // namespace grv
