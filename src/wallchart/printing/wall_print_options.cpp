/*
 * Runs a screen on which single keys change the shared printer settings and start print jobs.
 * wallPrintOptions draws the window once and then loops: it works out the printed size, waits for
 * a key and hands it to handle, which changes a setting, prints, or ends the loop. Settings are
 * edited in place, so leaving with Esc keeps the changes already made. The printer output has a
 * font size and page top of its own, which are set from the settings before a job starts.
 */
#include "wallchart/printing/wall_print_options.h"

#include <string>

#include "host/cp437.h"
#include "host/keyboard.h"
#include "host/upper_case.h"
#include "wallchart/printing/wall_print_run.h"
#include "wallchart/printing/wall_printed_size.h"

namespace grv {
namespace {

// Values are written apart from their labels, so the two must fit: "Total Lines/Page: " with its
// dots and last blank takes 26 columns from column 9, and 9 + 26 = 35. A label in open must keep
// its length.
constexpr int kNumberColumn = 35;
// Likewise for the right-hand labels: the one for the blank cell's dot takes 30 columns from
// column 40.
constexpr int kYesNoColumn = 70;
constexpr int kModeRow = 7, kModeColumn = 31, kModeWidth = 42;
constexpr int kOrientationColumn = 34;
// The poster key, right of the font size, above the cell marks.
constexpr int kPosterRow = 9, kPosterColumn = 40;
// The key that shows the chart on the screen, after the row's last key.
constexpr int kViewRow = 16, kViewColumn = 64;

// Flags are -1 for on. The blank before "No" makes both answers three wide, so that one covers the
// other.
std::string yesNo(int flag) { return flag == -1 ? "Yes" : " No"; }
// Any value but -1 counts as off and becomes -1.
int toggled(int flag) { return flag == -1 ? 0 : -1; }

struct PrintOptionsScreen {
  // These are references, so the screen must not outlive the call that was given the objects.
  const WallChartContext& context;
  const WallStamps& stamps;
  const WallIndexPrinter& printWallIndex;
  const WallChartViewer& viewWallChart;

  // Const, yet it hands out settings that can be changed: an edit reaches the context at once,
  // with no copy to save later.
  PrinterSettings& settings() const { return context.settings; }
  bool postScript() const { return context.settings.postScript == 1; }
  int bar() const { return attribute(context.colors.bar()); }
  int key() const { return attribute(context.colors.key()); }
  void write(std::string_view utf8, int row, int column, int attr) {
    context.screen.writeDirect(cp437(utf8), row, column, attr);
  }

  // Texts from a column, taken in turn as plain, hot key, plain, ...
  void texts(int row, int column, std::initializer_list<std::string_view> parts) {
    bool hot = false;
    // An empty first part lets a text begin with its hot key. The column moves on by the converted
    // length, because a ∙ is three bytes in UTF-8 but one character on the screen.
    for (std::string_view part : parts) {
      write(part, row, column, hot ? key() : bar());
      column += static_cast<int>(cp437(part).size());
      hot = !hot;
    }
  }

  void separator(int row, std::string_view ends, std::string_view line) {
    // Both end characters must have the same UTF-8 length, so that half the bytes is exactly one
    // of them: 3 of 6 for "╟╢". With 66 characters between them the row covers columns 7 to 74,
    // the full width of the window.
    std::string text = cp437(ends.substr(0, ends.size() / 2)) + repeated(cp437(line), 66) +
                       cp437(ends.substr(ends.size() / 2));
    context.screen.writeDirect(text, row, 7, bar());
  }

  void number(int row, int value) {
    context.screen.writeDirect(usingFormat(value, 3), row, kNumberColumn, bar());
  }
  void flag(int row, int value) { context.screen.writeDirect(yesNo(value), row, kYesNoColumn, bar()); }
  void orientation() {
    // The blank after "Portrait" makes it as long as "Landscape", so the longer word leaves no
    // letter behind.
    context.screen.writeDirect(settings().wallLandscape == -1 ? "Landscape" : "Portrait ", kModeRow,
                               kOrientationColumn, bar());
  }

  void open() {
    context.screen.openWindow(4, 7, 23, 74, 2, context.colors.bar(), 0);
    write("Wall Chart Printing Options", 5, 29, bar());
    separator(6, "╟╢", "─");
    // Row 7 and the key P serve both kinds of printer. The orientation itself is not written here;
    // the loop does that before it waits for a key.
    if (postScript()) {
      texts(7, 9, {"", "P", "ortrait/Landscape Mode: "});
    } else {
      texts(7, 9, {"", "P", "rinter Mode Command: "});
      context.screen.showCommand(kModeRow, kModeColumn, context.colors.bar(), kModeWidth,
                                 settings().wallModeCommand);
    }
    separator(8, "╟╢", "─");
    if (postScript()) {
      texts(9, 9, {"", "F", "ont Size: ∙∙∙∙∙∙∙∙∙∙∙∙∙∙ "});
      number(9, settings().wallFontSize);
      // The poster takes its page size from the output's font size, so this must agree with the
      // number on the screen even if F is never pressed.
      context.output.fontSize = settings().wallFontSize;
    }
    texts(kPosterRow, kPosterColumn, {"", "S", "ingle piece (poster)"});
    texts(10, 9, {"", "T", "otal Lines/Page: ∙∙∙∙∙∙∙ "});
    number(10, settings().wallTotalLines);
    write("Print ...", 10, 40, bar());
    texts(11, 40, {" Dot In ", "B", "lank Cell: ∙∙∙∙∙∙∙∙∙ "});
    flag(11, settings().wallBlankDot);
    texts(11, 9, {"", "U", "sable Lines/Page: ∙∙∙∙∙∙ "});
    number(11, settings().wallUsableLines);
    texts(12, 40, {"", " D", "ates: ∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙ "});
    flag(12, settings().wallDates);
    texts(12, 9, {"P", "a", "ge Length (inches): ∙∙∙ "});
    number(12, settings().wallPageLength);
    texts(13, 40, {"", " O", "ther Marriage Reference ∙∙∙ "});
    flag(13, settings().wallOtherMarriageRef);
    texts(13, 9, {"", "C", "haracters/Line: ∙∙∙∙∙∙∙∙ "});
    number(13, settings().wallCharsPerLine);
    texts(14, 40, {" Cross ", "R", "eference ∙∙∙∙∙∙∙∙∙∙∙∙ "});
    flag(14, settings().wallCrossRef);
    texts(14, 9, {"", "L", "ine Width (inches): ∙∙∙∙ "});
    number(14, settings().wallLineWidth);
    separator(15, "╟╢", "─");
    texts(16, 9, {"Print ", "W", "all chart  Print ", "I", "ndex  ", "N", "ew Layout  ", "[ESC] ", "Cancel"});
    // The texts of this row before it take 55 columns from column 9, so View begins at 64. A
    // change to their length must move kViewColumn too.
    texts(kViewRow, kViewColumn, {"  ", "V", "iew"});
    separator(17, "╠╣", "═");
    write("Printed Size Of Wall Chart", 18, 9, bar());
    write("Pages   Inches", 19, 50, bar());
  }

  // The lower box's three figure rows, blanked and written afresh, so a
  // figure wider than its field leaves nothing behind when it shrinks.
  void showPrintedSize() {
    // Worked out afresh before each key is read, so a key that changes a setting need not redraw
    // this box.
    WallPrintedSize z = wallPrintedSize(settings(), context.grid.maxRow, context.grid.maxCol);
    for (int row = 20; row <= 22; ++row) context.screen.writeDirect(std::string(66, ' '), row, 8, bar());
    write("  Rows/Page            Vertical  ", 20, 16, bar());
    write("  Columns/Page       Horizontal  ", 21, 16, bar());
    write("Total", 22, 42, bar());
    context.screen.writeDirect(usingFormat(z.rowsPerPage, 2, 2), 20, 11, bar());
    context.screen.writeDirect(
        usingFormat(z.verticalPages, 3, 2) + "   " + usingFormat(z.verticalInches, 3, 2), 20, 49, bar());
    context.screen.writeDirect(usingFormat(z.columnsPerPage, 2, 2), 21, 11, bar());
    context.screen.writeDirect(
        usingFormat(z.horizontalPages, 3, 2) + "   " + usingFormat(z.horizontalInches, 3, 2), 21, 49, bar());
    context.screen.writeDirect(usingFormat(static_cast<double>(z.totalPages), 3), 22, 51, bar());
  }

  // The field is blanked in the key colours while it is being edited; the caller has to write the
  // value again in the bar colours.
  int edited(int row, int value) {
    context.screen.writeDirect("   ", row, kNumberColumn, key());
    context.screen.locate(row, kNumberColumn);
    context.screen.color(context.colors.key());
    return context.screen.readNumber(value);
  }
  void editNumber(int row, int& value) {
    value = edited(row, value);
    number(row, value);
  }

  // Lowers the value to the limit but never raises it. The number is drawn even when unchanged,
  // because after C the field is still in the editing colours.
  void capCharsPerLine() {
    int limit = wallCharsPerLineLimit(settings());
    if (settings().wallCharsPerLine > limit) settings().wallCharsPerLine = limit;
    number(13, settings().wallCharsPerLine);
  }

  void modeKey() {
    if (postScript()) {
      settings().wallLandscape = toggled(settings().wallLandscape);
      orientation();
    } else {
      context.screen.editCommand(kModeRow, kModeColumn, context.colors.bar(), kModeWidth,
                                 settings().wallModeCommand);
    }
    // On a text printer a longer mode command lowers the limit, so the width is checked again. On
    // a PostScript printer turning the page does not change the limit.
    capCharsPerLine();
  }

  // One key; true when the screen is left, with the choice made.
  bool handle(const std::string& pressed, WallPrintOutcome& outcome) {
    if (pressed == "A") {
      editNumber(12, settings().wallPageLength);
    } else if (pressed == "B") {
      settings().wallBlankDot = toggled(settings().wallBlankDot);
      flag(11, settings().wallBlankDot);
    } else if (pressed == "C") {
      // The new width is capped before it is shown, which editNumber would not do.
      settings().wallCharsPerLine = edited(13, settings().wallCharsPerLine);
      capCharsPerLine();
    } else if (pressed == "D") {
      settings().wallDates = toggled(settings().wallDates);
      flag(12, settings().wallDates);
    } else if (pressed == "F" && postScript()) {
      editNumber(9, settings().wallFontSize);
      context.output.fontSize = settings().wallFontSize;
    } else if (pressed == "I" && printWallIndex) {
      // The index gets the chart's own stamps, so both printouts carry the same date and time.
      printWallIndex(stamps.wallDate, stamps.wallTime);
      // The index options set the font size to the index's own; the wall
      // chart printed next from this screen keeps the size shown here.
      if (postScript()) context.output.fontSize = settings().wallFontSize;
    } else if (pressed == "L") {
      editNumber(14, settings().wallLineWidth);
    } else if (pressed == "N" || pressed == keys::kEsc) {
      // A branch that returns true has to close the window itself, since the loop returns straight
      // away.
      context.screen.closeWindow();
      outcome.choice = pressed == "N" ? WallPrintChoice::newLayout : WallPrintChoice::leave;
      return true;
    } else if (pressed == "O") {
      settings().wallOtherMarriageRef = toggled(settings().wallOtherMarriageRef);
      flag(13, settings().wallOtherMarriageRef);
    } else if (pressed == "P") {
      modeKey();
    } else if (pressed == "R") {
      settings().wallCrossRef = toggled(settings().wallCrossRef);
      flag(14, settings().wallCrossRef);
    } else if (pressed == "S") {
      // The run is made anew for each job and changes only its copy of the settings, so the
      // poster's line width and page length do not turn up on this screen.
      WallPrintRun(context, stamps).printWallPoster();
    } else if (pressed == "T") {
      editNumber(10, settings().wallTotalLines);
    } else if (pressed == "U") {
      editNumber(11, settings().wallUsableLines);
    } else if (pressed == "V" && viewWallChart) {
      // Enter on a person there leaves the wall chart for their chart page.
      if (const int page = viewWallChart(); page != 0) {
        context.screen.closeWindow();
        outcome = {WallPrintChoice::goToPage, page};
        return true;
      }
    } else if (pressed == "W") {
      WallPrintRun(context, stamps).printWallChart();
    } else {
      context.screen.errorBeep();
    }
    return false;
  }
};

}  // namespace

int wallCharsPerLineLimit(const PrinterSettings& settings) {
  if (settings.postScript == 1) return 247;
  // The mode command is counted against the same 254 characters as the text: a command of 14
  // leaves 240.
  return 254 - static_cast<int>(settings.wallModeCommand.size());
}

WallPrintOutcome wallPrintOptions(const WallChartContext& context, const WallStamps& stamps,
                                  const WallIndexPrinter& printWallIndex,
                                  const WallChartViewer& viewWallChart) {
  PrintOptionsScreen options{context, stamps, printWallIndex, viewWallChart};
  options.open();
  for (;;) {
    // Set again in each round because P may have turned the page, and before the key is read
    // because W prints at once.
    context.output.pageTop = context.settings.wallLandscape == -1 ? kLandscapePageTop : kPortraitPageTop;
    options.showPrintedSize();
    if (options.postScript()) options.orientation();
    // An index left with Esc or cancelled is over once the screen is back:
    // it must not close the print menu when the wall chart is left.
    context.output.printCancelled = 0;
    std::string key = context.screen.waitKey();
    // Letters work in either case; a key that arrives as a longer string is compared as it is.
    if (key.size() == 1) key[0] = upperCase(key[0]);
    WallPrintOutcome outcome;
    if (options.handle(key, outcome)) return outcome;
  }
}

}  // namespace grv
