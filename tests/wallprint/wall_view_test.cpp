// The wall chart on the screen, through the whole session on the headless
// machine: "V" on the printing options, the screen cell by cell against
// the same chart printed as a poster, the keys that move it (and the beep
// at each edge), Find narrowed to the chart's people, Enter to a person's
// chart page and Esc back to the printing options.
#include <gtest/gtest.h>

#include <filesystem>

#include "harness/session_fixture.h"
#include "wall_fixture.h"

namespace grv::test {
namespace {

const std::string kEsc = keys::kEsc;
const std::string kEnter = keys::kEnter;
const std::string kUp = keys::extended(keys::kScanUp), kDown = keys::extended(keys::kScanDown);
const std::string kLeft = keys::extended(keys::kScanLeft), kRight = keys::extended(keys::kScanRight);
const std::string kPgUp = keys::extended(keys::kScanPgUp), kPgDn = keys::extended(keys::kScanPgDn);
const std::string kHome = keys::extended(keys::kScanHome), kEnd = keys::extended(keys::kScanEnd);

// Adam and Eve's nine children in row 2 beside Abel's wife Ada, and Abel's
// line of descent down to Zebedee in row 6: a grid of 6 rows and 10
// columns, wider and deeper than one screen.
FamilyFile sixGenerations() {
  FamilyFile f;
  f.person(1, "Adam", "", "Hale", 'M', 1800, 1870);
  f.person(2, "Eve", "", "Hale", 'F', 1802, 1880);
  const char* children[] = {"Abel", "Cain", "Seth", "Enos", "Irad", "Jared", "Lamech", "Noah", "Shem"};
  std::vector<int> kids;
  for (int k = 0; k < 9; ++k) {
    f.person(3 + k, children[k], "", "Hale", 'M', 1825 + k);
    kids.push_back(3 + k);
  }
  f.marry(1, 2, kids);
  f.person(12, "Ada", "", "Moss", 'F', 1826);
  f.person(13, "Enoch", "", "Hale", 'M', 1850);
  f.person(14, "Zillah", "", "Reed", 'F', 1852);
  f.person(15, "Methuselah", "", "Hale", 'M', 1875);
  f.person(16, "Naamah", "", "Ford", 'F', 1877);
  f.person(17, "Tubal", "", "Hale", 'M', 1900);
  f.person(18, "Orpah", "", "Lane", 'F', 1902);
  f.person(19, "Zebedee", "", "Hale", 'M', 1925);
  f.marry(3, 12, {13});
  f.marry(13, 14, {15});
  f.marry(15, 16, {17});
  f.marry(17, 18, {19});
  return f;
}

// Where the screen stands: the top left cell and the chosen one.
struct Place {
  int top, left, row, column;
};

struct ViewSession : SessionFixture {
  // The chart generated and printed as a poster ("S"), then "V" and the keys.
  void start(const std::vector<std::string>& keys, const FamilyFile& family = sixGenerations()) {
    h.keys.beforeEachKey = [this](std::size_t taken) {
      if (taken >= 6) screens.push_back({h.snapshot(), attributes(), h.speaker.beeps()});
    };
    std::vector<std::string> all{"P", "W", "G", "S", "V"};
    all.insert(all.end(), keys.begin(), keys.end());
    family.write(dir.path());
    h.keys.press(" ");
    for (const std::string& k : all) h.keys.press(k);
    EXPECT_FALSE(run());
    poster = splitLines(h.printer.bytes);
  }
  std::vector<int> attributes() const {
    std::vector<int> out;
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c) out.push_back(h.attr(r, c));
    return out;
  }

  // The 24 rows a screen at this place shows: the poster's pieces of the
  // same cells (its chart column 0 is the margin), blanks beyond the grid.
  std::vector<std::string> expectedRows(const Place& at) const {
    const int maxRow = session.wallGrid.maxRow, maxCol = session.wallGrid.maxCol;
    std::vector<std::string> rows;
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i < 6; ++i) {
        const int gridRow = at.top + k;
        std::string line;
        for (int j = 0; j < 8; ++j) {
          const int column = at.left + j;
          std::string piece(11, ' ');
          if (gridRow <= maxRow && column <= maxCol) {
            std::string printed = poster.at(static_cast<std::size_t>(6 + (gridRow - 1) * 6 + i));
            printed.resize(static_cast<std::size_t>(11 * (maxCol + 2)), ' ');
            piece = printed.substr(static_cast<std::size_t>(11 * column), 11);
          }
          line += piece;
        }
        line.resize(80);
        rows.push_back(line);
      }
    return rows;
  }

  // The screen seen at key k (from 0 after "V") is the chart at this place:
  // every cell's character, the chosen cell in the bar colours and the rest
  // in the text colours, and row 25 naming the top left cell.
  void expectScreen(std::size_t k, const Place& at) const {
    SCOPED_TRACE(::testing::Message() << "key " << k << " at " << at.top << "," << at.left << " chosen "
                                      << at.row << "," << at.column);
    const auto& seen = screens.at(k);
    const std::vector<std::string> rows = expectedRows(at);
    for (int r = 1; r <= 24; ++r)
      EXPECT_EQ(toUtf8(seen.rows[static_cast<std::size_t>(r - 1)]),
                toUtf8(rows[static_cast<std::size_t>(r - 1)]))
          << "row " << r;
    const ColorSettings& colors = session.colors;
    const int text = attribute(colors.text()), bar = attribute(colors.bar()), key = attribute(colors.key());
    const int chosenTop = (at.row - at.top) * 6 + 1, chosenLeft = (at.column - at.left) * 11 + 1;
    for (int r = 1; r <= 24; ++r)
      for (int c = 1; c <= 80; ++c) {
        const bool chosen = r >= chosenTop && r < chosenTop + 5 && c >= chosenLeft && c < chosenLeft + 11;
        ASSERT_EQ(seen.attrs[static_cast<std::size_t>((r - 1) * 80 + c - 1)], chosen ? bar : text)
            << r << "," << c;
      }
    char status[96];
    std::snprintf(status, sizeof status, " Row %4d  Column %5d  ", at.top, at.left);
    EXPECT_EQ(toUtf8(seen.rows[24]),
              status + std::string("↑↓←→ PgUp PgDn Home End  Find  Enter Page  Esc Back    "));
    for (int c = 1; c <= 80; ++c) {
      const bool hot = (c >= 26 && c <= 48) || c == 51 || (c >= 57 && c <= 61) || (c >= 69 && c <= 71);
      EXPECT_EQ(seen.attrs[static_cast<std::size_t>(24 * 80 + c - 1)], hot ? key : bar) << "row 25, " << c;
    }
  }

  struct Seen {
    std::vector<std::string> rows;
    std::vector<int> attrs;
    std::size_t beeps;
  };
  std::vector<Seen> screens;  // at each key asked for from "V" on
  std::vector<std::string> poster;
};

TEST(WallChartOnTheScreen, TheFirstScreenIsTheTopLeftCornerDrawnAsThePrintedCells) {
  ViewSession v;
  v.start({});
  ASSERT_EQ(v.session.wallGrid.maxRow, 6);
  ASSERT_EQ(v.session.wallGrid.maxCol, 10);
  ASSERT_EQ(v.screens.size(), 1u);
  v.expectScreen(0, {1, 1, 1, 1});
  // The same cells read plainly: Adam and Eve, their bar, their children.
  const auto& rows = v.screens[0].rows;
  EXPECT_EQ(toUtf8(rows[0]), "┌1────────┬┬1────────┐" + std::string(58, ' '));
  EXPECT_EQ(toUtf8(rows[1]), "│  Adam   ╞╡   Eve   │" + std::string(58, ' '));
  EXPECT_EQ(toUtf8(rows[2]),
            "│         ╞╡         │     ·          ·          ·          ·          ·        ");
  EXPECT_EQ(toUtf8(rows[4]), "└1800┬1870┴┴1802─1880┘" + std::string(58, ' '));
  EXPECT_EQ(toUtf8(rows[5]),
            "     ├─────────────────────┬──────────┬──────────┬──────────┬──────────┬────────");
  EXPECT_EQ(toUtf8(rows[9].substr(0, 33)), "│  HALE   ╞╡  MOSS   ││  HALE   │");
  EXPECT_EQ(v.screens[0].beeps, 1u);  // the generation's ready beep only
}

TEST(WallChartOnTheScreen, KeysMoveTheChosenCellAndTheScreenAndBeepAtTheEdges) {
  struct Step {
    std::string key;
    Place after;
    bool beep;
  };
  const std::vector<Step> steps = {
      {kUp, {1, 1, 1, 1}, true},     {kLeft, {1, 1, 1, 1}, true},   {kHome, {1, 1, 1, 1}, true},
      {kPgUp, {1, 1, 1, 1}, true},   {kRight, {1, 1, 1, 2}, false}, {kRight, {1, 1, 1, 3}, false},
      {kRight, {1, 1, 1, 4}, false}, {kRight, {1, 1, 1, 5}, false}, {kRight, {1, 1, 1, 6}, false},
      {kRight, {1, 1, 1, 7}, false}, {kRight, {1, 2, 1, 8}, false}, {kEnd, {1, 4, 1, 10}, false},
      {kRight, {1, 4, 1, 10}, true}, {kEnd, {1, 4, 1, 10}, true},   {kDown, {1, 4, 2, 10}, false},
      {kDown, {1, 4, 3, 10}, false}, {kDown, {1, 4, 4, 10}, false}, {kDown, {2, 4, 5, 10}, false},
      {kPgDn, {3, 4, 6, 10}, false}, {kDown, {3, 4, 6, 10}, true},  {kPgDn, {3, 4, 6, 10}, true},
      {kPgUp, {1, 4, 2, 10}, false}, {kHome, {1, 1, 2, 3}, false},  {kLeft, {1, 1, 2, 2}, false},
      {kUp, {1, 1, 1, 2}, false},    {"x", {1, 1, 1, 2}, true},
  };
  std::vector<std::string> keys;
  for (const Step& s : steps) keys.push_back(s.key);
  ViewSession w;
  w.start(keys);
  ASSERT_EQ(w.screens.size(), steps.size() + 1);
  w.expectScreen(0, {1, 1, 1, 1});
  for (std::size_t k = 0; k < steps.size(); ++k) {
    SCOPED_TRACE(k);
    w.expectScreen(k + 1, steps[k].after);
    EXPECT_EQ(w.screens[k + 1].beeps - w.screens[k].beeps, steps[k].beep ? 1u : 0u);
  }
}

TEST(WallChartOnTheScreen, FindListsOnlyThePeopleOnTheChartAndMovesTheScreenToTheOneChosen) {
  ViewSession v;
  FamilyFile f = sixGenerations();
  f.person(20, "Gomer", "", "Hale", 'M', 1990);  // in the file, not on the chart
  v.start({"F", "h", "a", "l", "e", " ", "z"}, f);
  ASSERT_EQ(v.screens.size(), 8u);
  // Find over the chart: its title, the cell instead of the page, and
  // Gomer left out.
  // Columns c..c+n-1 of row r of a screen seen.
  auto text = [&](std::size_t k, int r, int c, int n) {
    return toUtf8(v.screens.at(k)
                      .rows.at(static_cast<std::size_t>(r - 1))
                      .substr(static_cast<std::size_t>(c - 1), static_cast<std::size_t>(n)));
  };
  EXPECT_EQ(text(5, 2, 3, 38), "┌┤Find a Person on the Wall Chart├────");
  EXPECT_EQ(text(5, 4, 3, 58), "│ Surname          Given names          Born-Died Cell    ");
  EXPECT_EQ(text(5, 5, 3, 74), "│ HALE             Abel                 1825-     row 2, column 1         ");
  EXPECT_EQ(text(5, 3, 61, 16), "       15 people");  // Gomer HALE is not among them
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(text(5, r, 1, 80).find("Gomer"), std::string::npos);
  EXPECT_NE(text(5, 25, 1, 80).find("[Enter] Show the cell"), std::string::npos);
  EXPECT_EQ(text(7, 5, 3, 74), "│ HALE             Zebedee              1925-     row 6, column 1         ");
  EXPECT_EQ(text(7, 3, 61, 16), "        1 person");
}

TEST(WallChartOnTheScreen, EnterOnAPersonFoundGoesToTheirChartPageAndLeavesTheWallChart) {
  ViewSession v;
  // Zebedee (row 6) has no couple of his own: his parents' page, 5. The
  // screen shows him in its second row.
  v.start({"F", "z", "e", "b", kEnter, kEnter});
  ASSERT_EQ(v.screens.size(), 7u);
  v.expectScreen(5, {3, 1, 6, 1});
  EXPECT_EQ(v.session.mainScreen.currentPage, 5);
  EXPECT_EQ(v.session.mainScreen.shownPage, 5);
  EXPECT_EQ(v.h.screen.depth(), 0);
  EXPECT_EQ(v.h.text(23, 36, 8), "Page   5");
  EXPECT_EQ(v.h.text(25, 1, 17), " Details   Jump  ");  // the main screen's own command line
}

TEST(WallChartOnTheScreen, EnterOnAMarriedPersonGivesTheirCouplesPageAndOnAnEmptyCellBeeps) {
  ViewSession v;
  // Right: Eve, on page 1 with Adam; Down Down: row 3, column 2, Zillah
  // (page 3, with Enoch); Right: an empty cell.
  v.start({kRight, kDown, kDown, kRight, kEnter, kLeft, kEnter});
  ASSERT_EQ(v.screens.size(), 8u);  // the last on the main screen
  EXPECT_EQ(v.screens[5].beeps - v.screens[4].beeps, 1u);  // the empty cell
  EXPECT_EQ(v.session.mainScreen.currentPage, 3);
  EXPECT_EQ(v.h.text(23, 36, 8), "Page   3");
}

TEST(WallChartOnTheScreen, EscGoesBackToThePrintingOptionsAsTheyWere) {
  ViewSession v;
  std::vector<std::string> options;
  v.h.keys.press(" ");
  v.h.keys.beforeEachKey = [&](std::size_t taken) {
    if (taken == 5) options = v.h.snapshot();  // waiting for "V"
    if (taken >= 6) v.screens.push_back({v.h.snapshot(), v.attributes(), v.h.speaker.beeps()});
  };
  sixGenerations().write(v.dir.path());
  for (const std::string& k : std::vector<std::string>{"P", "W", "G", "S", "V", "F", kEsc, kPgDn, kEsc})
    v.h.keys.press(k);
  EXPECT_FALSE(v.run());
  ASSERT_EQ(v.screens.size(), 5u);
  // Esc in Find: the view again, as it stood.
  EXPECT_EQ(v.screens[2].rows, v.screens[0].rows);
  // Esc in the view: the printing options.
  EXPECT_EQ(v.screens[4].rows, options);
  EXPECT_EQ(v.h.text(5, 29, 27), "Wall Chart Printing Options");
  EXPECT_EQ(v.session.mainScreen.currentPage, 1);
}

TEST(WallChartOnTheScreen, AGoneLinesFileIsToldAndThePrintingOptionsStay) {
  ViewSession v;
  v.h.keys.press(" ");
  std::vector<std::string> message;
  v.h.keys.beforeEachKey = [&](std::size_t taken) {
    if (taken == 5) std::filesystem::remove(v.dir.path() / "grvlines.txt");  // waiting for "V"
    if (taken == 6) message = v.h.snapshot();
  };
  sixGenerations().write(v.dir.path());
  v.h.keys.press({"P", "W", "G", "S", "V", "x"});
  EXPECT_FALSE(v.run());
  bool told = false;
  for (const std::string& row : message)
    told |= row.find("GRVLINES.TXT could not be read") != std::string::npos;
  EXPECT_TRUE(told);
  EXPECT_EQ(v.h.text(5, 29, 27), "Wall Chart Printing Options");
}

TEST(WallChartOnTheScreen, TheKeyStandsOnThePrintingOptionsAfterCancel) {
  SessionFixture f;
  std::string row;
  std::vector<int> attrs;
  f.h.keys.beforeEachKey = [&](std::size_t taken) {
    if (taken == 4) {
      row = f.h.text(16, 7, 68);
      for (int c = 64; c <= 69; ++c) attrs.push_back(f.h.attr(16, c));
    }
  };
  f.startWith(sixGenerations(), {"P", "W", "G"});
  EXPECT_EQ(row, "║ Print Wall chart  Print Index  New Layout  [ESC] Cancel  View    ║");
  const int bar = attribute(f.session.colors.bar()), key = attribute(f.session.colors.key());
  EXPECT_EQ(attrs, (std::vector<int>{bar, bar, key, bar, bar, bar}));
}

}  // namespace
}  // namespace grv::test
