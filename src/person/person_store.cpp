/*
 * Reads the person file into memory in one pass and answers later lookups from there. open comes
 * before loadPersons, which sizes the per-record vectors, caches each record and numbers the chart
 * pages; without an open file it leaves an empty store. The vectors have one entry more than there
 * are records, so a record number is its own index.
 */
#include "person/person_store.h"

#include <algorithm>
#include <array>

namespace grv {

bool PersonStore::open(const std::filesystem::path& personFile) {
  // An ifstream that is still open refuses a second open, so the earlier file is closed first.
  file_.close();
  file_.clear();
  file_.open(personFile, std::ios::binary);
  return file_.is_open();
}

void PersonStore::readRecord(int n, Person& person) {
  // A partial last record reads as if padded with zero bytes.
  std::array<std::uint8_t, kPersonRecordSize> buffer{};
  // A short read sets the stream's fail state, which would block the next seek; it is cleared
  // before and after.
  file_.clear();
  // Records count from 1: with 105 bytes each, record 3 starts at byte 210.
  file_.seekg(static_cast<std::streamoff>(n - 1) * kPersonRecordSize);
  file_.read(reinterpret_cast<char*>(buffer.data()), kPersonRecordSize);
  file_.clear();
  person = decodePerson(buffer.data());
}

void PersonStore::loadPersons() {
  std::int64_t length = 0;
  if (file_.is_open()) {
    file_.clear();
    file_.seekg(0, std::ios::end);
    // tellg gives -1 on failure, which counts as an empty file here.
    length = std::max<std::int64_t>(0, static_cast<std::int64_t>(file_.tellg()));
  }
  personCount_ = static_cast<int>(
      std::min<std::int64_t>(roundedRecordCount(length, kPersonRecordSize), kMaxPersonRecords));

  personCache_.assign(personCount_ + 1, Person{});
  pageOfPerson_.assign(personCount_ + 1, 0);
  wallRow_.assign(personCount_ + 1, 0);
  wallCol_.assign(personCount_ + 1, 0);
  pageCounter_ = 1;
  stopMarks.clear();
  treeStart = 1;

  Person person;
  for (int n = 1; n <= personCount_; ++n) {
    stopMarks.push_back('\0');
    readRecord(n, person);
    personCache_[n] = person;
    numberChartPages(n, person);
  }
}

void PersonStore::fetchPerson(int n, Person& person) { person = inFile(n) ? personCache_[n] : Person{}; }

void PersonStore::fetchCouple(int n, Person& first, Person& second) {
  fetchPerson(n, first);
  if (first.spouse != 0) {
    fetchPerson(first.spouse, second);
  } else {
    second = Person{};
  }
}

void PersonStore::numberChartPages(int n, const Person& person) {
  // A page already set means the partner came first: of a couple 3 and 8, record 3 takes the page
  // for both and 8 is passed over.
  if (!inFile(n) || pageOfPerson_[n] != 0 || person.spouse == 0) return;
  pageOfPerson_[n] = pageCounter_;
  // A spouse link outside the file still leaves the couple its page; the
  // missing partner shows as a blank record.
  if (inFile(person.spouse)) pageOfPerson_[person.spouse] = pageCounter_;
  ++pageCounter_;
}

int PersonStore::pageOfPerson(int n) const { return inFile(n) ? pageOfPerson_[n] : 0; }

// wallRow and wallCol share the spare cell, so a value written there lasts only until the next
// call with a number outside the file.
int& PersonStore::wallRow(int n) {
  if (inFile(n)) return wallRow_[n];
  spareCell_ = 0;
  return spareCell_;
}

int& PersonStore::wallCol(int n) {
  if (inFile(n)) return wallCol_[n];
  spareCell_ = 0;
  return spareCell_;
}

void PersonStore::clearWallGrid() {
  std::fill(wallRow_.begin(), wallRow_.end(), 0);
  std::fill(wallCol_.begin(), wallCol_.end(), 0);
}

}  // namespace grv
