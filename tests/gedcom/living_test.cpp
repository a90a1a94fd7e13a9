// ged2paf --living private and hide: who counts as living on the day
// ged2paf runs, at the edges of the rule, and what is left of them.
#include <sstream>

#include "gedcom/ged2paf_run.h"
#include "gedcom/paf/living_people.h"
#include "gedcom/reading/gedcom_lines.h"
#include "gedcom/reading/gedcom_records.h"
#include "gedcom_fixture.h"

namespace grv::gedcom::test {
namespace {

constexpr CivilDay kToday{2026, 3, 15};  // 100 years back: 15 March 1926

std::string person(const std::string& xref, const std::string& name, const std::string& lines) {
  return "0 @" + xref + "@ INDI\n1 NAME " + name + "\n" + lines;
}

// Living by the rule, one person a case, each alone unless the case says.
struct LivingCase {
  const char* what;
  const char* lines;  // the person's own lines after NAME
  bool living;
  CivilDay today = kToday;
};

// clang-format off
const LivingCase kCases[] = {
    {"born 100 years ago to the day", "1 BIRT\n2 DATE 15 MAR 1926\n", false},
    {"born a day later", "1 BIRT\n2 DATE 16 MAR 1926\n", true},
    {"born in the month, the day unknown", "1 BIRT\n2 DATE MAR 1926\n", true},
    {"born in the month before", "1 BIRT\n2 DATE FEB 1926\n", false},
    {"born in the year, the month unknown", "1 BIRT\n2 DATE 1926\n", true},
    {"born the year before", "1 BIRT\n2 DATE 1925\n", false},
    {"the qualifier aside: the date as written", "1 BIRT\n2 DATE AFT 1925\n", false},
    {"born recently, with a death", "1 BIRT\n2 DATE 1990\n1 DEAT Y\n", false},
    {"born recently, with a burial", "1 BIRT\n2 DATE 1990\n1 BURI\n2 PLAC Oslo\n", false},
    {"born recently, cremated", "1 BIRT\n2 DATE 1990\n1 CREM\n", false},
    {"born recently, nothing else", "1 BIRT\n2 DATE 1990\n", true},
    {"christened recently, no birth", "1 CHR\n2 DATE 1950\n", true},
    {"no dates, no relatives", "1 SEX M\n", false},
    {"a birth without a year", "1 BIRT\n2 PLAC Oslo\n", false},
    // 29 February: in a leap year 100 years back the same day, else the 28th.
    {"today 29 Feb 2024, born 29 Feb 1924", "1 BIRT\n2 DATE 29 FEB 1924\n", false, {2024, 2, 29}},
    {"today 29 Feb 2024, born 1 Mar 1924", "1 BIRT\n2 DATE 1 MAR 1924\n", true, {2024, 2, 29}},
    {"today 29 Feb 2000, born 28 Feb 1900", "1 BIRT\n2 DATE 28 FEB 1900\n", false, {2000, 2, 29}},
    {"today 29 Feb 2000, born 1 Mar 1900", "1 BIRT\n2 DATE 1 MAR 1900\n", true, {2000, 2, 29}},
};
// clang-format on

std::vector<bool> livingOf(const std::string& records, CivilDay today) {
  ImportReport report;
  const GedcomTree tree = readGedcomLines(gedcomFile(records), report);
  const GedcomFile file = readGedcomRecords(tree, report);
  return livingIndividuals(file, linkFamilies(file, report), today);
}

TEST(Living, TheRuleAtItsEdges) {
  for (const LivingCase& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(livingOf(person("I1", "Ann /Lee/", c.lines), c.today), std::vector<bool>{c.living});
  }
}

// Without a birth year, a parent, a spouse or a child born less than 100
// years ago makes one living; a grandparent does not, nor a relative's own
// standing as living.
TEST(Living, WithoutABirthYearTheRelativesBirthsCount) {
  const std::string family =
      person("I1", "Old /Lee/", "1 BIRT\n2 DATE 1900\n1 FAMS @F1@\n") +  // 0
      person("I2", "Wife /Lee/", "1 FAMS @F1@\n") +  // 1: only a child is recent
      person("I3", "Son /Lee/", "1 BIRT\n2 DATE 1950\n1 FAMC @F1@\n1 FAMS @F2@\n") +  // 2
      person("I4", "Daughter-in-law /Ek/", "1 FAMS @F2@\n") +  // 3: her husband is recent
      person("I5", "Grandchild /Lee/", "1 FAMC @F2@\n") +  // 4: her father is recent
      person("I6", "Great /Lee/", "1 FAMS @F3@\n") +  // 5: her child is not recent
      person("I7", "Ghost /Lee/", "1 FAMC @F3@\n") +  // 6: no births at all
      "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n"
      "0 @F2@ FAM\n1 HUSB @I3@\n1 WIFE @I4@\n1 CHIL @I5@\n"
      "0 @F3@ FAM\n1 WIFE @I6@\n1 CHIL @I7@\n";
  EXPECT_EQ(livingOf(family, kToday), (std::vector<bool>{false, true, true, true, true, false, false}));
}

// A small family: the grandparents dead, their son and his wife living, and
// the couple's daughter who died young.
const char* const kFamily =
    "0 @I1@ INDI\n1 NAME Karl /Berg/\n1 SEX M\n1 BIRT\n2 DATE 1890\n2 PLAC Oslo\n1 DEAT\n2 DATE 1960\n"
    "1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Elsa /Lund/\n1 SEX F\n1 BIRT\n2 DATE 1893\n1 BURI\n2 DATE 1970\n1 FAMS @F1@\n"
    "0 @I3@ INDI\n1 NAME Per Olav /Berg/\n1 SEX M\n1 BIRT\n2 DATE 12 MAY 1950\n2 PLAC Bergen\n1 FAMC @F1@\n"
    "1 FAMS @F2@\n"
    "0 @I4@ INDI\n1 NAME Ingrid /Dahl/\n1 SEX F\n1 BIRT\n2 DATE 1952\n1 FAMS @F2@\n"
    "0 @I5@ INDI\n1 NAME Liv /Berg/\n1 SEX F\n1 BIRT\n2 DATE 1975\n1 DEAT\n2 DATE 1980\n1 FAMC @F2@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 MARR\n2 DATE 1920\n2 PLAC Oslo\n"
    "0 @F2@ FAM\n1 HUSB @I3@\n1 WIFE @I4@\n1 CHIL @I5@\n1 MARR\n2 DATE 1972\n2 PLAC Bergen\n";

TEST(Living, WithoutTheOptionNothingChanges) {
  const GedcomImport plain = importGedcom(bytesOf(gedcomFile(kFamily)));
  const GedcomImport shown = importGedcom(bytesOf(gedcomFile(kFamily)), {LivingPeople::shown, kToday});
  EXPECT_EQ(shown.individualFile, plain.individualFile);
  EXPECT_EQ(shown.marriageFile, plain.marriageFile);
  EXPECT_EQ(shown.nameFile, plain.nameFile);
  EXPECT_EQ(shown.personFile, plain.personFile);
  EXPECT_EQ(plain.living, 0);
  Imported f(gedcomFile(kFamily));
  EXPECT_EQ(f.name(3), "Per Olav /Berg/");
  EXPECT_EQ(dateText(f.record(3).birth.date), "12 May 1950");
}

TEST(Living, PrivateShowsLivingWithTheSurnameAndNoDatesOrPlaces) {
  Imported f(gedcomFile(kFamily), {LivingPeople::privateNames, kToday});
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(f.result.living, 2);
  EXPECT_EQ(f.result.individuals, 5);
  for (int n : {3, 4}) {
    SCOPED_TRACE(n);
    const Person& p = f.record(n);
    EXPECT_EQ(f.text(p.givenName1), "Living");
    EXPECT_EQ(p.givenName2, 0);
    EXPECT_EQ(p.extraName1, 0);
    for (const Event* e : {&p.birth, &p.christening, &p.death, &p.burial}) EXPECT_EQ(*e, Event{});
    // Their marriage keeps no date or place either; their daughter's stay.
    EXPECT_EQ(p.marriageDate, PackedDate{});
    EXPECT_EQ(p.marriagePlace, PlaceRef{});
  }
  EXPECT_EQ(f.name(3), "Living /Berg/");
  EXPECT_EQ(f.name(4), "Living /Dahl/");
  EXPECT_EQ(f.children(3), (std::vector<std::string>{"Liv"}));
  EXPECT_EQ(dateText(f.record(5).death.date), "       1980");
  EXPECT_EQ(dateText(f.record(1).marriageDate), "       1920");
  EXPECT_EQ(f.place(f.record(1).birth.place), "Oslo");
  // Nothing of theirs is left in the name file.
  for (const char* gone : {"Per", "Olav", "Ingrid", "Bergen"})
    for (int n = 1; !f.text(n).empty() || n < 3; ++n) EXPECT_NE(f.text(n), gone);
}

TEST(Living, HideLeavesThemOutAndKeepsTheirDescendantsLine) {
  Imported f(gedcomFile(kFamily), {LivingPeople::hidden, kToday});
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(f.result.living, 2);
  EXPECT_EQ(f.result.individuals, 3);
  EXPECT_EQ(f.result.families, 2);
  for (std::size_t n = 1; n < f.records.size(); ++n) {
    const std::string given = f.text(f.records[n].givenName1);
    EXPECT_TRUE(given != "Per" && given != "Ingrid" && given != "Living") << given;
  }
  // The grandparents' marriage keeps its date and no child; the daughter
  // keeps her parents' marriage, between two partners without names.
  const std::vector<int> karl = f.recordsOf("Karl");
  ASSERT_EQ(karl.size(), 1u);
  EXPECT_EQ(f.children(karl[0]), std::vector<std::string>{});
  EXPECT_EQ(dateText(f.record(karl[0]).marriageDate), "       1920");
  const std::vector<int> liv = f.recordsOf("Liv");
  ASSERT_EQ(liv.size(), 1u);
  const Person& daughter = f.record(liv[0]);
  ASSERT_NE(daughter.parent, 0);
  const Person& parent = f.record(daughter.parent);
  EXPECT_EQ(parent.givenName1, 0);
  EXPECT_NE(parent.spouse, 0);
  EXPECT_EQ(f.record(parent.spouse).givenName1, 0);
  EXPECT_EQ(parent.marriageDate, PackedDate{});
  EXPECT_EQ(parent.marriagePlace, PlaceRef{});
  EXPECT_EQ(f.children(daughter.parent), std::vector<std::string>{"Liv"});
}

TEST(Living, AFileOfTheLivingAloneIsNotWrittenWhenTheyAreLeftOut) {
  const GedcomImport r = importGedcom(bytesOf(gedcomFile(person("I1", "Ann /Lee/", "1 BIRT\n2 DATE 2001\n"))),
                                      {LivingPeople::hidden, kToday});
  EXPECT_EQ(r.failure, "every individual of the file counts as living and is left out");
}

TEST(Living, TheSummaryCountsThemAndABadModeIsRefused) {
  fixtures::ScratchDir dir;
  fixtures::writeBytes(dir / "f.ged", bytesOf(gedcomFile(kFamily)));
  std::ostringstream out, err;
  ASSERT_EQ(runGed2paf({"--living", "private", "f.ged"}, out, err, dir.path(), kToday), 0) << err.str();
  EXPECT_NE(out.str().find("\n       2  living people shown as \"Living\", without dates or places\n"),
            std::string::npos)
      << out.str();
  std::ostringstream out2, err2;
  ASSERT_EQ(runGed2paf({"--living=hide", "f.ged", "hidden"}, out2, err2, dir.path(), kToday), 0)
      << err2.str();
  EXPECT_NE(out2.str().find("       3  individuals\n"), std::string::npos) << out2.str();
  EXPECT_NE(out2.str().find("\n       2  living people left out\n"), std::string::npos) << out2.str();
  std::ostringstream out3, err3;
  EXPECT_EQ(runGed2paf({"--living", "maybe", "f.ged"}, out3, err3, dir.path(), kToday), 2);
  EXPECT_EQ(err3.str().rfind("ged2paf: --living takes private or hide, not maybe\n", 0), 0u) << err3.str();
  std::ostringstream out4, err4;
  EXPECT_EQ(runGed2paf({"f.ged", "--living"}, out4, err4, dir.path(), kToday), 2);
}

}  // namespace
}  // namespace grv::gedcom::test
