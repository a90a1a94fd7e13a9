// PAF's 16-bit numbers: a family that needs more individuals, person records
// or name entries than they can number is refused whole.
#include "gedcom_fixture.h"

namespace grv::gedcom::test {
namespace {

// Builds GEDCOM texts in memory that land exactly on a 16-bit limit or one past it, and checks
// importGedcom's counts or its refusal text. Individuals, person records and distinct texts are
// pushed over in turn while the counts checked before them stay within range, so each refusal
// comes from its own limit. The helper numbers its records from 1, so families can point to @I1@
// and up.
std::string individuals(int count, const std::string& extra = "") {
  std::string s;
  for (int n = 1; n <= count; ++n) s += "0 @I" + std::to_string(n) + "@ INDI\n" + extra;
  return s;
}

TEST(Limits, At32767IndividualsTheFileIsTakenAndOneMoreIsRefused) {
  const GedcomImport most = importGedcom(bytesOf(gedcomFile(individuals(32767))));
  EXPECT_EQ(most.failure, "");
  EXPECT_EQ(most.individuals, 32767);
  const GedcomImport over = importGedcom(bytesOf(gedcomFile(individuals(32768))));
  EXPECT_EQ(over.failure,
            "the file holds 32768 individuals, more than the 32767 PAF's 16-bit record numbers can hold");
  // A refusal hands back no partial files, which a caller could otherwise write.
  EXPECT_TRUE(over.personFile.empty() && over.nameFile.empty());
}

TEST(Limits, PersonRecordsBeyond32767AreRefused) {
  // 20,000 individuals and 12,768 families of one wife each: every family
  // needs a placeholder husband.
  std::string s = individuals(20000);
  // Each wife appears in one family only, so nobody needs a second record for another marriage:
  // 20,000 + 12,768 = 32,768.
  for (int f = 1; f <= 12768; ++f)
    s += "0 @F" + std::to_string(f) + "@ FAM\n1 WIFE @I" + std::to_string(f) + "@\n";
  const GedcomImport over = importGedcom(bytesOf(gedcomFile(s)));
  EXPECT_EQ(
      over.failure,
      "the family needs 32768 person records (one per individual per marriage, and partners for families that "
      "lack one), more than the 32767 a person file can number");
}

TEST(Limits, PersonRecordsUpToTheLimitAreWrittenAsCounted) {
  std::string s = individuals(20000);
  // One family fewer than above: 20,000 + 12,767 = 32,767 records.
  for (int f = 1; f <= 12767; ++f)
    s += "0 @F" + std::to_string(f) + "@ FAM\n1 WIFE @I" + std::to_string(f) + "@\n";
  const GedcomImport most = importGedcom(bytesOf(gedcomFile(s)));
  ASSERT_EQ(most.failure, "");
  EXPECT_EQ(most.personRecords, 32767);
  EXPECT_EQ(most.personFile.size(), 32767u * kPersonRecordSize);
}

TEST(Limits, MoreThan32767DistinctTextsAreRefused) {
  std::string s;
  // The prefixes G and S keep given names and surnames apart, so 16,384 people give 2 x 16,384 =
  // 32,768 different texts.
  for (int n = 1; n <= 16384; ++n)
    s += "0 @I" + std::to_string(n) + "@ INDI\n1 NAME G" + std::to_string(n) + " /S" + std::to_string(n) +
         "/\n";
  const GedcomImport over = importGedcom(bytesOf(gedcomFile(s)));
  EXPECT_EQ(
      over.failure,
      "the file holds 32768 distinct names and places, more than the 32767 entries PAF's name file can number");
}

}  // namespace
}  // namespace grv::gedcom::test
