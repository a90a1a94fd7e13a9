// What the name index holds and in which order: the surname table, one
// entry per person record, each group's order and the display names.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/name_file.h"
#include "formats/person_record.h"
#include "index/index_kind.h"
#include "person/person_store.h"

namespace grv {

// The surname that stands for "no surname" throughout the index.
inline constexpr std::string_view kUnknownSurname = "ZZZ";
// Given names of a person without any.
inline constexpr std::string_view kUnknownGivenNames = "ZZZ";
inline constexpr std::string_view kFirstNameUnknown = "First name unknown";
inline constexpr std::string_view kOtherMarriage = " Other marriage";
// Characters at the end of every entry: separators, year, the two numbers
// and the record number.
inline constexpr std::size_t kEntryTail = 22;
// The record number at the very end, which is never printed.
inline constexpr std::size_t kEntryRecordNumber = 5;

// True when Esc was pressed; asked once per record and once per rank.
using EscPoll = std::function<bool()>;

// A surname as the index groups it: without surrounding blanks, a to z in
// capitals (and a marked family's accented letters), "ZZZ" when there is
// none.
std::string surnameKey(std::string_view surnameText, bool markedFamily = false);

// The distinct surnames in the order they were first met (position 1 first;
// position 0 is unused), with the records of each in record order.
struct SurnameTable {
  std::vector<std::string> surnames{std::string()};
  // Per record 1..personCount: its surname's position, 0 when not indexed.
  std::vector<int> surnameOf{0};
  // Per position: the place in alphabetical order, 1 for the first.
  std::vector<int> surnameRank{0};
  // Per position: the records under that surname, lowest first.
  std::vector<std::vector<int>> members{{}};
  // Positions in rank order.
  std::vector<int> byRank;

  int count() const { return static_cast<int>(surnames.size()) - 1; }
  // Records taken into the index.
  int indexed = 0;
  // A marked family's names keep their accents: they are ranked and
  // ordered without them (É with E), then by their bytes.
  bool accentsFolded = false;
};

// Collects the surnames of every record (in the wall chart index only
// those on the grid). False when Esc ended it; nothing else is then valid.
bool collectSurnames(SurnameTable& table, PersonStore& persons, const NameFile& names, IndexKind kind,
                     const EscPoll& escPressed);
// Ranks the surnames in byte order (a marked family's without their
// accents first). False when Esc ended it.
bool rankSurnames(SurnameTable& table, const EscPoll& escPressed);

// A number right-aligned in five columns; all blanks when blank is true.
std::string fiveColumns(int value, bool blank = false);

// The entry of record n: given names, year, the two numbers and the record
// number, the last 22 characters always the fixed parts. A marked family's
// qualified year carries its mark directly before the digits, in the blank
// before the year when the four columns are full ("~1501", " ~742"); the
// mark does not count for the order.
std::string indexEntry(int n, const Person& person, IndexKind kind, PersonStore& persons,
                       const NameFile& names);

// The entries of one surname's group in the order they are printed: by
// upper-cased text, equal texts in the order they were built.
std::vector<std::string> groupEntries(const SurnameTable& table, int position, IndexKind kind,
                                      PersonStore& persons, const NameFile& names);
// The take-out order of entries built in record order; a marked family's
// without accents first, then by their bytes.
void orderEntries(std::vector<std::string>& entries, bool accentsFolded = false);

// The same individual's further marriage: equal names and year and equal
// record numbers.
bool samePerson(std::string_view previous, std::string_view current);

// The entry's name before it is fitted: " Other marriage" after the same
// individual, else the given names, "First name unknown" for none.
std::string entryName(std::string_view previous, std::string_view current);
// Cut to the width, or filled with a blank and middle dots up to it.
std::string fitName(std::string_view name, int width);

// A nameless entry: the one the unknown surname's group leaves out.
bool namelessEntry(std::string_view entry);

// The entry's printed tail: year and the two numbers with their blanks.
std::string_view entryFigures(std::string_view entry);

// The previous entry at the start of a group.
inline const std::string kNoPreviousEntry(36, ' ');

}  // namespace grv
