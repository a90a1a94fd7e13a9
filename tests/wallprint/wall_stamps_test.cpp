// The stamps and the printed size figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "wallchart/printing/wall_printed_size.h"
#include "wallchart/printing/wall_stamps.h"

namespace grv {
namespace {

// An hour before noon is padded with a zero and midnight stays 00, while an hour after noon drops
// by 12 and is padded with a space: 13:23 gives " 1:23PM", 00:10 gives "00:10AM". Both stamps stay
// seven characters wide, even for month 13, whose name becomes three blanks.
TEST(WallStamps, DateAndTwelveHourTime) {
  struct Case {
    DateTime now;
    const char* date;
    const char* time;
  };
  const Case cases[] = {
      {{2026, 12, 21, 13, 23, 45}, "21Dec26", " 1:23PM"}, {{2026, 12, 21, 22, 5, 0}, "21Dec26", "10:05PM"},
      {{2026, 12, 21, 12, 30, 0}, "21Dec26", "12:30PM"},  {{2026, 12, 21, 0, 10, 0}, "21Dec26", "00:10AM"},
      {{2026, 12, 21, 9, 5, 0}, "21Dec26", "09:05AM"},    {{2026, 12, 21, 21, 59, 0}, "21Dec26", " 9:59PM"},
      {{2026, 12, 21, 23, 0, 0}, "21Dec26", "11:00PM"},   {{2000, 1, 5, 11, 59, 0}, "05Jan00", "11:59AM"},
      {{1991, 13, 5, 11, 59, 0}, "05   91", "11:59AM"},
  };
  for (const Case& c : cases) {
    WallStamps s = wallStampsAt(c.now);
    EXPECT_EQ(s.wallDate, c.date);
    EXPECT_EQ(s.wallTime, c.time);
  }
}

TEST(WallStamps, MonthAbbreviations) {
  EXPECT_EQ(monthAbbrev(1), "Jan");
  EXPECT_EQ(monthAbbrev(9), "Sep");
  EXPECT_EQ(monthAbbrev(12), "Dec");
  EXPECT_EQ(monthAbbrev(0), "   ");
  EXPECT_EQ(monthAbbrev(13), "   ");
}

TEST(WallPrintedSize, TwentyByThirtyWithTheDefaults) {
  PrinterSettings s;
  WallPrintedSize z = wallPrintedSize(s, 20, 30);
  EXPECT_EQ(usingFormat(z.rowsPerPage, 2, 2), "11.00");
  EXPECT_EQ(usingFormat(z.columnsPerPage, 2, 2), " 7.27");
  EXPECT_EQ(usingFormat(z.verticalPages, 3, 2), "  2.00");
  EXPECT_EQ(usingFormat(z.horizontalPages, 3, 2), "  4.40");
  EXPECT_EQ(usingFormat(z.verticalInches, 3, 2), " 22.00");
  EXPECT_EQ(usingFormat(z.horizontalInches, 3, 2), " 35.20");
  EXPECT_EQ(z.verticalPageCount, 2);
  EXPECT_EQ(z.horizontalPageCount, 5);
  EXPECT_EQ(z.totalPages, 10);
}

TEST(WallPrintedSize, NoPagesWhenNothingFitsAPage) {
  PrinterSettings s;
  // Zero usable lines must give zero pages, not a division by zero, and one zero direction makes
  // the total zero.
  s.wallUsableLines = 0;
  s.wallCharsPerLine = 10;
  WallPrintedSize z = wallPrintedSize(s, 20, 30);
  EXPECT_EQ(z.verticalPages, 0.0f);
  EXPECT_EQ(z.totalPages, 0);
  EXPECT_GT(z.horizontalPages, 0.0f);  // 10 characters still make a (useless) strip
  s.wallUsableLines = 5;
  s.wallCharsPerLine = 0;
  z = wallPrintedSize(s, 20, 30);
  EXPECT_FLOAT_EQ(z.rowsPerPage, 5.0f / 6.0f);
  EXPECT_EQ(z.horizontalPageCount, 0);
  EXPECT_EQ(z.totalPages, 0);
}

// The width is a minimum: a number that outgrows it lengthens the text and loses no digits.
TEST(WallPrintedSize, FiguresTooWideForTheirFieldShowWhole) {
  EXPECT_EQ(usingFormat(100.0, 2, 1), "100.0");
  EXPECT_EQ(usingFormat(12345, 4), "12345");
  EXPECT_EQ(usingFormat(7, 3), "  7");
}

// The progress row is written again only when the share's tenths change:
// the "##.#" text must follow from the tenths alone, for every share a run
// computes (single precision, any page count and usable lines).
TEST(WallPrintedSize, TheTenthsOfAShareDecideItsText) {
  std::map<long long, std::string> textOf;
  for (int pages : {1, 3, 7, 10, 64, 999, 122500})
    for (int usable : {1, 6, 7, 11, 66, 999})
      for (int page = 1; page <= std::min(pages, 40); ++page)
        for (int line = 0; line <= usable; ++line) {
          const float share =
              (static_cast<float>(page - 1) + static_cast<float>(line) / static_cast<float>(usable)) /
              static_cast<float>(pages) * 100.0f;
          const long long tenths = static_cast<long long>(std::nearbyint(static_cast<double>(share) * 10.0));
          const std::string text = usingFormat(share, 2, 1);
          // emplace keeps the first text stored for these tenths, so each later share with the
          // same tenths is compared with it.
          auto [it, fresh] = textOf.emplace(tenths, text);
          ASSERT_EQ(it->second, text) << share;
        }
  // The converse: two different tenths never share a text, so no visible change is missed.
  std::set<std::string> texts;
  for (const auto& [tenths, text] : textOf) EXPECT_TRUE(texts.insert(text).second) << text;
}

}  // namespace
}  // namespace grv
