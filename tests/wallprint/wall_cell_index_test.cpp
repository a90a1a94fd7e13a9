// The print run finds each cell's record through an index; the literal way
// scans every record in number order for every cell, the last match (the
// highest record) winning. Both must agree on every cell.
#include <gtest/gtest.h>

#include <random>

#include "wall_fixture.h"
#include "wallchart/printing/wall_cell_index.h"

namespace grv::test {
namespace {

int literalCellPerson(PersonStore& persons, int r, int c) {
  int found = 0;
  for (int x = 1; x <= persons.personCount(); ++x)
    if (persons.wallRow(x) == r && persons.wallCol(x) == c) found = x;
  return found;
}

TEST(WallCellIndex, AgreesWithTheLiteralScanOnGeneratedGrids) {
  struct Case {
    int records, maxRow, maxCol;
    double shareOnChart;
  };
  // Dense grids with many collisions, sparse ones, one row, one column.
  for (Case c :
       {Case{3000, 20, 40, 0.9}, Case{2000, 60, 300, 0.3}, Case{500, 1, 50, 0.8}, Case{400, 30, 1, 0.7}}) {
    WallFixture f;
    FamilyFile family;
    for (int n = 1; n <= c.records; ++n)
      family.person(n, "P" + std::to_string(n), "", "Gen", n % 2 ? 'M' : 'F');
    f.load(family);
    std::mt19937 random(static_cast<unsigned>(c.records));
    std::uniform_real_distribution<double> share(0, 1);
    std::uniform_int_distribution<int> row(1, c.maxRow), col(1, c.maxCol);
    for (int n = 1; n <= c.records; ++n)
      if (share(random) < c.shareOnChart) f.place(n, row(random), col(random));
    WallCellIndex index(f.persons);
    int differences = 0, filled = 0;
    for (int r = 0; r <= c.maxRow + 1; ++r) {
      for (int k = 0; k <= c.maxCol + 1; ++k) {
        int expected = literalCellPerson(f.persons, r == 0 ? -1 : r, k);
        if (index.at(r, k) != expected) ++differences;
        if (expected != 0) ++filled;
      }
    }
    EXPECT_EQ(differences, 0) << c.records;
    EXPECT_GT(filled, 0) << c.records;
  }
}

}  // namespace
}  // namespace grv::test
