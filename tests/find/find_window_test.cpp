#include "find/find_window.h"

#include <gtest/gtest.h>

#include "find_family.h"
#include "harness/session_fixture.h"

namespace grv::test {
namespace {

const std::string kUp = keys::extended(keys::kScanUp), kDown = keys::extended(keys::kScanDown);
const std::string kPgUp = keys::extended(keys::kScanPgUp), kPgDn = keys::extended(keys::kScanPgDn);
const std::string kHome = keys::extended(keys::kScanHome), kEnd = keys::extended(keys::kScanEnd);

constexpr int kBar = attribute(1, 7), kKey = attribute(11, 7), kChosen = attribute(7, 1);

// The screen as it stood when key number `taken` was asked for.
struct Screens {
  explicit Screens(SessionFixture& f) {
    f.h.keys.beforeEachKey = [this, &f](std::size_t taken) {
      if (shots.size() <= taken) shots.resize(taken + 1);
      shots[taken] = f.h.video.cells();
    };
  }
  std::vector<std::array<Cell, kScreenRows * kScreenCols>> shots;
};

std::string textAt(const std::array<Cell, kScreenRows * kScreenCols>& cells, int row, int column, int n) {
  std::string s;
  for (int c = column; c < column + n; ++c) s += static_cast<char>(cells[(row - 1) * kScreenCols + c - 1].ch);
  return toUtf8(s);
}

std::string listRow(SessionFixture& f, int k) { return f.h.text(FindWindow::kFirstListRow + k, 5, 72); }

TEST(FindWindow, OpensOverThePageInTheBarColoursAndListsEveryone) {
  SessionFixture f;
  f.startWith(findFamily(), {"F"});
  // The title stands next to the corner, as in every other framed window.
  EXPECT_EQ(f.h.text(2, 3, 20), "┌┤Find a Person├────");
  EXPECT_EQ(f.h.text(2, 78, 1), "┐");
  EXPECT_EQ(f.h.text(23, 3, 3), "└──");
  EXPECT_EQ(f.h.text(3, 5, 13), "Name or year:");
  EXPECT_EQ(f.h.text(3, 65, 12), "   35 people");
  EXPECT_EQ(f.h.text(4, 5, 72), "Surname          Given names          Born-Died Chart page              ");
  EXPECT_EQ(listRow(f, 0), "ASH              Jane                           page 3                  ");
  EXPECT_EQ(f.h.attr(5, 5), kChosen);  // the first person is highlighted
  EXPECT_EQ(f.h.attr(6, 5), kBar);
  EXPECT_EQ(f.h.attr(2, 3), kBar);
  EXPECT_EQ(f.h.row(25), " ↑ ↓ PgUp PgDn Home End Choose   [Enter] Go to the page   [ESC] Cancel          ");
  EXPECT_EQ(f.h.attr(25, 2), kKey);
  EXPECT_EQ(f.h.attr(25, 25), kBar);
}

TEST(FindWindow, EachKeyNarrowsTheListAndEnterGoesToThePage) {
  SessionFixture f;
  Screens at(f);
  f.startWith(findFamily(), {"F", "s", "t", "u", " ", "h", "\r"});
  // After "stu" both Stuarts; after "stu h" Henry alone.
  EXPECT_EQ(textAt(at.shots[5], 3, 20, 4), "stu ");
  EXPECT_EQ(textAt(at.shots[5], 3, 65, 12), "    2 people");
  EXPECT_EQ(textAt(at.shots[5], 5, 5, 30), "STUART           Henry James  ");
  EXPECT_EQ(textAt(at.shots[5], 6, 5, 30), "STUART           James        ");
  EXPECT_EQ(textAt(at.shots[7], 3, 65, 12), "    1 person");
  EXPECT_EQ(textAt(at.shots[7], 6, 5, 30), std::string(30, ' '));
  EXPECT_EQ(at.shots[7][(3 - 1) * 80 + 19].attr, kKey);  // typed in the key colour
  // Enter: the page of his marriage, the window gone.
  EXPECT_EQ(f.session.mainScreen.currentPage, 1);
  EXPECT_EQ(f.h.text(23, 36, 8), "Page   1");
  EXPECT_EQ(f.h.screen.depth(), 0);
  EXPECT_EQ(f.h.speaker.beeps(), 0u);
}

TEST(FindWindow, EnterDrawsTheChosenPersonsPageAsJumpDoes) {
  struct Case {
    std::vector<std::string> keys;
    int page;
    std::string given;  // on the given names line of the couple
  };
  const std::vector<Case> cases = {
      {{"w", "e", "l"}, 3, "Thomas"},  // three marriages: the first
      {{"r", "u", "t", "h"}, 4, "Ruth"},  // his second wife's page
      {{"j", "a", "m", "e", "s", kDown}, 1, "Henry"},  // James, unmarried: his parents' page
      {{"a", "n", "n"}, 2, "Anne"},
  };
  for (const Case& c : cases) {
    SessionFixture f;
    findFamily().write(f.dir.path());
    f.h.keys.press({" ", "F"});
    for (const auto& k : c.keys) f.h.keys.press(k);
    f.h.keys.press(keys::kEnter);
    EXPECT_FALSE(f.run());
    EXPECT_EQ(f.session.mainScreen.currentPage, c.page) << c.keys.front();
    EXPECT_EQ(f.session.mainScreen.shownPage, c.page);
    EXPECT_NE(f.h.row(9).find(c.given), std::string::npos) << f.h.row(9);
    EXPECT_EQ(f.h.text(25, 1, 8), " Details");
    EXPECT_EQ(f.h.text(23, 36, 8), "Page   " + std::to_string(c.page));
    EXPECT_EQ(f.h.speaker.beeps(), 0u);
  }
}

TEST(FindWindow, MoreMatchesThanRowsScrollWithTheHighlight) {
  SessionFixture f;
  Screens at(f);
  f.startWith(findFamily(),
              {"F", "l", "a", "n", "g", kPgDn, kDown, kEnd, kUp, kHome, kUp, kPgUp, kEnd, kDown});
  EXPECT_EQ(textAt(at.shots[6], 3, 65, 12), "   25 people");
  // Page Down: the highlight on the 19th, the list moved on by one row.
  EXPECT_EQ(textAt(at.shots[7], 5, 5, 30), "LANG             Person02     ");
  EXPECT_EQ(at.shots[7][(22 - 1) * 80 + 4].attr, kChosen);
  EXPECT_EQ(textAt(at.shots[7], 22, 5, 30), "LANG             Person19     ");
  // Down: the 20th.
  EXPECT_EQ(textAt(at.shots[8], 22, 5, 30), "LANG             Person20     ");
  // End: the last, at the bottom row.
  EXPECT_EQ(textAt(at.shots[9], 22, 5, 30), "LANG             Person25     ");
  EXPECT_EQ(textAt(at.shots[9], 5, 5, 30), "LANG             Person08     ");
  EXPECT_EQ(at.shots[9][(22 - 1) * 80 + 4].attr, kChosen);
  // Up: the 24th, one row higher, the list as it was.
  EXPECT_EQ(at.shots[10][(21 - 1) * 80 + 4].attr, kChosen);
  EXPECT_EQ(textAt(at.shots[10], 5, 5, 30), "LANG             Person08     ");
  // Home: the first, at the top.
  EXPECT_EQ(textAt(at.shots[11], 5, 5, 30), "LANG             Person01     ");
  EXPECT_EQ(at.shots[11][(5 - 1) * 80 + 4].attr, kChosen);
  // Up and Page Up at the first beep; so does Down at the last.
  EXPECT_EQ(f.h.speaker.beeps(), 3u);
}

TEST(FindWindow, BackspaceWidensTheListAgain) {
  SessionFixture f;
  Screens at(f);
  f.startWith(findFamily(), {"F", "x", "y", "z", "\b", "\b", "\b", "\b"});
  EXPECT_EQ(textAt(at.shots[5], 3, 63, 14), "No one matches");
  EXPECT_EQ(textAt(at.shots[5], 5, 5, 72), std::string(72, ' '));
  EXPECT_EQ(textAt(at.shots[8], 3, 65, 12), "   35 people");
  EXPECT_EQ(f.h.speaker.beeps(), 1u);  // Backspace with nothing typed
}

TEST(FindWindow, APersonWithNoPageAndAnEmptyListBeepOnEnter) {
  SessionFixture f;
  Screens at(f);
  f.startWith(findFamily(), {"F", "h", "e", "n", "r", "y", " ", "1", "4", "\r", "9", "\r", kDown});
  EXPECT_EQ(textAt(at.shots[10], 5, 5, 72),
            "                 Henry                1491-1547 on no chart page        ");
  EXPECT_EQ(f.h.speaker.beeps(), 3u);  // Enter twice, and Down with no one listed
  EXPECT_EQ(f.h.text(2, 4, 14), "┤Find a Person");  // the window stays open
  EXPECT_EQ(f.session.mainScreen.currentPage, 1);
}

TEST(FindWindow, EscChangesNothing) {
  SessionFixture f;
  Screens at(f);
  f.startWith(findFamily(), {"N", "T", "H", "F", "w", "e", kDown, "\x1b"});
  // Page 2 with Peter's stop mark: the window closes on the same screen.
  EXPECT_EQ(f.h.video.cells(), at.shots[4]);
  EXPECT_EQ(f.session.mainScreen.currentPage, 2);
  EXPECT_EQ(f.session.mainScreen.shownPage, 2);
  EXPECT_EQ(f.session.persons.treeStart, 1);
  int marks = 0;
  for (char m : f.session.persons.stopMarks) marks += m != '\0';
  EXPECT_EQ(marks, 1);
  EXPECT_EQ(f.h.screen.depth(), 0);
  // The command line comes back with the next key.
  f.h.keys.press("x");
  EXPECT_FALSE(f.run());
}

TEST(FindWindow, TheCommandLineOffersFindAfterPrintWithEveryLabel) {
  FamilyFile fam = findFamily();
  fam.person(40, "Father", "", "Stuart", 'M');
  fam.person(41, "Mother", "", "Stewart", 'F');
  fam.marry(40, 41, {1});
  fam.at(2).parent = 40;
  SessionFixture f;
  f.startWith(fam, {});
  EXPECT_EQ(f.h.row(25), " Details   Jump   Next Pg   Tree   Print   Find   Hpar   Wpar   Child   Quit    ");
  EXPECT_EQ(f.h.attr(25, 44), kKey);
  EXPECT_EQ(f.h.attr(25, 45), kBar);
}

}  // namespace
}  // namespace grv::test
