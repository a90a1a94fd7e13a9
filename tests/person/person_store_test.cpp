// The load pass, the fetch and the chart page numbering over person files on disk.
#include <gtest/gtest.h>

#include <fstream>

#include "person/person_store.h"
#include "support/paf_builder.h"
#include "support/person_file.h"
#include "support/scratch_dir.h"

namespace grv {
namespace {

using fixtures::personDifferences;
using fixtures::ScratchDir;

// Records numbered by their surname field, so every record is recognisable.
std::vector<Person> numberedRecords(int count) {
  // Index 0 stays a blank person, so that a record's index in the vector is its number in the
  // file, counted from 1.
  std::vector<Person> records(count + 1);
  for (int n = 1; n <= count; ++n) {
    records[n].surname = static_cast<std::int16_t>(n);
    records[n].sex = 'M';
    records[n].headRecord = static_cast<std::int16_t>(n);
  }
  return records;
}

// The link is set in both records, as a whole marriage has it; tests of damaged links set one side
// by hand.
void marry(std::vector<Person>& records, int a, int b) {
  records[a].spouse = static_cast<std::int16_t>(b);
  records[b].spouse = static_cast<std::int16_t>(a);
}

// A test builds its records, and load writes them to the scratch file, opens it and runs the load
// pass. loadFile alone serves tests that have written the bytes themselves, and it may be called
// again on the same store.
class PersonStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return dir / "INDIV2.GRV"; }
  void load(const std::vector<Person>& records) {
    fixtures::writePersonFile(file(), records);
    loadFile();
  }
  void loadFile() {
    ASSERT_TRUE(store.open(file()));
    store.loadPersons();
  }
  Person fetched(int n) {
    Person p;
    p.surname = -99;  // a fetch must overwrite every field
    store.fetchPerson(n, p);
    return p;
  }

  ScratchDir dir;
  PersonStore store;
};

TEST_F(PersonStoreTest, CountsWholeRecordsAndPadsAPartialLastOne) {
  for (int k : {0, 1, 3}) {
    auto records = numberedRecords(k + 1);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(k + 1) * kPersonRecordSize);
    for (int n = 1; n <= k + 1; ++n) encodePerson(records[n], bytes.data() + (n - 1) * kPersonRecordSize);
    for (int extra : {52, 53}) {
      SCOPED_TRACE(testing::Message() << "105 x " << k << " + " << extra << " bytes");
      // The second round grows the vector from 52 to 53 bytes of the last record, and the added
      // byte is zero. It lies in the burial place, which is blank in these records, so nothing
      // expected changes.
      bytes.resize(static_cast<std::size_t>(k) * kPersonRecordSize + extra);
      fixtures::writeBytes(file(), bytes);
      loadFile();
      const int expected = extra == 52 ? k : k + 1;
      ASSERT_EQ(store.personCount(), expected);
      if (extra == 53) {
        // Bytes 53 to 104 of the last record are missing: it reads as padded with zeros.
        Person partial = records[k + 1];
        // The spouse at offset 73 and the head record at 75 lie beyond byte 53 and are lost, while
        // the surname at 0 and the sex at 10 survive.
        partial.spouse = partial.headRecord = 0;
        partial.sex = 'M';
        EXPECT_EQ(personDifferences(partial, fetched(k + 1)), "");
      }
    }
  }
}

TEST_F(PersonStoreTest, AFileShorterThanHalfARecordOrMissingLoadsNothing) {
  fixtures::writeBytes(file(), std::vector<std::uint8_t>(52, 7));
  loadFile();
  EXPECT_EQ(store.personCount(), 0);
  EXPECT_EQ(store.lastPage(), 0);
  EXPECT_EQ(store.stopMarks, "");

  PersonStore none;
  EXPECT_FALSE(none.open(dir / "absent.grv"));
  // The load pass has to work after a failed open as well: it leaves a store with no persons, from
  // which a fetch still blanks the person passed in.
  none.loadPersons();
  EXPECT_EQ(none.personCount(), 0);
  Person p;
  p.sex = 'M';
  none.fetchPerson(1, p);
  EXPECT_EQ(p, Person{});
}

TEST_F(PersonStoreTest, LoadResetsStopMarksTreeStartAndTheWallGrid) {
  auto records = numberedRecords(5);
  // Values are set before the load, so the checks below can tell a reset from a default.
  store.treeStart = 4;
  store.stopMarks = "xyz";
  load(records);
  // One zero character is expected for each of the five records. The string is built by count
  // because one made from a literal would end at its first zero character.
  EXPECT_EQ(store.stopMarks, std::string(5, '\0'));
  EXPECT_EQ(store.treeStart, 1);
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(store.wallRow(n), 0);
    EXPECT_EQ(store.wallCol(n), 0);
  }
  store.wallRow(3) = 12;
  store.wallCol(3) = 40;
  EXPECT_EQ(store.wallRow(3), 12);
  EXPECT_EQ(store.wallCol(3), 40);
  store.clearWallGrid();
  EXPECT_EQ(store.wallRow(3), 0);
  EXPECT_EQ(store.wallCol(3), 0);

  // A damaged link reaches a spare cell that never keeps a value.
  for (int n : {0, -1, 6, 32767}) {
    store.wallRow(n) = 9;
    store.wallCol(n) = 9;
    EXPECT_EQ(store.wallRow(n), 0);
    EXPECT_EQ(store.wallCol(n), 0);
  }
}

TEST_F(PersonStoreTest, EachCoupleGetsOnePageWhenItsLowerRecordIsRead) {
  auto records = numberedRecords(9);
  // The marriages are entered out of order on purpose. Records are read from 1 up: 1 takes page 1
  // and shares it with 2, 3 takes page 2 with 7, and 5 takes page 3 with 9. Records 4, 6 and 8
  // have no spouse and keep page 0.
  marry(records, 7, 3);
  marry(records, 1, 2);
  marry(records, 5, 9);
  load(records);
  const int expectedPage[] = {0, 1, 1, 2, 0, 3, 0, 2, 0, 3};
  for (int n = 0; n <= 9; ++n) EXPECT_EQ(store.pageOfPerson(n), expectedPage[n]) << "record " << n;
  EXPECT_EQ(store.lastPage(), 3);
  EXPECT_EQ(store.pageOfPerson(10), 0);
  EXPECT_EQ(store.pageOfPerson(-4), 0);
}

TEST_F(PersonStoreTest, AManWithThreeMarriagesHasThreePages) {
  auto records = numberedRecords(7);
  // Record 1 and its further records 5 and 6, married to 2, 3 and 4.
  records[5].headRecord = records[6].headRecord = 1;
  records[1].nextRecord = 5;
  records[5].nextRecord = 6;
  // The pages come in the order of the lower record of each couple: 1 with 2, then 3 with 5, then
  // 4 with 6. The further records 5 and 6 therefore get pages of their own and do not share page 1
  // with their head record.
  marry(records, 1, 2);
  marry(records, 3, 5);
  marry(records, 6, 4);
  load(records);
  EXPECT_EQ(store.lastPage(), 3);
  EXPECT_EQ(store.pageOfPerson(1), 1);
  EXPECT_EQ(store.pageOfPerson(5), 2);
  EXPECT_EQ(store.pageOfPerson(6), 3);
  EXPECT_EQ(store.pageOfPerson(7), 0);
}

TEST_F(PersonStoreTest, DamagedSpouseLinksNeverReachPastTheFile) {
  // Any spouse number other than zero earns a page, whether or not it leads to a record. Only the
  // lookup of the partner has to stay inside the file.
  auto records = numberedRecords(4);
  records[1].spouse = 900;  // outside the file: the couple keeps a page, the partner is blank
  records[2].spouse = -3;
  records[3].spouse = 3;  // married to itself
  load(records);
  EXPECT_EQ(store.pageOfPerson(1), 1);
  EXPECT_EQ(store.pageOfPerson(2), 2);
  EXPECT_EQ(store.pageOfPerson(3), 3);
  EXPECT_EQ(store.lastPage(), 3);

  Person first, second;
  // The mark shows that the fetch blanks the partner and does not just leave the argument as it
  // was.
  second.sex = 'F';
  store.fetchCouple(1, first, second);
  EXPECT_EQ(personDifferences(records[1], first), "");
  EXPECT_EQ(second, Person{});
}

TEST_F(PersonStoreTest, FetchGivesTheWholeRecordAndBlankOutsideTheFile) {
  auto records = numberedRecords(4);
  records[2].birth.date = packDate(1850, 1, 2);
  records[2].marriageBytes5 = {1, 2, 3, 4, 5};
  marry(records, 2, 4);
  load(records);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(personDifferences(records[n], fetched(n)), "") << "record " << n;
  for (int n : {0, -1, 5, 32767}) EXPECT_EQ(fetched(n), Person{}) << "record " << n;

  Person first, second;
  // The record asked for comes first, whatever the order of the numbers: asking for 4 gives 4 and
  // then its spouse 2.
  store.fetchCouple(4, first, second);
  EXPECT_EQ(personDifferences(records[4], first), "");
  EXPECT_EQ(personDifferences(records[2], second), "");
  second.sex = 'F';
  store.fetchCouple(1, first, second);
  EXPECT_EQ(second, Person{});
}

TEST_F(PersonStoreTest, EveryRecordIsHeldFromTheLoadOn) {
  auto records = numberedRecords(700);
  load(records);
  ASSERT_EQ(store.personCount(), 700);
  EXPECT_EQ(store.cachedCount(), 700);

  // A file changed behind the store's back changes nothing shown: the run
  // keeps one consistent picture of the family.
  auto changed = records;
  changed[620].surname = 6200;
  changed[621].surname = 6210;
  // The store is not loaded again after this, so the old surnames below can come only from what it
  // held since the load.
  fixtures::writePersonFile(file(), changed);
  EXPECT_EQ(fetched(620).surname, 620);
  EXPECT_EQ(fetched(621).surname, 621);
  EXPECT_EQ(personDifferences(records[700], fetched(700)), "");
}

TEST_F(PersonStoreTest, ASmallFileIsServedFromMemory) {
  load(numberedRecords(3));
  EXPECT_EQ(store.cachedCount(), 3);
  // The file is now written with no persons at all, so a fetch that went back to the disk would
  // find no record 3.
  fixtures::writePersonFile(file(), {});
  EXPECT_EQ(fetched(3).surname, 3);
}

TEST_F(PersonStoreTest, NoPersonHasAChangeDate) {
  load(numberedRecords(1));
  Person p = fetched(1);
  // Even a reference that is not zero yields no date.
  p.changeRef = 5;
  EXPECT_EQ(store.changeDate(p), 0);
  EXPECT_EQ(store.changeDatePacked(p), PackedDate{});
}

}  // namespace
}  // namespace grv
