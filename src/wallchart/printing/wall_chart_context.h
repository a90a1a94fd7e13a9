// What the wall chart dialogue and its print run work on: the screen, the
// settings, the printer, the person data and the wall grid, all owned by
// the session.
#pragma once

#include "formats/name_file.h"
#include "formats/printer_settings.h"
#include "host/clock.h"
#include "host/dos_files.h"
#include "person/person_store.h"
#include "printer/printer_output.h"
#include "screen/colors.h"
#include "screen/screen.h"
#include "wallchart/wall_grid.h"

namespace grv {

struct WallChartContext {
  Screen& screen;
  Clock& clock;
  const DosFiles& files;
  const ColorSettings& colors;
  PrinterSettings& settings;
  PrinterOutput& output;
  PersonStore& persons;
  NameFile& names;
  WallGrid& grid;
};

}  // namespace grv
