#include "charts/printed_page.h"

#include <algorithm>

#include "host/cp437.h"

namespace grv {
namespace {

std::string blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

// The screen shows person text with the PC's glyphs; paper gets it as
// person text, so no name byte becomes a printer command.
void printScreenRow(const Screen& screen, PrinterOutput& output, int row, int margin) {
  constexpr int kWidth = kLastPrintedColumn - kFirstPrintedColumn + 1;
  output.printPersonText(blanks(margin) + screen.video().rowText(row).substr(kFirstPrintedColumn - 1, kWidth),
                         1);
}

}  // namespace

void printScreenRows(const Screen& screen, PrinterOutput& output, int rows, int margin) {
  for (int r = 1; r <= rows; ++r) printScreenRow(screen, output, r, margin);
}

void printChartPage(ChartPages& chart, Screen& screen, PrinterOutput& output, const ColorSettings& colors,
                    int margin) {
  output.printText(" ", 1);
  output.printText(" ", 1);
  printScreenRows(screen, output, 16, margin);

  const std::string side = blanks(margin + 7);
  const std::string bar = cp437("│");
  int lines = std::min(chart.childCount, kPrintedChildren);
  if (lines == 0) {
    output.printText(side + bar + blanks(23) + "No children" + blanks(24) + bar, 1);
    lines = 1;
  } else {
    for (int k = 1; k <= lines; ++k) {
      const std::string& entry = chart.childText[static_cast<std::size_t>(k)];
      // An entry that reaches the frame on the screen reaches it on paper.
      const char* gap = static_cast<int>(entry.size()) < kLongestChildEntry ? " " : "";
      output.printPersonText(side + bar + " " + entry + gap + bar, 1);
    }
  }
  output.printText(side + cp437("└") + repeated(cp437("─"), 58) + cp437("┘"), 1);
  for (int k = 0; k < 21 - lines; ++k) output.printText("", 1);
  output.printText(" ", 1);

  screen.openWindow(1, 1, 23, 80, 0, colors.text(), 0);
  chart.drawDetailsChart();
  printScreenRows(screen, output, 17, margin);
  screen.closeWindow();

  output.printText(" ", 1);
  printScreenRow(screen, output, 23, margin);
  output.printText(PrinterOutput::formFeed, 0);
}

}  // namespace grv
