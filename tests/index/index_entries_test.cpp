/*
 * Checks how the index of people is built and shown. collectSurnames groups the records by
 * surname, rankSurnames puts the groups in order, and groupEntries writes the text lines of one
 * group, which entryName and fitName turn into a name column. Prepared joins the first three
 * steps: a test loads a family, calls prepare, and only then reads ranks or groups.
 */
#include <gtest/gtest.h>

#include "host/cp437.h"
#include "index/index_entries.h"
#include "index_family.h"
#include "index_fixture.h"

namespace grv::test {
namespace {

// A poll that returns true stops the work; this one lets it run to the end.
const EscPoll kNoEsc = [] { return false; };

// Positions in the table start at 1. Position 0 holds an empty surname and stands for people who
// are not indexed.
struct Prepared : IndexFixture {
  SurnameTable table;
  // A failed ASSERT leaves only this helper, so ranking is skipped after a failed collection but
  // the calling test goes on.
  void prepare(IndexKind kind = IndexKind::chart) {
    ASSERT_TRUE(collectSurnames(table, persons, names, kind, kNoEsc));
    ASSERT_TRUE(rankSurnames(table, kNoEsc));
  }
  std::vector<std::string> rankedSurnames() const {
    std::vector<std::string> out;
    for (int position : table.byRank) out.push_back(table.surnames[static_cast<std::size_t>(position)]);
    return out;
  }
  // Finds the group by its key, so the surname must be given in capitals. One that is not in the
  // table gives an empty list.
  std::vector<std::string> group(const std::string& surname, IndexKind kind = IndexKind::chart) {
    for (int p = 1; p <= table.count(); ++p)
      if (table.surnames[static_cast<std::size_t>(p)] == surname)
        return groupEntries(table, p, kind, persons, names);
    return {};
  }
};

TEST(SurnameKey, TrimsUpperCasesAndStandsZZZForNone) {
  struct Case {
    std::string text, key;
  } cases[] = {
      {"smith", "SMITH"},     {"Smith ", "SMITH"},
      {"  SMITH", "SMITH"},   {"", "ZZZ"},
      {"   ", "ZZZ"},         {"zzz", "ZZZ"},
      {"van Dyk", "VAN DYK"}, {cp437("Müller"), cp437("MüLLER")},  // only a to z change
  };
  for (const auto& c : cases) EXPECT_EQ(surnameKey(c.text), c.key) << c.text;
}

TEST(SurnameTable, OneGroupPerSpellingInTheOrderFirstMet) {
  Prepared f;
  f.load(indexFamily());
  f.prepare();
  EXPECT_EQ(f.table.surnames,
            (std::vector<std::string>{"", "SMITH", "JONES", "BROWN", "ZZZ", "GREEN", "COLE", "[X]"}));
  // Indexed by record number, with slot 0 unused: records 1, 3, 5, 6, 8 and 10 hold 1, the
  // position of SMITH, and members[1] lists the same six.
  EXPECT_EQ(f.table.surnameOf, (std::vector<int>{0, 1, 2, 1, 3, 1, 1, 4, 1, 5, 1, 6, 4, 7}));
  EXPECT_EQ(f.table.members[1], (std::vector<int>{1, 3, 5, 6, 8, 10}));
  EXPECT_EQ(f.table.indexed, 13);
  // Byte order: "[" (91) comes after every capital, so after ZZZ too.
  EXPECT_EQ(f.rankedSurnames(),
            (std::vector<std::string>{"BROWN", "COLE", "GREEN", "JONES", "SMITH", "ZZZ", "[X]"}));
  // The inverse of byRank, indexed by table position: SMITH is at position 1 and ranks fifth,
  // BROWN is at position 3 and ranks first.
  EXPECT_EQ(f.table.surnameRank, (std::vector<int>{0, 5, 4, 1, 6, 3, 2, 7}));
}

// Compared as signed bytes, Ä (142) would be -114 and É (144) -112, and both would come before A.
TEST(SurnameTable, RanksByUnsignedBytesShorterFirstAndCodesAbove127AfterZZZ) {
  SurnameTable table;
  for (std::string s : {cp437("ÉCOLE"), std::string("ZZZ"), std::string("SMITHSON"), std::string("SMITH"),
                        std::string("A"), cp437("ÄBERG"), std::string("ZZ")}) {
    // One position indexes all three lists, so they have to grow together.
    table.surnames.push_back(s);
    table.surnameRank.push_back(0);
    table.members.emplace_back();
  }
  ASSERT_TRUE(rankSurnames(table, kNoEsc));
  std::vector<std::string> order;
  for (int p : table.byRank) order.push_back(toUtf8(table.surnames[static_cast<std::size_t>(p)]));
  // Ä is 142 and É 144 in code page 437.
  EXPECT_EQ(order, (std::vector<std::string>{"A", "SMITH", "SMITHSON", "ZZ", "ZZZ", "ÄBERG", "ÉCOLE"}));
}

TEST(SurnameTable, WallChartIndexTakesOnlyPeopleOnTheGrid) {
  Prepared f;
  f.load(indexFamily());
  f.persons.wallRow(1) = 3, f.persons.wallCol(1) = 14;
  f.persons.wallRow(4) = 1, f.persons.wallCol(4) = 20;
  f.persons.wallCol(2) = 9;  // a column without a row is not on the grid
  f.prepare(IndexKind::wall);
  EXPECT_EQ(f.rankedSurnames(), (std::vector<std::string>{"BROWN", "SMITH"}));
  EXPECT_EQ(f.table.indexed, 2);
  // Record 2 has a column but no row, so it keeps position 0.
  EXPECT_EQ(f.table.surnameOf[2], 0);
  // The wall row and column, 3 and 14, stand where the chart index has its two page numbers.
  EXPECT_EQ(f.group("SMITH", IndexKind::wall),
            (std::vector<std::string>{"John Henry 1900     3    14    1"}));
}

TEST(SurnameTable, PollsOncePerRecordTakenOrSkippedAndOncePerRankAndStopsAtEsc) {
  Prepared f;
  f.load(indexFamily());
  f.persons.wallRow(1) = 1;
  int polls = 0;
  EscPoll counting = [&] { return ++polls, false; };
  ASSERT_TRUE(collectSurnames(f.table, f.persons, f.names, IndexKind::wall, counting));
  // All 13 records are polled for, though only record 1 is on the grid, so Esc is noticed even
  // while people are being skipped.
  EXPECT_EQ(polls, 13);
  // Collected again for the chart index, since the wall index has a single surname and would leave
  // just one rank to poll for.
  ASSERT_TRUE(collectSurnames(f.table, f.persons, f.names, IndexKind::chart, counting));
  polls = 0;
  ASSERT_TRUE(rankSurnames(f.table, counting));
  EXPECT_EQ(polls, 7);

  polls = 0;
  EscPoll escAtFourth = [&] { return ++polls == 4; };
  EXPECT_FALSE(collectSurnames(f.table, f.persons, f.names, IndexKind::chart, escAtFourth));
  EXPECT_EQ(polls, 4);
  // A full table is needed again: the first four records bring only three surnames, too few for
  // ranking to reach a fourth poll.
  ASSERT_TRUE(collectSurnames(f.table, f.persons, f.names, IndexKind::chart, kNoEsc));
  polls = 0;
  EXPECT_FALSE(rankSurnames(f.table, escAtFourth));
  EXPECT_EQ(polls, 4);
}

// After the names an entry has fixed widths: a space and the year (5), two page numbers (6 each)
// and the record number (5), 22 characters in all. A page that is absent leaves its columns blank,
// so the rest can be found by counting from the end.
TEST(IndexEntry, GivenNamesYearPagesAndRecordNumber) {
  Prepared f;
  f.load(indexFamily());
  f.prepare();
  const std::string d4 = dots(4);
  // Ordered by given names, then year; the second marriage of George
  // (record 10, head record 8) right after the first.
  EXPECT_EQ(f.group("SMITH"), (std::vector<std::string>{
                                  "Alice  " + d4 + "           2    6",
                                  "George  1880     3          8",
                                  "George  1880     4          8",
                                  "John Henry 1900     1     2    1",
                                  "William  1870     2          3",
                                  "ZZZ 1926           1    5",
                              }));
  // Nobody's chart page, and a parent on no chart page: "0" is written.
  EXPECT_EQ(f.group("[X]"), (std::vector<std::string>{"Olaf  1930           0   13"}));
  EXPECT_EQ(f.group("ZZZ"),
            (std::vector<std::string>{"Peter  1950               12", "ZZZ " + d4 + "                7"}));
  // The last five columns, the record number, are left out: 17 of the 22 characters remain.
  EXPECT_EQ(std::string(entryFigures("John Henry 1900     1     2    1")), " 1900     1     2");
}

TEST(IndexEntry, OrderIgnoresCaseMissingYearsGoLastEqualTextsKeepRecordOrder) {
  std::vector<std::string> entries = {
      "john  " + dots(4) + "     1     1    1", "John  1900     1     1    2", "JOHN  1900     1     1    2",
      "Johan  1950     1     1    4",           "john  1899     1     1    5",
  };
  // By bytes "john  1899" would come after "John  1900". The John and JOHN lines differ only in
  // case, so they compare equal and must stay in the order given.
  orderEntries(entries);
  EXPECT_EQ(entries, (std::vector<std::string>{
                         "Johan  1950     1     1    4",
                         "john  1899     1     1    5",
                         "John  1900     1     1    2",
                         "JOHN  1900     1     1    2",
                         "john  " + dots(4) + "     1     1    1",
                     }));
}

TEST(DisplayName, OtherMarriageFirstNameUnknownAndTheNameColumn) {
  const std::string george1 = "George  1880     3          8", george2 = "George  1880     4          8";
  const std::string georgeOther = "George  1880     5          9";  // same name and year, another individual
  // Only the page differs between these two; the record number 8 at the end is the same.
  // georgeOther ends in 9.
  EXPECT_TRUE(samePerson(george1, george2));
  EXPECT_FALSE(samePerson(george1, georgeOther));
  EXPECT_FALSE(samePerson(kNoPreviousEntry, george1));
  EXPECT_EQ(entryName(george1, george2), " Other marriage");
  EXPECT_EQ(entryName(george1, georgeOther), "George");
  EXPECT_EQ(entryName(kNoPreviousEntry, "ZZZ 1926           1    5"), "First name unknown");
  // An entry whose first given name is empty begins with a space, which is dropped for display.
  EXPECT_EQ(entryName(kNoPreviousEntry, " Henry 1926           1    5"), "Henry");

  // The name is followed by one space and then dots up to the width: 10 + 1 + 31 = 42, and 15 + 1
  // + 4 = 20 for " Other marriage". A name that is too long is cut, and a width of zero or less
  // gives nothing.
  struct Case {
    std::string name;
    int width;
    std::string fitted;
  } cases[] = {
      {"John Henry", 42, "John Henry " + dots(31)},
      {"John Henry", 11, "John Henry "},
      {"John Henry", 10, "John Henry"},
      {"John Henry", 4, "John"},
      {" Other marriage", 20, " Other marriage " + dots(4)},
      {"John", 0, ""},
      {"John", -8, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(fitName(c.name, c.width), c.fitted) << c.name << " " << c.width;
  EXPECT_TRUE(namelessEntry("ZZZ " + dots(4) + "                7"));
  EXPECT_FALSE(namelessEntry("Peter  1950               12"));
}

TEST(IndexEntry, NumbersTakeFiveColumns) {
  EXPECT_EQ(fiveColumns(7), "    7");
  EXPECT_EQ(fiveColumns(32767), "32767");
  // With the second argument true a zero is written as blanks, still five wide.
  EXPECT_EQ(fiveColumns(0, true), "     ");
  EXPECT_EQ(fiveColumns(-32768), "32768");  // a damaged number keeps the layout
}

TEST(SurnameTable, NoLimitOnSurnamesOrOnEntriesUnderOne) {
  FamilyFile family = oneSurname("Many", 700);
  // Numbering from 1001 keeps every surname at four digits, so byte order is also number order.
  // With MANY the 650 surnames make 651.
  for (int k = 1; k <= 650; ++k) family.person(700 + k, "Ann", "", "S" + std::to_string(1000 + k), 'F', 1900);
  Prepared f;
  f.load(family);
  f.prepare();
  EXPECT_EQ(f.table.count(), 651);
  EXPECT_EQ(f.rankedSurnames().front(), "MANY");
  EXPECT_EQ(f.rankedSurnames()[1], "S1001");
  EXPECT_EQ(f.rankedSurnames().back(), "S1650");
  auto many = f.group("MANY");
  ASSERT_EQ(many.size(), 700u);
  EXPECT_EQ(many.front().substr(0, 8), "Name001 ");
  EXPECT_EQ(many.back().substr(0, 8), "Name700 ");
}

}  // namespace
}  // namespace grv::test
