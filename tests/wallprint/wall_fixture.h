// A wall chart over a family written in the test: the person data loaded,
// cells set by hand, a lines file described row by row, and the printer's
// bytes split into lines.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "formats/name_file.h"
#include "formats/printer_settings.h"
#include "harness/family_file.h"
#include "harness/harness.h"
#include "harness/scratch_dir.h"
#include "person/person_store.h"
#include "printer/printer_output.h"
#include "screen/colors.h"
#include "wallchart/printing/wall_chart_context.h"
#include "wallchart/printing/wall_stamps.h"
#include "wallchart/wall_grid.h"

namespace grv::test {

struct WallFixture {
  void load(const FamilyFile& family) {
    family.write(dir.path());
    ASSERT_TRUE(persons.open(dir.path() / "INDIV2.GRV"));
    persons.loadPersons();
    ASSERT_TRUE(names.open(dir.path() / "NAME2.DAT"));
  }

  void place(int record, int row, int col) {
    persons.wallRow(record) = row;
    persons.wallCol(record) = col;
  }

  // The grid's extent and its lines file, one UTF-8 string of maxCol
  // connector characters per grid row.
  void setGrid(int maxRow, int maxCol, const std::vector<std::string>& bandRows = {}) {
    grid.maxRow = maxRow;
    grid.maxCol = maxCol;
    std::string bytes;
    for (int r = 0; r < maxRow; ++r) {
      std::string band =
          r < static_cast<int>(bandRows.size()) ? cp437(bandRows[static_cast<std::size_t>(r)]) : "";
      band.resize(static_cast<std::size_t>(maxCol), ' ');
      bytes += band;
    }
    writeLinesFile(bytes);
  }
  void writeLinesFile(const std::string& bytes) {
    std::ofstream(dir.path() / "grvlines.txt", std::ios::binary) << bytes;
  }

  ScratchDir dir;
  Harness h{dir.path()};
  PersonStore persons;
  NameFile names;
  ColorSettings colors = ColorSettings::forMode(-1);
  PrinterSettings settings;
  PrinterOutput output{h.printer, h.screen, settings, colors};
  WallGrid grid;
  WallChartContext context{h.screen, h.clock, h.files, colors, settings, output, persons, names, grid};
  WallStamps stamps = wallStampsAt(h.clock.time);
};

// The default Printer Mode Command of the wall chart and Initialize command.
inline const std::string kModeCommand = "\x12";
inline const std::string kInit = "\x1b@";

// John Henry SMITH (1900-1970) and Mary JONES with a son Thomas and, unless
// left out, a daughter Jane.
inline FamilyFile johnAndMary(bool withJane = true) {
  FamilyFile f;
  f.person(1, "John", "Henry", "Smith", 'M', 1900, 1970);
  f.person(2, "Mary", "", "Jones", 'F', 1902);
  f.person(3, "Thomas", "", "Smith", 'M', 1926);
  if (!withJane) {
    f.marry(1, 2, {3});
    return f;
  }
  f.person(4, "Jane", "", "Smith", 'F', 1928);
  f.marry(1, 2, {3, 4});
  return f;
}

// The printer's bytes split at each line end; what follows the last line
// end is the last entry.
inline std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i; (i = bytes.find("\r\n", start)) != std::string::npos; start = i + 2)
    lines.push_back(bytes.substr(start, i - start));
  lines.push_back(bytes.substr(start));
  return lines;
}

// Lines written in UTF-8 as the expected printer lines (CP437).
inline std::vector<std::string> cp437Lines(std::initializer_list<std::string> utf8) {
  std::vector<std::string> out;
  for (const auto& line : utf8) out.push_back(cp437(line));
  return out;
}

// The printer's lines of a whole run of one strip with the default
// commands: the mode command before its first line, the form feed and the
// Initialize command after its last.
inline std::vector<std::string> oneStripRun(std::initializer_list<std::string> utf8) {
  std::vector<std::string> lines = cp437Lines(utf8);
  lines.front() = kModeCommand + lines.front();
  lines.push_back("\f" + kInit);
  return lines;
}

}  // namespace grv::test
