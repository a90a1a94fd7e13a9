/*
 * Chooses the individual a tree starts from and numbers the others around that choice. The file's
 * first individual stays the start if it has relatives; failing that, the home person named by the
 * file is taken, then the first member of the largest group connected by families. The numbering
 * gives the start number 1 and leaves the rest in file order.
 */
#include "gedcom/paf/tree_start.h"

#include <algorithm>
#include <numeric>

namespace grv::gedcom {
namespace {

bool hasRelatives(const FamilyLinks& links, int i) {
  return links.parents[i] >= 0 || !links.marriages[i].empty();
}

int homePerson(const GedcomFile& file, ImportReport& report) {
  // -1 stands both for a file that names no home person and for one whose identifier matches
  // nobody; only the second is reported.
  if (file.homePerson.xref.empty()) return -1;
  for (std::size_t i = 0; i < file.individuals.size(); ++i)
    if (file.individuals[i].xref == file.homePerson.xref) return static_cast<int>(i);
  report.add(Note::MissingLink, file.homePerson.line, file.homePerson.xref + " names no individual");
  return -1;
}

// Disjoint sets over file positions. A join with a missing individual (-1) does nothing.
class Groups {
 public:
  explicit Groups(std::size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0); }

  int find(int i) {
    while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
    return i;
  }
  void join(int a, int b) {
    if (a < 0 || b < 0) return;
    a = find(a);
    b = find(b);
    if (a != b) parent_[std::max(a, b)] = std::min(a, b);  // the root is the group's first individual
  }

 private:
  std::vector<int> parent_;
};

struct Largest {
  int first = 0;
  int size = 0;
};

// The group's first individual in file order; of groups of one size, the
// one whose first individual comes first.
Largest largestGroup(const FamilyLinks& links, std::size_t individuals) {
  Groups groups(individuals);
  for (int f : links.order) {
    // The husband, or the wife without one, ties the family together. If both are missing, its
    // children are joined to the first child instead.
    const int anchor = links.husband[f] >= 0 ? links.husband[f] : links.wife[f];
    groups.join(anchor, links.wife[f]);
    for (int c : links.children[f]) groups.join(anchor >= 0 ? anchor : links.children[f].front(), c);
  }
  std::vector<int> size(individuals, 0);
  Largest best;
  for (std::size_t i = 0; i < individuals; ++i)
    ++size[static_cast<std::size_t>(groups.find(static_cast<int>(i)))];
  // Only a group's root has a size above 0, and the strict comparison keeps the earlier of equals.
  for (std::size_t i = 0; i < individuals; ++i)
    if (size[i] > best.size) best = {static_cast<int>(i), size[i]};
  return best;
}

}  // namespace

TreeStart chooseTreeStart(const GedcomFile& file, const FamilyLinks& links, ImportReport& report) {
  TreeStart out;
  if (file.individuals.empty() || hasRelatives(links, 0)) return out;
  if (int home = homePerson(file, report); home >= 0) {
    out.individual = home;
    if (home > 0) out.why = "the file's home person (" + file.homeTag + ")";
    return out;
  }
  const Largest group = largestGroup(links, file.individuals.size());
  // A largest group of one means nobody has relatives, so the file's order stays.
  if (group.size > 1) {
    out.individual = group.first;
    out.why = "the first of the largest family in the file (" + std::to_string(group.size) + " people)";
  }
  return out;
}

std::vector<int> individualNumbers(std::size_t individuals, int start) {
  std::vector<int> out(individuals);
  for (std::size_t i = 0; i < individuals; ++i) {
    const int k = static_cast<int>(i);
    // With start 2 among four, positions 0 to 3 get the numbers 2, 3, 1, 4.
    out[i] = k == start ? 1 : k < start ? k + 2 : k + 1;
  }
  return out;
}

}  // namespace grv::gedcom
