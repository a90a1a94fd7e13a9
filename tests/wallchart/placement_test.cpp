// Where people land on the wall grid: the chart types, the spacing and the
// optimisation, stop marks and damaged links.
#include <gtest/gtest.h>

#include "wall_fixture.h"

namespace grv::test {
namespace {

class Placement : public ::testing::Test, public WallFixture {};

TEST_F(Placement, APersonAloneIsAOneCellChartOfEveryType) {
  FamilyFile f;
  f.person(1, "Ada", "", "Lone", 'F');
  load(f);
  for (int type : {kAll, kDesc, kAnc}) {
    SCOPED_TRACE(type);
    ASSERT_TRUE(generate(type));
    EXPECT_EQ(cells(), (Cells{{1, {1, 1}}}));
    EXPECT_EQ(grid.maxRow, 1);
    EXPECT_EQ(grid.maxCol, 1);
    EXPECT_EQ(linesFile(), " ");
  }
}

TEST_F(Placement, ThreeChildrenStandBesideEachOtherAtTheSpacing) {
  load(familyWithChildren(3));
  struct Case {
    int spacing;
    Cells expected;
    int maxCol;
  };
  for (const Case& c : {Case{1, {{1, {1, 1}}, {2, {1, 2}}, {3, {2, 1}}, {4, {2, 2}}, {5, {2, 3}}}, 3},
                        Case{2, {{1, {1, 1}}, {2, {1, 2}}, {3, {2, 1}}, {4, {2, 3}}, {5, {2, 5}}}, 5}}) {
    SCOPED_TRACE(c.spacing);
    ASSERT_TRUE(generate(kDesc, c.spacing, 4));
    EXPECT_EQ(cells(), c.expected);
    EXPECT_EQ(grid.maxRow, 2);
    EXPECT_EQ(grid.maxCol, c.maxCol);
  }
}

TEST_F(Placement, ASpacingOtherThanTwoFromTheSettingsFileIsNoSpacing) {
  // The layout screen shows " No" for any value but 2; the chart follows it.
  load(familyWithChildren(3));
  for (int spacing : {0, -3, 7}) {
    SCOPED_TRACE(spacing);
    ASSERT_TRUE(generate(kDesc, spacing, 4));
    EXPECT_EQ(cells(), (Cells{{1, {1, 1}}, {2, {1, 2}}, {3, {2, 1}}, {4, {2, 2}}, {5, {2, 3}}}));
    EXPECT_EQ(lineRows(), (std::vector<std::string>{"├┬┐", "   "}));
    EXPECT_EQ(h.speaker.beeps(), 1u);  // no collisions, the ready beep only
    h.speaker.tones.clear();
  }
}

TEST_F(Placement, AChildMarriedTwiceStandsTwiceEachWithItsSpouse) {
  FamilyFile f = familyWithChildren(1);
  f.person(4, "Child1", "", "Vik", 'M');  // the second marriage of the same man
  f.person(5, "Wife1", "", "Berg", 'F');
  f.person(6, "Wife2", "", "Dahl", 'F');
  f.at(3).nextRecord = 4;
  f.at(4).headRecord = 3;
  f.at(4).parent = 1;
  f.marry(3, 5);
  f.marry(4, 6);
  load(f);
  ASSERT_TRUE(generate(kDesc));
  EXPECT_EQ(cells(), (Cells{{1, {1, 1}}, {2, {1, 2}}, {3, {2, 1}}, {5, {2, 2}}, {4, {2, 3}}, {6, {2, 4}}}));
  EXPECT_EQ(lineRows(), (std::vector<std::string>{"├─┐ ", "    "}));
}

// Hans and Eva's first son Olaf has three children; their second son Per
// has one child, so Per's line of two generations meets Olaf's children.
FamilyFile twoSonsOfUnequalFamilies() {
  FamilyFile f = familyWithChildren(2);  // 3 Olaf, 4 Per
  f.at(4).sex = 'M';
  f.person(5, "Kari", "", "Berg", 'F');
  f.person(6, "Siri", "", "Dahl", 'F');
  f.person(7, "Grandchild1", "", "Vik", 'M');
  f.person(8, "Grandchild2", "", "Vik", 'M');
  f.person(9, "Grandchild3", "", "Vik", 'M');
  f.person(10, "Grandchild4", "", "Vik", 'M');
  f.marry(3, 5, {7, 8, 9});
  f.marry(4, 6, {10});
  return f;
}

TEST_F(Placement, OptimizationInsertsRowsToPlaceARecordFurtherLeft) {
  load(twoSonsOfUnequalFamilies());
  ASSERT_TRUE(generate(kDesc, 1, 4));
  // One row is inserted below the parents: Per stands over Olaf's third
  // child, and Olaf's family moves a row down.
  EXPECT_EQ(cells(), (Cells{{1, {1, 1}},
                            {2, {1, 2}},
                            {3, {3, 1}},
                            {5, {3, 2}},
                            {7, {4, 1}},
                            {8, {4, 2}},
                            {9, {4, 3}},
                            {4, {2, 3}},
                            {6, {2, 4}},
                            {10, {3, 3}}}));
  EXPECT_EQ(lineRows(), (std::vector<std::string>{"├─┐ ", "│ │ ", "├┬┐ ", "    "}));
}

TEST_F(Placement, WithoutOptimizationARecordGoesRightOfEveryObstacle) {
  load(twoSonsOfUnequalFamilies());
  ASSERT_TRUE(generate(kDesc, 1, 0));
  EXPECT_EQ(cells(), (Cells{{1, {1, 1}},
                            {2, {1, 2}},
                            {3, {2, 1}},
                            {5, {2, 2}},
                            {7, {3, 1}},
                            {8, {3, 2}},
                            {9, {3, 3}},
                            {4, {2, 4}},
                            {6, {2, 5}},
                            {10, {3, 4}}}));
  EXPECT_EQ(grid.maxRow, 3);
  EXPECT_EQ(grid.maxCol, 5);
}

TEST_F(Placement, AncestorsStandAboveWithTheChildBetweenThem) {
  FamilyFile f;
  f.person(1, "Far", "", "Vik", 'M');
  f.person(2, "Mor", "", "Vik", 'F');
  f.person(3, "Barn", "", "Vik", 'M');
  f.marry(1, 2, {3});
  load(f);
  persons.treeStart = 3;
  ASSERT_TRUE(generate(kAnc));
  EXPECT_EQ(cells(), (Cells{{1, {1, 1}}, {2, {1, 3}}, {3, {2, 2}}}));
  EXPECT_EQ(lineRows(), (std::vector<std::string>{"└┬┘", "   "}));
}

// Liv's parents Jon and Ane each have both their parents on file.
FamilyFile threeGenerationsOfAncestors() {
  FamilyFile f;
  f.person(1, "Farfar", "", "Vik", 'M');
  f.person(2, "Farmor", "", "Vik", 'F');
  f.person(3, "Morfar", "", "Lie", 'M');
  f.person(4, "Mormor", "", "Lie", 'F');
  f.person(5, "Jon", "", "Vik", 'M');
  f.person(6, "Ane", "", "Lie", 'F');
  f.person(7, "Liv", "", "Vik", 'F');
  f.marry(1, 2, {5});
  f.marry(3, 4, {6});
  f.marry(5, 6, {7});
  return f;
}

TEST_F(Placement, ASecondCoupleInARowStandsAtTheSpacingRightOfTheFirst) {
  load(threeGenerationsOfAncestors());
  persons.treeStart = 7;
  ASSERT_TRUE(generate(kAnc, 2));
  EXPECT_EQ(
      cells(),
      (Cells{{1, {1, 1}}, {2, {1, 3}}, {3, {1, 5}}, {4, {1, 7}}, {5, {2, 2}}, {6, {2, 6}}, {7, {3, 4}}}));
  EXPECT_EQ(grid.maxCol, 7);
  EXPECT_EQ(lineRows(), (std::vector<std::string>{"└┬┘ └┬┘", " └─┬─┘ ", "       "}));

  ASSERT_TRUE(generate(kAnc, 1));
  EXPECT_EQ(
      cells(),
      (Cells{{1, {1, 1}}, {2, {1, 3}}, {3, {1, 4}}, {4, {1, 6}}, {5, {2, 2}}, {6, {2, 5}}, {7, {3, 3}}}));
  EXPECT_EQ(grid.maxCol, 6);
}

TEST_F(Placement, AStoppedFirstChildKeepsItsSiblingsOffTheChart) {
  load(familyWithChildren(3));
  stop(3);
  for (int type : {kAll, kDesc}) {
    ASSERT_TRUE(generate(type));
    EXPECT_EQ(cells(), (Cells{{1, {1, 1}}, {2, {1, 2}}}));
  }
}

TEST_F(Placement, AStoppedTreeStartStillStandsAtTheTopLeft) {
  FamilyFile f = familyWithChildren(1);
  f.person(4, "Far", "", "Vik", 'M');
  f.person(5, "Mor", "", "Vik", 'F');
  f.marry(4, 5, {1});
  load(f);
  stop(1);
  // Its own family is placed as usual in the Descendants chart...
  ASSERT_TRUE(generate(kDesc));
  EXPECT_EQ(cells(), (Cells{{1, {1, 1}}, {2, {1, 2}}, {3, {2, 1}}}));
  // ...and in the All People chart, parents included.
  ASSERT_TRUE(generate(kAll));
  EXPECT_EQ(cells().size(), 5u);
  // The Ancestors chart holds nothing else.
  ASSERT_TRUE(generate(kAnc));
  EXPECT_EQ(cells(), (Cells{{1, {1, 1}}}));
}

TEST_F(Placement, AllPeopleAddsParentsAboveTheLeftmostChild) {
  FamilyFile f = familyWithChildren(1);  // 3 Olaf
  f.person(4, "Far", "", "Vik", 'M');
  f.person(5, "Mor", "", "Vik", 'F');
  f.person(6, "Bror", "", "Vik", 'M');
  f.marry(4, 5, {1, 6});
  load(f);
  ASSERT_TRUE(generate(kAll));
  // Hans's parents go above him; his brother comes beside him through the
  // siblings of the parents' first child.
  EXPECT_EQ(cells(), (Cells{{4, {1, 1}}, {5, {1, 2}}, {1, {2, 1}}, {2, {2, 2}}, {6, {2, 3}}, {3, {3, 1}}}));
}

TEST_F(Placement, LoopsInDamagedChainsEnd) {
  FamilyFile f = familyWithChildren(3);
  f.at(5).nextSibling = 3;  // the sibling chain goes round
  f.at(4).nextRecord = 4;  // a record that is its own further marriage
  f.at(4).firstChild = 4;  // and its own first child
  load(f);
  for (int type : {kAll, kDesc, kAnc}) {
    SCOPED_TRACE(type);
    ASSERT_TRUE(generate(type));
    ASSERT_TRUE(generate(type, 1, 4, Form::literal));
  }
  FamilyFile g;
  g.person(1, "Ole", "", "Vik", 'M');
  g.person(2, "Kari", "", "Vik", 'F');
  g.marry(1, 2, {1});  // Ole is his own son
  g.at(2).parent = 1;
  load(g);
  for (int type : {kAll, kDesc, kAnc}) ASSERT_TRUE(generate(type));
}

TEST_F(Placement, ChildrenChainsInARingGiveTheChartOfTheSoundFamily) {
  // Every only son's chain leads back to himself: the chart, its lines and
  // its screen are those of the sound family.
  constexpr int kRecords = 3000;
  load(lineOfDescent(kRecords));
  ASSERT_TRUE(generate(kAll));
  const Cells sound = cells();
  const std::vector<std::string> soundLines = lineRows();
  const std::vector<std::string> soundScreen = h.snapshot();
  FamilyFile ring = lineOfDescent(kRecords);
  for (int n = 3; n <= kRecords; n += 2) ring.at(n).nextSibling = static_cast<std::int16_t>(n);
  load(ring);
  ASSERT_TRUE(generate(kAll));
  EXPECT_EQ(cells(), sound);
  EXPECT_TRUE(lineRows() == soundLines);
  EXPECT_TRUE(h.snapshot() == soundScreen);
}

TEST_F(Placement, AParentWithoutSpouseIsSkipped) {
  FamilyFile f;
  f.person(1, "Far", "", "Vik", 'M');
  f.person(2, "Barn", "", "Vik", 'M');
  f.person(3, "Bror", "", "Vik", 'M');
  f.at(1).firstChild = 2;
  f.at(2).parent = 1;
  f.at(2).nextSibling = 3;
  f.at(3).parent = 1;
  load(f);
  persons.treeStart = 2;
  ASSERT_TRUE(generate(kAnc));
  EXPECT_EQ(cells(), (Cells{{1, {1, 1}}, {2, {2, 2}}}));
  ASSERT_TRUE(generate(kAll));
  EXPECT_EQ(cells(), (Cells{{1, {1, 1}}, {2, {2, 1}}, {3, {2, 2}}}));
}

TEST_F(Placement, ALineOfDescentOfThirtyThousandRecordsIsFollowedToItsEnd) {
  // Fifteen thousand generations of couples, each the only child's family.
  constexpr int kRecords = 30000;
  load(lineOfDescent(kRecords));
  ASSERT_TRUE(generate(kDesc));
  EXPECT_EQ(grid.maxRow, kRecords / 2);
  EXPECT_EQ(grid.maxCol, 2);
  EXPECT_EQ((cells()[kRecords - 1]), (std::pair{kRecords / 2, 1}));
  ASSERT_TRUE(generate(kAll));
  EXPECT_EQ(cells().size(), static_cast<std::size_t>(kRecords));
  persons.treeStart = kRecords - 1;
  ASSERT_TRUE(generate(kAll));
  EXPECT_EQ(grid.maxRow, kRecords / 2);
  EXPECT_EQ((cells()[1]), (std::pair{1, 1}));
}

TEST_F(Placement, ALongLineOfAncestorsIsFollowedToItsEnd) {
  // Every generation up moves the whole chart one column right, so this
  // chart takes time by its nature; three thousand generations suffice.
  constexpr int kRecords = 6000;
  load(lineOfDescent(kRecords));
  persons.treeStart = kRecords - 1;
  ASSERT_TRUE(generate(kAnc));
  EXPECT_EQ(grid.maxRow, kRecords / 2);
  EXPECT_EQ(cells().size(), static_cast<std::size_t>(kRecords - 1));  // the last wife is no ancestor
}

}  // namespace
}  // namespace grv::test
