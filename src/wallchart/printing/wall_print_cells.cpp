/*
 * Builds the chart's text in pieces 11 characters wide, one code page 437 byte a character, so
 * that a caller can join them side by side and cut the line at a column. The frame functions pick
 * a piece by line number and kind of chart column; the grid functions work from a person's facts
 * or a line byte. Nothing is kept between calls but constants made at first use. Family lines meet
 * at index 5 of a piece: the connector's middle, the line through an empty cell and the middle of
 * a person's box. A width changed in one function breaks the joins with the others.
 */
#include "wallchart/printing/wall_print_cells.h"

#include "host/cp437.h"
#include "host/cp437_letters.h"
#include "host/upper_case.h"
#include "person/names.h"

namespace grv {
namespace {

// The room inside a cell once its two side bars are taken off the 11 characters.
constexpr std::size_t kCenterWidth = 9;
constexpr int kCrossRefWidth = 4;

// The box characters, converted once.
struct Glyphs {
  // The strings are repeated or joined to others. The single bytes are taken with [0], since a box
  // character converts to one byte, and can be compared with a byte of the lines file.
  std::string horizontal = cp437("─"), vertical = cp437("│"), dot = cp437("·");
  char tee = cp437("┬")[0], up = cp437("┴")[0], downRight = cp437("┐")[0], right = cp437("├")[0];
  char rightDouble = cp437("╞")[0], leftDouble = cp437("╡")[0];
  char bottomLeft = cp437("└")[0], bottomRight = cp437("┘")[0];
  // As wide as a printed year, so that a missing one leaves the box's bottom border unbroken.
  std::string noYear = repeated(cp437("─"), 4);
};
const Glyphs& glyphs() {
  static const Glyphs g;
  return g;
}

const std::string& blanks11() {
  static const std::string b(kCellWidth, ' ');
  return b;
}

std::string gridNumber(int number) { return centerCell(std::to_string(number)); }

// Characters 2 to 8 of the centred number, between the margin's bars.
std::string marginNumber(int gridRow) { return gridNumber(gridRow).substr(1, 7); }

// Lines 1 to 5 of the box with a grid column's number, above the chart
// and below it.
std::string columnNumberBox(int line, int column) {
  switch (line) {
    case 1: return cp437("┬─────────┬");
    case 3: return cp437("│") + gridNumber(column) + cp437("│");
    case 5: return cp437("┴─────────┴");
    default: return cp437("│         │");
  }
}

// The year has 12 bits: the first byte and the upper half of the second. Bytes 118 and 100 give
// 118 * 16 + 6 = 1894; the remainder of the second byte, 4 here, plays no part.
int yearOf(const PackedDate& date) { return date.bytes[0] * 16 + date.bytes[1] / 16; }

}  // namespace

std::string centerCell(std::string_view text) {
  if (text.size() >= kCenterWidth) return std::string(text.substr(0, kCenterWidth));
  // An odd blank goes to the right: "Anna" gets (9 - 4) / 2 = 2 blanks before it and 3 after it.
  std::string out((kCenterWidth - text.size()) / 2, ' ');
  out += text;
  out.resize(kCenterWidth, ' ');
  return out;
}

std::string yearText(const PackedDate& date, int wallDates, bool markedFamily) {
  if (markedFamily) {
    // A marked family's year is refused only when it comes back blank; the limit of 1000 below
    // does not apply to it.
    const std::string year = yearField(date, true);
    return wallDates == 0 || year == "    " ? glyphs().noYear : year;
  }
  int year = yearOf(date);
  // The limit also keeps the width: 1001 is the first year printed, so the text has no fewer than
  // four digits.
  if (wallDates == 0 || year <= 1000) return glyphs().noYear;
  return std::to_string(year);
}

// Whatever is not a margin counts as grid, so callers must keep chartColumn within 0 to maxCol +
// 1.
ChartColumn chartColumnKind(int chartColumn, int maxCol) {
  if (chartColumn == 0) return ChartColumn::leftMargin;
  if (chartColumn == maxCol + 1) return ChartColumn::rightMargin;
  return ChartColumn::grid;
}

std::string headerPiece(int line, int chartColumn, int maxCol, const WallStamps& stamps) {
  switch (chartColumnKind(chartColumn, maxCol)) {
    case ChartColumn::leftMargin:
      switch (line) {
        case 1: return cp437("┌───────┬──");
        case 2: return cp437("│Printed│  ");
        // The stamp has to be 7 characters: with two bars and two blanks it makes 11. Another
        // length would shift the columns to its right on this line.
        case 3: return cp437("│") + stamps.wallDate + cp437("│  ");
        case 4: return cp437("│") + stamps.wallTime + cp437("│  ");
        case 5: return cp437("├───────┼──");
        default: return cp437("│       │  ");
      }
    case ChartColumn::rightMargin:
      switch (line) {
        case 1: return cp437("──┬───────┐");
        case 5: return cp437("──┼───────┤");
        default: return cp437("  │       │");
      }
    // The number box has five lines and the header six, so the last is blank here; columnNumberBox
    // would draw its side bars once more.
    case ChartColumn::grid: return line == 6 ? blanks11() : columnNumberBox(line, chartColumn);
  }
  return blanks11();
}

std::string footerPiece(int line, int chartColumn, int maxCol) {
  switch (chartColumnKind(chartColumn, maxCol)) {
    case ChartColumn::leftMargin:
      switch (line) {
        case 1: return cp437("├───────┼──");
        case 5: return cp437("└───────┴──");
        default: return cp437("│       │  ");
      }
    case ChartColumn::rightMargin:
      switch (line) {
        case 1: return cp437("──┼───────┤");
        case 5: return cp437("──┴───────┘");
        default: return cp437("  │       │");
      }
    case ChartColumn::grid: return columnNumberBox(line, chartColumn);
  }
  return blanks11();
}

std::string connectorPiece(char lineByte) {
  const std::string& h = glyphs().horizontal;
  // Five characters, the byte itself and five more make up the 11.
  auto piece = [&](std::string_view left, char middle, std::string_view right) {
    return std::string(left) + middle + std::string(right);
  };
  const std::string five(5, ' '), bar = repeated(h, 5);
  const Glyphs& g = glyphs();
  if (lineByte == g.vertical[0]) return piece(five, lineByte, five);
  if (lineByte == g.tee) return piece(bar, lineByte, bar);
  if (lineByte == g.downRight) return piece(bar, lineByte, five);
  if (lineByte == g.right) return piece(five, lineByte, bar);
  if (lineByte == g.horizontal[0]) return repeated(h, kCellWidth);
  if (lineByte == g.bottomLeft) return piece(five, lineByte, bar);
  if (lineByte == g.bottomRight) return piece(bar, lineByte, five);
  return blanks11();
}

std::string marginConnectorPiece(ChartColumn kind) {
  return kind == ChartColumn::leftMargin ? cp437("│       │  ") : cp437("  │       │");
}

// These four have a stroke down from the middle, while ─, └ and ┘ end in the band.
bool lineGoesDown(char lineByte) {
  const Glyphs& g = glyphs();
  return lineByte == g.vertical[0] || lineByte == g.tee || lineByte == g.downRight || lineByte == g.right;
}

CellLines marginCell(ChartColumn kind, int gridRow) {
  const std::string number = marginNumber(gridRow);
  if (kind == ChartColumn::leftMargin)
    return {cp437("├───────┤  "), cp437("│       │  "), cp437("│") + number + cp437("│  "),
            cp437("│       │  "), cp437("├───────┤  ")};
  return {cp437("  ├───────┤"), cp437("  │       │"), cp437("  │") + number + cp437("│"),
          cp437("  │       │"), cp437("  ├───────┤")};
}

CellLines emptyCell(char bandAbove, int wallBlankDot) {
  // A line coming down must cross all five lines of the cell, or it would break off before the
  // next band.
  std::string line = lineGoesDown(bandAbove) ? "     " + glyphs().vertical + "     " : blanks11();
  CellLines cell{line, line, line, line, line};
  // The dot goes on the middle line, and only where no family line runs through.
  if (line == blanks11() && wallBlankDot == -1) cell[2] = "     " + glyphs().dot + "     ";
  return cell;
}

std::string crossReference(int page, int wallCrossRef) {
  if (wallCrossRef != -1 || page <= 0) return "";
  std::string digits = std::to_string(page);
  // Page 9999 is shown but 10000 is left out whole, as its first four digits would name a
  // different page.
  return static_cast<int>(digits.size()) <= kCrossRefWidth ? digits : "";
}

CellLines personCell(const PersonCellFacts& facts, int wallDates, int wallOtherMarriageRef) {
  const Glyphs& g = glyphs();
  const std::string& h = g.horizontal;
  // Corner, four places for the reference, the middle and five more: 1 + 4 + 1 + 5 = 11. Page 37
  // with a line from the parents gives "┌37──┴────┐". A crossRef longer than 4 would make the
  // repeat count negative; crossReference never returns one.
  std::string top = cp437("┌") + facts.crossRef +
                    repeated(h, kCrossRefWidth - static_cast<int>(facts.crossRef.size())) +
                    (facts.lineFromParents ? cp437("┴") : h) +
                    (wallOtherMarriageRef == -1 && facts.otherMarriages ? cp437("─OM─┐") : cp437("────┐"));
  CellLines cell{top, g.vertical + centerCell(facts.givenName1) + g.vertical,
                 g.vertical + centerCell(facts.givenName2) + g.vertical,
                 g.vertical + centerCell(capitalLetters(facts.surname)) + g.vertical,
                 std::string(1, g.bottomLeft) + yearText(facts.birth, wallDates, facts.markedDates) +
                     (facts.childrenLine ? std::string(1, g.tee) : h) +
                     yearText(facts.death, wallDates, facts.markedDates) + g.bottomRight};
  if (facts.spouseSide != 0) {
    std::size_t at = facts.spouseSide < 0 ? 0 : kCellWidth - 1;
    // The join is drawn over the finished box, index 0 being the left edge and 10 the right. The
    // corners become tees and the three bars between them ╡ or ╞, whose double stroke points
    // towards the spouse.
    cell[0][at] = g.tee;
    for (int i = 1; i <= 3; ++i)
      cell[static_cast<std::size_t>(i)][at] = facts.spouseSide < 0 ? g.leftDouble : g.rightDouble;
    cell[4][at] = g.up;
  }
  return cell;
}

}  // namespace grv
