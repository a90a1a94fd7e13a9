#include <gtest/gtest.h>

#include "harness/session_fixture.h"

namespace grv::test {
namespace {

// Starts grv on the family, past " Press any key ", then presses the keys;
// returns with the program waiting for one more key.
void startWith(SessionFixture& f, const FamilyFile& family, std::initializer_list<std::string> keys) {
  family.write(f.dir.path());
  f.h.keys.press(" ");
  f.h.keys.press(keys);
  EXPECT_FALSE(f.run());
}

std::string pageLine(SessionFixture& f) { return f.h.text(23, 36, 8); }

TEST(MainScreen, CommandLineOffersWhatThePageHas) {
  SessionFixture f;
  startWith(f, smithFamily(), {});
  EXPECT_EQ(f.h.row(25), " Details   Jump   Next Pg   Tree   Print   Find   Hpar   Child   Quit           ");
  EXPECT_EQ(f.h.attr(25, 2), attribute(11, 7));
  EXPECT_EQ(f.h.attr(25, 3), attribute(1, 7));
  EXPECT_EQ(f.h.attr(25, 44), attribute(11, 7));  // the F of Find
  EXPECT_EQ(f.h.attr(25, 51), attribute(11, 7));  // the H of Hpar
  EXPECT_EQ(f.h.attr(25, 80), attribute(1, 7));
  EXPECT_EQ(pageLine(f), "Page   1");

  SessionFixture g;  // page 2: William and Elizabeth have no parents, two children
  startWith(g, smithFamily(), {"n"});
  EXPECT_EQ(pageLine(g), "Page   2");
  EXPECT_EQ(g.h.row(25).substr(0, 57), " Details   Jump   Next Pg   Tree   Print   Find   Child  ");
}

TEST(MainScreen, NextPageWrapsToTheFirst) {
  SessionFixture f;
  startWith(f, smithFamily(), {"N", "n", "N"});
  EXPECT_EQ(pageLine(f), "Page   1");
  EXPECT_EQ(f.session.mainScreen.currentPage, 1);
}

TEST(MainScreen, JumpWithEscOrTheSamePageDrawsNothing) {
  for (const std::string& key : {keys::kEsc, std::string("1")}) {
    SessionFixture f;
    smithFamily().write(f.dir.path());
    f.h.keys.press({" ", "J", key});
    if (key == "1") f.h.keys.press(keys::kEnter);
    f.h.keys.beforeEachKey = [&](std::size_t taken) {
      if (taken == 2) {
        // The prompt is up; mark the page line to see whether it is drawn again.
        EXPECT_EQ(f.h.text(25, 1, 32), " JUMP:   Enter new page number: ");
        EXPECT_EQ(f.h.text(25, 33, 6), "[1-3] ");
        EXPECT_EQ(f.h.text(25, 68, 13), "[ESC] Cancel ");
        f.h.screen.writeDirect("XXXXXXXX", 23, 36, 7);
      }
    };
    EXPECT_FALSE(f.run());
    EXPECT_EQ(pageLine(f), "XXXXXXXX");
  }
}

TEST(MainScreen, JumpRefusesPagesOutOfRangeAndGoesToAValidOne) {
  SessionFixture f;
  startWith(f, smithFamily(), {"j", "9", "\r", "3", "\r"});
  EXPECT_EQ(f.h.speaker.beeps(), 1u);
  EXPECT_EQ(pageLine(f), "Page   3");
  EXPECT_EQ(f.h.text(11, 14, 15), "     SMITH     ");
  EXPECT_EQ(f.h.text(11, 53, 15), "     GREEN     ");
}

TEST(MainScreen, ParentsPagesAndRefusals) {
  SessionFixture f;
  startWith(f, smithFamily(), {"W", "h"});
  EXPECT_EQ(f.h.speaker.beeps(), 1u);  // Mary has no parents
  EXPECT_EQ(pageLine(f), "Page   2");
  EXPECT_EQ(f.h.text(9, 14, 15), "    William    ");
}

TEST(MainScreen, ChildCommand) {
  SessionFixture f;
  startWith(f, smithFamily(), {"c", "3", "\r", "2", "\r"});
  // 3 is beyond the two children; Jane (2) has no page of her own.
  EXPECT_EQ(f.h.speaker.beeps(), 2u);
  EXPECT_EQ(pageLine(f), "Page   1");
  SessionFixture g;
  startWith(g, smithFamily(), {"C", "1", "\r"});
  EXPECT_EQ(pageLine(g), "Page   3");
  SessionFixture z;  // 0 ends the command
  startWith(z, smithFamily(), {"C", "\r"});
  EXPECT_EQ(z.h.speaker.beeps(), 0u);
}

FamilyFile oneChildWithoutPage() {
  FamilyFile fam;
  fam.person(1, "Ole", "", "Moe", 'M');
  fam.person(2, "Kari", "", "Dahl", 'F');
  fam.person(3, "Per", "", "Moe", 'M');
  fam.marry(1, 2, {3});
  return fam;
}

TEST(MainScreen, OneChildWithoutAPageMakesNoSound) {
  SessionFixture f;
  startWith(f, oneChildWithoutPage(), {"C"});
  EXPECT_EQ(f.h.speaker.tones.size(), 0u);
  EXPECT_EQ(pageLine(f), "Page   1");
}

// Row 25 and the screen as they stood when key number `taken` was asked for.
struct Moments {
  explicit Moments(SessionFixture& f) {
    f.h.keys.beforeEachKey = [this, &f](std::size_t taken) {
      if (screens.size() <= taken) screens.resize(taken + 1);
      screens[taken] = f.h.snapshot();
      attrs.resize(screens.size());
      attrs[taken] = {f.h.attr(17, 13), f.h.attr(9, 60), f.h.attr(25, 13)};
    };
  }
  std::vector<std::vector<std::string>> screens;
  std::vector<std::vector<int>> attrs;
};

TEST(MainScreen, TreeMenuMarksAndUnmarksASingleChild) {
  SessionFixture f;
  Moments at(f);
  startWith(f, oneChildWithoutPage(), {"T", "C", "t", "c"});
  // Key 2 is the tree menu's choice.
  EXPECT_EQ(at.screens[2][24],
            " Start at: Husband Wife Child   Terminate at: Husband Wife Child   Reset Tree   ");
  EXPECT_EQ(at.attrs[2][2], attribute(11, 7));  // the u of Husband
  EXPECT_EQ(at.attrs[3][0], attribute(4, 0));  // marked at once, without a prompt
  EXPECT_EQ(f.session.persons.stopMarks[2], '\0');
  EXPECT_EQ(f.h.attr(17, 13), attribute(15, 0));
  EXPECT_EQ(f.h.speaker.tones.size(), 0u);
}

TEST(MainScreen, TreeMenuStartAndStopMarksAndReset) {
  SessionFixture f;
  Moments at(f);
  startWith(f, smithFamily(), {"T", "w", "T", "i", "t", "l", "1", "\r"});
  EXPECT_NE(f.session.persons.stopMarks[1], '\0');  // Mary marked
  EXPECT_EQ(at.attrs[5][0], attribute(15, 0));
  EXPECT_EQ(f.session.persons.treeStart, 5);  // then the tree starts at Thomas
  EXPECT_EQ(f.h.attr(17, 13), attribute(2, 0));
  EXPECT_EQ(f.h.attr(9, 60), attribute(4, 0));
  EXPECT_EQ(toUtf8(at.screens[7][24].substr(0, 40)), " Enter child number: [1-2]              ");

  SessionFixture g;
  startWith(g, smithFamily(), {"T", "H", "T", "i", "t", "r"});
  EXPECT_EQ(g.session.persons.stopMarks, std::string(8, '\0'));
  EXPECT_EQ(g.session.persons.treeStart, 1);
}

TEST(MainScreen, MoreChildrenStepsThroughTheListAndBack) {
  SessionFixture f;
  Moments at(f);
  startWith(f, familyWithChildren(6), {"m", "M"});
  EXPECT_EQ(at.screens[2][16].substr(12, 10), " 6 Child6 ");
  EXPECT_EQ(at.screens[2][17].substr(12, 10), std::string(10, ' '));
  EXPECT_EQ(f.h.text(17, 13, 10), " 1 Child1 ");
  EXPECT_EQ(f.h.text(21, 13, 10), " 5 Child5 ");
  EXPECT_EQ(f.h.speaker.beeps(), 0u);

  SessionFixture g;
  startWith(g, smithFamily(), {"M"});
  EXPECT_EQ(g.h.speaker.beeps(), 1u);
}

TEST(MainScreen, DetailsOpenOverThePageAndCloseAgain) {
  SessionFixture f;
  Moments at(f);
  startWith(f, smithFamily(), {"D", "x"});
  const auto& shown = at.screens[2];
  EXPECT_EQ(shown[1].substr(5, 30), "Husband:    John Henry SMITH  ");
  EXPECT_EQ(shown[24].substr(0, 27), " Press any key to continue ");
  EXPECT_EQ(at.screens[3], at.screens[1]);  // the page is back as it was
  EXPECT_EQ(f.h.speaker.beeps(), 0u);
}

TEST(MainScreen, PrintOpensThePrintMenuWhereOtherKeysBeep) {
  SessionFixture f;
  startWith(f, smithFamily(), {"P", "z"});
  EXPECT_EQ(f.h.speaker.beeps(), 1u);
  EXPECT_EQ(f.h.text(25, 1, 20), " Three generation ch");
}

TEST(MainScreen, WithoutAnyCoupleTheFrameIsEmptyAndCommandsBeep) {
  FamilyFile fam;
  fam.person(1, "Ole", "", "Moe", 'M');
  SessionFixture f;
  startWith(f, fam, {"N", "J", "H", "W", "C", "M", "T", "U"});
  EXPECT_EQ(f.h.speaker.beeps(), 7u);
  EXPECT_EQ(f.h.text(23, 30, 20), std::string(20, ' '));
  EXPECT_EQ(f.h.text(8, 11, 3), "╔══");
  f.h.keys.press({"D", " ", "q"});
  EXPECT_TRUE(f.run());
}

}  // namespace
}  // namespace grv::test

namespace grv::test {
namespace {

// 1010 couples, one page each; the husband of page 1005 is the only child
// of page 1.
FamilyFile thousandCouples() {
  FamilyFile fam = couples(1010);
  fam.marry(1, 2, {2009});
  return fam;
}

TEST(MainScreen, JumpTakesAsManyDigitsAsTheLastPageHas) {
  SessionFixture f;
  Moments at(f);
  // 5000 is beyond the last page (not page 500); a fifth digit is shown and
  // erased at once, so 10056 reads 1005.
  startWith(f, thousandCouples(), {"J", "5", "0", "0", "0", "\r", "1", "0", "0", "5", "6", "\r"});
  EXPECT_EQ(at.screens[2][24].substr(32, 9), "[1-1010] ");
  EXPECT_EQ(at.screens[6][24].substr(41, 5), "5000 ");
  EXPECT_EQ(at.screens[12][24].substr(41, 5), "1005 ");
  EXPECT_EQ(f.h.speaker.beeps(), 1u);
  EXPECT_EQ(f.h.text(23, 36, 9), "Page 1005");
  EXPECT_EQ(f.session.mainScreen.currentPage, 1005);

  SessionFixture g;  // a small file keeps the three-digit field
  startWith(g, smithFamily(), {"J", "0", "0", "0", "3", "\r"});
  EXPECT_EQ(g.h.speaker.beeps(), 1u);  // 000 is page 0
  EXPECT_EQ(pageLine(g), "Page   1");
}

TEST(MainScreen, ChildPagesAboveNineHundredNinetyNineAreReached) {
  FamilyFile fam = thousandCouples();
  SessionFixture f;
  Moments at(f);
  startWith(f, fam, {"C"});
  EXPECT_EQ(at.screens[1][16].substr(12 + 51, 6), "{1005}");
  EXPECT_EQ(f.h.text(23, 36, 9), "Page 1005");
  EXPECT_EQ(f.session.mainScreen.currentPage, 1005);
}

}  // namespace
}  // namespace grv::test
