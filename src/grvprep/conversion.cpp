#include "grvprep/conversion.h"

#include <algorithm>

#include "grvprep/make_person_record.h"

namespace grv::prep {
namespace {

// Walks a chain of record numbers and stops where it would revisit a
// record, so a looping chain in damaged data ends.
class ChainWalker {
 public:
  explicit ChainWalker(int last) : seen_(static_cast<std::size_t>(last) + 1, 0) {}

  // visit(n) handles record n and returns the next number of the chain.
  template <typename Visit>
  void walk(int start, Visit&& visit) {
    ++walk_;
    for (int n = start; n >= 1 && n < static_cast<int>(seen_.size()) && seen_[n] != walk_;) {
      seen_[n] = walk_;
      n = visit(n);
    }
  }

 private:
  std::vector<unsigned> seen_;
  unsigned walk_ = 0;
};

class Converter {
 public:
  Converter(const paf::PafData& paf, int last)
      : paf_(paf), out_(last), usedRecord_(static_cast<std::size_t>(last) + 1, false),
        lastRecordOf_(static_cast<std::size_t>(last) + 1, 0), chains_(last) {}

  PersonRecords run() {
    nextFree_ = paf_.individualCount() + 1;
    couplesPass();
    singlesPass();
    parentPass();
    furtherMarriageParents();
    reversalPass();
    return std::move(out_);
  }

 private:
  // The record of one partner: the individual's own, or a placeholder that
  // takes the next free number.
  Person partner(int& number, int marriage, const paf::PafMarriage& m, std::uint8_t placeholderSex) {
    if (number != 0) return makePersonRecord(paf_, paf_.individual(number), marriage, number);
    number = nextFree_++;
    return makePlaceholder(placeholderSex, m, number);
  }

  // The individual already has a record for an earlier marriage: the last
  // of its records leads on to the one this marriage takes. The last record
  // of each individual's chain is kept at hand, so a person married many
  // times converts in linear time.
  int addFurtherRecord(int first) {
    int& last = lastRecordOf_[static_cast<std::size_t>(first)];
    if (last == 0) last = first;
    Person p = out_.read(last);
    p.nextRecord = static_cast<std::int16_t>(nextFree_);
    out_.write(last, p);
    last = nextFree_;
    return nextFree_++;
  }

  void couplesPass() {
    for (int m = 1; m <= paf_.marriageCount(); ++m) addCouple(m);
  }

  void addCouple(int marriage) {
    const paf::PafMarriage m = paf_.marriage(marriage);
    if (m.deleted()) return;
    int h = m.husband;
    int w = m.wife;
    Person husband = partner(h, marriage, m, 'M');
    Person wife = partner(w, marriage, m, 'F');
    int husbandRecord = h;
    int wifeRecord = w;
    if (isUsed(h)) husbandRecord = addFurtherRecord(h);
    if (isUsed(w)) wifeRecord = addFurtherRecord(w);
    husband.spouse = static_cast<std::int16_t>(wifeRecord);
    wife.spouse = static_cast<std::int16_t>(husbandRecord);
    markUsed(husbandRecord);
    markUsed(wifeRecord);
    out_.write(husbandRecord, husband);
    out_.write(wifeRecord, wife);
    // Married to itself again: the wife's record was linked behind the
    // husband's, whose writing has just ended the chain there.
    if (h == w && husbandRecord != h && wifeRecord != w)
      lastRecordOf_[static_cast<std::size_t>(h)] = husbandRecord;
  }

  void singlesPass() {
    for (int h = 1; h <= paf_.individualCount(); ++h)
      if (!isUsed(h)) out_.write(h, makePersonRecord(paf_, paf_.individual(h), 0, h));
  }

  // Children of an added record (a placeholder's or a further marriage's)
  // name that record as their parent.
  void parentPass() {
    for (int r = paf_.individualCount() + 1; r <= out_.last(); ++r) {
      chains_.walk(out_.read(r).firstChild, [&](int c) {
        Person child = out_.read(c);
        child.parent = static_cast<std::int16_t>(r);
        out_.write(c, child);
        return static_cast<int>(child.nextSibling);
      });
    }
  }

  // The parent pass corrects only first records, the ones in children
  // chains; every further-marriage record then takes its first record's
  // parent, so each marriage of a person shows the same parents.
  void furtherMarriageParents() {
    for (int h = 1; h <= paf_.individualCount(); ++h) {
      const Person first = out_.read(h);
      if (first.nextRecord == 0) continue;
      chains_.walk(first.nextRecord, [&](int r) {
        Person further = out_.read(r);
        further.parent = first.parent;
        out_.write(r, further);
        return static_cast<int>(further.nextRecord);
      });
    }
  }

  void reversalPass() {
    std::vector<int> children;
    for (int r = 1; r <= out_.last(); ++r) {
      Person wife = out_.read(r);
      if (wife.spouse == 0 || wife.firstChild == 0 || wife.sex != 'F') continue;
      Person husband = out_.read(wife.spouse);
      children.clear();
      chains_.walk(wife.firstChild, [&](int c) {
        children.push_back(c);
        return static_cast<int>(out_.read(c).nextSibling);
      });
      if (children.empty()) continue;
      wife.firstChild = husband.firstChild = static_cast<std::int16_t>(children.back());
      out_.write(r, wife);
      out_.write(wife.spouse, husband);
      for (std::size_t i = children.size(); i-- > 0;) {
        Person child = out_.read(children[i]);
        child.nextSibling = static_cast<std::int16_t>(i > 0 ? children[i - 1] : 0);
        out_.write(children[i], child);
      }
    }
  }

  // Set once a record number has been taken by a couple.
  bool isUsed(int n) const { return out_.holds(n) && usedRecord_[n]; }
  void markUsed(int n) {
    if (out_.holds(n)) usedRecord_[n] = true;
  }

  const paf::PafData& paf_;
  PersonRecords out_;
  std::vector<bool> usedRecord_;
  std::vector<int> lastRecordOf_;  // by first record; 0 while it is the only one
  ChainWalker chains_;
  int nextFree_ = 1;
};

}  // namespace

RecordCounts countRecords(const paf::PafData& paf) {
  RecordCounts counts;
  counts.individuals = paf.individualCount();
  counts.marriages = paf.marriageCount();
  std::vector<bool> partner(static_cast<std::size_t>(counts.individuals) + 1, false);
  std::int64_t announced = 0, added = 0;
  for (int i = 1; i <= counts.marriages; ++i) {
    const paf::PafMarriage m = paf.marriage(i);
    announced += (m.word23 != 0) + (m.word25 != 0) + (m.husband == 0) + (m.wife == 0);
    if (m.deleted()) continue;
    added += (m.husband == 0) + (m.wife == 0) + (m.husband != 0 && partner[m.husband]) +
             (m.wife != 0 && partner[m.wife]);
    partner[m.husband] = true;
    partner[m.wife] = true;
  }
  auto clamp = [](std::int64_t v) { return static_cast<int>(std::min<std::int64_t>(v, 1 << 30)); };
  counts.announcedAdded = clamp(announced);
  counts.lastRecord = clamp(counts.individuals + added);
  return counts;
}

std::vector<std::uint8_t> PersonRecords::bytes() const {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(last()) * kPersonRecordSize);
  for (int n = 1; n <= last(); ++n)
    encodePerson(records_[n], out.data() + static_cast<std::size_t>(n - 1) * kPersonRecordSize);
  return out;
}

PersonRecords convertPaf(const paf::PafData& paf) {
  return Converter(paf, countRecords(paf).lastRecord).run();
}

}  // namespace grv::prep
