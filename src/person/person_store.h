// The person store of grv: the open person file, the first records held in
// memory, and what the load pass works out for every record (chart pages,
// wall grid positions, tree stop marks).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "formats/person_record.h"

namespace grv {

// Record numbers are 16-bit: a longer file has no reachable records beyond.
inline constexpr int kMaxPersonRecords = 32767;

class PersonStore {
 public:
  // Opens the person file for the whole run. False when it cannot be read.
  bool open(const std::filesystem::path& personFile);
  bool isOpen() const { return file_.is_open(); }

  // The load pass: counts the records, reads each once in file order, keeps
  // every one in memory and numbers the chart pages. A person file holds at
  // most 32767 records of 105 bytes, so all of it fits; a damaged file whose
  // children chain runs through every record then draws a page in
  // milliseconds rather than reading the disk for every child.
  void loadPersons();

  int personCount() const { return personCount_; }
  int cachedCount() const { return static_cast<int>(personCache_.size()) - 1; }

  // A record number outside 1..personCount gives a blank record, so a
  // damaged link can never reach past the file.
  void fetchPerson(int n, Person& person);
  // The record and its spouse; a blank second when there is no spouse.
  void fetchCouple(int n, Person& first, Person& second);

  // One step of the page numbering: a couple gets the next page when its
  // lower-numbered record is reached.
  void numberChartPages(int n, const Person& person);
  // 0 for a record on no chart page and for any number outside the file.
  int pageOfPerson(int n) const;
  int lastPage() const { return pageCounter_ - 1; }

  // The person file holds no change dates: no person has one.
  int changeDate(const Person&) const { return 0; }
  PackedDate changeDatePacked(const Person&) const { return PackedDate{}; }

  // The wall grid cell of each record, 0 when not placed. A number outside
  // 1..personCount reaches a spare cell that always reads 0 afresh, so a
  // damaged link changes nothing.
  int& wallRow(int n);
  int& wallCol(int n);
  // Empties the grid for a new layout.
  void clearWallGrid();

  // One character per record; a character other than code 0 marks where the
  // wall chart tree stops. Set by the Tree menu.
  std::string stopMarks;
  // The record where the wall chart tree starts.
  int treeStart = 1;

 private:
  void readRecord(int n, Person& person);
  bool inFile(int n) const { return n >= 1 && n <= personCount_; }

  std::ifstream file_;
  int personCount_ = 0;
  int pageCounter_ = 1;
  std::vector<Person> personCache_{1};  // index 0 unused
  std::vector<int> pageOfPerson_{0};  // index 0 unused, always 0
  std::vector<int> wallRow_{0};
  std::vector<int> wallCol_{0};
  int spareCell_ = 0;
};

}  // namespace grv
