// The index order as the plain steps describe it (a search of the surname
// table from its first position, repeated selection of the smallest
// remaining surname and entry, a scan of every record per group) against
// the program's own fast form, on generated families.
#include <gtest/gtest.h>

#include <random>

#include "host/cp437.h"
#include "host/upper_case.h"
#include "index/index_entries.h"
#include "index_fixture.h"

namespace grv::test {
namespace {

// Position 0 is a filler in both surname tables and real surnames start at 1. In surnameOf,
// indexed by record number, 0 marks a person who is not in the index.
struct LiteralIndex {
  std::vector<std::string> surnames{""};
  std::vector<int> surnameOf, surnameRank{0};
};

// Byte order, codes compared unsigned, a beginning before the longer text.
bool bytesBefore(const std::string& a, const std::string& b) {
  // A plain char may be signed, and then a code such as 154 would count as -102 and sort before
  // "A"; the casts keep it after the letters.
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
  // Equal texts give false, so the selections below keep the first of several equal candidates.
  return a.size() < b.size();
}

// Numbers the surnames in the order in which the records first show them, then gives each position
// its rank in byte order. Surnames met as JONES, SMITH, ABBOTT get positions 1, 2, 3 and ranks 2,
// 3, 1.
LiteralIndex literalPreparation(PersonStore& persons, const NameFile& names, IndexKind kind) {
  LiteralIndex x;
  x.surnameOf.assign(static_cast<std::size_t>(persons.personCount()) + 1, 0);
  Person p;
  for (int n = 1; n <= persons.personCount(); ++n) {
    // A person without a wall row is passed over before the surname is looked up, so a surname
    // borne only by such people gets no position.
    if (kind == IndexKind::wall && persons.wallRow(n) == 0) continue;
    persons.fetchPerson(n, p);
    std::string s = surnameKey(names.nameText(p.surname));
    // Starting at 1 keeps the empty filler at position 0 from matching an empty key.
    std::size_t at = 1;
    while (at < x.surnames.size() && x.surnames[at] != s) ++at;
    if (at == x.surnames.size()) x.surnames.push_back(s), x.surnameRank.push_back(0);
    x.surnameOf[static_cast<std::size_t>(n)] = static_cast<int>(at);
  }
  // Each round ranks the smallest surname that still has rank 0. There are as many rounds as
  // surnames, so best is found every time and never stays at the filler.
  for (std::size_t w = 1; w < x.surnames.size(); ++w) {
    std::size_t best = 0;
    for (std::size_t k = 1; k < x.surnames.size(); ++k)
      if (x.surnameRank[k] == 0 && (best == 0 || bytesBefore(x.surnames[k], x.surnames[best]))) best = k;
    x.surnameRank[best] = static_cast<int>(w);
  }
  return x;
}

// Gathers the entries of one surname in record order and then sorts them by selection. The texts
// come from indexEntry, so only grouping and order are worked out here.
std::vector<std::string> literalGroup(const LiteralIndex& x, int position, IndexKind kind,
                                      PersonStore& persons, const NameFile& names) {
  std::vector<std::string> built;
  Person p;
  for (int n = 1; n <= persons.personCount(); ++n) {
    if (x.surnameOf[static_cast<std::size_t>(n)] != position) continue;
    persons.fetchPerson(n, p);
    built.push_back(indexEntry(n, p, kind, persons, names));
  }
  std::vector<bool> taken(built.size(), false);
  std::vector<std::string> order;
  for (std::size_t round = 0; round < built.size(); ++round) {
    // The value built.size() stands for "none chosen yet". Comparison is in upper case and strict,
    // so entries that differ only in case, such as "john" in record 2 and "John" in record 5 with
    // equal figures, stay in record order and keep their own spelling.
    std::size_t best = built.size();
    for (std::size_t k = 0; k < built.size(); ++k)
      if (!taken[k] && (best == built.size() || bytesBefore(upperCase(built[k]), upperCase(built[best]))))
        best = k;
    taken[best] = true;
    order.push_back(built[best]);
  }
  return order;
}

// A family with every kind of name trouble the index meets: spellings of one
// surname, blanks around names, missing names and years, remarriages of one
// individual, people on and off the wall grid.
FamilyFile generatedFamily(unsigned seed, int count) {
  std::mt19937 random(seed);
  // Gives 0 to n - 1; n must be above 0, being the divisor.
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // The bounds 17 and 11 passed to pick below are the lengths of these two lists and must change
  // with them.
  const char* surnames[] = {"Smith",      "smith",     "SMITH ", " Smith", "Jones",     "jones",
                            "",           "ZZZ",       "zzz",    "Young",  "[Unknown]", "Zulu",
                            "Mac Donald", "MacDonald", "O'Neil", "Abbott", "abbott"};
  const char* given[] = {"John", "john", "Mary", "MARY", "Ann", "", "Anne", "Johan", "Zoe", "Zzz", "Peter"};
  FamilyFile f;
  for (int n = 1; n <= count; ++n) {
    Person& p = f.person(n, given[pick(11)], given[pick(11)], surnames[pick(17)], pick(2) ? 'M' : 'F',
                         pick(4) == 0 ? 0 : 1800 + pick(30));
    // The test for n > 1 keeps pick from being called with 0. The head is an earlier record, from
    // 1 to n - 1, and the cast needs record numbers up to 32767 at most.
    if (pick(8) == 0 && n > 1) p.headRecord = static_cast<std::int16_t>(1 + pick(n - 1));
  }
  // Couples are the neighbours 1 and 2, 3 and 4 and so on, about two in three of them married, so
  // nobody enters two marriages under one record number.
  for (int n = 1; n + 1 <= count; n += 2)
    if (pick(3) != 0) f.marry(n, n + 1);
  for (int n = 1; n <= count; ++n)
    if (pick(2) == 0) f.at(n).parent = static_cast<std::int16_t>(1 + pick(count));
  return f;
}

TEST(IndexOrder, TheFastFormGivesTheOrderOfThePlainSteps) {
  for (unsigned seed : {1u, 2u, 3u}) {
    for (IndexKind kind : {IndexKind::chart, IndexKind::wall}) {
      IndexFixture f;
      f.load(generatedFamily(seed, 1200));
      std::mt19937 random(seed);
      for (int n = 1; n <= f.persons.personCount(); ++n) {
        // About a third of the people are skipped and keep the wall row they were loaded with; the
        // others get rows 1 to 40 and columns 1 to 300.
        if (random() % 3 == 0) continue;
        f.persons.wallRow(n) = static_cast<int>(random() % 40 + 1);
        f.persons.wallCol(n) = static_cast<int>(random() % 300 + 1);
      }
      // A poll that never reports Esc lets collecting and ranking run to their end, which their
      // true results confirm.
      const EscPoll noEsc = [] { return false; };
      SurnameTable table;
      ASSERT_TRUE(collectSurnames(table, f.persons, f.names, kind, noEsc));
      ASSERT_TRUE(rankSurnames(table, noEsc));
      LiteralIndex x = literalPreparation(f.persons, f.names, kind);
      // The positions must agree before the groups are compared, because the loop below uses one
      // position number in both tables.
      ASSERT_EQ(table.surnames, x.surnames) << seed;
      ASSERT_EQ(table.surnameOf, x.surnameOf) << seed;
      ASSERT_EQ(table.surnameRank, x.surnameRank) << seed;
      for (int position = 1; position <= table.count(); ++position)
        ASSERT_EQ(groupEntries(table, position, kind, f.persons, f.names),
                  literalGroup(x, position, kind, f.persons, f.names))
            << seed << " " << table.surnames[static_cast<std::size_t>(position)];
    }
  }
}

}  // namespace
}  // namespace grv::test
