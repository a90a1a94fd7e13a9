// The window of the wall grid one screen shows: which record stands in each
// of its cells and the connector bands below them and above the first row.
// Nothing of the rest of the chart is held: the records' cells are looked
// up in the person store and the bands read from the lines file for every
// screen drawn.
#pragma once

#include <array>
#include <filesystem>
#include <fstream>

#include "person/person_store.h"

namespace grv {

class WallViewCells {
 public:
  // Grid rows and columns a screen holds: four rows of cells with their
  // bands, seven whole columns and the start of an eighth.
  static constexpr int kRows = 4, kColumns = 8;

  // The lines file of a grid of maxRow by maxCol cells; false when it is
  // gone or shorter than the grid.
  bool open(const std::filesystem::path& linesFile, int maxRow, int maxCol);

  // The cells from topRow and leftColumn on.
  void gather(PersonStore& persons, int topRow, int leftColumn);

  // The record of a cell gathered, 0 for an empty cell or one not on the
  // screen; on a shared cell the highest record, as the print shows it.
  int recordAt(int gridRow, int column) const;
  // The lines file's byte of a cell of the screen's rows or the row above
  // them; a blank outside the grid.
  char bandAt(int gridRow, int column) const;

 private:
  void readBands(int gridRow, std::array<char, kColumns>& into);

  std::ifstream file_;
  int maxRow_ = 0, maxCol_ = 0;
  int topRow_ = 1, leftColumn_ = 1;
  std::array<std::array<int, kColumns>, kRows> records_{};
  std::array<std::array<char, kColumns>, kRows + 1> bands_{};  // the row above first
};

}  // namespace grv
