/*
 * Prints the title page from top to bottom as one run of printText calls, with the bold command
 * sent ahead of the first words and taken back after the date. Leading blanks place the text on
 * its line; the family name's are computed from its length. printTitlePage adds the prompt for the
 * next sheet to the same page.
 */
#include "charts/title_page.h"

#include <cstdio>

namespace grv {
namespace {

constexpr int kLineEnd = -1;

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' '); }

void emptyLines(PrinterOutput& output, int count) {
  for (int i = 0; i < count; ++i) output.printText("", kLineEnd);
}

}  // namespace

int titleNameIndent(std::size_t nameLength) {
  // Twice the indentation is a whole number; an odd one lies halfway.
  long twice = 80 - static_cast<long>(nameLength);
  // A name of 80 characters or more starts at the left edge.
  if (twice <= 0) return 0;
  long half = twice / 2;
  // Length 5 leaves 75, so 37.5 goes up to 38; length 7 leaves 73, so 36.5 stays at 36.
  if (twice % 2 != 0 && half % 2 != 0) ++half;
  return static_cast<int>(half);
}

std::string printingDate(const DateTime& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month % 100, date.day % 100, date.year % 10000);
  return text;
}

void printTitlePageAlone(PrinterOutput& output, const PrinterSettings& settings, Clock& clock,
                         std::string_view titleName, const CreditLines& creditLines) {
  emptyLines(output, 15);
  output.printText(settings.boldOnCommand, 0);
  output.printText(blanks(31) + "The History of the", kLineEnd);
  output.printText(blanks(titleNameIndent(titleName.size())) + std::string(titleName), kLineEnd);
  output.printText(blanks(37) + "Family", kLineEnd);
  emptyLines(output, 2);
  output.printText(blanks(26) + "This data was compiled by", kLineEnd);
  emptyLines(output, 1);
  // An empty credit still takes its line, so the page keeps its 30 lines.
  for (const auto& credit : creditLines) output.printText(blanks(29) + credit, kLineEnd);
  emptyLines(output, 3);
  // No line end here: the bold-off command that follows ends this line and so adds none of its
  // own.
  output.printText(blanks(22) + "This data was printed on " + printingDate(clock.now()), 0);
  output.printText(settings.boldOffCommand, kLineEnd);
  output.printText(PrinterOutput::formFeed, 0);
}

void printTitlePage(PrinterOutput& output, const PrinterSettings& settings, Clock& clock,
                    std::string_view titleName, const CreditLines& creditLines) {
  printTitlePageAlone(output, settings, clock, titleName, creditLines);
  output.promptNextSheet();
}

}  // namespace grv
