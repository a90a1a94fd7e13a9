/*
 * Opens, moves, fills and closes windows on an in-memory screen and compares cells, attributes and
 * cursor with what they were before. Opening saves the cells beneath the box and its shadow in a
 * pool shared by all levels, and closing puts back the topmost level, so windows must be closed in
 * reverse order. The tests therefore keep a copy of the screen for each level. Drawing, scrolling
 * and direct writes are checked on their own as well.
 */
#include <gtest/gtest.h>

#include "harness/harness.h"

namespace grv::test {
namespace {

TEST(Windows, ShadowedWindowClosedLeavesScreenAndCursorAsBefore) {
  Harness h;
  fillPattern(h.video);
  h.video.setCursor(7, 33);
  auto before = h.video.cells();

  h.screen.openWindow(5, 10, 12, 40, 2, 15, 1, 1);
  // Opening leaves the cursor in the first cell inside the frame.
  EXPECT_EQ(h.video.cursorRow(), 6);
  EXPECT_EQ(h.video.cursorCol(), 11);
  // The shadow: two black columns left of the box from row top+1, one row below it.
  EXPECT_EQ(h.attr(6, 8), 0);
  EXPECT_EQ(h.attr(6, 9), 0);
  EXPECT_EQ(h.attr(5, 8), before[4 * 80 + 7].attr);  // not on the top row
  // The shadow row covers columns 8 to 38, which is 31 cells, in the row below the box.
  EXPECT_EQ(h.text(13, 8, 31), std::string(31, ' '));
  EXPECT_EQ(h.attr(13, 38), 0);
  EXPECT_NE(h.attr(13, 39), 0);  // the shadow row ends at right - 2
  EXPECT_EQ(h.text(5, 10, 3), "╔══");

  h.screen.closeWindow();
  EXPECT_EQ(h.video.cells(), before);
  EXPECT_EQ(h.video.cursorRow(), 7);
  EXPECT_EQ(h.video.cursorCol(), 33);
  EXPECT_EQ(h.screen.depth(), 0);
}

TEST(Windows, NestedWindowsRestoreLevelByLevelAndTheirPoolCellsFollowEachOther) {
  Harness h;
  fillPattern(h.video);
  auto level0 = h.video.cells();
  h.screen.openWindow(2, 5, 10, 30, 1, 7, 0, 1);
  h.screen.writeDirect("first", 3, 6, 0x1F);
  h.video.setCursor(4, 9);
  auto level1 = h.video.cells();
  h.screen.openWindow(6, 20, 15, 60, 2, 15, 1, 0);

  const WindowRecord& w1 = h.screen.window(1);
  const WindowRecord& w2 = h.screen.window(2);
  EXPECT_EQ(w1.poolStart, 0);
  // The shadow adds two columns and one row to what is saved: 28 * 10 = 280 cells. The second
  // window has none, takes 41 * 10 = 410 and starts at 280.
  EXPECT_EQ(w1.poolSize, (30 - 5 + 1 + 2) * (10 - 2 + 1 + 1));
  EXPECT_EQ(w2.poolStart, w1.poolStart + w1.poolSize);
  EXPECT_EQ(w2.poolSize, (60 - 20 + 1) * (15 - 6 + 1));

  h.screen.closeWindow();
  EXPECT_EQ(h.video.cells(), level1);
  // The cursor goes back to where it stood when the inner window was opened, not to the corner of
  // the outer one.
  EXPECT_EQ(h.video.cursorRow(), 4);
  EXPECT_EQ(h.video.cursorCol(), 9);
  h.screen.closeWindow();
  EXPECT_EQ(h.video.cells(), level0);
}

TEST(Windows, MoveUpBySixLeavesWindowAtRowsThreeToTwelveOverTheRestoredScreen) {
  Harness h;
  fillPattern(h.video);
  auto before = h.video.cells();
  h.screen.openWindow(9, 5, 18, 76, 0, 15, 1, 1);
  h.screen.writeDirect("TITLE", 10, 9, 0x1F);
  // A positive second argument moves up: rows 9 to 18 become 3 to 12, and the title goes from row
  // 10 to row 4.
  h.screen.moveWindow(0, 6);

  const WindowRecord& w = h.screen.window(1);
  EXPECT_EQ(w.top, 3);
  EXPECT_EQ(w.bottom, 12);
  EXPECT_EQ(h.text(4, 9, 5), "TITLE");
  EXPECT_EQ(h.attr(4, 9), 0x1F);
  EXPECT_EQ(h.attr(13, 3), 0);  // the shadow moved along
  // Rows 14 to 19, which the window covered before, show the screen beneath again.
  for (int r = 14; r <= 19; ++r)
    for (int c = 1; c <= 80; ++c) ASSERT_EQ(h.video.at(r, c), before[(r - 1) * 80 + c - 1]) << r << "," << c;
  EXPECT_EQ(h.video.cursorRow(), 4);
  EXPECT_EQ(h.video.cursorCol(), 6);

  h.screen.closeWindow();
  EXPECT_EQ(h.video.cells(), before);
}

TEST(Windows, DrawBoxStyles) {
  Harness h;
  // 9 AND 7 is 1, so the attribute is 1 * 16 + 14 = 30; the bright bit of a background never
  // reaches the cell.
  h.screen.drawBox(1, 1, 3, 5, 0, 14, 9);  // background AND 7
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(h.text(r, 1, 5), "     ");
    EXPECT_EQ(h.attr(r, 1), 1 * 16 + 14);
  }
  h.screen.drawBox(5, 1, 8, 6, 1, 7, 0);
  EXPECT_EQ(h.text(5, 1, 6), "┌────┐");
  EXPECT_EQ(h.text(6, 1, 6), "│    │");
  EXPECT_EQ(h.text(8, 1, 6), "└────┘");
  h.screen.drawBox(10, 1, 12, 4, 2, 7, 0);
  EXPECT_EQ(h.text(10, 1, 4), "╔══╗");
  EXPECT_EQ(h.text(11, 1, 4), "║  ║");
  EXPECT_EQ(h.text(12, 1, 4), "╚══╝");
}

TEST(Windows, ScrollRectBothWaysFillsWithTheTopLeftAttribute) {
  Harness h;
  for (int r = 1; r <= 4; ++r)
    h.screen.writeDirect(std::string(3, static_cast<char>('0' + r)), r, 1, 0x10 + r);
  // Up by one: the first row is lost, and the freed row takes 0x11, the attribute the top left
  // cell had before the move.
  h.screen.scrollRect(1, 1, 4, 3, 1, 1);
  EXPECT_EQ(h.text(1, 1, 3), "222");
  EXPECT_EQ(h.text(3, 1, 3), "444");
  EXPECT_EQ(h.text(4, 1, 3), "   ");
  EXPECT_EQ(h.attr(4, 1), 0x11);

  // Down by two: 222 and 333 land in rows 3 and 4, and the two freed rows take 0x12, which the
  // first scroll brought to the top left.
  h.screen.scrollRect(1, 1, 4, 3, 2, -1);
  EXPECT_EQ(h.text(1, 1, 3), "   ");
  EXPECT_EQ(h.text(2, 1, 3), "   ");
  EXPECT_EQ(h.attr(2, 2), 0x12);
  EXPECT_EQ(h.text(3, 1, 3), "222");
  EXPECT_EQ(h.text(4, 1, 3), "333");
  EXPECT_EQ(h.video.at(1, 4).ch, ' ');  // outside the rectangle untouched (was blank)

  auto before = h.video.cells();
  // Direction 0 changes nothing, even with a line count of 1.
  h.screen.scrollRect(1, 1, 4, 3, 1, 0);
  EXPECT_EQ(h.video.cells(), before);
}

TEST(Windows, WriteDirectWritesCellsWithoutMovingTheCursor) {
  Harness h;
  h.video.setCursor(3, 3);
  h.screen.writeDirect("ab", 1, 79, 0x4E);
  h.screen.writeDirect("", 5, 5, 0x11);
  EXPECT_EQ(h.text(1, 79, 2), "ab");
  EXPECT_EQ(h.attr(1, 80), 0x4E);
  EXPECT_EQ(h.attr(5, 5), 7);
  EXPECT_EQ(h.video.cursorRow(), 3);
  h.screen.writeDirect("xyz", 1, 80, 0x4E);  // runs on into the next row
  EXPECT_EQ(h.text(2, 1, 2), "yz");
  h.screen.writeDirect("past the end", 25, 78, 7);  // never leaves the screen
  EXPECT_EQ(h.text(25, 78, 3), "pas");
}

TEST(Windows, NoSnowGivesTheSamePicture) {
  Harness a, b;
  b.screen.noSnow = 0;
  for (Harness* h : {&a, &b}) {
    h->screen.openWindow(4, 11, 10, 70, 0, 1, 7, 1);
    h->screen.writeDirect("text", 5, 12, 0x71);
  }
  EXPECT_EQ(a.video.cells(), b.video.cells());
}

TEST(Windows, TenthWindowOrAMoveBeyondTheScreenFailsLoudlyBeforeWriting) {
  Harness h;
  // Nine open windows are the limit, even when they are tiny and cover the same cells.
  for (int k = 0; k < 9; ++k) h.screen.openWindow(1, 1, 3, 3, 0, 7, 0, 0);
  auto before = h.video.cells();
  EXPECT_THROW(h.screen.openWindow(1, 1, 3, 3, 0, 7, 0, 0), WindowLimitExceeded);
  // The exception has to come before any cell is drawn or the depth is raised, so that the screen
  // stays usable.
  EXPECT_EQ(h.video.cells(), before);
  EXPECT_EQ(h.screen.depth(), 9);

  Harness m;  // a shadowed window over the whole screen saves more than a move can hold
  m.screen.openWindow(1, 1, 25, 80, 0, 7, 0, 1);
  auto shown = m.video.cells();
  EXPECT_THROW(m.screen.moveWindow(0, 1), WindowLimitExceeded);
  EXPECT_EQ(m.video.cells(), shown);
}

TEST(Windows, ThePoolGrowsWithTheOpenWindowsPast5000Cells) {
  Harness p;
  fillPattern(p.video);
  // decay_t strips a possible reference from what cells() returns, so the vector holds copies that
  // later drawing cannot change.
  std::vector<std::decay_t<decltype(p.video.cells())>> beneath;
  for (int k = 0; k < 4; ++k) {  // 2000 cells each, then a shadowed box
    beneath.push_back(p.video.cells());
    p.screen.openWindow(1, 1, 25, 80, 0, 1 + k, 0, 0);
  }
  beneath.push_back(p.video.cells());
  p.screen.openWindow(9, 19, 15, 62, 1, 7, 1, 1);
  // Four full screens of 25 * 80 cells fill the first 8000 places. The shadowed box then needs (62
  // - 19 + 1 + 2) * (15 - 9 + 1 + 1) = 46 * 8 = 368 more.
  EXPECT_EQ(p.screen.window(5).poolStart, 8000);
  EXPECT_EQ(p.screen.window(5).poolSize, 46 * 8);
  // Entry k was taken just before window k + 1 opened, so closing from the top must meet the
  // copies in reverse.
  for (int k = 4; k >= 0; --k) {
    p.screen.closeWindow();
    EXPECT_EQ(p.video.cells(), beneath[static_cast<std::size_t>(k)]) << "level " << k;
  }
}

}  // namespace
}  // namespace grv::test
