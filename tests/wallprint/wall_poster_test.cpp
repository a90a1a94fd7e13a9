// The wall chart in one piece: the bytes of the strip print as wide as the
// whole chart on a page longer than it, on both printer kinds, and the
// PostScript page made to the chart's size.
#include <gtest/gtest.h>

#include <algorithm>

#include "wall_fixture.h"
#include "wallchart/printing/wall_poster.h"
#include "wallchart/printing/wall_print_run.h"

namespace grv::test {
namespace {

// John and Mary in row 1, Thomas and Jane below them in row 2 of a grid
// three columns wide.
struct Poster : WallFixture {
  Poster() {
    load(johnAndMary());
    grid.chartType = 1;
    place(1, 1, 1);
    place(2, 1, 2);
    place(3, 2, 1);
    place(4, 2, 2);
    setGrid(2, 3, {"├┐"});
  }
  std::string poster() {
    h.printer.bytes.clear();
    EXPECT_TRUE(WallPrintRun(context, stamps).printWallPoster());
    return h.printer.bytes;
  }
  // The ordinary print with the given page settings, on a copy of the
  // settings so the session's stay as they were.
  std::string strips(int charsPerLine, int lines, int pageTop) {
    PrinterSettings wide = settings;
    wide.wallCharsPerLine = charsPerLine;
    wide.wallUsableLines = wide.wallTotalLines = lines;
    PrinterOutput out{h.printer, h.screen, wide, colors};
    out.fontSize = output.fontSize;
    out.pageTop = pageTop;
    WallChartContext wideContext{h.screen, h.clock, h.files, colors, wide, out, persons, names, grid};
    h.printer.bytes.clear();
    EXPECT_TRUE(WallPrintRun(wideContext, stamps).printWallChart());
    return h.printer.bytes;
  }
};

TEST(WallPoster, ShapeIsTheWholeChart) {
  EXPECT_EQ(posterShape(2, 3).chars, 55);
  EXPECT_EQ(posterShape(2, 3).lines, 23);
  EXPECT_EQ(posterShape(764, 12719).chars, 139931);
  EXPECT_EQ(posterShape(764, 12719).lines, 4595);
}

TEST(WallPoster, TextPrinterBytesAreTheStripPrintOfTheWholeWidthOnOneLongPage) {
  Poster f;
  const PrinterSettings before = f.settings;
  const std::string poster = f.poster();
  // Usable and total lines larger than the chart's 23 lines: any such page
  // gives the same bytes.
  for (int lines : {24, 100, 999}) EXPECT_EQ(poster, f.strips(55, lines, kPortraitPageTop)) << lines;
  EXPECT_EQ(std::count(poster.begin(), poster.end(), '\f'), 1);
  EXPECT_EQ(poster.substr(poster.size() - 3), "\f" + kInit);
  EXPECT_EQ(splitLines(poster), oneStripRun({
                                    "┌───────┬──┬─────────┬┬─────────┬┬─────────┬──┬───────┐",
                                    "│Printed│  │         ││         ││         │  │       │",
                                    "│15Mar91│  │    1    ││    2    ││    3    │  │       │",
                                    "│10:00AM│  │         ││         ││         │  │       │",
                                    "├───────┼──┴─────────┴┴─────────┴┴─────────┴──┼───────┤",
                                    "│       │                                     │       │",
                                    "├───────┤  ┌1────────┬┬1────────┐             ├───────┤",
                                    "│       │  │  John   ╞╡  Mary   │             │       │",
                                    "│   1   │  │  Henry  ╞╡         │     ·       │   1   │",
                                    "│       │  │  SMITH  ╞╡  JONES  │             │       │",
                                    "├───────┤  └1900┬1970┴┴1902─────┘             ├───────┤",
                                    "│       │       ├──────────┐                  │       │",
                                    "├───────┤  ┌────┴────┐┌────┴────┐             ├───────┤",
                                    "│       │  │ Thomas  ││  Jane   │             │       │",
                                    "│   2   │  │         ││         │     ·       │   2   │",
                                    "│       │  │  SMITH  ││  SMITH  │             │       │",
                                    "├───────┤  └1926─────┘└1928─────┘             ├───────┤",
                                    "│       │                                     │       │",
                                    "├───────┼──┬─────────┬┬─────────┬┬─────────┬──┼───────┤",
                                    "│       │  │         ││         ││         │  │       │",
                                    "│       │  │    1    ││    2    ││    3    │  │       │",
                                    "│       │  │         ││         ││         │  │       │",
                                    "└───────┴──┴─────────┴┴─────────┴┴─────────┴──┴───────┘",
                                }));
  // The saved settings are untouched.
  EXPECT_EQ(f.settings.wallCharsPerLine, before.wallCharsPerLine);
  EXPECT_EQ(f.settings.wallUsableLines, before.wallUsableLines);
  EXPECT_EQ(f.settings.wallTotalLines, before.wallTotalLines);
  EXPECT_EQ(f.h.screen.depth(), 0);
}

TEST(WallPoster, PostScriptPageFitsTheChartInTheFontSizeAndOrientation) {
  struct Case {
    const char* what;
    int fontSize;
    int landscape;
    int width, height;  // of the page the lines run on
  };
  // Width 18 + 55 characters of 0.6 of the font size + 18; height 18 + 23
  // lines and one more line end + 18.
  const Case cases[] = {
      {"portrait, 12 points", 12, 0, 432, 324},
      {"landscape, 12 points", 12, -1, 432, 324},
      {"portrait, 10 points", 10, 0, 366, 276},
      {"landscape, 7 points", 7, -1, 267, 204},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Poster f;
    f.settings.postScript = 1;
    f.settings.wallLandscape = c.landscape;
    f.output.fontSize = c.fontSize;
    f.output.pageTop = c.landscape == -1 ? kLandscapePageTop : kPortraitPageTop;
    const std::string poster = f.poster();
    const int top = c.height - 18;
    std::string lines = f.strips(55, 24, top);
    // Each page set-up names the page's size after the font, and turns a
    // landscape page along its own width.
    const std::string device = c.landscape == -1 ? std::to_string(c.height) + " " + std::to_string(c.width)
                                                 : std::to_string(c.width) + " " + std::to_string(c.height);
    const std::string setup = "scalefont setfont\r\n";
    std::string own = "<< /PageSize [" + device + "] >> setpagedevice\r\n";
    if (c.landscape == -1) own += "-90.0 rotate -" + std::to_string(c.width) + " 0 translate\r\n";
    std::size_t setups = 0;
    for (std::size_t at = 0; (at = lines.find(setup, at)) != std::string::npos;
         at += setup.size() + own.size()) {
      lines.insert(at + setup.size(), own);
      ++setups;
    }
    EXPECT_EQ(setups, 2u);  // the first page and the one the form feed begins
    EXPECT_EQ(poster, lines + "<< /PageSize [612 792] >> setpagedevice\r\n");
    EXPECT_EQ(poster.rfind("/DOSfont findfont\r\n", 0), 0u);  // begins as every PostScript print does
    // One page: the form feed's showpage, no page break made by the lines.
    std::size_t pages = 0;
    for (std::size_t at = 0; (at = poster.find("showpage", at)) != std::string::npos; ++at) ++pages;
    EXPECT_EQ(pages, 1u);
    // The last line end's baseline is the lowest one allowed.
    EXPECT_NE(poster.find("18  18  moveto\r\nshowpage"), std::string::npos);
    EXPECT_EQ(f.output.pageTop, c.landscape == -1 ? kLandscapePageTop : kPortraitPageTop);
  }
}

TEST(WallPoster, MissingLinesFilePrintsNothing) {
  Poster f;
  f.settings.postScript = 1;
  std::filesystem::remove(f.dir.path() / "grvlines.txt");
  f.h.keys.press({"x"});
  EXPECT_FALSE(WallPrintRun(f.context, f.stamps).printWallPoster());
  EXPECT_EQ(f.h.printer.bytes, "");
  EXPECT_EQ(f.h.screen.depth(), 0);
}

}  // namespace
}  // namespace grv::test
