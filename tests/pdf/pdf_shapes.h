// The made-up contents of the index- and wall-chart-shaped streams, shared by
// the program that prints them and the tests that look at the PDFs.
#pragma once

#include <array>
#include <string>

namespace grv::test {

inline constexpr int kIndexPages = 3;
inline constexpr int kWallStrips = 2;
// 6 header lines, 20 grid rows of 6 lines, 5 footer lines.
inline constexpr int kWallGridRows = 20;
inline constexpr int kWallStripLines = 6 + kWallGridRows * 6 + 5;

// Index entry n: an invented surname and given name, dots, a page number.
inline std::string indexName(int n) {
  static constexpr std::array<const char*, 12> surnames = {
      "ABERNETHY", "BRADSHAW",     "CALDECOTT", "DUNSTABLE", "ELLERBY",   "FAIRWEATHER",
      "GLADSTONE", "HOLLINGWORTH", "IRONSIDE",  "JESSAMY",   "KINGSBURY", "LOCKWOOD"};
  static constexpr std::array<const char*, 8> given = {"Agatha",   "Bertram",   "Cornelia",  "Desmond",
                                                       "Euphemia", "Frederick", "Gwendolyn", "Horatio"};
  return std::string(surnames[static_cast<std::size_t>(n) % surnames.size()]) + ", " +
         given[static_cast<std::size_t>(n / 12) % given.size()];
}
inline std::string indexLine(int n) {
  std::string name = indexName(n);
  return name + " " + std::string(40 - name.size(), '.') + " " + std::to_string(n + 1);
}

// Column k of a strip's box row: a person's box 11 characters wide.
inline std::string wallBoxLine(int strip, int row, int k, int i) {
  std::string name = "P" + std::to_string(strip) + "R" + std::to_string(row) + "C" + std::to_string(k);
  name.resize(9, ' ');
  switch (i) {
    case 0: return row == 0 ? "┌─────────┐" : "┌────┴────┐";
    case 1: return "│" + name + "│";
    case 2: return "│  1890   │";
    case 3: return "│  1950   │";
    default: return "└────┬────┘";
  }
}

inline std::string rule(int n) {
  std::string s;
  for (int k = 0; k < n; ++k) s += "─";
  return s;
}

// Line n (from 0) of strip s, UTF-8: a frame of 6 columns of boxes; each box
// row ends in a connector line "│" down the middle of every column, which
// meets the box below.
inline std::string wallLine(int strip, int n) {
  constexpr int kColumns = 6;
  std::string line = "│";
  auto each = [&](auto piece) {
    for (int k = 0; k < kColumns; ++k) line += piece(k);
    return line + "│";
  };
  if (n == 0) return "┌" + rule(kColumns * 11) + "┐";
  if (n < 6) return each([](int) { return std::string(11, ' '); });
  int footer = n - 6 - kWallGridRows * 6;
  if (footer >= 0) {
    if (footer < 4) return each([](int) { return std::string(11, ' '); });
    return "└" + rule(kColumns * 11) + "┘";
  }
  int row = (n - 6) / 6, i = (n - 6) % 6;
  if (i == 5) return each([](int) { return std::string("     │     "); });
  return each([&](int k) { return wallBoxLine(strip, row, k, i); });
}

}  // namespace grv::test
