/*
 * Fills the table of family links in memory, either from the person store or from a ready-made
 * list, with each record's number as its index.
 */
#include "wallchart/placement/wall_family.h"

#include <utility>

namespace grv {

WallFamily::WallFamily(PersonStore& persons) : count_(persons.personCount()), treeStart_(persons.treeStart) {
  links_.assign(static_cast<std::size_t>(count_) + 1, WallLinks{});
  Person person;
  for (int record = 1; record <= count_; ++record) {
    persons.fetchPerson(record, person);
    WallLinks& links = links_[static_cast<std::size_t>(record)];
    links = {person.spouse,     person.parent,     person.firstChild, person.nextSibling,
             person.headRecord, person.nextRecord, person.sex,        false};
    // Marks count from 0, records from 1; a record past the end of the marks is not stopped.
    const auto mark = static_cast<std::size_t>(record - 1);
    links.stopped = mark < persons.stopMarks.size() && persons.stopMarks[mark] != '\0';
  }
}

WallFamily::WallFamily(std::vector<WallLinks> records, int treeStart)
    : links_(std::move(records)), treeStart_(treeStart) {
  // Without entry 0 an empty list would give a count of -1.
  if (links_.empty()) links_.resize(1);
  count_ = static_cast<int>(links_.size()) - 1;
}

}  // namespace grv
