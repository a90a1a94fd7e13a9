// The conversion in its plain, record-by-record form: every further marriage
// walks the individual's records from the first to the last, as the steps of
// the converter read. Slow for a person married many times, and kept only
// as the reference that the program's own conversion must match byte for byte.
#pragma once

#include <vector>

#include "grvprep/conversion.h"
#include "grvprep/make_person_record.h"

namespace grv::prep {

inline std::vector<std::uint8_t> literalConversion(const paf::PafData& paf) {
  const int last = countRecords(paf).lastRecord;
  PersonRecords out(last);
  std::vector<bool> used(static_cast<std::size_t>(last) + 1, false);
  auto isUsed = [&](int n) { return out.holds(n) && used[n]; };
  // A chain of damaged data ends where it would come back to a record.
  auto walk = [&](int start, auto next) {
    std::vector<bool> seen(static_cast<std::size_t>(last) + 1, false);
    for (int n = start; out.holds(n) && !seen[n];) {
      seen[n] = true;
      n = next(n);
    }
  };
  int nextFree = paf.individualCount() + 1;
  auto furtherRecord = [&](int first) {
    int end = first;
    walk(first, [&](int n) { return out.read(end = n).nextRecord; });
    Person p = out.read(end);
    p.nextRecord = static_cast<std::int16_t>(nextFree);
    out.write(end, p);
    return nextFree++;
  };
  for (int m = 1; m <= paf.marriageCount(); ++m) {
    const paf::PafMarriage marriage = paf.marriage(m);
    if (marriage.deleted()) continue;
    int h = marriage.husband, w = marriage.wife;
    Person husband =
        h ? makePersonRecord(paf, paf.individual(h), m, h) : makePlaceholder('M', marriage, h = nextFree++);
    Person wife =
        w ? makePersonRecord(paf, paf.individual(w), m, w) : makePlaceholder('F', marriage, w = nextFree++);
    int husbandRecord = isUsed(h) ? furtherRecord(h) : h;
    int wifeRecord = isUsed(w) ? furtherRecord(w) : w;
    husband.spouse = static_cast<std::int16_t>(wifeRecord);
    wife.spouse = static_cast<std::int16_t>(husbandRecord);
    if (out.holds(husbandRecord)) used[husbandRecord] = true;
    if (out.holds(wifeRecord)) used[wifeRecord] = true;
    out.write(husbandRecord, husband);
    out.write(wifeRecord, wife);
  }
  for (int h = 1; h <= paf.individualCount(); ++h)
    if (!isUsed(h)) out.write(h, makePersonRecord(paf, paf.individual(h), 0, h));
  for (int r = paf.individualCount() + 1; r <= last; ++r)
    walk(out.read(r).firstChild, [&](int c) {
      Person child = out.read(c);
      child.parent = static_cast<std::int16_t>(r);
      out.write(c, child);
      return child.nextSibling;
    });
  // Every further-marriage record takes the parent its first record has now.
  for (int h = 1; h <= paf.individualCount(); ++h) {
    const int parent = out.read(h).parent;
    walk(h, [&](int r) {
      Person p = out.read(r);
      if (r != h) p.parent = static_cast<std::int16_t>(parent);
      out.write(r, p);
      return p.nextRecord;
    });
  }
  for (int r = 1; r <= last; ++r) {
    Person wife = out.read(r);
    if (wife.spouse == 0 || wife.firstChild == 0 || wife.sex != 'F') continue;
    Person husband = out.read(wife.spouse);
    std::vector<int> children;
    walk(wife.firstChild, [&](int c) {
      children.push_back(c);
      return out.read(c).nextSibling;
    });
    if (children.empty()) continue;
    wife.firstChild = husband.firstChild = static_cast<std::int16_t>(children.back());
    out.write(r, wife);
    out.write(wife.spouse, husband);
    for (std::size_t i = children.size(); i-- > 0;) {
      Person child = out.read(children[i]);
      child.nextSibling = static_cast<std::int16_t>(i > 0 ? children[i - 1] : 0);
      out.write(children[i], child);
    }
  }
  return out.bytes();
}

}  // namespace grv::prep
