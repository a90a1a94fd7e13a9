// The person record byte for byte: every field at its offset, little-endian.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "formats/person_record.h"
#include "support/person_file.h"

namespace grv {
namespace {

// One field of the person record: `set` changes it in a blank Person, and `bytes` is what the
// encoded record must then hold from `offset` on. Bytes after the listed ones must be zero, so a
// case may stop early: christening at 23 lists four zero date bytes and 0x34, 0x12 for its first
// place level, and leaves the other levels out.
struct FieldCase {
  const char* field;
  int offset;
  std::function<void(Person&)> set;
  std::vector<std::uint8_t> bytes;
};

// No two cases set the same field or cover the same bytes, which lets the round trip test apply
// them all to one Person. Keep that true when adding a case.
const std::vector<FieldCase>& fieldCases() {
  static const std::vector<FieldCase> cases = {
      // clang-format off
      {"surname", 0, [](Person& p) { p.surname = 0x0102; }, {0x02, 0x01}},
      {"givenName1", 2, [](Person& p) { p.givenName1 = 0x0304; }, {0x04, 0x03}},
      {"givenName2", 4, [](Person& p) { p.givenName2 = -2; }, {0xFE, 0xFF}},
      {"extraName1", 6, [](Person& p) { p.extraName1 = 7; }, {7, 0}},
      {"extraName2", 8, [](Person& p) { p.extraName2 = 8; }, {8, 0}},
      {"sex", 10, [](Person& p) { p.sex = 'F'; }, {'F'}},
      {"birth", 11, [](Person& p) { p.birth = {{{1, 2, 3, 4}}, {{5, 6, 7, 0x0908}}}; },
       {1, 2, 3, 4, 5, 0, 6, 0, 7, 0, 8, 9}},
      {"christening", 23, [](Person& p) { p.christening.place.levels[0] = 0x1234; }, {0, 0, 0, 0, 0x34, 0x12}},
      {"death", 35, [](Person& p) { p.death.date.bytes = {9, 8, 7, 6}; }, {9, 8, 7, 6}},
      {"burial", 47, [](Person& p) { p.burial.place.levels[3] = 3; }, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0}},
      {"parent", 59, [](Person& p) { p.parent = 300; }, {0x2C, 0x01}},
      {"marriageDate", 61, [](Person& p) { p.marriageDate.bytes = {0x74, 0x11, 0x94, 0}; }, {0x74, 0x11, 0x94, 0}},
      {"marriagePlace", 65, [](Person& p) { p.marriagePlace.levels = {1, 2, 3, 4}; }, {1, 0, 2, 0, 3, 0, 4, 0}},
      {"spouse", 73, [](Person& p) { p.spouse = 32767; }, {0xFF, 0x7F}},
      {"headRecord", 75, [](Person& p) { p.headRecord = 75; }, {75, 0}},
      {"nextRecord", 77, [](Person& p) { p.nextRecord = 77; }, {77, 0}},
      {"nextSibling", 79, [](Person& p) { p.nextSibling = 79; }, {79, 0}},
      {"firstChild", 81, [](Person& p) { p.firstChild = 81; }, {81, 0}},
      {"changeRef", 83, [](Person& p) { p.changeRef = 83; }, {83, 0}},
      {"pafWord", 85, [](Person& p) { p.pafWord = -32768; }, {0x00, 0x80}},
      {"pafBytes3", 87, [](Person& p) { p.pafBytes3 = {1, 2, 3}; }, {1, 2, 3}},
      {"pafBytes5A", 90, [](Person& p) { p.pafBytes5A = {1, 2, 3, 4, 5}; }, {1, 2, 3, 4, 5}},
      {"pafBytes5B", 95, [](Person& p) { p.pafBytes5B = {6, 7, 8, 9, 10}; }, {6, 7, 8, 9, 10}},
      {"marriageBytes5", 100, [](Person& p) { p.marriageBytes5 = {11, 12, 13, 14, 15}; }, {11, 12, 13, 14, 15}},
  };
  // clang-format on
  return cases;
}

TEST(PersonRecord, EveryFieldLiesAtItsOffsetAndNothingElseIsWritten) {
  for (const auto& c : fieldCases()) {
    // The checks are shared by all cases, so the trace tells which field failed.
    SCOPED_TRACE(c.field);
    Person p;
    c.set(p);
    // Filled with 0xAA rather than zero, so a byte that encodePerson leaves unwritten differs from
    // the zeros expected.
    std::vector<std::uint8_t> out(kPersonRecordSize, 0xAA);
    encodePerson(p, out.data());
    std::vector<std::uint8_t> expected(kPersonRecordSize, 0);
    std::copy(c.bytes.begin(), c.bytes.end(), expected.begin() + c.offset);
    EXPECT_EQ(out, expected);
    // Comparing the whole Person also catches a value that decodes into a neighbouring field.
    EXPECT_EQ(decodePerson(out.data()), p);
  }
}

TEST(PersonRecord, BlankRecordIsAllZeroBytesBothWays) {
  std::vector<std::uint8_t> out(kPersonRecordSize, 0xAA);
  encodePerson(Person{}, out.data());
  EXPECT_EQ(out, std::vector<std::uint8_t>(kPersonRecordSize, 0));
  EXPECT_EQ(decodePerson(out.data()), Person{});
}

// With all the listed fields set at once, a field that overwrites another shows up here.
TEST(PersonRecord, AFullRecordSurvivesTheRoundTrip) {
  Person p;
  for (const auto& c : fieldCases()) c.set(p);
  std::vector<std::uint8_t> out(kPersonRecordSize);
  encodePerson(p, out.data());
  EXPECT_EQ(fixtures::personDifferences(p, decodePerson(out.data())), "");
}

// The year takes the top twelve bits, then month and day five each: 0x76D, 00011, 00101 and zeros
// give 76 D1 94 00.
TEST(PackedDateLayout, PackDateFillsTheBitFields) {
  // year 1901 = 0x76D, month 3, day 5
  EXPECT_EQ(packDate(1901, 3, 5).bytes, (std::array<std::uint8_t, 4>{0x76, 0xD1, 0x94, 0}));
  // 4095 is the most twelve bits can hold; 01100 and 11111 follow it, giving FF F6 7C.
  EXPECT_EQ(packDate(4095, 12, 31).bytes, (std::array<std::uint8_t, 4>{0xFF, 0xF6, 0x7C, 0}));
  EXPECT_EQ(packDate(0, 0, 0), PackedDate{});
}

TEST(RecordCount, TrailingPartCountsWhenMoreThanHalfARecord) {
  struct Case {
    // Signed, because a length below zero is tried too: -5 must give 0 records.
    std::int64_t length;
    int size;
    std::int64_t records;
  } cases[] = {{0, 105, 0},          {52, 105, 0},           {53, 105, 1},
               {105, 105, 1},        {105 * 4 + 52, 105, 4}, {105 * 4 + 53, 105, 5},
               {92 + 45, 92, 1},     {92 + 47, 92, 2},       {92 + 46, 92, 2},
               {92 * 2 + 46, 92, 2}, {28 * 3 + 14, 28, 4},   {-5, 28, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " bytes of " << c.size);
    EXPECT_EQ(roundedRecordCount(c.length, c.size), c.records);
  }
}

}  // namespace
}  // namespace grv
