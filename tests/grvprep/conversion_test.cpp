// The passes of the converter over small families: record numbers, links,
// placeholders and reversed children chains, compared record by record.
#include "conversion_fixture.h"
#include "support/remarried_families.h"

#include "person/person_store.h"

namespace grv::prep {
namespace {

using fixtures::PafCouple;
using fixtures::PafPerson;

// The five people keep their PAF numbers as records 1 to 5. Adam's first marriage uses his own
// record 1; his second needs a copy of him, which goes behind the last individual as record 6.
TEST_F(ConversionTest, TwoMarriagesGiveTwoRecordsLinkedByNextRecord) {
  // clang-format off
  int adam = paf.add({.surname = "Ash", .given1 = "Adam", .given2 = "Abel", .sex = 'M',
                      .birth = {{1820, 4, 2}, {"Millbrook", "Kent", "England"}},
                      .death = {{1889}, {"Leeds"}}, .pafWord = 5, .pafBytes3 = {1, 2, 3},
                      .pafBytes5A = {4, 5, 6, 7, 8}, .pafBytes5B = {9, 10, 11, 12, 13}});
  // clang-format on
  int beth = paf.add({.surname = "Bell", .given1 = "Beth", .sex = 'F'});
  int cora = paf.add({.surname = "Cole", .given1 = "Cora", .sex = 'F'});
  int dan = paf.add({.surname = "Ash", .given1 = "Dan", .sex = 'M'});
  int eve = paf.add({.surname = "Ash", .given1 = "Eve", .sex = 'F'});
  int m1 = paf.marry({.husband = adam,
                      .wife = beth,
                      .children = {dan},
                      .marriage = {{1843, 6, 1}, {"Leeds"}},
                      .bytes5 = {9, 8, 7, 6, 5}});
  int m2 = paf.marry({.husband = adam, .wife = cora, .children = {eve}, .marriage = {{1853}, {}}});

  // Seven entries for six records: entry 0 stands for no record, so that an index is a record
  // number. expectRecords compares the sizes too, which catches a record too many or too few.
  std::vector<Person> want(7);
  want[1] = inMarriage(individual(adam), m1);
  want[1].spouse = rec(beth), want[1].firstChild = rec(dan), want[1].nextRecord = 6;
  want[2] = inMarriage(individual(beth), m1);
  want[2].spouse = rec(adam), want[2].firstChild = rec(dan);
  want[3] = inMarriage(individual(cora), m2);
  // Cora's husband is Adam's added record, not record 1, since that one is tied to Beth. Following
  // spouse from either partner has to lead back to the same marriage.
  want[3].spouse = 6, want[3].firstChild = rec(eve);
  want[4] = individual(dan);
  want[4].parent = rec(adam);
  want[5] = individual(eve);
  want[5].parent = 6;  // the parent pass names the added record of her father
  // individual() sets headRecord to Adam's own number, so record 6 points back to 1. Its
  // nextRecord stays 0, which ends the chain 1, 6.
  want[6] = inMarriage(individual(adam), m2);
  want[6].spouse = rec(cora), want[6].firstChild = rec(eve);
  expectRecords(want, convert());
}

// The converter reads no date and no text: whatever PAF keeps in a date's
// unread bits (or ged2paf's date mark there) and in a name's top bits goes
// into the person file byte for byte, so a PAF family converts as it always
// did and a marked family keeps its early years and qualifiers.
TEST_F(ConversionTest, EveryDateAndNameByteIsCopiedAsTheFilesHoldIt) {
  int adam =
      paf.add({.surname = "Ash", .given1 = "Adam", .sex = 'M', .birth = {{742}, {}}, .death = {{1501}}});
  int beth = paf.add({.surname = "Bell", .given1 = "Beth", .sex = 'F'});
  paf.marry({.husband = adam, .wife = beth, .marriage = {{1525}, {}}});
  // The files are written here and then patched on disk. convert() cannot be used in this test,
  // because it would write them afresh from the builder and lose the patches.
  paf.write(dir.path());
  std::vector<std::uint8_t> individuals = fixtures::readBytes(dir / "INDIV2.DAT");
  std::vector<std::uint8_t> marriages = fixtures::readBytes(dir / "MARR2.DAT");
  // Record 0 of each PAF file is a header, so individual n starts at n times the record size, with
  // no minus one.
  const std::size_t adamAt = static_cast<std::size_t>(adam) * paf::kIndividualSize;
  individuals[adamAt + 11 + 2] |= 3;  // the birth's two unread bits
  individuals[adamAt + 11 + 3] = kDateMark;  // the birth: a year from 1 on
  individuals[adamAt + 35 + 3] = kDateMark | 1;  // the death: about
  individuals[adamAt + 0] |= 0x80;  // a surname number PAF's way would never write
  // Marriage 1 starts one record size into the file, behind the header. Its date is at offset 6,
  // and 3 more is the date's last byte.
  marriages[paf::kMarriageSize + 6 + 3] = 0x5A;  // whatever PAF left there
  fixtures::writeBytes(dir / "INDIV2.DAT", individuals);
  fixtures::writeBytes(dir / "MARR2.DAT", marriages);
  ASSERT_EQ(convertPafFiles(files()), "");
  const std::vector<Person> records = fixtures::readPersonFile(dir / "INDIV2.GRV");
  // The expected events are decoded from the patched bytes rather than taken from the builder,
  // which knows nothing of the bits set above.
  const Event birth = decodeEvent(individuals.data() + adamAt + 11);
  const Event death = decodeEvent(individuals.data() + adamAt + 35);
  EXPECT_EQ(records[rec(adam)].birth, birth);
  EXPECT_EQ(records[rec(adam)].death, death);
  EXPECT_EQ(records[rec(adam)].surname,
            static_cast<std::int16_t>(individuals[adamAt] | individuals[adamAt + 1] << 8));
  // Both partners carry the marriage date, so the odd byte has to arrive in two records.
  for (int r : {rec(adam), rec(beth)}) EXPECT_EQ(records[r].marriageDate.bytes[3], 0x5A);
}

// Four people take records 1 to 4, and the second and third marriages add 5 and 6 in the order of
// the marriages. The man's records chain as 1, 5, 6, and each of the three wives names the one
// made for her marriage.
TEST_F(ConversionTest, AManWithThreeMarriagesHasThreeRecordsAndThreePages) {
  int man = paf.add({.surname = "Ash", .given1 = "Abe", .sex = 'M'});
  int w1 = paf.add({.given1 = "Ann", .sex = 'F'});
  int w2 = paf.add({.given1 = "Bea", .sex = 'F'});
  int w3 = paf.add({.given1 = "Cat", .sex = 'F'});
  int m1 = paf.marry({.husband = man, .wife = w1});
  int m2 = paf.marry({.husband = man, .wife = w2, .marriage = {{1860}, {}}});
  int m3 = paf.marry({.husband = man, .wife = w3, .marriage = {{1870}, {}}});

  std::vector<Person> want(7);
  want[1] = inMarriage(individual(man), m1);
  want[1].spouse = rec(w1), want[1].nextRecord = 5;
  want[2] = inMarriage(individual(w1), m1);
  want[2].spouse = rec(man);
  want[3] = inMarriage(individual(w2), m2);
  want[3].spouse = 5;
  want[4] = inMarriage(individual(w3), m3);
  want[4].spouse = 6;
  want[5] = inMarriage(individual(man), m2);
  want[5].spouse = rec(w2), want[5].nextRecord = 6;
  want[6] = inMarriage(individual(man), m3);
  want[6].spouse = rec(w3);
  expectRecords(want, convert());

  PersonStore store;
  ASSERT_TRUE(store.open(dir / "INDIV2.GRV"));
  store.loadPersons();
  EXPECT_EQ(store.lastPage(), 3);
  // Indexed by record number, with entry 0 unused. Both partners of a marriage share a page:
  // records 1 and 2 are on page 1, 3 and 5 on page 2, 4 and 6 on page 3. An added record thus goes
  // to its wife's page, not to the page of the man's first record.
  const int page[] = {0, 1, 1, 2, 3, 2, 3};
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(store.pageOfPerson(n), page[n]) << "record " << n;
}

// Al and Di are both taken by earlier marriages when they marry each other, so this one marriage
// adds two records: 5 for the husband, then 6 for the wife. Swapping the order would swap the
// numbers in every link to them.
TEST_F(ConversionTest, PartnersMarriedBeforeTakeAddedRecordsHusbandFirst) {
  int a = paf.add({.given1 = "Al", .sex = 'M'});
  int b = paf.add({.given1 = "Bo", .sex = 'F'});
  int c = paf.add({.given1 = "Cy", .sex = 'M'});
  int d = paf.add({.given1 = "Di", .sex = 'F'});
  int m1 = paf.marry({.husband = a, .wife = b});
  int m2 = paf.marry({.husband = c, .wife = d});
  int m3 = paf.marry({.husband = a, .wife = d, .marriage = {{1900, 1, 1}, {}}});

  std::vector<Person> want(7);
  want[1] = inMarriage(individual(a), m1);
  want[1].spouse = rec(b), want[1].nextRecord = 5;
  want[2] = inMarriage(individual(b), m1);
  want[2].spouse = rec(a);
  want[3] = inMarriage(individual(c), m2);
  want[3].spouse = rec(d);
  want[4] = inMarriage(individual(d), m2);
  want[4].spouse = rec(c), want[4].nextRecord = 6;
  want[5] = inMarriage(individual(a), m3);
  // The two added records name each other. The first records keep the spouses of the earlier
  // marriages and lead here through nextRecord.
  want[5].spouse = 6;
  want[6] = inMarriage(individual(d), m3);
  want[6].spouse = 5, want[6].headRecord = rec(d);
  expectRecords(want, convert());
}

TEST_F(ConversionTest, AMarriageWithoutAWifeGetsAPlaceholderWife) {
  int hal = paf.add({.surname = "Hale", .given1 = "Hal", .sex = 'M'});
  int kit = paf.add({.surname = "Hale", .given1 = "Kit", .sex = 'F'});
  int m = paf.marry(
      {.husband = hal, .children = {kit}, .marriage = {{1890, 5}, {"York"}}, .bytes5 = {1, 1, 2, 3, 5}});

  // Two people and one placeholder: the missing wife takes record 3, the first number behind the
  // individuals.
  std::vector<Person> want(4);
  want[1] = inMarriage(individual(hal), m);
  want[1].spouse = 3, want[1].firstChild = rec(kit);
  want[2] = individual(kit);
  want[2].parent = 3;  // the placeholder is the higher added record of her parents
  want[3] = inMarriage(Person{}, m);
  // A placeholder has no name or events of its own but carries the marriage's data, a sex that
  // fits its side of the couple, and its own number as headRecord, since it continues no other
  // record.
  want[3].sex = 'F', want[3].headRecord = 3, want[3].spouse = rec(hal), want[3].firstChild = rec(kit);
  expectRecords(want, convert());
}

TEST_F(ConversionTest, AChildOfAPlaceholderHusbandNamesThePlaceholderAsParent) {
  int wyn = paf.add({.surname = "Wynn", .given1 = "Wyn", .sex = 'F'});
  int kid = paf.add({.surname = "Wynn", .given1 = "Kid", .sex = 'M'});
  int m = paf.marry({.wife = wyn, .children = {kid}, .marriage = {{1901, 2, 3}, {}}});

  std::vector<Person> want(4);
  want[1] = inMarriage(individual(wyn), m);
  want[1].spouse = 3, want[1].firstChild = rec(kid);
  want[2] = individual(kid);
  // The mother is a real person in record 1, but the added record wins as parent, here as in the
  // test before. Whoever looks for the parents reaches the mother through the placeholder's spouse
  // link.
  want[2].parent = 3;
  want[3] = inMarriage(Person{}, m);
  want[3].sex = 'M', want[3].headRecord = 3, want[3].spouse = rec(wyn), want[3].firstChild = rec(kid);
  expectRecords(want, convert());
}

// Both partners are missing, so two placeholders are added, husband 2 before wife 3. The child
// ends with the higher of the two as parent, which also shows that the choice does not depend on
// the father's side.
TEST_F(ConversionTest, WithNeitherPartnerTheMothersPlaceholderEndsAsParent) {
  int kid = paf.add({.given1 = "Lone", .sex = 'F'});
  int m = paf.marry({.children = {kid}});

  std::vector<Person> want(4);
  want[1] = individual(kid);
  want[1].parent = 3;
  want[2] = inMarriage(Person{}, m);
  want[2].sex = 'M', want[2].headRecord = 2, want[2].spouse = 3, want[2].firstChild = rec(kid);
  want[3] = inMarriage(Person{}, m);
  want[3].sex = 'F', want[3].headRecord = 3, want[3].spouse = 2, want[3].firstChild = rec(kid);
  expectRecords(want, convert());
}

// A couple with children A, B, C in PAF's order, the wife's sex letter given.
class WifeSexTest : public ConversionTest, public ::testing::WithParamInterface<std::pair<char, bool>> {};

// The lower case f reverses too, because the converted record holds the letter in upper case. With
// the children in records 3, 4 and 5, reversed means firstChild 5 and the chain 5, 4, 3; kept
// means firstChild 3 and the chain 3, 4, 5.
TEST_P(WifeSexTest, ChildrenAreReversedOnlyWhenTheWifeRecordIsF) {
  auto [letter, reversed] = GetParam();
  int h = paf.add({.given1 = "Hugh", .sex = 'M'});
  int w = paf.add({.given1 = "Wren", .sex = letter});
  int a = paf.add({.given1 = "A", .sex = 'M'});
  int b = paf.add({.given1 = "B", .sex = 'F'});
  int c = paf.add({.given1 = "C", .sex = 'M'});
  int m = paf.marry({.husband = h, .wife = w, .children = {a, b, c}});

  std::vector<Person> want(6);
  want[1] = inMarriage(individual(h), m);
  want[1].spouse = rec(w);
  want[2] = inMarriage(individual(w), m);
  want[2].spouse = rec(h);
  // The parent link is the same in both cases; the wife's sex changes only the order of the chain.
  for (int child : {a, b, c}) {
    want[child] = individual(child);
    want[child].parent = rec(h);
  }
  // Both partners must start at the same end of the chain. A firstChild left at the old head after
  // a reversal would reach one child and stop, as that child's nextSibling is now 0.
  if (reversed) {
    want[1].firstChild = want[2].firstChild = rec(c);
    want[c].nextSibling = rec(b), want[b].nextSibling = rec(a), want[a].nextSibling = 0;
  } else {
    want[1].firstChild = want[2].firstChild = rec(a);
    want[a].nextSibling = rec(b), want[b].nextSibling = rec(c), want[c].nextSibling = 0;
  }
  expectRecords(want, convert());
}

INSTANTIATE_TEST_SUITE_P(Letters, WifeSexTest,
                         ::testing::Values(std::pair{'F', true}, std::pair{'f', true}, std::pair{'M', false},
                                           std::pair{'U', false}, std::pair{' ', false}),
                         [](const auto& info) {
                           // The letter case is spelled out and the blank gets a word, since a
                           // test name cannot hold a space: the cases become UpperFReversed,
                           // LowerfReversed, UpperMKept, UpperUKept and BlankKept.
                           char letter = info.param.first;
                           return std::string(letter == ' '   ? "Blank"
                                              : letter >= 'a' ? "Lower"
                                                              : "Upper") +
                                  (letter == ' ' ? "" : std::string(1, letter)) +
                                  (info.param.second ? "Reversed" : "Kept");
                         });

// Amy is a child of the first marriage and a wife in the next two, so she has records 3 and 7. The
// reversal works on the chain of first records, Ben (4) then Amy (3), and leaves record 7 out of
// it.
TEST_F(ConversionTest, AChildsFurtherRecordKeepsThePafSiblingAndParent) {
  int h = paf.add({.given1 = "Dad", .sex = 'M'});
  int w = paf.add({.given1 = "Mum", .sex = 'F'});
  int a = paf.add({.given1 = "Amy", .sex = 'F'});
  int b = paf.add({.given1 = "Ben", .sex = 'M'});
  int x = paf.add({.given1 = "Xan", .sex = 'M'});
  int y = paf.add({.given1 = "Yul", .sex = 'M'});
  int m1 = paf.marry({.husband = h, .wife = w, .children = {a, b}});
  int m2 = paf.marry({.husband = x, .wife = a});
  int m3 = paf.marry({.husband = y, .wife = a});

  std::vector<Person> want(8);
  want[h] = inMarriage(individual(h), m1);
  want[h].spouse = rec(w), want[h].firstChild = rec(b);
  want[w] = inMarriage(individual(w), m1);
  want[w].spouse = rec(h), want[w].firstChild = rec(b);
  want[a] = inMarriage(individual(a), m2);
  // Amy came first in PAF's order, so after the reversal she ends the chain and her nextSibling is
  // 0. Record 7 below still names Ben.
  want[a].spouse = rec(x), want[a].parent = rec(h), want[a].nextRecord = 7, want[a].nextSibling = 0;
  want[b] = individual(b);
  want[b].parent = rec(h), want[b].nextSibling = rec(a);
  want[x] = inMarriage(individual(x), m2);
  want[x].spouse = rec(a);
  want[y] = inMarriage(individual(y), m3);
  want[y].spouse = 7;
  want[7] = inMarriage(individual(a), m3);
  want[7].spouse = rec(y), want[7].parent = rec(h), want[7].nextSibling = rec(b);  // as PAF gave it
  expectRecords(want, convert());
}

// Kid was born to Dad's added record 7, and so is her second marriage's
// record 8: made from PAF it named Dad's first record, whose wife is Ann.
TEST_F(ConversionTest, AFurtherMarriageTakesTheParentItsFirstRecordEndsWith) {
  const auto f = fixtures::addSecondWifesDaughter(paf);
  // Six people and two added records: 7 for Dad's second marriage, 8 for Kid's second.
  std::vector<Person> want(9);
  // Dad's first marriage has no children, so firstChild stays 0 here and in Ann's record. Kid
  // hangs from record 7 and from Bea, which is why a parent link to Dad's first record would lead
  // to the wrong wife.
  want[f.dad] = inMarriage(individual(f.dad), f.m1);
  want[f.dad].spouse = rec(f.ann), want[f.dad].nextRecord = 7;
  want[f.ann] = inMarriage(individual(f.ann), f.m1);
  want[f.ann].spouse = rec(f.dad);
  want[f.bea] = inMarriage(individual(f.bea), f.m2);
  want[f.bea].spouse = 7, want[f.bea].firstChild = rec(f.kid);
  want[f.kid] = inMarriage(individual(f.kid), f.m3);
  want[f.kid].spouse = rec(f.xan), want[f.kid].parent = 7, want[f.kid].nextRecord = 8;
  want[f.xan] = inMarriage(individual(f.xan), f.m3);
  want[f.xan].spouse = rec(f.kid);
  want[f.yul] = inMarriage(individual(f.yul), f.m4);
  want[f.yul].spouse = 8;
  want[7] = inMarriage(individual(f.dad), f.m2);
  want[7].spouse = rec(f.bea), want[7].firstChild = rec(f.kid);
  want[8] = inMarriage(individual(f.kid), f.m4);
  want[8].spouse = rec(f.yul), want[8].parent = 7;
  expectRecords(want, convert());
}

// Every record of one person names the same parent record, also when that
// is the mother's record the parent pass gave (her marriage an added record).
TEST_F(ConversionTest, EveryMarriageOfAPersonNamesTheSameParent) {
  const auto f = fixtures::addMothersRecordsNamed(paf);
  std::vector<Person> records = convert();
  // The headRecord shows that this is a further record of Bea, not a person of her own.
  EXPECT_EQ(records[f.beasSecond].headRecord, f.bea);
  // Dad takes part with his first record, so in this couple the added record is the mother's. That
  // is the case where the parent link moves from the father to the mother.
  EXPECT_EQ(records[f.beasSecond].spouse, f.dad);
  EXPECT_EQ(records[f.son].nextRecord, f.sonsSecond);
  EXPECT_EQ(records[f.son].parent, f.beasSecond);
  // The son's own further record has to agree with his first one, checked just above, or his
  // parents would change with the marriage being looked at.
  EXPECT_EQ(records[f.sonsSecond].parent, f.beasSecond);
  EXPECT_EQ(records[f.sue].parent, f.gwensSecond);
}

// No marriage names Sam, so the steps that write couples pass him by and his record has to come
// from a pass of its own, with the marriage fields and links left empty.
TEST_F(ConversionTest, AnUnmarriedIndividualIsWrittenInTheSinglesPass) {
  int solo =
      paf.add({.surname = "Solo", .given1 = "Sam", .sex = 'm', .birth = {{1900, 1}, {"", "", "Wales"}}});
  std::vector<Person> want(2);
  want[1] = individual(solo);
  // Checks the expectation itself: individual() turns the builder's small m into a capital, as the
  // converter is expected to do.
  EXPECT_EQ(want[1].sex, 'M');
  expectRecords(want, convert());
}

// Deletion shows in PAF as a D in place of the sex letter, large or small. A deleted individual
// keeps its record number, so the links to the people behind it still fit, but its data is not
// copied.
TEST_F(ConversionTest, ADeletedSpouseIsBlankButForItsSpouseAndTheReversedFirstChild) {
  int h = paf.add({.surname = "Gone", .given1 = "Hank", .sex = 'M', .deleted = true});
  int w = paf.add({.surname = "Here", .given1 = "Wilma", .sex = 'F'});
  int a = paf.add({.given1 = "Ada", .sex = 'F'});
  int b = paf.add({.given1 = "Bob", .sex = 'M'});
  int lost = paf.add({.given1 = "Lost", .sex = 'd'});
  int h2 = paf.add({.given1 = "Ivo", .sex = 'M'});
  int w2 = paf.add({.given1 = "Gone", .sex = 'D'});
  int c = paf.add({.given1 = "Cid", .sex = 'M'});
  int d = paf.add({.given1 = "Dot", .sex = 'F'});
  int m1 = paf.marry({.husband = h, .wife = w, .children = {a, b}});
  int m2 = paf.marry({.husband = h2, .wife = w2, .children = {c, d}});

  std::vector<Person> want(10);
  // Hank's entry starts from an empty Person, so even headRecord is 0. His firstChild is there
  // because the reversal, set off by Wilma's F, writes the new head of the chain into both
  // partners.
  want[h].spouse = rec(w), want[h].firstChild = rec(b);
  want[w] = inMarriage(individual(w), m1);
  want[w].spouse = rec(h), want[w].firstChild = rec(b);
  want[a] = individual(a);
  // The children still name the deleted father's record, from where the spouse link leads on to
  // Wilma.
  want[a].parent = rec(h);
  want[b] = individual(b);
  want[b].parent = rec(h), want[b].nextSibling = rec(a);
  want[lost] = Person{};
  want[h2] = inMarriage(individual(h2), m2);
  want[h2].spouse = rec(w2), want[h2].firstChild = rec(c);  // a blank wife is not "F": PAF's order
  // No firstChild here, unlike Hank: without a reversal nothing writes one into a deleted
  // partner's record.
  want[w2].spouse = rec(h2);
  want[c] = individual(c);
  want[c].parent = rec(h2), want[c].nextSibling = rec(d);
  want[d] = individual(d);
  want[d].parent = rec(h2);
  expectRecords(want, convert());
}

// The deleted marriages come first on purpose. If they used up the first records of Ted and Zoe,
// the valid third marriage would need added records; the expected file has just the four people.
TEST_F(ConversionTest, ADeletedMarriageIsSkippedAndItsPartnersMarryElsewhere) {
  int h = paf.add({.given1 = "Ted", .sex = 'M'});
  int w = paf.add({.given1 = "Una", .sex = 'F'});
  int kid = paf.add({.given1 = "Viv", .sex = 'F'});
  int w2 = paf.add({.given1 = "Zoe", .sex = 'F'});
  paf.marry({.husband = h, .wife = w, .children = {kid}, .deleted = true});
  // The small d has to count as a deletion mark as well as the default letter of the marriage
  // before.
  paf.marry({.husband = w2, .wife = kid, .deleted = true, .deletedLetter = 'd'});
  int m3 = paf.marry({.husband = h, .wife = w2});

  std::vector<Person> want(5);
  want[h] = inMarriage(individual(h), m3);
  want[h].spouse = rec(w2);
  want[w] = individual(w);
  want[kid] = individual(kid);
  want[kid].parent = rec(h);  // the husband of the marriage she was born into, deleted or not
  want[w2] = inMarriage(individual(w2), m3);
  want[w2].spouse = rec(h);
  expectRecords(want, convert());
}

// Both PAF files start with a header record while the person file has none, so three people give
// exactly three records. Reading a header as data would add a person or a couple.
TEST_F(ConversionTest, PafsHeaderRecordsAddNoPhantomPersonOrCouple) {
  int h = paf.add({.given1 = "Hob", .sex = 'M'});
  int w = paf.add({.given1 = "Ivy", .sex = 'F'});
  int kid = paf.add({.given1 = "Jo", .sex = 'F'});
  paf.marry({.husband = h, .wife = w, .children = {kid}});
  auto records = convert();
  // Three records and the unused entry 0.
  EXPECT_EQ(records.size(), 4u);
  EXPECT_EQ(std::filesystem::file_size(dir / "INDIV2.GRV"), 3u * kPersonRecordSize);

  PersonStore store;
  ASSERT_TRUE(store.open(dir / "INDIV2.GRV"));
  store.loadPersons();
  EXPECT_EQ(store.personCount(), 3);
  // The couple fills page 1, and the unmarried child opens no further page.
  EXPECT_EQ(store.lastPage(), 1);
}

TEST_F(ConversionTest, FilesOfHeadersAloneGiveAnEmptyPersonFile) {
  // Size 1 is the unused entry 0 alone. The size check after it also shows that the person file
  // was created, as file_size throws for a missing file.
  EXPECT_TRUE(convert().size() == 1);
  EXPECT_EQ(std::filesystem::file_size(dir / "INDIV2.GRV"), 0u);
}

}  // namespace
}  // namespace grv::prep
