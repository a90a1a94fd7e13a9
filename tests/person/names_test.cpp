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

class NameFileTest : public ::testing::Test {
 protected:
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

TEST_F(NameFileTest, AnEntryCutShortByTheEndOfTheFileGivesWhatIsThere) {
  int n = paf.nameNumber("Fairweather");
  auto bytes = paf.nameFile();
  bytes.resize(n * kNameEntrySize + 2 + 4);
  fixtures::writeBytes(dir / "NAME2.DAT", bytes);
  ASSERT_TRUE(names.open(dir / "NAME2.DAT"));
  EXPECT_EQ(names.nameText(n), "Fair");
}

TEST_F(NameFileTest, TheTextsAreThoseOfTheFileAsItWasOpened) {
  int n = paf.addRawName("Before");
  openNames();
  EXPECT_EQ(names.nameText(n), "Before");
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
