// The people Find lists: one row per individual (the records of all of an
// individual's marriages together), in the name index's order, and the rows
// that match what is typed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/name_file.h"
#include "person/person_store.h"

namespace grv {

struct FindRow {
  int record = 0;  // the individual's first record
  std::string surname;  // in capitals; "" when there is none
  std::string givenNames;  // "" when there are none
  std::string born, died;  // the year, or "" when not known
  std::vector<int> records;  // the individual's records, in record order
  std::vector<int> marriagePages;  // one per marriage, in record order
  int childPage = 0;  // the parents' page; 0 when there is none
  std::string words;  // the names as nameWords makes them
  std::string order;  // the index's order: surname, given names, birth year
};

// Where Enter leads: the first marriage's page, else the parents' page,
// else 0 (no page at all).
int pageToGo(const FindRow& row);
// "page 12", "pages 12, 40, 41", "child on page 7" or "on no chart page",
// cut to the width.
std::string whereText(const FindRow& row, std::size_t width);
// "1840-1902", "1840-    ", "    -1902" or nine blanks.
std::string yearsText(const FindRow& row);
// "1 person", "250 people", "No one matches".
std::string countText(std::size_t matches);

class FindList {
 public:
  FindList(PersonStore& persons, const NameFile& names) : persons_(persons), names_(names) {}

  // Reads every record once; the person file does not change while grv
  // runs, so the rows are made on first use and kept.
  const std::vector<FindRow>& rows();
  // The rows (as indices into rows()) that match the typed text, in order;
  // every row when nothing is typed.
  std::vector<int> matches(std::string_view typed);

 private:
  void build();

  PersonStore& persons_;
  const NameFile& names_;
  std::vector<FindRow> rows_;
  bool built_ = false;
};

}  // namespace grv
