// The program's generation against the placement written a second time as
// plain recursion (plain_placement.h), its shared cells repaired by the
// plain form of the rule (plain_repair.h): every record's cell, the grid's
// extent and the lines file, on generated families of sound links.
#include <gtest/gtest.h>

#include <random>

#include "generated_family.h"
#include "plain_placement.h"
#include "plain_repair.h"
#include "wall_fixture.h"

namespace grv::test {
namespace {

class PlainForm : public ::testing::Test, public WallFixture {
 protected:
  void compare(const std::vector<int>& starts) {
    for (int start : starts)
      for (int type : {kAll, kDesc, kAnc})
        for (int spacing : {1, 2})
          for (int optimization : {0, 4, 999}) {
            SCOPED_TRACE(::testing::Message() << "start " << start << " type " << type << " S " << spacing
                                              << " K " << optimization);
            persons.treeStart = start;
            h.keys = ScriptedKeyboard{};
            h.keys.press({keys::kEsc, "x"});  // the messages, the count of people moved
            ASSERT_TRUE(generate(type, spacing, optimization));
            const WallFamily family(persons);
            PlainPlacement plain(family, type, spacing, optimization);
            plain.run();
            // Records the plain placement leaves on one cell are given
            // cells of their own by the plain form of the rule.
            PlainRepair repaired{{0}, {0}, plain.maxRow, plain.maxCol};
            for (int n = 1; n <= persons.personCount(); ++n) {
              repaired.R.push_back(plain.R(n));
              repaired.C.push_back(plain.C(n));
            }
            repaired.repair();
            Cells expected;
            for (int n = 1; n <= persons.personCount(); ++n)
              if (repaired.R[PlainRepair::at(n)] != 0 || repaired.C[PlainRepair::at(n)] != 0)
                expected[n] = {repaired.R[PlainRepair::at(n)], repaired.C[PlainRepair::at(n)]};
            EXPECT_EQ(cells(), expected);
            EXPECT_EQ(grid.maxRow, plain.maxRow);
            EXPECT_EQ(grid.maxCol, repaired.maxCol);
            if (repaired.opened == 0) {
              EXPECT_TRUE(linesFile() == plain.lines());
              EXPECT_TRUE(repaired.lines(family, type) == plain.lines());
            } else {
              EXPECT_TRUE(linesFile() == repaired.lines(family, type));
              sharedCharts += 1;
            }
            if (::testing::Test::HasFailure()) return;
          }
  }

  // Starts from the top, the middle and the bottom of the family, and from
  // records with long lines of ancestors.
  std::vector<int> starts() {
    const int n = persons.personCount();
    std::vector<int> from{1, 3, n / 2, n - 13};
    const std::vector<int> depth = ancestorDepths();
    const int deepest = *std::max_element(depth.begin(), depth.end());
    for (int x = n, taken = 0; x >= 1 && taken < 3; --x)
      if (depth[static_cast<std::size_t>(x)] >= deepest - 1) from.push_back(x), ++taken;
    return from;
  }

  int sharedCharts = 0;  // charts on which the plain placement left shared cells

  void stopSome(unsigned seed, unsigned oneIn) {
    std::mt19937 random(seed);
    for (int n = 1; n <= persons.personCount(); ++n)
      if (random() % oneIn == 0) stop(n);
  }
};

TEST_F(PlainForm, ConvertedFamilies) {
  for (unsigned seed : {5u, 21u}) {
    writeGeneratedFamily(dir.path(), 1500, seed);
    openPersonFile();
    if (seed > 10) stopSome(seed, 30);
    compare(starts());
  }
  EXPECT_GT(sharedCharts, 0);  // the rule itself was tried
}

TEST_F(PlainForm, DeepFamilies) {
  for (unsigned seed : {3u, 9u, 14u}) {
    load(deepFamily(600, seed));
    if (seed > 10) stopSome(seed, 25);
    compare(starts());
  }
}

}  // namespace
}  // namespace grv::test
