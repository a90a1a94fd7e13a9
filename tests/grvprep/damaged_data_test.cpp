// Damaged PAF data: numbers outside their files, looping children chains,
// truncated last records, random bytes. Never a crash, a hang or a record
// outside the person file.
#include "conversion_fixture.h"
#include "literal_conversion.h"

#include <filesystem>
#include <random>

#include "formats/paf_data.h"
#include "grvprep/conversion.h"

namespace grv::prep {
namespace {

// A link outside its file is treated like 0: husband 900 and wife -3 get placeholders 3 and 4, in
// the order of the marriages, and first children 500 and -7 leave firstChild at 0. Jen's sibling
// 77 and parents' marriage 55 vanish too, which individual() already expects, as it sets neither
// link.
TEST_F(ConversionTest, NumbersOutsideTheirFilesCountAsNone) {
  int ian = paf.add({.given1 = "Ian", .sex = 'M'});
  int jen = paf.add({.given1 = "Jen", .sex = 'F', .nextSibling = 77, .parentsMarriage = 55});
  int m1 = paf.marry({.husband = 900, .wife = jen, .firstChild = 500});
  int m2 = paf.marry({.husband = ian, .wife = -3, .children = {-7}});

  std::vector<Person> want(5);
  want[ian] = inMarriage(individual(ian), m2);
  want[ian].spouse = 4;
  want[jen] = inMarriage(individual(jen), m1);
  want[jen].spouse = 3;
  want[3] = inMarriage(Person{}, m1);
  want[3].sex = 'M', want[3].headRecord = 3, want[3].spouse = rec(jen);
  want[4] = inMarriage(Person{}, m2);
  want[4].sex = 'F', want[4].headRecord = 4, want[4].spouse = rec(ian);
  expectRecords(want, convert());
}

TEST_F(ConversionTest, ALoopingChildrenChainStopsWhereItWouldRevisitAChild) {
  int h = paf.add({.given1 = "H", .sex = 'M'});
  int w = paf.add({.given1 = "W", .sex = 'F'});
  int a = paf.add({.given1 = "A", .sex = 'M'});
  int b = paf.add({.given1 = "B", .sex = 'M'});
  // The builder numbers people in the order they are added, so A is 3 here and X, further down, is
  // 7.
  int c = paf.add({.given1 = "C", .sex = 'M', .nextSibling = 3});  // back to A
  int mum = paf.add({.given1 = "Mum", .sex = 'F'});
  int x = paf.add({.given1 = "X", .sex = 'F'});
  int y = paf.add({.given1 = "Y", .sex = 'F', .nextSibling = 7});  // back to X
  int m1 = paf.marry({.husband = h, .wife = w, .children = {a, b, c}});
  // The missing husband makes this loop differ from the first: he becomes record 9, and the
  // children have to end with that added record as their parent as well as in reversed order.
  int m2 = paf.marry({.wife = mum, .children = {x, y}});

  std::vector<Person> want(10);
  want[h] = inMarriage(individual(h), m1);
  want[h].spouse = rec(w), want[h].firstChild = rec(c);
  want[w] = inMarriage(individual(w), m1);
  want[w].spouse = rec(h), want[w].firstChild = rec(c);
  for (int child : {a, b, c}) {
    want[child] = individual(child);
    want[child].parent = rec(h);
  }
  // The walk visits 3, 4, 5 and stops when 5 points back to 3. The reversed chain 5, 4, 3 then
  // ends in 0, so the loop does not reach the person file.
  want[c].nextSibling = rec(b), want[b].nextSibling = rec(a), want[a].nextSibling = 0;
  want[mum] = inMarriage(individual(mum), m2);
  want[mum].spouse = 9, want[mum].firstChild = rec(y);
  want[x] = individual(x);
  want[x].parent = 9;
  want[y] = individual(y);
  want[y].parent = 9, want[y].nextSibling = rec(x);
  want[9] = inMarriage(Person{}, m2);
  want[9].sex = 'M', want[9].headRecord = 9, want[9].spouse = rec(mum), want[9].firstChild = rec(y);
  expectRecords(want, convert());
}

// The cases lie on both sides of half a record, which is 46 bytes: with 47 the last individual
// counts, with 45 it does not. What is cut from a counted record reads as zeros.
TEST_F(ConversionTest, APartialLastRecordReadsAsPaddedWithZeros) {
  struct Case {
    int keptOfLastIndividual;  // bytes of individual 3's 92
    bool lastIndividualCounts;
  } cases[] = {{60, true}, {47, true}, {45, false}};
  for (const auto& cut : cases) {
    SCOPED_TRACE(testing::Message() << cut.keptOfLastIndividual << " bytes of the last individual");
    // A new builder for each case starts the numbers at 1 again; the fixture's own would go on
    // adding people from round to round.
    fixtures::PafBuilder family;
    int h = family.add({.given1 = "Hu", .sex = 'M'});
    int w = family.add({.given1 = "Wi", .sex = 'F'});
    // clang-format off
    int kid = family.add({.surname = "Last", .given1 = "Kid", .sex = 'F', .birth = {{1930, 3, 3}, {"Hull"}},
                          .pafWord = 9, .pafBytes3 = {1, 2, 3}, .pafBytes5A = {1, 1, 1, 1, 1}});
    // clang-format on
    family.marry({.husband = h, .wife = w, .children = {kid}, .bytes5 = {1, 2, 3, 4, 5}});
    family.write(dir.path());
    // Three whole records stay: the header, Hu and Wi. The cut falls inside Kid's record.
    std::filesystem::resize_file(dir / "INDIV2.DAT", 3 * 92 + cut.keptOfLastIndividual);
    std::filesystem::resize_file(dir / "MARR2.DAT", 28 + 20);  // loses bytes5's last three
    // individual() looks people up in the fixture's paf, so that has to hold this family before
    // the expectations are built.
    paf = family;
    ASSERT_EQ(convertPafFiles(files()), "");
    auto records = fixtures::readPersonFile(dir / "INDIV2.GRV");

    Person husband = individual(h), wife = individual(w);
    // The marriage's last five bytes start at offset 18, so the 20 bytes kept hold two of them.
    husband.marriageBytes5 = wife.marriageBytes5 = {1, 2, 0, 0, 0};
    husband.spouse = rec(w), wife.spouse = rec(h);
    std::vector<Person> want{Person{}, husband, wife};
    if (cut.lastIndividualCounts) {
      husband.firstChild = wife.firstChild = rec(kid);
      Person child = individual(kid);
      // Offsets 59 and on are gone or cut: the tail of pafBytes3, the rest,
      // and the parents' marriage, so no parent.
      child.pafBytes3 = cut.keptOfLastIndividual == 60 ? std::array<std::uint8_t, 3>{1, 0, 0}
                                                       : std::array<std::uint8_t, 3>{};
      child.pafWord = 0;
      child.pafBytes5A = {};
      // The burial ends just before offset 59: 60 bytes keep it whole, 47 lose it.
      if (cut.keptOfLastIndividual < 59) child.burial = {};
      want = {Person{}, husband, wife, child};
    }
    // Without Kid the file ends at individual 2, so the marriage's first child, 3, lies outside it
    // and counts as none.
    want[1].firstChild = want[2].firstChild = cut.lastIndividualCounts ? rec(kid) : 0;
    expectRecords(want, records);
  }
}

// In the first marriage both sides are record 1, which therefore names itself as spouse. In the
// second both partners count as married before, so records 2 and 3 are added: three records, and
// size 4 with the unused entry 0.
TEST_F(ConversionTest, AnIndividualMarriedToItselfConvertsWithoutHarm) {
  int odd = paf.add({.given1 = "Odd", .sex = 'F'});
  paf.marry({.husband = odd, .wife = odd});
  paf.marry({.husband = odd, .wife = odd});
  auto records = convert();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[1].spouse, 1);
}

// Every link of every record names a record of the file (or none).
void expectLinksInside(const std::vector<Person>& records) {
  // Entry 0 is no record, so the highest valid link is one less than the size. A link of 0 means
  // none and is allowed.
  const int last = static_cast<int>(records.size()) - 1;
  for (int n = 1; n <= last; ++n) {
    const Person& p = records[n];
    for (int link : {p.spouse, p.parent, p.headRecord, p.nextRecord, p.nextSibling, p.firstChild})
      EXPECT_TRUE(link >= 0 && link <= last) << "record " << n << " links " << link;
  }
}

TEST_F(ConversionTest, RandomBytesNeverLeadOutsideThePersonFile) {
  // A fixed seed, so that a failing round can be run again.
  std::mt19937 random(1991);
  for (int round = 0; round < 40; ++round) {
    // Small numbers, so that links hit records and chains form and loop.
    auto bytesOf = [&](std::size_t count) {
      std::vector<std::uint8_t> bytes(count);
      for (std::size_t i = 0; i < count; ++i) {
        // Six bytes in ten are 0 to 11, in the range of the record numbers. One in ten is D, the
        // deletion letter, and one in ten F, which sets off reversals; the rest take any value.
        int r = static_cast<int>(random() % 100);
        // clang-format off
        bytes[i] = static_cast<std::uint8_t>(r < 60 ? random() % 12 : r < 70 ? 'D' : r < 80 ? 'F' : random() % 256);
        // clang-format on
      }
      return bytes;
    };
    // A header, up to 11 whole individuals and a cut one of 0 to 91 bytes. The marriages are made
    // the same way, with up to 9 whole ones.
    fixtures::writeBytes(dir / "INDIV2.DAT", bytesOf(92 * (1 + random() % 12) + random() % 92));
    fixtures::writeBytes(dir / "MARR2.DAT", bytesOf(28 * (1 + random() % 10) + random() % 28));
    SCOPED_TRACE(testing::Message() << "round " << round);
    ASSERT_EQ(convertPafFiles(files()), "");
    auto records = fixtures::readPersonFile(dir / "INDIV2.GRV");

    // This paf is the data read back from disk and hides the fixture's builder of the same name.
    paf::PafData paf(fixtures::readBytes(dir / "INDIV2.DAT"), fixtures::readBytes(dir / "MARR2.DAT"));
    // The file must end exactly where the count made beforehand says, so no record was written
    // past it and none is missing at the end.
    EXPECT_EQ(std::filesystem::file_size(dir / "INDIV2.GRV"),
              static_cast<std::uintmax_t>(countRecords(paf).lastRecord) * kPersonRecordSize);
    expectLinksInside(records);
    EXPECT_EQ(convertPaf(paf).bytes(), literalConversion(paf));
  }
}

// Random families of a few individuals who marry each other, themselves
// and nobody again and again, with up to childrenUpTo - 1 children in a
// marriage: the program's conversion and the plain record-by-record one
// give the same bytes.
struct RandomFamilies {
  // The last three are widths or limits for a remainder, not highest values: 1 and 8 give 1 to 8
  // people, marriagesBelow 40 gives 0 to 39 marriages, childrenUpTo 3 gives 0 to 2 children.
  // morePeople and marriagesBelow must not be 0, or the remainder is undefined; childrenUpTo may
  // be.
  unsigned seed;
  int fewestPeople, morePeople, marriagesBelow, childrenUpTo;
};

void expectTheRecordByRecordBytes(const RandomFamilies& kind) {
  std::mt19937 random(kind.seed);
  for (int round = 0; round < 200; ++round) {
    fixtures::PafBuilder family;
    const int people =
        kind.fewestPeople + static_cast<int>(random() % static_cast<unsigned>(kind.morePeople));
    for (int k = 0; k < people; ++k)
      family.add({.given1 = "P" + std::to_string(k), .sex = k % 2 ? 'F' : 'M'});
    // Draws 0 to people, where 0 stands for nobody and leads to a placeholder.
    auto anyone = [&] { return static_cast<int>(random() % static_cast<unsigned>(people + 1)); };
    const int marriages = static_cast<int>(random() % static_cast<unsigned>(kind.marriagesBelow));
    for (int k = 0; k < marriages; ++k) {
      // A child must be a real person, so the draw is folded into 1 to people: with five people, 5
      // becomes 0 and then 1. The same child can come up twice, or be a partner in the marriage
      // too.
      std::vector<int> children;
      if (kind.childrenUpTo > 0)
        for (int c = static_cast<int>(random() % static_cast<unsigned>(kind.childrenUpTo)); c > 0; --c)
          children.push_back(1 + anyone() % people);
      family.marry(
          {.husband = anyone(), .wife = anyone(), .children = children, .deleted = random() % 10 == 0});
    }
    paf::PafData data(family.individualFile(), family.marriageFile());
    SCOPED_TRACE(testing::Message() << "round " << round);
    // Two added records for each marriage at most: 8 people and 39 marriages stay within 86
    // records, so a count that does not fit means the counting went wrong.
    ASSERT_TRUE(countRecords(data).fits());
    EXPECT_EQ(convertPaf(data).bytes(), literalConversion(data));
  }
}

// Up to 39 marriages among at most 8 people give long chains of further records, without children
// so that a difference points to the marriages.
TEST_F(ConversionTest, ManyMarriagesConvertAsTheRecordByRecordStepsDo) {
  expectTheRecordByRecordBytes(
      {.seed = 2024, .fewestPeople = 1, .morePeople = 8, .marriagesBelow = 40, .childrenUpTo = 0});
}

// With children, so that further marriages of children married again and
// again take their parents from their first records.
TEST_F(ConversionTest, MarriedChildrenConvertAsTheRecordByRecordStepsDo) {
  // Between 2 and 11 people with up to 19 marriages, so that many children are partners as well.
  expectTheRecordByRecordBytes(
      {.seed = 1717, .fewestPeople = 2, .morePeople = 10, .marriagesBelow = 20, .childrenUpTo = 3});
}

}  // namespace
}  // namespace grv::prep
