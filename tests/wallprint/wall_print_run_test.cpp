// The printed wall chart, byte for byte: strips, cells, connectors, page
// ends, the progress window and Esc.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/keyboard.h"
#include "wall_fixture.h"
#include "wallchart/printing/wall_print_run.h"

namespace grv::test {
namespace {

struct PrintRun : WallFixture {
  std::vector<std::string> print() {
    h.printer.bytes.clear();
    EXPECT_TRUE(WallPrintRun(context, stamps).printWallChart());
    return splitLines(h.printer.bytes);
  }
  // The run printed to another printer, one that watches the screen.
  bool printTo(PrinterPort& port) {
    PrinterOutput watchedOutput(port, h.screen, settings, colors);
    WallChartContext watched{h.screen,      h.clock, h.files, colors, settings,
                             watchedOutput, persons, names,   grid};
    return WallPrintRun(watched, stamps).printWallChart();
  }
};

TEST(WallPrintRun, OneCellGridIsOneStripOfSeventeenLinesAndAFormFeed) {
  PrintRun f;
  f.load(johnAndMary());
  f.place(1, 1, 1);
  f.setGrid(1, 1);
  auto lines = f.print();
  const auto expected = oneStripRun({
      "┌───────┬──┬─────────┬──┬───────┐",
      "│Printed│  │         │  │       │",
      "│15Mar91│  │    1    │  │       │",
      "│10:00AM│  │         │  │       │",
      "├───────┼──┴─────────┴──┼───────┤",
      "│       │               │       │",
      "├───────┤  ┌1────────┐  ├───────┤",
      "│       │  │  John   │  │       │",
      "│   1   │  │  Henry  │  │   1   │",
      "│       │  │  SMITH  │  │       │",
      "├───────┤  └1900─1970┘  ├───────┤",
      "│       │               │       │",
      "├───────┼──┬─────────┬──┼───────┤",
      "│       │  │         │  │       │",
      "│       │  │    1    │  │       │",
      "│       │  │         │  │       │",
      "└───────┴──┴─────────┴──┴───────┘",
  });
  EXPECT_EQ(lines, expected);
  for (std::size_t i = 1; i + 1 < expected.size(); ++i) EXPECT_EQ(lines[i].size(), 33u) << i;
  EXPECT_EQ(f.output.printCancelled, 0);
  EXPECT_EQ(f.h.screen.depth(), 0);
}

// Eleven couples take pages 1 to 11; the twelfth is a man born 1890, died
// 1950, and his wife, side by side in a Descendants chart.
FamilyFile manOnPageTwelve() {
  FamilyFile f;
  for (int c = 0; c < 11; ++c) {
    f.person(2 * c + 1, "Husband", "", "Other", 'M');
    f.person(2 * c + 2, "Wife", "", "Other", 'F');
    f.marry(2 * c + 1, 2 * c + 2);
  }
  f.person(23, "Karl", "Anton", "Berg", 'M', 1890, 1950);
  f.person(24, "Anna", "", "Lund", 'F', 1893, 1961);
  f.marry(23, 24);
  return f;
}

TEST(WallPrintRun, ManOnPageTwelveWithHisWifeToHisRight) {
  PrintRun f;
  f.load(manOnPageTwelve());
  ASSERT_EQ(f.persons.pageOfPerson(23), 12);
  f.grid.chartType = 1;
  f.place(23, 1, 1);
  f.place(24, 1, 2);
  f.setGrid(1, 2);
  auto lines = f.print();
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[6], cp437("├───────┤  ┌12───────┬┬12───────┐  ├───────┤"));
  EXPECT_EQ(lines[7], cp437("│       │  │  Karl   ╞╡  Anna   │  │       │"));
  EXPECT_EQ(lines[8], cp437("│   1   │  │  Anton  ╞╡         │  │   1   │"));
  EXPECT_EQ(lines[9], cp437("│       │  │  BERG   ╞╡  LUND   │  │       │"));
  EXPECT_EQ(lines[10], cp437("├───────┤  └1890─1950┴┴1893─1961┘  ├───────┤"));
  EXPECT_EQ(lines[2], cp437("│15Mar91│  │    1    ││    2    │  │       │"));
}

// A first name and a surname with the bytes 0x8A and 0x87 of a PAF file
// from another program, which the name file gives as a line feed and a
// bell: on paper they are blanks, and the strip keeps its lines.
TEST(WallPrintRun, NameBytesThatWouldBePrinterCommandsPrintAsBlanks) {
  auto family = [](const std::string& odd) {
    FamilyFile f;
    f.person(1, "Jo" + odd + "hn", "", "Sm" + odd + "th", 'M', 1900, 1970);
    return f;
  };
  for (int postScript : {0, 1}) {
    SCOPED_TRACE(postScript ? "PostScript" : "text printer");
    PrintRun odd, plain;
    odd.load(family("\x8A\x87"));
    plain.load(family("  "));
    for (PrintRun* f : {&odd, &plain}) {
      f->settings.postScript = postScript;
      f->place(1, 1, 1);
      f->setGrid(1, 1);
    }
    auto lines = odd.print();
    EXPECT_EQ(lines, plain.print());
    if (postScript) continue;
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[7], cp437("│       │  │ Jo  hn  │  │       │"));
    EXPECT_EQ(lines[9], cp437("│       │  │ SM  TH  │  │       │"));
  }
}

TEST(WallPrintRun, CellMarksFollowTheSettingsAndTheGrid) {
  // Thomas married twice (records 3 and 5), his parents on the chart above
  // him; Jane born in the year 1000.
  FamilyFile family = johnAndMary();
  family.person(5, "Thomas", "", "Smith", 'M', 1926);
  family.person(6, "Ruth", "", "Green", 'F', 1927);
  family.person(7, "Eve", "", "Brown", 'F');
  family.at(3).nextRecord = 5;
  family.at(5).headRecord = 3;
  family.at(5).parent = 1;
  family.marry(3, 6);
  family.marry(5, 7, {});
  family.at(4).birth.date = date(1000);
  struct Case {
    const char* what;
    int dates, otherMarriage, crossRef;
    int record;
    const char* top;
    const char* bottom;
  };
  const Case cases[] = {
      {"all on", -1, -1, -1, 3, "┌2───┴─OM─┐", "└1926─────┘"},
      {"cross reference off", -1, -1, 0, 3, "┌────┴─OM─┐", "└1926─────┘"},
      {"other marriage off", -1, 0, -1, 3, "┌2───┴────┐", "└1926─────┘"},
      {"dates off", 0, -1, -1, 3, "┌2───┴─OM─┐", "└─────────┘"},
      {"year 1000 with dates on", -1, -1, -1, 4, "┌────┴────┐", "└─────────┘"},
      {"second record of Thomas", -1, -1, -1, 5, "┌3───┴─OM─┐", "└1926─────┘"},
  };
  for (const Case& c : cases) {
    PrintRun f;
    f.load(family);
    f.settings.wallDates = c.dates;
    f.settings.wallOtherMarriageRef = c.otherMarriage;
    f.settings.wallCrossRef = c.crossRef;
    f.place(1, 1, 1);
    f.place(c.record, 2, 1);
    f.setGrid(2, 1, {"│"});
    auto lines = f.print();
    ASSERT_EQ(lines.size(), 24u) << c.what;
    EXPECT_EQ(lines[12].substr(11, 11), cp437(c.top)) << c.what;
    EXPECT_EQ(lines[16].substr(11, 11), cp437(c.bottom)) << c.what;
  }
}

TEST(WallPrintRun, CrossReferenceOfFiveDigitsLeavesTheFieldEmpty) {
  // 10,000 couples: the husbands of the last two are on pages 9999 and 10000.
  FamilyFile family;
  for (int c = 0; c < 10000; ++c) {
    family.person(2 * c + 1, "Husband", "", "Other", 'M');
    family.person(2 * c + 2, "Wife", "", "Other", 'F');
    family.marry(2 * c + 1, 2 * c + 2);
  }
  PrintRun f;
  f.load(family);
  ASSERT_EQ(f.persons.pageOfPerson(19999), 10000);
  f.place(19997, 1, 1);
  f.place(19999, 1, 2);
  f.setGrid(1, 2);
  auto lines = f.print();
  EXPECT_EQ(lines[6].substr(11, 22), cp437("┌9999─────┐┌─────────┐"));
}

TEST(WallPrintRun, EmptyCellsShowTheLinePassingDownOrADot) {
  PrintRun f;
  f.load(johnAndMary());
  f.grid.chartType = 1;
  f.place(1, 1, 1);
  f.place(2, 1, 2);
  f.place(3, 2, 1);
  f.place(4, 3, 2);
  f.setGrid(3, 2, {"├┐", " │", "  "});
  auto lines = f.print();
  ASSERT_EQ(lines.size(), 30u);
  // Under John's bar: "├" below him, "┐" above the empty cell at row 2.
  EXPECT_EQ(lines[11],
            cp437("│       │  ") + cp437("     ├─────") + cp437("─────┐     ") + cp437("  │       │"));
  EXPECT_EQ(lines[10].substr(11, 11), cp437("└1900┬1970┴"));
  for (int i = 12; i <= 16; ++i) EXPECT_EQ(lines[i].substr(22, 11), cp437("     │     ")) << i;
  EXPECT_EQ(lines[17],
            cp437("│       │  ") + std::string(11, ' ') + cp437("     │     ") + cp437("  │       │"));
  // Row 3, column 1 has no line above it: the dot in its middle line only.
  for (int i = 18; i <= 22; ++i)
    EXPECT_EQ(lines[i].substr(11, 11), i == 20 ? cp437("     ·     ") : std::string(11, ' ')) << i;
  EXPECT_EQ(lines[18].substr(22, 11), cp437("┌────┴────┐"));
  // No dot with the setting off.
  f.settings.wallBlankDot = 0;
  lines = f.print();
  EXPECT_EQ(lines[20].substr(11, 11), std::string(11, ' '));
}

TEST(WallPrintRun, AncestorsParentsBothHaveALineDown) {
  PrintRun f;
  f.load(johnAndMary());
  f.grid.chartType = 2;
  f.place(1, 1, 1);
  f.place(2, 1, 3);
  f.place(3, 2, 2);
  f.setGrid(2, 3, {"└┬┘"});
  auto lines = f.print();
  EXPECT_EQ(lines[10].substr(11, 33), cp437("└1900┬1970┘") + std::string(11, ' ') + cp437("└1902┬────┘"));
  EXPECT_EQ(lines[11], cp437("│       │  ") + cp437("     └─────") + cp437("─────┬─────") +
                           cp437("─────┘     ") + cp437("  │       │"));
  // Thomas is unmarried: no chart page of his own, no cross reference.
  EXPECT_EQ(lines[12].substr(22, 11), cp437("┌────┴────┐"));
}

TEST(WallPrintRun, CollisionPrintsTheHigherRecord) {
  PrintRun f;
  f.load(johnAndMary());
  f.place(3, 1, 1);
  f.place(4, 1, 1);
  f.setGrid(1, 1);
  auto lines = f.print();
  EXPECT_EQ(lines[7].substr(11, 11), cp437("│  Jane   │"));
}

TEST(WallPrintRun, FormFeedLeftOutOnlyWhenTheStripEndsAtThePapersEnd) {
  struct Case {
    int usable, total;
    bool formFeed;
  };
  // A one-row strip is 17 lines; a strip is always an odd number of lines,
  // so 66 of 66 is never met exactly. Pages of 5 lines on paper of 3 end
  // inside the strip without a form feed; the strip's end still sends one.
  for (Case c :
       {Case{17, 17, false}, Case{17, 20, true}, Case{66, 66, true}, Case{18, 18, true}, Case{5, 3, true}}) {
    PrintRun f;
    f.load(johnAndMary());
    f.settings.wallUsableLines = c.usable;
    f.settings.wallTotalLines = c.total;
    f.place(1, 1, 1);
    f.setGrid(1, 1);
    auto lines = f.print();
    EXPECT_EQ(lines.back(), (c.formFeed ? "\f" : "") + kInit) << c.usable << "/" << c.total;
    const std::string& b = f.h.printer.bytes;
    EXPECT_EQ(std::count(b.begin(), b.end(), '\f'), c.formFeed ? 1 : 0) << c.usable << "/" << c.total;
  }
}

TEST(WallPrintRun, PageEndsInsideAStrip) {
  PrintRun f;
  f.load(johnAndMary());
  f.settings.wallUsableLines = 10;
  f.settings.wallTotalLines = 12;
  f.settings.singleSheet = 1;
  f.h.keys.press({"x", "y"});
  f.place(1, 1, 1);
  f.setGrid(1, 1);
  std::vector<std::string> sheetsAsked;
  f.h.keys.beforeEachKey = [&](std::size_t) { sheetsAsked.push_back(f.h.text(11, 21, 40)); };
  auto lines = f.print();
  // Lines 10 and 20 are followed by a form feed (10 of 12 lines used) and
  // the sheet prompt; the strip's 17th line ends with its own form feed.
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[10].substr(0, 1), "\f");
  EXPECT_EQ(lines[10].substr(1), cp437("├───────┤  └1900─1970┘  ├───────┤"));
  EXPECT_EQ(lines.back(), "\f" + kInit);
  EXPECT_EQ(sheetsAsked.size(), 1u);
  EXPECT_EQ(sheetsAsked.at(0), "Position the paper for the next page ...");
}

TEST(WallPrintRun, StripColumnsFollowTheLineWidth) {
  struct Case {
    int chars, maxCol;
    std::vector<StripColumns> strips;
  };
  const Case cases[] = {
      {80, 20, {{0, 1, 7, 3}, {7, 4, 14, 6}, {14, 7, 21, 9}}},
      {88, 20, {{0, 1, 7, 11}, {8, 1, 15, 11}, {16, 1, 21, 11}}},
      {11, 1, {{0, 1, 0, 11}, {1, 1, 1, 11}, {2, 1, 2, 11}}},
      {247, 30, {{0, 1, 22, 5}, {22, 6, 31, 11}}},
  };
  for (const Case& c : cases) {
    const StripColumns* previous = nullptr;
    StripColumns s;
    for (std::size_t i = 0; i < c.strips.size(); ++i) {
      s = stripColumns(previous, c.chars, c.maxCol);
      const StripColumns& e = c.strips[i];
      EXPECT_EQ(std::vector<int>({s.firstCol, s.startChar, s.lastCol, s.lastChars}),
                std::vector<int>({e.firstCol, e.startChar, e.lastCol, e.lastChars}))
          << c.chars << " strip " << i + 1;
      previous = &s;
    }
  }
}

TEST(WallPrintRun, EightyEightCharactersStartTheSecondStripAtColumnEight) {
  PrintRun f;
  f.load(johnAndMary());
  f.settings.wallCharsPerLine = 88;
  f.place(1, 1, 1);
  f.setGrid(1, 10);
  auto lines = f.print();
  // Two strips of 17 lines each, each ended by a form feed.
  ASSERT_EQ(lines.size(), 35u);
  EXPECT_EQ(lines[0].substr(1), cp437("┌───────┬──") + repeated(cp437("┬─────────┬"), 7));
  EXPECT_EQ(lines[2].substr(11, 11), cp437("│    1    │"));
  EXPECT_EQ(lines[17].substr(0, 1), "\f");
  EXPECT_EQ(lines[17].substr(1), repeated(cp437("┬─────────┬"), 3) + cp437("──┬───────┐"));
  EXPECT_EQ(lines[19], cp437("│    8    ││    9    ││   10    │  │       │"));
  // Empty cells of the first row: blank, with the dot in the middle line.
  EXPECT_EQ(lines[23], std::string(35, ' ') + cp437("├───────┤"));
  EXPECT_EQ(lines[25], repeated(cp437("     ·     "), 3) + cp437("  │   1   │"));
}

TEST(WallPrintRun, EightyCharactersCutAColumnBetweenTwoStrips) {
  PrintRun f;
  f.load(johnAndMary());
  f.place(1, 1, 7);
  f.setGrid(1, 19);
  auto lines = f.print();
  ASSERT_EQ(lines.size(), 3u * 17u + 1u);
  // Column 7: its first 3 characters end strip 1 (the blanks dropped), the
  // other 8 begin strip 2.
  EXPECT_EQ(lines[6].size(), 80u);
  EXPECT_EQ(lines[6].substr(77), cp437("┌1─"));
  EXPECT_EQ(lines[7].size(), 78u);
  EXPECT_EQ(lines[17 + 7].substr(0, 8), cp437("John   │"));
  EXPECT_EQ(lines[17 + 0].substr(1, 8), cp437("───────┬"));
  EXPECT_EQ(lines[17 + 2].substr(0, 8), cp437("  7    │"));
  EXPECT_EQ(lines[17 + 2].substr(8 + 66, 6), cp437("│   14"));
}

TEST(WallPrintRun, EscDuringAStripStopsAfterTheGridRow) {
  PrintRun f;
  f.load(johnAndMary());
  f.place(1, 1, 1);
  f.place(3, 2, 1);
  f.setGrid(3, 20, {"│"});
  // The mode command, six header lines and two cell lines go out; Esc is
  // seen with the second cell line.
  f.h.keys.pressDuringPolls(8, keys::kEsc);
  auto lines = f.print();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[7].substr(0, 11), cp437("│       │  "));
  EXPECT_EQ(lines[8], kInit);
  EXPECT_EQ(f.output.printCancelled, 0);
  EXPECT_EQ(f.h.screen.depth(), 0);
}

// A printer that photographs the progress window at every write.
struct WatchingPrinter : PrinterPort {
  explicit WatchingPrinter(Harness& h) : h(h) {}
  bool write(std::string_view) override {
    std::vector<std::string> rows;
    for (int r = 9; r <= 16; ++r) rows.push_back(h.text(r, 24, 31));
    shots.push_back(rows);
    return true;
  }
  std::string destination() const override { return "watched"; }
  Harness& h;
  std::vector<std::vector<std::string>> shots;
};

TEST(WallPrintRun, ProgressWindowShowsPageAndShare) {
  PrintRun f;
  f.load(johnAndMary());
  f.settings.wallUsableLines = 12;
  f.settings.wallTotalLines = 12;
  f.place(1, 1, 1);
  f.setGrid(1, 1);
  WatchingPrinter printer(f.h);
  ASSERT_TRUE(f.printTo(printer));
  ASSERT_FALSE(printer.shots.empty());
  const auto& first = printer.shots.front();
  EXPECT_EQ(first[0], "╔═════════════════════════════╗");
  EXPECT_EQ(first[1], "║      Printing Wall Chart    ║");
  EXPECT_EQ(first[3], "║ Current Page     % Complete ║");
  EXPECT_EQ(first[6], "║     Press [ESC] to cancel   ║");
  // Two pages of 12 lines: the 12th line is half the chart, the 13th the
  // first of page 2.
  std::vector<std::string> figures;
  for (const auto& shot : printer.shots)
    if (figures.empty() || figures.back() != shot[4]) figures.push_back(shot[4]);
  EXPECT_NE(std::find(figures.begin(), figures.end(), "║        1            50.0    ║"), figures.end());
  EXPECT_NE(std::find(figures.begin(), figures.end(), "║        2            54.2    ║"), figures.end());
  EXPECT_EQ(f.h.screen.depth(), 0);
}

// A printer that keeps the progress figures as they stood at the last write.
struct LastProgressPrinter : PrinterPort {
  explicit LastProgressPrinter(Harness& h) : h(h) {}
  bool write(std::string_view) override {
    figures = h.text(13, 25, 29);
    return true;
  }
  std::string destination() const override { return "watched"; }
  Harness& h;
  std::string figures;
};

TEST(WallPrintRun, PagesPastThirtyTwoThousandCountOn) {
  // One line per page down a grid of 5500 rows: 33,010 pages of 33,012.
  PrintRun f;
  f.load(johnAndMary());
  f.settings.wallUsableLines = 1;
  f.settings.wallTotalLines = 1;
  f.place(1, 1, 1);
  f.setGrid(5500, 1);
  LastProgressPrinter printer(f.h);
  ASSERT_TRUE(f.printTo(printer));
  EXPECT_EQ(printer.figures, "     33010           100.0   ");
}

TEST(WallPrintRun, ProgressIsZeroWithoutPages) {
  // No usable lines: no page count to divide by; the run still ends.
  PrintRun f;
  f.load(johnAndMary());
  f.settings.wallUsableLines = 0;
  f.settings.singleSheet = 1;
  f.place(1, 1, 1);
  f.setGrid(1, 1);
  auto lines = f.print();
  EXPECT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines.back(), "\f" + kInit);
}

TEST(WallPrintRun, SettingsThatPrintNothingUsefulStillEnd) {
  struct Case {
    int chars, usable, total;
  };
  for (Case c : {Case{0, 66, 66}, Case{5, 66, 66}, Case{10, 3, 1}, Case{247, 1, 1}, Case{12, 0, 0}}) {
    PrintRun f;
    f.load(johnAndMary());
    f.settings.wallCharsPerLine = c.chars;
    f.settings.wallUsableLines = c.usable;
    f.settings.wallTotalLines = c.total;
    f.place(1, 1, 1);
    f.place(2, 1, 2);
    f.setGrid(2, 4);
    auto lines = f.print();
    EXPECT_EQ(lines.back().substr(lines.back().size() - 2), kInit) << c.chars;
    for (const auto& line : lines) EXPECT_LE(line.size(), static_cast<std::size_t>(c.chars) + 3) << c.chars;
  }
}

TEST(WallPrintRun, MissingLinesFileIsReportedAndNothingPrinted) {
  PrintRun f;
  f.load(johnAndMary());
  f.place(1, 1, 1);
  f.setGrid(2, 2);
  f.writeLinesFile("  ");  // two of four bytes
  f.h.keys.press({"x"});
  std::string shown;
  f.h.keys.beforeEachKey = [&](std::size_t) {
    for (int r = 1; r <= 25; ++r) shown += f.h.row(r);
  };
  EXPECT_FALSE(WallPrintRun(f.context, f.stamps).printWallChart());
  EXPECT_EQ(f.h.printer.bytes, "");
  EXPECT_NE(shown.find("GRVLINES.TXT could not be read"), std::string::npos);
  EXPECT_EQ(f.h.screen.depth(), 0);
}

TEST(WallPrintRun, PostScriptLandscapeRunHasNoModeCommand) {
  PrintRun f;
  f.load(johnAndMary());
  f.settings.postScript = 1;
  f.output.pageTop = kLandscapePageTop;
  f.place(1, 1, 1);
  f.setGrid(1, 1);
  f.print();
  const std::string& b = f.h.printer.bytes;
  EXPECT_EQ(b.rfind("/DOSfont findfont\r\n 12  scalefont setfont\r\n-90.0 rotate -792 0 translate\r\n", 0),
            0u);
  EXPECT_EQ(b.find("\x12"), std::string::npos);
  EXPECT_NE(b.find("(" + cp437("┌───────┬──┬─────────┬──┬───────┐") + ") show"), std::string::npos);
  EXPECT_NE(b.find("showpage"), std::string::npos);
}

}  // namespace
}  // namespace grv::test

namespace grv::test {
namespace {

TEST(WallPrintRun, UnwritablePrinterStopsTheRunAtOnce) {
  PrintRun f;
  f.load(johnAndMary());
  f.place(1, 1, 1);
  f.setGrid(1, 40);
  f.h.printer.failing = true;
  // The first write fails and says so, once: the Initialize command at the
  // end does not try the printer again.
  f.h.keys.press({"x", "y"});
  EXPECT_TRUE(WallPrintRun(f.context, f.stamps).printWallChart());
  EXPECT_EQ(f.h.keys.remaining(), 1u);
  EXPECT_EQ(f.h.printer.bytes, "");
  EXPECT_LE(f.h.keys.polls(), 2);
  EXPECT_EQ(f.h.screen.depth(), 0);
}

}  // namespace
}  // namespace grv::test
