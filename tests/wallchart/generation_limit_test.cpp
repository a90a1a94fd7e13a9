// The generation limit of the layout options: a Descendants or Ancestors
// chart of N generations is the chart with the stop marks set by hand
// where the N-th generation ends.
#include <gtest/gtest.h>

#include "wall_fixture.h"

namespace grv::test {
namespace {

class GenerationLimit : public ::testing::Test, public WallFixture {
 protected:
  struct Chart {
    Cells cells;
    int maxRow, maxCol;
    std::string lines;
    bool operator==(const Chart&) const = default;
  };
  Chart chart(int chartType, int limit, const std::vector<int>& stops = {}) {
    persons.stopMarks.assign(static_cast<std::size_t>(persons.personCount()), '\0');
    for (int record : stops) stop(record);
    grid.generationLimit = limit;
    EXPECT_TRUE(generate(chartType));
    return {cells(), grid.maxRow, grid.maxCol, linesFile()};
  }
};

// Four generations: Adam and Eve; their children Ann (married to Carl) and
// Bob (married to Dora); the cousins Cora and Dan, who marry; their
// daughter Emma.
FamilyFile cousinsFamily() {
  FamilyFile f;
  f.person(1, "Adam", "", "Stam", 'M', 1850);
  f.person(2, "Eve", "", "Rot", 'F', 1852);
  f.person(3, "Ann", "", "Stam", 'F', 1875);
  f.person(4, "Bob", "", "Stam", 'M', 1877);
  f.person(5, "Carl", "", "Ast", 'M', 1870);
  f.person(6, "Dora", "", "Blatt", 'F', 1879);
  f.person(7, "Cora", "", "Ast", 'F', 1900);
  f.person(8, "Dan", "", "Stam", 'M', 1901);
  f.person(9, "Emma", "", "Stam", 'F', 1925);
  f.marry(1, 2, {3, 4});
  f.marry(5, 3, {7});
  f.marry(4, 6, {8});
  f.marry(8, 7, {9});
  return f;
}

TEST_F(GenerationLimit, DescendantsEndWhereStopMarksOnTheNextGenerationEndThem) {
  load(cousinsFamily());
  persons.treeStart = 1;
  const Chart all = chart(kDesc, 0);
  ASSERT_EQ(all.cells.size(), 9u);  // every record, the cousins' couple once
  struct Case {
    int limit;
    std::vector<int> stops;  // the children one generation past the limit
    std::size_t placed;
  };
  const Case cases[] = {{1, {3, 4}, 2}, {2, {7, 8}, 6}, {3, {9}, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    const Chart limited = chart(kDesc, c.limit);
    EXPECT_EQ(limited, chart(kDesc, 0, c.stops));
    EXPECT_EQ(limited.cells.size(), c.placed);
    EXPECT_NE(limited, all);
  }
  // A limit at or past the family's depth shows everything.
  EXPECT_EQ(chart(kDesc, 4), all);
  EXPECT_EQ(chart(kDesc, 999), all);
}

TEST_F(GenerationLimit, AncestorsEndWithTheLastGenerationPlacedAsStoppedRecordsAre) {
  load(cousinsFamily());
  persons.treeStart = 9;
  struct Case {
    int limit;
    std::vector<int> stops;  // the last generation shown
    std::size_t placed;
  };
  const Case cases[] = {{1, {9}, 1}, {2, {7, 8}, 3}, {3, {3, 4, 5, 6}, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    const Chart limited = chart(kAnc, c.limit);
    EXPECT_EQ(limited, chart(kAnc, 0, c.stops));
    EXPECT_EQ(limited.cells.size(), c.placed);
  }
}

TEST_F(GenerationLimit, AllPeopleAndTheStopMarksAreLeftAlone) {
  load(cousinsFamily());
  persons.treeStart = 9;
  EXPECT_EQ(chart(kAll, 2), chart(kAll, 0));
  // The limit takes its place beside the marks: it does not set them.
  persons.treeStart = 1;
  chart(kDesc, 2, {4});
  EXPECT_EQ(persons.stopMarks[3], '\x10');
  EXPECT_EQ(std::count(persons.stopMarks.begin(), persons.stopMarks.end(), '\0'), persons.personCount() - 1);
  EXPECT_EQ(chart(kDesc, 2, {4}), chart(kDesc, 0, {4, 7}));
}

}  // namespace
}  // namespace grv::test
