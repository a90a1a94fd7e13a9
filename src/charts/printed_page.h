// A chart page on paper: read back from the screen, with the whole children
// list and the family details chart, 60 lines and a form feed.
#pragma once

#include "charts/chart_page.h"
#include "printer/printer_output.h"
#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

// The most children a printed page lists.
inline constexpr int kPrintedChildren = 20;

// Screen rows 1..rows, columns 4 to 77 of each, behind margin blanks.
void printScreenRows(const Screen& screen, PrinterOutput& output, int rows, int margin);

// Prints the page on the screen (drawn by drawChartPage).
void printChartPage(ChartPages& chart, Screen& screen, PrinterOutput& output, const ColorSettings& colors,
                    int margin);

}  // namespace grv
