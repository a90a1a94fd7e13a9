// The 11-character pieces a printed wall chart is built from: the frame's
// header and footer, the row-number margins, the connector band under a
// grid cell, and the five lines of an empty or a person's cell. All texts
// are code page 437.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "formats/person_record.h"
#include "wallchart/printing/wall_stamps.h"

namespace grv {

inline constexpr int kCellWidth = 11;
inline constexpr int kHeaderLines = 6;
inline constexpr int kCellLines = 5;
inline constexpr int kFooterLines = 5;

using CellLines = std::array<std::string, kCellLines>;

// The text centred in 9 columns, or its first 9 characters.
std::string centerCell(std::string_view text);
// The birth or death year in 4 characters, or four box lines when dates are
// off or the year is 1000 or less.
std::string yearText(const PackedDate& date, int wallDates, bool markedFamily = false);

// Which chart column a piece belongs to: the left margin (column 0), the
// right margin (maxCol + 1) or a grid column between.
enum class ChartColumn { leftMargin, grid, rightMargin };
ChartColumn chartColumnKind(int chartColumn, int maxCol);

// Header line 1..6 and footer line 1..5 of a chart column.
std::string headerPiece(int line, int chartColumn, int maxCol, const WallStamps& stamps);
std::string footerPiece(int line, int chartColumn, int maxCol);

// The connector band under a grid cell, from its lines file byte.
std::string connectorPiece(char lineByte);
// The band piece of a margin column.
std::string marginConnectorPiece(ChartColumn kind);
// True for the band bytes whose line goes on down through the cell below.
bool lineGoesDown(char lineByte);

// The grid row's number in the left or right margin.
CellLines marginCell(ChartColumn kind, int gridRow);
// A cell without a person; bandAbove is the lines file byte of the cell
// above (a blank for the first row).
CellLines emptyCell(char bandAbove, int wallBlankDot);

// What a person's cell shows, worked out from the record, its spouse and
// the grid.
struct PersonCellFacts {
  std::string givenName1, givenName2, surname;  // as the name file gives them
  PackedDate birth, death;
  bool markedDates = false;  // a marked family's: years from 1 on
  std::string crossRef;  // the chart page in digits, or empty
  bool lineFromParents = false;  // the parent record is on the chart
  bool otherMarriages = false;  // the individual stands on the chart more than once
  bool childrenLine = false;  // the couple's children's line leaves from here
  int spouseSide = 0;  // -1 spouse joined on the left, 1 on the right, 0 none
};
CellLines personCell(const PersonCellFacts& facts, int wallDates, int wallOtherMarriageRef);

// The cross reference field: the page in digits when it is shown and fits
// its 4 characters, otherwise empty.
std::string crossReference(int page, int wallCrossRef);

}  // namespace grv
