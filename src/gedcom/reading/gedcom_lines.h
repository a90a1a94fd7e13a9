// The lines of a GEDCOM file as a tree: level, optional cross-reference
// identifier, tag and value; CONT and CONC joined into the value above them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gedcom/reading/import_report.h"

namespace grv::gedcom {

struct GedcomLine {
  int level = 0;
  std::string xref;  // "@I1@" as written, or ""
  std::string tag;  // upper-cased
  std::string value;  // "@@" already read as "@"
  int lineNumber = 0;
  int firstChild = -1;  // indices into GedcomTree::lines; -1 for none
  int nextSibling = -1;
};

struct GedcomTree {
  std::vector<GedcomLine> lines;
  std::vector<int> records;  // the level 0 lines, in file order

  // The first line below line index `at` with this tag, -1 when none.
  int child(int at, std::string_view tag) const;
  // Every line below `at` with this tag, in file order.
  std::vector<int> children(int at, std::string_view tag) const;
};

// Bad lines are reported and passed over; nothing in text stops the reading.
GedcomTree readGedcomLines(std::string_view text, ImportReport& report);

// A value that is a pointer: "@X@" with no blank inside.
bool isPointer(std::string_view value);

}  // namespace grv::gedcom
