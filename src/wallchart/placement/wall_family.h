// The links of every person record, read once from the person store when a
// wall chart is generated, so that the placement and the lines writers walk
// the family without going back to the person file for each step.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "person/person_store.h"

namespace grv {

struct WallLinks {
  int spouse = 0;
  int parent = 0;
  int firstChild = 0;
  int nextSibling = 0;
  int headRecord = 0;
  int nextRecord = 0;
  std::uint8_t sex = 0;
  bool stopped = false;  // the Tree menu's stop mark
};

// The records a walk along one chain has passed. A damaged file may link a
// chain in a ring; the walk ends where it comes back to a record it passed.
// Chains of a sound file are short, so the first few are kept in a list and
// a mark per record is made only for a long chain.
class ChainPassage {
 public:
  explicit ChainPassage(int personCount) : count_(personCount) {}
  bool firstTime(int record) {
    if (record < 1 || record > count_) return true;  // the blank record: the chain ends after it
    if (marks_.empty()) {
      for (int k = 0; k < few_; ++k)
        if (recent_[static_cast<std::size_t>(k)] == record) return false;
      if (few_ < kFew) {
        recent_[static_cast<std::size_t>(few_++)] = record;
        return true;
      }
      marks_.assign(static_cast<std::size_t>(count_) + 1, false);
      for (int passed : recent_) marks_[static_cast<std::size_t>(passed)] = true;
    }
    if (marks_[static_cast<std::size_t>(record)]) return false;
    marks_[static_cast<std::size_t>(record)] = true;
    return true;
  }

 private:
  static constexpr int kFew = 16;
  int count_;
  std::array<int, kFew> recent_{};
  int few_ = 0;
  std::vector<bool> marks_;
};

class WallFamily {
 public:
  explicit WallFamily(PersonStore& persons);
  // A family given record by record (index 0 unused), for tests.
  explicit WallFamily(std::vector<WallLinks> records, int treeStart = 1);

  int personCount() const { return count_; }
  int treeStart() const { return treeStart_; }
  bool inFile(int record) const { return record >= 1 && record <= count_; }
  // A number outside the file gives the blank record: no links.
  const WallLinks& operator[](int record) const {
    return inFile(record) ? links_[static_cast<std::size_t>(record)] : blank_;
  }

  // A chain in a sound person file visits each record at most once; a walk
  // longer than the file is going round a damaged loop and stops there.
  int chainLimit() const { return count_; }

  // The chains the placement follows: calls visit(record) for each record
  // of the chain, first then the links from it, until visit returns false
  // or the chain comes back to a record it has passed.
  template <typename Visit>
  void forChildren(int first, Visit&& visit) const {
    walk(first, &WallLinks::nextSibling, visit);
  }
  template <typename Visit>
  void forRecordsOfIndividual(int head, Visit&& visit) const {
    walk(head, &WallLinks::nextRecord, visit);
  }

 private:
  template <typename Visit>
  void walk(int first, int WallLinks::*next, Visit& visit) const {
    ChainPassage passed(count_);
    for (int record = first; record != 0 && passed.firstTime(record); record = (*this)[record].*next)
      if (!visit(record)) return;
  }

  std::vector<WallLinks> links_;
  WallLinks blank_{};
  int count_ = 0;
  int treeStart_ = 1;
};

}  // namespace grv
