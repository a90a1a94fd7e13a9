// The GEDCOM versions as their writers export them: 5.5 in ANSEL with CR
// line ends, 5.5.5 with a byte order mark, 7.0 with its void pointers,
// calendar names, shared notes and extension schema.
#include "gedcom_fixture.h"
#include "person/names.h"

namespace grv::gedcom::test {
namespace {

TEST(Versions, Gedcom70) {
  Imported f(
      "0 HEAD\n1 GEDC\n2 VERS 7.0\n1 SCHMA\n2 TAG _SKYPEID http://xmlns.com/foaf/0.1/skypeID\n"
      "0 @I1@ INDI\n1 NAME Ann /Lee/\n2 GIVN Ann\n2 SURN Lee\n1 SEX F\n1 _SKYPEID ann.lee\n"
      "1 BIRT\n2 DATE JULIAN 12 MAR 1700\n2 PLAC Bath, Somerset, England\n3 FORM City, County, Country\n"
      "1 FAMS @F1@\n1 SNOTE @N1@\n1 EXID 123\n2 TYPE http://example.org\n"
      "0 @F1@ FAM\n1 HUSB @VOID@\n1 WIFE @I1@\n1 CHIL @I2@\n2 PHRASE the eldest\n"
      "1 MARR\n2 DATE BET 1720 AND 1722\n3 PHRASE in the 1720s\n"
      "0 @I2@ INDI\n1 NAME Bo /Lee/\n1 FAMC @F1@\n2 PEDI BIRTH\n"
      "0 @N1@ SNOTE A shared note\n1 CONT over two lines\n0 TRLR\n");
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(f.result.version, "7.0");
  EXPECT_EQ(f.result.encoding, "UTF-8");
  EXPECT_EQ(f.name(1), "Ann /Lee/");
  // The Julian day stays as written: moved to the Gregorian calendar it would read 23 Mar 1700.
  // The JulianDate note counted next is what tells the user.
  EXPECT_EQ(dateText(f.record(1).birth.date), "12 Mar 1700");
  EXPECT_EQ(f.count(Note::JulianDate), 1);
  EXPECT_EQ(f.place(f.record(1).birth.place), "Bath,Somerset,England");
  EXPECT_EQ(f.record(f.record(1).spouse).sex, 'M');  // the void husband is a placeholder
  EXPECT_EQ(f.children(1), (std::vector<std::string>{"Bo"}));
  // A range gives its first year, and the year keeps its column: seven blanks stand where "12 Mar
  // " would be.
  EXPECT_EQ(dateText(f.record(1).marriageDate), "       1720");
  // The Julian date was noted above, yet the count is 0, so a note of that kind is not a problem.
  EXPECT_EQ(f.result.report.problemCount(), 0);
}

TEST(Versions, Gedcom555WithAByteOrderMark) {
  // The three mark bytes stand before the first level number, so they have to be skipped before "0
  // HEAD" can be read.
  Imported f(
      "\xEF\xBB\xBF"
      "0 HEAD\r\n1 GEDC\r\n2 VERS 5.5.5\r\n2 FORM LINEAGE-LINKED\r\n3 VERS 5.5.5\r\n"
      "1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 NAME Åke /Berg/\r\n0 TRLR\r\n");
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(f.result.version, "5.5.5");
  // The test source is UTF-8 but imported names are held in code page 437, hence the conversion of
  // the expected text.
  EXPECT_EQ(f.name(1), cp437("Åke /Berg/"));
  EXPECT_EQ(f.result.report.problemCount(), 0);
}

// ANSEL puts the accent before its letter, so E2 followed by "e" becomes é. The literals are split
// after the escape because C++ would otherwise take the "e" as a further hex digit.
TEST(Versions, Gedcom55InAnselWithCrLineEnds) {
  // clang-format off
  Imported f("0 HEAD\r1 SOUR PAF\r2 VERS 2.31\r1 GEDC\r2 VERS 5.5\r1 CHAR ANSEL\r2 VERS ANSI Z39.47-1985\r"
             "0 @I1@ INDI\r1 NAME Ren\xE2" "e /Dub\xE8" "e/\r1 SEX F\r1 CHR\r2 DATE 3 APR 1790\r"
             "2 PLAC Qu\xE2" "ebec, Qu\xE2" "ebec, Canada\r0 TRLR\r");
  // clang-format on
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(f.result.version, "5.5");
  EXPECT_EQ(f.result.encoding, "ANSEL");
  EXPECT_EQ(f.name(1), cp437("René /Dubë/"));  // ANSEL E8 is the diaeresis
  EXPECT_EQ(dateText(f.record(1).christening.date), " 3 Apr 1790");
  EXPECT_EQ(f.place(f.record(1).christening.place), cp437("Québec,Québec,Canada"));
}

}  // namespace
}  // namespace grv::gedcom::test
