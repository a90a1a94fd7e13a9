// Placing the chosen tree on the wall grid: every record reached gets a
// cell, a row for its generation line and a column, while the preview shows
// the grid grow. Descendants and All People charts grow down from the tree's
// start and are then raised into rows the placement left free; Ancestors
// charts grow up and each child is then centred under its parents. Where
// people land is decided by the order of every step, which is followed
// exactly; the searches over the grid are the cells' own (WallCells).
#pragma once

#include <vector>

#include "wallchart/placement/wall_cells.h"
#include "wallchart/placement/wall_family.h"
#include "wallchart/placement/wall_preview.h"

namespace grv {

inline constexpr int kAllPeople = 0;
inline constexpr int kDescendants = 1;
inline constexpr int kAncestors = 2;

struct WallLayout {
  int chartType = kAllPeople;
  int spacing = 1;  // 1 adjacent, 2 one empty column between
  int optimization = 4;  // rows that may be inserted to place a record further left
  // Descendants and Ancestors: the generations shown, the start's own
  // included; 0 for all. The All People chart has no limit.
  int generations = 0;
};

class WallPlacement {
 public:
  WallPlacement(const WallFamily& family, WallCells& cells, WallPreview& preview, WallLayout layout);

  // The tree from its start at row 1, column 1, placed and then raised or
  // centred as its chart type asks. maxRow and maxCol start at 1.
  void placeTree();

  int maxRow() const { return maxRow_; }
  int maxCol() const { return maxCol_; }

  // The grid primitives.
  void setCell(int record, int row, int column);
  void insertRowBelow(int fromRow, int fromColumn);
  int rightmostOfChildren(int record) const;
  bool isLeftmostChild(int child) const;
  int rowForRecord(int record) const;
  int rowForParents(int child);
  int columnForRecord(int record, int recordRow);
  void placeDescendants(int record);
  void raiseRecords();
  void placeAncestors(int record);
  void makeRoomAbove(int childRow, int childColumn);
  void centerUnderParents();

 private:
  struct DescendFrame {
    int record = 0;
    int step = 0;
    int cursor = 0;  // the next record of the chain being walked
    int steps = 0;  // records of that chain walked so far
    int mark = 0;  // a record passed, remembered at the 1st, 2nd, 4th, 8th ... step
    int generation = 0;  // below the tree's start
  };
  // Whether a record of this generation (counted from the start's, 0) is
  // the last the generation limit shows: placed, its family not followed
  // further from it, as a stopped record's is not.
  bool lastGeneration(int generation) const;
  // Carries a frame on until it has placed a record whose own family comes
  // next (that record is returned), or until it is done (0).
  int continueDescendants(DescendFrame& frame);
  // The further marriage or sibling next in the frame's chain that is not
  // on the chart yet, put beside the others; 0 at the chain's end.
  int placeNextOfChain(DescendFrame& frame, int WallLinks::*next);
  bool anyChildOnChart(int firstChild) const;
  int depthOfFirstChildren(int record) const;
  // The spouse of a parent record, 0 when it has none in the file: a
  // damaged file's lone parent stands for the couple.
  int otherParent(int parent) const;
  void moveRow(int record, int row);
  void moveCol(int record, int column);
  void raiseMaxRow(int row);
  void raiseMaxCol(int column);
  bool onChart(int record) const { return cells_.row(record) != 0; }
  int rowOf(int record) const { return cells_.row(record); }
  int columnOf(int record) const { return cells_.col(record); }

  const WallFamily& family_;
  WallCells& cells_;
  WallPreview& preview_;
  WallLayout layout_;
  int maxRow_ = 1;
  int maxCol_ = 1;
  std::vector<char> onAncestorPath_;
  int nextGeneration_ = 0;  // of the record continueDescendants placed last
};

}  // namespace grv
