#include "find/find_list.h"

#include <algorithm>

#include "find/find_words.h"
#include "host/cp437.h"
#include "host/cp437_letters.h"
#include "host/upper_case.h"
#include "person/names.h"

namespace grv {
namespace {

constexpr std::size_t kYearWidth = 4;

// The year's digits, "" when not known.
std::string yearOf(const PackedDate& date, bool marked) {
  const std::string year = yearField(date, marked);
  const auto first = year.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : year.substr(first);
}

// The year right-aligned in four columns, or four blanks.
std::string fourColumns(const std::string& year) {
  return year.size() >= kYearWidth ? year : std::string(kYearWidth - year.size(), ' ') + year;
}

std::string joined(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + " " + b;
}

// The name index groups by the surname in capitals ("ZZZ" for none) and
// orders each group by its entry: both given names with one blank between
// them (even when the second is empty), a blank and the birth year, a
// missing year (middle dots) after every digit; the first record decides
// between equals.
// A marked family's index orders without accents first (É with E), then
// by the letters themselves.
std::string indexOrder(const FindRow& row, const std::string& given1, const std::string& given2,
                       bool marked) {
  std::string surname = row.surname.empty() ? std::string("ZZZ") : row.surname;
  std::string given = given1.empty() && given2.empty() ? std::string("ZZZ") : given1 + " " + given2;
  std::string year =
      row.born.empty() ? repeated(cp437("·"), static_cast<int>(kYearWidth)) : fourColumns(row.born);
  if (!marked) return surname + '\0' + upperCase(given + " " + year);
  return foldedLetters(surname) + '\0' + surname + '\0' + foldedLetters(given) + " " + year + '\0' +
         capitalLetters(given);
}

}  // namespace

int pageToGo(const FindRow& row) {
  if (!row.marriagePages.empty()) return row.marriagePages.front();
  return row.childPage;
}

std::string whereText(const FindRow& row, std::size_t width) {
  std::string text;
  if (!row.marriagePages.empty()) {
    text = row.marriagePages.size() == 1 ? "page " : "pages ";
    for (std::size_t k = 0; k < row.marriagePages.size(); ++k) {
      std::string next = (k == 0 ? "" : ", ") + std::to_string(row.marriagePages[k]);
      // Pages that do not fit are marked by "+" rather than cut in two.
      if (text.size() + next.size() + (k + 1 < row.marriagePages.size() ? 2 : 0) > width) {
        text += " +";
        break;
      }
      text += next;
    }
  } else if (row.childPage != 0) {
    text = "child on page " + std::to_string(row.childPage);
  } else {
    text = "on no chart page";
  }
  if (text.size() > width) text.resize(width);
  return text;
}

std::string yearsText(const FindRow& row) {
  if (row.born.empty() && row.died.empty()) return std::string(9, ' ');
  return fourColumns(row.born) + "-" + fourColumns(row.died);
}

std::string countText(std::size_t matches) {
  if (matches == 0) return "No one matches";
  if (matches == 1) return "1 person";
  return std::to_string(matches) + " people";
}

const std::vector<FindRow>& FindList::rows() {
  if (!built_) build();
  return rows_;
}

void FindList::build() {
  built_ = true;
  rows_.clear();
  const int count = persons_.personCount();
  // The row of each individual, by its first record; -1 before it is met.
  std::vector<int> rowOf(static_cast<std::size_t>(count) + 1, -1);
  Person p;
  for (int n = 1; n <= count; ++n) {
    persons_.fetchPerson(n, p);
    if (p.headRecord == 0 && p == Person{}) continue;  // a deleted individual
    const int head = p.headRecord >= 1 && p.headRecord <= count ? p.headRecord : n;
    int& at = rowOf[static_cast<std::size_t>(head)];
    if (at < 0) {
      at = static_cast<int>(rows_.size());
      FindRow row;
      row.record = head;
      row.surname = capitalLetters(names_.nameText(p.surname));
      const std::string given1 = names_.nameText(p.givenName1), given2 = names_.nameText(p.givenName2);
      row.givenNames = joined(given1, given2);
      const bool marked = names_.familyMarked();
      row.born = yearOf(p.birth.date, marked);
      row.died = yearOf(p.death.date, marked);
      row.order = indexOrder(row, given1, given2, marked);
      rows_.push_back(std::move(row));
    }
    FindRow& row = rows_[static_cast<std::size_t>(at)];
    row.records.push_back(n);
    if (int page = persons_.pageOfPerson(n); page != 0) row.marriagePages.push_back(page);
    if (row.childPage == 0 && p.parent != 0) row.childPage = persons_.pageOfPerson(p.parent);
  }
  // People without any name are left out, as the name index leaves them out.
  std::erase_if(rows_, [](const FindRow& r) { return r.surname.empty() && r.givenNames.empty(); });
  for (FindRow& r : rows_) {
    r.words = nameWords(r.givenNames + " " + r.surname);
  }
  std::sort(rows_.begin(), rows_.end(), [](const FindRow& a, const FindRow& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.record < b.record;
  });
}

std::vector<int> FindList::matches(std::string_view typed) {
  const std::vector<FindRow>& all = rows();
  const FindQuery query = findQuery(typed);
  std::vector<int> found;
  found.reserve(query.empty() ? all.size() : 64);
  for (std::size_t k = 0; k < all.size(); ++k)
    if (matchesQuery(query, all[k].words, all[k].born, all[k].died)) found.push_back(static_cast<int>(k));
  return found;
}

}  // namespace grv
