/*
 * Fills a vector with one slot per record number, slot 0 staying blank; stop marks count from 0,
 * so record n has mark n - 1.
 */
#include "wallchart/wall_family.h"

#include <utility>

namespace grv {

WallFamily::WallFamily(PersonStore& persons) : count_(persons.personCount()), treeStart_(persons.treeStart) {
  links_.assign(static_cast<std::size_t>(count_) + 1, WallLinks{});
  Person p;
  for (int n = 1; n <= count_; ++n) {
    persons.fetchPerson(n, p);
    WallLinks& l = links_[static_cast<std::size_t>(n)];
    l = {p.spouse, p.parent, p.firstChild, p.nextSibling, p.headRecord, p.nextRecord, p.sex, false};
    const auto mark = static_cast<std::size_t>(n - 1);
    l.stopped = mark < persons.stopMarks.size() && persons.stopMarks[mark] != '\0';
  }
}

WallFamily::WallFamily(std::vector<WallLinks> records, int treeStart)
    : links_(std::move(records)), treeStart_(treeStart) {
  // Slot 0 must exist, or the count below would be -1 for an empty vector.
  if (links_.empty()) links_.resize(1);
  count_ = static_cast<int>(links_.size()) - 1;
}

}  // namespace grv
