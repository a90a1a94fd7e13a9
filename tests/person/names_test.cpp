// Names and places read from NAME2.DAT, and dates in their 11-character form.
#include <gtest/gtest.h>

#include "formats/name_file.h"
#include "person/names.h"
#include "support/paf_builder.h"
#include "support/scratch_dir.h"

namespace grv {
namespace {

using fixtures::ScratchDir;

PackedDate dateOf(int year, int month, int day) { return packDate(year, month, day); }

TEST(DateText, FillsElevenCharactersWithBlanksForMissingParts) {
  struct Case {
    PackedDate date;
    std::string text;
  } cases[] = {
      {dateOf(1901, 3, 5), " 5 Mar 1901"},   {dateOf(1901, 3, 12), "12 Mar 1901"},
      {dateOf(1850, 0, 0), "       1850"},   {PackedDate{}, "           "},
      {dateOf(4095, 12, 31), "31 Dec 4095"}, {dateOf(1000, 3, 5), " 5 Mar     "},
      {dateOf(1001, 3, 5), " 5 Mar 1001"},   {dateOf(1901, 0, 5), " 5     1901"},
      {dateOf(1901, 6, 0), "   Jun 1901"},   {dateOf(0, 1, 1), " 1 Jan     "},
  };
  for (const auto& c : cases) EXPECT_EQ(dateText(c.date), c.text);
}

TEST(DateText, MonthsAboveTwelveAreBlanks) {
  // The month has five bits, so 31 is the largest a damaged date can hold; day and year must still
  // print in their places.
  for (int month = 13; month <= 31; ++month) EXPECT_EQ(dateText(dateOf(1901, month, 9)), " 9     1901");
  const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int month = 1; month <= 12; ++month)
    EXPECT_EQ(dateText(dateOf(1901, month, 1)), std::string(" 1 ") + names[month - 1] + " 1901");
}

TEST(DateText, ReadsOnlyTheFirstThreeBytesAndTheirDateBits) {
  PackedDate d = dateOf(1901, 3, 5);
  d.bytes[2] |= 3;  // the two low bits of the third byte
  d.bytes[3] = 0xFF;  // the fourth byte
  EXPECT_EQ(dateText(d), " 5 Mar 1901");
}

PackedDate marked(int year, int month, int day, DateQualifier q = DateQualifier::none) {
  return packMarkedDate(year, month, day, q);
}

// A marked family's dates: years from 1, the qualifier where the day's
// columns are free, one column more for a month; a full date keeps its 11.
TEST(DateText, AMarkedFamilysDatesHaveEarlyYearsAndQualifiers) {
  using Q = DateQualifier;
  struct Case {
    PackedDate date;
    const char* text;  // dateText
    const char* qualified;  // qualifiedDateText
    const char* year;  // markedYearText
  } cases[] = {
      {marked(742, 0, 0), "        742", "        742", " 742"},
      {marked(1000, 0, 0), "       1000", "       1000", "1000"},
      {marked(1, 3, 5), " 5 Mar    1", " 5 Mar    1", "   1"},
      {marked(1501, 0, 0, Q::about), "       1501", "abt    1501", "~1501"},
      {marked(1501, 3, 0, Q::before), "   Mar 1501", "bef Mar 1501", "<1501"},
      {marked(1501, 3, 9, Q::after), " 9 Mar 1501", " 9 Mar 1501", ">1501"},
      {marked(742, 0, 0, Q::about), "        742", "abt     742", "~742"},
      {marked(1, 0, 0, Q::before), "          1", "bef       1", "  <1"},
      {marked(1901, 3, 5), " 5 Mar 1901", " 5 Mar 1901", "1901"},
      {marked(0, 3, 0, Q::about), "   Mar     ", "   Mar     ", "    "},  // no year, no qualifier
      {PackedDate{}, "           ", "           ", "    "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(dateText(c.date, true), c.text);
    EXPECT_EQ(qualifiedDateText(c.date, true), c.qualified);
    EXPECT_EQ(markedYearText(c.date, true), c.year);
    EXPECT_EQ(yearField(c.date, true), std::string(c.text).substr(7));
  }
  // Only the dates that need it carry the mark: the others keep PAF's bytes.
  EXPECT_EQ(marked(1901, 3, 5), packDate(1901, 3, 5));
  EXPECT_EQ(marked(742, 0, 0).bytes[3], 0xA0);
  EXPECT_EQ(marked(1501, 0, 0, Q::after).bytes[3], 0xA3);
}

// PAF's reading wherever a mark is missing: in a family without the mark the
// date mark means nothing, and in a marked family a fourth byte that is not
// the date mark (as PAF may leave there) leaves the date as PAF's.
TEST(DateText, WithoutBothMarksADateReadsAsPafs) {
  const PackedDate early = marked(742, 3, 5), about = marked(1501, 0, 0, DateQualifier::about);
  EXPECT_EQ(dateText(early), " 5 Mar     ");
  EXPECT_EQ(qualifiedDateText(about, false), "       1501");
  EXPECT_EQ(markedYearText(about, false), "1501");
  EXPECT_EQ(qualifierMark(about, false), 0);
  for (int fourth : {0x00, 0x01, 0x80, 0xA4, 0xB1, 0xE3, 0xFF}) {
    PackedDate d = packDate(742, 3, 5);
    d.bytes[3] = static_cast<std::uint8_t>(fourth);
    EXPECT_EQ(dateText(d, true), " 5 Mar     ") << fourth;
    EXPECT_EQ(qualifiedDateText(d, true), " 5 Mar     ") << fourth;
  }
}

class NameFileTest : public ::testing::Test {
 protected:
  // The file gets the names the builder holds at this moment, so a test adds its names first.
  // Tests that need altered bytes write the file themselves instead.
  void writeNames() { fixtures::writeBytes(dir / "NAME2.DAT", paf.nameFile()); }
  void openNames() {
    writeNames();
    ASSERT_TRUE(names.open(dir / "NAME2.DAT"));
  }

  ScratchDir dir;
  fixtures::PafBuilder paf;
  NameFile names;
};

TEST_F(NameFileTest, ReadsEntriesWithoutSurroundingBlanks) {
  int smith = paf.nameNumber("Smith");
  int padded = paf.addRawName("  van Loon  ");
  int full = paf.nameNumber("Wolstenholme-Ash");
  int empty = paf.addRawName("");
  openNames();
  EXPECT_EQ(names.nameText(smith), "Smith");
  EXPECT_EQ(names.nameText(padded), "van Loon");
  EXPECT_EQ(names.nameText(full), "Wolstenholme-Ash");
  EXPECT_EQ(names.nameText(empty), "");
  EXPECT_EQ(names.nameText(0), "");
  EXPECT_EQ(names.nameText(-5), "");
  EXPECT_EQ(names.nameText(empty + 1), "");  // past the end of the file
  EXPECT_EQ(names.nameText(32767), "");
}

TEST_F(NameFileTest, SixteenLettersFillAnEntryAndTheNextByteIsNotRead) {
  int n = paf.addRawName("ABCDEFGHIJKLMNOP");
  auto bytes = paf.nameFile();
  // An entry has two bytes before its text and 16 for the text, so offset 18 is the first byte
  // after it. With all 16 used there is no zero byte to stop at, and a reader that went on would
  // return a Q at the end.
  bytes[n * kNameEntrySize + 18] = 'Q';  // the entry's byte after its text
  bytes[n * kNameEntrySize + 19] = 'R';
  fixtures::writeBytes(dir / "NAME2.DAT", bytes);
  ASSERT_TRUE(names.open(dir / "NAME2.DAT"));
  EXPECT_EQ(names.nameText(n), "ABCDEFGHIJKLMNOP");
}

TEST_F(NameFileTest, KeepsOnlySevenBitsOfEveryByte) {
  int n = paf.addRawName(
      "\xC1\xE2\xA0"
      "c");  // 'A' 'b' ' ' 'c' with their top bits set
  openNames();
  EXPECT_EQ(names.nameText(n), "Ab c");
}

// A marked family keeps code page 437's accented letters (á, ü); every other
// byte above 127 (box characters, Greek letters) still loses its top bit.
TEST_F(NameFileTest, TheFamilyMarkKeepsTheAccentedLettersAndNothingElse) {
  paf.markFamily();
  int n = paf.addRawName(
      "\xC1\xE2\xA0"
      "c\x81\xE1\xFA");
  openNames();
  EXPECT_TRUE(names.familyMarked());
  EXPECT_EQ(names.nameText(n),
            "Ab\xA0"
            "c\x81\xE1z");
  EXPECT_EQ(paf.nameFile().size(), 2u * kNameEntrySize);
}

// Only the whole mark marks a family: a damaged one, one elsewhere or a
// file too short for it reads as PAF's.
TEST_F(NameFileTest, OnlyTheWholeMarkInEntryZeroMarksAFamily) {
  paf.markFamily();
  int n = paf.addRawName("\x81");
  const std::vector<std::uint8_t> marked = paf.nameFile();
  std::vector<std::vector<std::uint8_t>> damaged;
  for (std::size_t at : {std::size_t{0}, std::size_t{19}, std::size_t{20}}) {
    damaged.push_back(marked);
    damaged.back()[at] ^= 1;
  }
  damaged.emplace_back(marked.begin(), marked.begin() + 20);
  std::vector<std::uint8_t> moved(kNameEntrySize, 0);
  moved.insert(moved.end(), marked.begin(), marked.end());
  damaged.push_back(moved);
  for (const auto& bytes : damaged) {
    fixtures::writeBytes(dir / "NAME2.DAT", bytes);
    ASSERT_TRUE(names.open(dir / "NAME2.DAT"));
    EXPECT_FALSE(names.familyMarked());
    if (bytes.size() == marked.size()) {
      EXPECT_EQ(names.nameText(n), "\x01");
    }
  }
  fixtures::writeBytes(dir / "NAME2.DAT", marked);
  ASSERT_TRUE(names.open(dir / "NAME2.DAT"));
  EXPECT_TRUE(names.familyMarked());
  EXPECT_EQ(names.nameText(n), "\x81");
}

TEST_F(NameFileTest, AnEntryCutShortByTheEndOfTheFileGivesWhatIsThere) {
  int n = paf.nameNumber("Fairweather");
  auto bytes = paf.nameFile();
  // The file ends after the two leading bytes of the entry and four letters of its text.
  bytes.resize(n * kNameEntrySize + 2 + 4);
  fixtures::writeBytes(dir / "NAME2.DAT", bytes);
  ASSERT_TRUE(names.open(dir / "NAME2.DAT"));
  EXPECT_EQ(names.nameText(n), "Fair");
}

TEST_F(NameFileTest, TheTextsAreThoseOfTheFileAsItWasOpened) {
  int n = paf.addRawName("Before");
  openNames();
  EXPECT_EQ(names.nameText(n), "Before");
  // Each word is stored low byte first, so the three writes put "Af", "te" and "r" with a zero
  // byte over the six letters of "Before".
  fixtures::pokeWord(dir / "NAME2.DAT", n * kNameEntrySize + 2, 'A' | ('f' << 8));
  fixtures::pokeWord(dir / "NAME2.DAT", n * kNameEntrySize + 4, 't' | ('e' << 8));
  fixtures::pokeWord(dir / "NAME2.DAT", n * kNameEntrySize + 6, 'r' | (0 << 8));
  EXPECT_EQ(names.nameText(n), "Before");
  ASSERT_TRUE(names.open(dir / "NAME2.DAT"));  // opened again, it reads the file as it is now
  EXPECT_EQ(names.nameText(n), "After");
}

TEST_F(NameFileTest, WithoutAFileEveryTextIsEmpty) {
  EXPECT_FALSE(names.open(dir / "absent.dat"));
  EXPECT_EQ(names.nameText(1), "");
  EXPECT_EQ(names.placeText(PlaceRef{{1, 2, 3, 4}}), "");
}

TEST_F(NameFileTest, PlacesJoinTheirFilledLevelsWithCommas) {
  PlaceRef kentOhioUsa = paf.placeRef({"Kent", "Ohio", "", "USA"});
  PlaceRef thirdOnly = paf.placeRef({"", "", "Lancashire", ""});
  PlaceRef sixteens =
      paf.placeRef({"AAAAAAAAAAAAAAAA", "BBBBBBBBBBBBBBBB", "CCCCCCCCCCCCCCCC", "DDDDDDDDDDDDDDDD"});
  int blanks = paf.addRawName("    ");
  openNames();
  EXPECT_EQ(names.placeText(kentOhioUsa), "Kent,Ohio,USA");
  EXPECT_EQ(names.placeText(thirdOnly), "Lancashire");
  EXPECT_EQ(names.placeText(PlaceRef{}), "");
  EXPECT_EQ(names.placeText(PlaceRef{{static_cast<std::int16_t>(blanks), -1, 0, 0}}), "");
  EXPECT_EQ(names.placeText(sixteens), "AAAAAAAAAAAAAAAA,BBBBBBBBBBBBBBBB,CCCCCCCCCCCCCCCC,DDDDDDDDDDDDD");
  EXPECT_EQ(names.placeText(sixteens).size(), kPlaceTextLength);
}

}  // namespace
}  // namespace grv
