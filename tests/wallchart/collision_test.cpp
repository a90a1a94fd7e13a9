// Records the placement puts on one cell, each given a cell of its own:
// the rule on small grids made by hand, and the Hanover family's chart as
// the placement alone leaves it beside the chart the generation makes.
#include <gtest/gtest.h>

#include <map>

#include "collision_family.h"
#include "literal_wall_cells.h"
#include "plain_placement.h"
#include "wall_fixture.h"
#include "wallchart/placement/wall_collisions.h"
#include "wallchart/placement/wall_row_index.h"

namespace grv {
void PrintTo(const SharedCellMove& m, std::ostream* out) {
  *out << "{" << m.moved << " off " << m.stays << "'s cell at " << m.row << "," << m.column << "}";
}
}  // namespace grv

namespace grv::test {
namespace {

// The grid as rows of cells, each cell its records joined by "+" (lowest
// first) right-aligned in six columns, "." for an empty one.
template <typename RowOf, typename ColOf>
std::vector<std::string> gridPicture(int records, int maxRow, int maxCol, RowOf rowOf, ColOf colOf) {
  std::map<std::pair<int, int>, std::string> at;
  for (int n = 1; n <= records; ++n) {
    if (rowOf(n) == 0) continue;
    std::string& cell = at[{rowOf(n), colOf(n)}];
    cell += (cell.empty() ? "" : "+") + std::to_string(n);
  }
  std::vector<std::string> picture;
  for (int r = 1; r <= maxRow; ++r) {
    std::string line;
    for (int c = 1; c <= maxCol; ++c) {
      auto it = at.find({r, c});
      std::string cell = it == at.end() ? "." : it->second;
      line += std::string(6 - std::min<std::size_t>(cell.size(), 6), ' ') + cell;
    }
    picture.push_back(line);
  }
  return picture;
}

class Collisions : public ::testing::Test, public WallFixture {};

TEST_F(Collisions, TheHanoverChartAsThePlacementLeavesItAndAsItIsGenerated) {
  load(hanoverFamily());
  // The placement alone: William's record falls on his sister-in-law
  // Augusta's cell beside Frederick, his son Henry's on Amelia's, and a
  // print would show only the higher of each pair.
  const WallFamily family(persons);
  PlainPlacement plain(family, kAll, 1, 4);
  plain.run();
  EXPECT_EQ(gridPicture(
                persons.personCount(), plain.maxRow, plain.maxCol, [&](int n) { return plain.R(n); },
                [&](int n) { return plain.C(n); }),
            (std::vector<std::string>{"     1     2     .",  //
                                      "     3   5+6     9",  //
                                      "     7  4+10     8"}));
  // Column 2 holds two records on a cell: one column opens right of it.
  // Augusta (6) and Henry (10), the higher records, keep their cells; William
  // and Amelia take the new column; Mary and Edward move one column right.
  h.keys.press({"x", "x", "x"});
  ASSERT_TRUE(generate(kAll));
  EXPECT_EQ(gridPicture(
                persons.personCount(), grid.maxRow, grid.maxCol, [&](int n) { return persons.wallRow(n); },
                [&](int n) { return persons.wallCol(n); }),
            (std::vector<std::string>{"     1     2     .     .",  //
                                      "     3     6     5     9",  //
                                      "     7    10     4     8"}));
  EXPECT_EQ(grid.maxRow, 3);
  EXPECT_EQ(grid.maxCol, 4);
  // The lines are drawn from the final places: George and Sophia's bar
  // reaches William and goes on down to Amelia; Frederick's children George
  // and Edward hang from his bar, William's son Henry from the corner the
  // bar passes under Augusta.
  EXPECT_EQ(lineRows(), (std::vector<std::string>{"├─┐ ", "├┐│┐", "    "}));
}

// One record per cell, given by hand, over either form of the cells.
struct RuleCase {
  const char* what;
  std::vector<std::pair<int, int>> before;  // record 1, 2, ... at (row, column); (0, 0) off the chart
  std::vector<std::pair<int, int>> after;
  std::vector<SharedCellMove> moves;
  int opened;
};

// clang-format off
const RuleCase kRuleCases[] = {
    {"no shared cell: nothing moves",
     {{1, 1}, {1, 2}, {2, 1}, {0, 0}}, {{1, 1}, {1, 2}, {2, 1}, {0, 0}}, {}, 0},
    {"two on a cell: the higher stays, the lower takes the new column, the rest of the row moves on",
     {{1, 1}, {1, 1}, {1, 2}}, {{1, 2}, {1, 1}, {1, 3}}, {{1, 2, 1, 2}}, 1},
    {"every row moves right of the column, not only the row of the shared cell",
     {{1, 2}, {1, 2}, {2, 1}, {2, 3}, {3, 5}}, {{1, 3}, {1, 2}, {2, 1}, {2, 4}, {3, 6}}, {{1, 2, 1, 3}}, 1},
    {"three on a cell: two columns open, the lowest first",
     {{2, 1}, {2, 1}, {2, 1}, {2, 2}}, {{2, 2}, {2, 3}, {2, 1}, {2, 4}}, {{1, 3, 2, 2}, {2, 3, 2, 3}}, 2},
    {"a column opens as many columns as its fullest cell needs",
     {{1, 1}, {1, 1}, {1, 1}, {3, 1}, {3, 1}, {3, 2}},
     {{1, 2}, {1, 3}, {1, 1}, {3, 2}, {3, 1}, {3, 4}}, {{1, 3, 1, 2}, {2, 3, 1, 3}, {4, 5, 3, 2}}, 2},
    {"shared cells in two columns: the columns opened add up to the right",
     {{1, 1}, {1, 1}, {1, 3}, {2, 3}, {2, 3}, {2, 4}},
     {{1, 2}, {1, 1}, {1, 4}, {2, 5}, {2, 4}, {2, 6}}, {{1, 2, 1, 2}, {4, 5, 2, 5}}, 2},
    {"the records of a cell are told lowest first, the cells row by row from the left",
     {{2, 2}, {1, 3}, {2, 2}, {1, 3}, {1, 1}}, {{2, 3}, {1, 5}, {2, 2}, {1, 4}, {1, 1}},
     {{2, 4, 1, 5}, {1, 3, 2, 3}}, 2},
};
// clang-format on

TEST(CollisionRule, EachCaseOverBothFormsOfTheCells) {
  for (const RuleCase& c : kRuleCases) {
    SCOPED_TRACE(c.what);
    const WallFamily family(std::vector<WallLinks>(c.before.size() + 1));
    IndexedWallCells indexed(family);
    LiteralWallCells literal(family);
    for (WallCells* cells : std::initializer_list<WallCells*>{&indexed, &literal}) {
      for (std::size_t k = 0; k < c.before.size(); ++k)
        if (c.before[k].first != 0)
          cells->put(static_cast<int>(k + 1), c.before[k].first, c.before[k].second);
      const CollisionRepair repair = repairCollisions(*cells, family.personCount());
      EXPECT_EQ(repair.moves, c.moves);
      EXPECT_EQ(repair.columnsOpened, c.opened);
      std::vector<std::pair<int, int>> after;
      for (int n = 1; n <= family.personCount(); ++n) after.emplace_back(cells->row(n), cells->col(n));
      EXPECT_EQ(after, c.after);
    }
  }
}

}  // namespace
}  // namespace grv::test
