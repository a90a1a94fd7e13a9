// A wall chart generation over a family written in the test, as the layout
// options leave the screen: the full-screen window and the layout window
// over it, the grid emptied. The grid, the lines file and the screen are
// read back whole.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "formats/name_file.h"
#include "formats/printer_settings.h"
#include "harness/chart_fixture.h"
#include "harness/family_file.h"
#include "harness/harness.h"
#include "harness/scratch_dir.h"
#include "literal_wall_cells.h"
#include "person/person_store.h"
#include "screen/colors.h"
#include "wallchart/placement/wall_generation.h"
#include "wallchart/wall_grid.h"

namespace grv::test {

using Cells = std::map<int, std::pair<int, int>>;  // record -> (row, column), placed records only

enum class Form { indexed, literal };

struct WallFixture {
  void load(const FamilyFile& family) {
    family.write(dir.path());
    openPersonFile();
  }
  void openPersonFile() {
    ASSERT_TRUE(persons.open(dir.path() / "INDIV2.GRV"));
    persons.loadPersons();
    ASSERT_TRUE(names.open(dir.path() / "NAME2.DAT"));
  }
  void stop(int record) { persons.stopMarks[static_cast<std::size_t>(record - 1)] = '\x10'; }

  bool generate(int chartType, int spacing = 1, int optimization = 4, Form form = Form::indexed) {
    grid.chartType = chartType;
    settings.wallSpacing = spacing;
    settings.wallOptimization = optimization;
    while (h.screen.depth() > 0) h.screen.closeWindow();
    h.screen.openWindow(1, 1, 25, 80, 0, colors.textColor, colors.textBack, 0);
    persons.clearWallGrid();
    h.screen.openWindow(10, 19, 19, 60, 2, colors.barColor, colors.barBack, 1);
    WallGeneration generation(h.screen, persons, names, settings, colors, h.files, grid, *clock);
    if (form == Form::indexed) return generation.generateWallChart();
    return generation.generateWallChart(
        [](const WallFamily& family) { return std::make_unique<LiteralWallCells>(family); });
  }

  Cells cells() {
    Cells placed;
    for (int n = 1; n <= persons.personCount(); ++n)
      if (persons.wallRow(n) != 0 || persons.wallCol(n) != 0)
        placed[n] = {persons.wallRow(n), persons.wallCol(n)};
    return placed;
  }

  // For each record the length of its longest line of ancestors, itself
  // included (index 0 unused).
  std::vector<int> ancestorDepths() {
    const int n = persons.personCount();
    std::vector<int> depth(static_cast<std::size_t>(n) + 1, 0);
    Person p;
    auto parentOf = [&](int x) {
      persons.fetchPerson(x, p);
      return static_cast<int>(p.parent);
    };
    auto spouseOf = [&](int x) {
      persons.fetchPerson(x, p);
      return static_cast<int>(p.spouse);
    };
    // Parents come before their children in no particular order, so the
    // depths are settled by repeated passes.
    for (bool changed = true; changed;) {
      changed = false;
      for (int x = 1; x <= n; ++x) {
        const int father = parentOf(x), mother = father ? spouseOf(father) : 0;
        int d = 1;
        if (father >= 1 && father <= n) d = std::max(d, depth[father] + 1);
        if (mother >= 1 && mother <= n) d = std::max(d, depth[mother] + 1);
        if (d > depth[x] && d <= n) depth[x] = d, changed = true;
      }
    }
    return depth;
  }
  // The record with the longest line of ancestors above it.
  int deepestRecord() {
    const std::vector<int> depth = ancestorDepths();
    return static_cast<int>(std::max_element(depth.begin(), depth.end()) - depth.begin());
  }

  std::filesystem::path linesPath() const { return dir.path() / "grvlines.txt"; }
  std::string linesFile() const { return readText(linesPath()); }
  // The lines file as maxRow rows of maxCol characters, in UTF-8.
  std::vector<std::string> lineRows() const {
    std::vector<std::string> rows;
    const std::string bytes = linesFile();
    for (std::size_t at = 0; grid.maxCol > 0 && at < bytes.size();
         at += static_cast<std::size_t>(grid.maxCol))
      rows.push_back(toUtf8(bytes.substr(at, static_cast<std::size_t>(grid.maxCol))));
    return rows;
  }

  ScratchDir dir;
  Harness h{dir.path()};
  PersonStore persons;
  NameFile names;
  ColorSettings colors = ColorSettings::forMode(-1);
  PrinterSettings settings;
  WallGrid grid;
  Clock* clock = &h.clock;  // paints the preview
};

inline constexpr int kAll = 0, kDesc = 1, kAnc = 2;

// Generations of couples, records 1 and 2 at the top, each couple with one
// son, who marries in his turn: records / 2 generations.
inline FamilyFile lineOfDescent(int records) {
  FamilyFile f;
  for (int n = 1; n <= records; n += 2) {
    f.person(n, "Son", "", "Line", 'M');
    f.person(n + 1, "Wife", "", "Line", 'F');
  }
  for (int n = 1; n <= records; n += 2)
    f.marry(n, n + 1, n + 2 <= records ? std::vector<int>{n + 2} : std::vector<int>{});
  return f;
}

}  // namespace grv::test
