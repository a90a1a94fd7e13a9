#include "find/find_list.h"

#include <gtest/gtest.h>

#include "find/find_words.h"
#include "find_family.h"
#include "harness/chart_fixture.h"

namespace grv::test {
namespace {

struct FindListTest : ::testing::Test {
  void SetUp() override { fixture.load(findFamily()); }

  // "SURNAME Given" of every row matching the typed text, in order.
  std::vector<std::string> found(const std::string& typed) {
    std::vector<std::string> names;
    for (int k : list.matches(typed)) {
      const FindRow& r = list.rows()[static_cast<std::size_t>(k)];
      names.push_back(r.surname.empty() ? r.givenNames : r.surname + " " + r.givenNames);
    }
    return names;
  }
  const FindRow& only(const std::string& typed) {
    auto m = list.matches(typed);
    EXPECT_EQ(m.size(), 1u) << typed;
    return list.rows()[static_cast<std::size_t>(m.empty() ? 0 : m.front())];
  }

  ChartFixture fixture;
  FindList list{fixture.persons, fixture.names};
};

TEST_F(FindListTest, TypedWordsBeginNameWordsInAnyOrderAndAnyCase) {
  struct Case {
    std::string typed;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"stu hen", {"STUART Henry James"}},
      {"HEN stu", {"STUART Henry James"}},
      {"  james   stuart ", {"STUART Henry James", "STUART James"}},
      {"henry", {"STUART Henry James", "Henry"}},  // the name without a surname comes last, as ZZZ does
      {"smith", {"SMITH-JONES Anne"}},  // a hyphenated surname: its beginning,
      {"smith-j", {"SMITH-JONES Anne"}},  // more of it,
      {"jon", {"SMITH-JONES Anne"}},  // and its second part
      {"ones", {}},  // but never the middle of a word
      {"1545", {"STUART Henry James"}},  // a birth year
      {"1587", {"STEWART Mary"}},  // a death year
      {"1547 hen", {"Henry"}},
      {"18", {"BROWN Peter", "WELLER Thomas"}},  // the first digits of a year narrow the list
      {"weller", {"WELLER Thomas"}},  // one row for three marriage records
      {"w\x82ller", {"WELLER Thomas"}},  // é typed for e
      {"xyz", {}},
      {"stuart 1900", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(found(c.typed), c.expected) << "typed: " << c.typed;
}

TEST_F(FindListTest, NothingTypedListsEveryoneInTheIndexOrder) {
  auto all = found("");
  ASSERT_EQ(all.size(), 35u);  // ten people and 25 Langs; three records of Thomas as one row
  EXPECT_EQ(all.front(), "ASH Jane");
  EXPECT_EQ(all[3], "BROWN Peter");
  EXPECT_EQ(all[4], "LANG Person01");
  EXPECT_EQ(all[28], "LANG Person25");
  EXPECT_EQ(all[29], "SMITH-JONES Anne");
  EXPECT_EQ(all[31], "STUART Henry James");
  EXPECT_EQ(all[32], "STUART James");
  EXPECT_EQ(all[33], "WELLER Thomas");
  EXPECT_EQ(all.back(), "Henry");
}

// The index puts a blank between the two given names even when the second
// is empty, so John without a birth year comes before John Henry there.
TEST(FindListOrder, GivenNamesWithoutAYearAsTheIndexOrdersThem) {
  FamilyFile f;
  f.person(1, "John", "Henry", "Moor", 'M', 1850);
  f.person(2, "John", "", "Moor", 'M');
  f.person(3, "John", "", "Moor", 'M', 1860);
  f.person(4, "Ann", "", "Moor", 'F');
  ChartFixture fixture;
  fixture.load(f);
  FindList list{fixture.persons, fixture.names};
  std::vector<std::string> rows;
  for (const FindRow& r : list.rows()) rows.push_back(r.givenNames + " " + r.born);
  EXPECT_EQ(rows, (std::vector<std::string>{"Ann ", "John 1860", "John ", "John Henry 1850"}));
}

TEST_F(FindListTest, WhereEachPersonIsAndWhereEnterLeads) {
  struct Case {
    std::string typed;
    std::string where;
    int page;
    std::string years;
  };
  const std::vector<Case> cases = {
      {"henry stuart", "page 1", 1, "1545-1567"},
      {"mary", "page 1", 1, "1542-1587"},
      {"james 1566", "child on page 1", 1, "1566-1625"},
      {"weller", "pages 3, 4, 5", 3, "1800-1870"},
      {"kate", "page 5", 5, "         "},
      {"peter", "page 2", 2, "1898-    "},
      {"henry 1491", "on no chart page", 0, "1491-1547"},
      {"person07", "on no chart page", 0, "1907-    "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const FindRow& row = only(c.typed);
    EXPECT_EQ(whereText(row, 24), c.where);
    EXPECT_EQ(pageToGo(row), c.page);
    EXPECT_EQ(yearsText(row), c.years);
  }
}

TEST(FindText, CountsAndPagesThatDoNotFit) {
  EXPECT_EQ(countText(0), "No one matches");
  EXPECT_EQ(countText(1), "1 person");
  EXPECT_EQ(countText(30000), "30000 people");
  FindRow row;
  row.marriagePages = {12345, 12346, 12347, 12348};
  EXPECT_EQ(whereText(row, 24), "pages 12345, 12346 +");
  row.marriagePages = {12345, 12346, 12347};
  EXPECT_EQ(whereText(row, 25), "pages 12345, 12346, 12347");
}

TEST(FindText, FoldingAndWords) {
  EXPECT_EQ(foldedText("O'Brien-Hale"), "OBRIEN-HALE");
  EXPECT_EQ(foldedText("\x9a\x62\x65r \xe1 \x91"), "UBER SS AE");  // Über ß æ
  EXPECT_EQ(nameWords("Ann Smith-Jones"),
            "\x01"
            "ANN\x01SMITH-JONES\x01SMITH\x01JONES");
  FindQuery q = findQuery("stu 18 hen");
  EXPECT_EQ(q.nameWords, (std::vector<std::string>{"\x01STU", "\x01HEN"}));
  EXPECT_EQ(q.yearWords, (std::vector<std::string>{"18"}));
}

}  // namespace
}  // namespace grv::test
