/*
 * Builds the name index in memory as strings of a fixed layout. collectSurnames groups the record
 * numbers by surname, rankSurnames then needs that finished table to put the surnames in order,
 * and groupEntries builds and sorts one group's entries when asked. Comparing and display cut an
 * entry by counting from its end, so a change to the parts joined in indexEntry must be matched in
 * kEntryTail and kEntryRecordNumber.
 */
#include "index/index_entries.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "host/cp437.h"
#include "host/cp437_letters.h"
#include "host/upper_case.h"
#include "person/names.h"

namespace grv {
namespace {

constexpr std::size_t kYearWidth = 4;

std::string trimmed(std::string_view s) {
  auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  auto last = s.find_last_not_of(' ');
  return std::string(s.substr(first, last - first + 1));
}

// The blank and the year: the last four characters of the chart date, or
// four middle dots so that a missing year sorts after every digit. A
// qualifier's mark stands directly before the digits.
std::string blankAndYear(const Person& person, bool marked) {
  std::string year = markedYearText(person.birth.date, marked);
  if (year == "    ") return " " + repeated(cp437("·"), static_cast<int>(kYearWidth));
  // A text of five characters already has its mark or a blank in front, so this part stays five
  // wide.
  return year.size() > kYearWidth ? year : " " + year;
}

bool isQualifierMark(char c) { return c == '~' || c == '<' || c == '>'; }

// A marked family's order: the entry without accents and without the
// year's mark, then its capitals.
std::string foldedOrder(std::string_view entry) {
  // An entry shorter than the tail counts as all tail, which keeps the subtraction from wrapping.
  const std::size_t names = entry.size() >= kEntryTail ? entry.size() - kEntryTail : 0;
  std::string tail(entry.substr(names));
  // The tail's first five characters are the blank and the year: "~1501" is ordered as " 1501".
  for (std::size_t i = 0; i < tail.size() && i <= kYearWidth; ++i)
    if (isQualifierMark(tail[i])) tail[i] = ' ';
  const std::string unaccented = foldedLetters(entry.substr(0, names)) + tail;
  // The zero byte sorts below other characters, so what follows it decides only between entries
  // whose unaccented texts are equal.
  return unaccented + '\0' + capitalLetters(entry.substr(0, names)) + tail;
}

// The joining blank stays even when one name is empty. entryName trims it for display, but it
// counts in the order: a person with only a second name sorts by a leading blank.
std::string givenNames(const Person& person, const NameFile& names) {
  std::string first = names.nameText(person.givenName1);
  std::string second = names.nameText(person.givenName2);
  if (first.empty() && second.empty()) return std::string(kUnknownGivenNames);
  return first + " " + second;
}

int findOrAppend(SurnameTable& table, const std::string& surname,
                 std::unordered_map<std::string, int>& seen) {
  // Surnames are distinct, so the position found here is the one a search
  // of the table from its first position would find.
  auto [at, added] = seen.try_emplace(surname, table.count() + 1);
  // The position stored by try_emplace becomes real only through these appends; the three vectors
  // must grow together to share one numbering.
  if (added) {
    table.surnames.push_back(surname);
    table.surnameRank.push_back(0);
    table.members.emplace_back();
  }
  return at->second;
}

}  // namespace

std::string surnameKey(std::string_view surnameText, bool markedFamily) {
  std::string key = markedFamily ? capitalLetters(trimmed(surnameText)) : upperCase(trimmed(surnameText));
  return key.empty() ? std::string(kUnknownSurname) : key;
}

bool collectSurnames(SurnameTable& table, PersonStore& persons, const NameFile& names, IndexKind kind,
                     const EscPoll& escPressed) {
  table = SurnameTable{};
  table.accentsFolded = names.familyMarked();
  const int count = persons.personCount();
  // One slot more than there are records, so that a record number is its own index and 0 keeps
  // meaning "not indexed".
  table.surnameOf.assign(static_cast<std::size_t>(count) + 1, 0);
  std::unordered_map<std::string, int> seen;
  Person person;
  for (int n = 1; n <= count; ++n) {
    if (kind == IndexKind::chart || persons.wallRow(n) != 0) {
      persons.fetchPerson(n, person);
      int position =
          findOrAppend(table, surnameKey(names.nameText(person.surname), table.accentsFolded), seen);
      table.surnameOf[static_cast<std::size_t>(n)] = position;
      table.members[static_cast<std::size_t>(position)].push_back(n);
      ++table.indexed;
    }
    if (escPressed()) return false;
  }
  return true;
}

bool rankSurnames(SurnameTable& table, const EscPoll& escPressed) {
  // Surnames are distinct, so sorting gives the order that picking the
  // smallest remaining one again and again would give.
  std::vector<int> order(static_cast<std::size_t>(table.count()));
  std::iota(order.begin(), order.end(), 1);
  if (table.accentsFolded) {
    std::vector<std::string> folded(table.surnames.size());
    for (std::size_t k = 1; k < folded.size(); ++k) folded[k] = foldedLetters(table.surnames[k]);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
      const auto i = static_cast<std::size_t>(a), j = static_cast<std::size_t>(b);
      if (folded[i] != folded[j]) return folded[i] < folded[j];
      // Distinct surnames can fold to the same text; their bytes then settle an order that
      // std::sort would otherwise leave open.
      return table.surnames[i] < table.surnames[j];
    });
  } else {
    std::sort(order.begin(), order.end(), [&](int a, int b) {
      return table.surnames[static_cast<std::size_t>(a)] < table.surnames[static_cast<std::size_t>(b)];
    });
  }
  table.byRank.clear();
  for (std::size_t w = 0; w < order.size(); ++w) {
    // The two lists are each other's inverse: if position 3 sorts first, surnameRank[3] is 1 and
    // byRank[0] is 3. Ranks count from 1, byRank's slots from 0.
    table.surnameRank[static_cast<std::size_t>(order[w])] = static_cast<int>(w) + 1;
    table.byRank.push_back(order[w]);
    if (escPressed()) return false;
  }
  return true;
}

// Gives five characters for whatever value, which the fixed tail relies on: 42 becomes three
// blanks and "42", 123456 becomes "23456".
std::string fiveColumns(int value, bool blank) {
  if (blank) return std::string(5, ' ');
  std::string digits = std::to_string(value);
  // Record numbers and grid positions never need more than five columns; a
  // damaged one keeps its last five, so the entry keeps its layout.
  if (digits.size() >= 5) return digits.substr(digits.size() - 5);
  return std::string(5 - digits.size(), ' ') + digits;
}

std::string indexEntry(int n, const Person& person, IndexKind kind, PersonStore& persons,
                       const NameFile& names) {
  // The tail adds up to kEntryTail: blank and year 5, blank 1, first number 5, blank 1, second
  // number 5, record number 5, together 22.
  std::string entry = givenNames(person, names) + blankAndYear(person, names.familyMarked()) + " ";
  if (kind == IndexKind::chart) {
    const int own = persons.pageOfPerson(n);
    entry += fiveColumns(own, own == 0) + " ";
    entry += fiveColumns(persons.pageOfPerson(person.parent), person.parent == 0);
  } else {
    entry += fiveColumns(persons.wallRow(n)) + " " + fiveColumns(persons.wallCol(n));
  }
  // The number at the end is headRecord, not n: samePerson recognises an individual's several
  // records by it.
  return entry + fiveColumns(person.headRecord);
}

void orderEntries(std::vector<std::string>& entries, bool accentsFolded) {
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(entries.size());
  // std::move is only a cast here, so the key is made from the intact text before the pair takes
  // the string over.
  for (auto& e : entries) keyed.emplace_back(accentsFolded ? foldedOrder(e) : upperCase(e), std::move(e));
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t k = 0; k < keyed.size(); ++k) entries[k] = std::move(keyed[k].second);
}

std::vector<std::string> groupEntries(const SurnameTable& table, int position, IndexKind kind,
                                      PersonStore& persons, const NameFile& names) {
  std::vector<std::string> entries;
  const auto& records = table.members[static_cast<std::size_t>(position)];
  entries.reserve(records.size());
  Person person;
  for (int n : records) {
    persons.fetchPerson(n, person);
    entries.push_back(indexEntry(n, person, kind, persons, names));
  }
  orderEntries(entries, table.accentsFolded);
  return entries;
}

bool samePerson(std::string_view previous, std::string_view current) {
  // 22 - 5 = 17 characters hold the separators and the two numbers. Cutting 17 from the end leaves
  // the names, the blank and the year to compare; the numbers may differ between two marriages.
  constexpr std::size_t figures = kEntryTail - kEntryRecordNumber;
  if (previous.size() < kEntryTail || current.size() < kEntryTail) return false;
  return previous.substr(0, previous.size() - figures) == current.substr(0, current.size() - figures) &&
         previous.substr(previous.size() - kEntryRecordNumber) ==
             current.substr(current.size() - kEntryRecordNumber);
}

std::string entryName(std::string_view previous, std::string_view current) {
  if (samePerson(previous, current)) return std::string(kOtherMarriage);
  std::string name = trimmed(current.substr(0, current.size() - std::min(current.size(), kEntryTail)));
  if (name == kUnknownGivenNames) return std::string(kFirstNameUnknown);
  return name;
}

std::string fitName(std::string_view name, int width) {
  const auto w = static_cast<std::size_t>(std::max(width, 0));
  if (name.size() >= w) return std::string(name.substr(0, w));
  // At width 10, "Anna" gets a blank and 5 dots. A name one short of the width gets the blank
  // alone.
  return std::string(name) + " " + repeated(cp437("·"), static_cast<int>(w - name.size() - 1));
}

bool namelessEntry(std::string_view entry) {
  return trimmed(entry.substr(0, entry.size() - std::min(entry.size(), kEntryTail))) == kUnknownGivenNames;
}

// The result is a view into the entry, 17 characters long, so the entry's text must outlive it.
std::string_view entryFigures(std::string_view entry) {
  if (entry.size() < kEntryTail) return {};
  return entry.substr(entry.size() - kEntryTail, kEntryTail - kEntryRecordNumber);
}

}  // namespace grv
