// The name forms of GEDCOM in PAF's name words: surname, two given names,
// and the further given names and the suffix that grv does not show; the
// suffix also after the last given name, where the charts show it.
#include "chart_screen.h"
#include "index/index_entries.h"

namespace grv::gedcom::test {
namespace {

// Imports small GEDCOM files held in strings and compares what lands in the person records, above
// all how one NAME is split over surname, two given names, further names and suffix. A table of
// name forms runs through one loop that imports a one-person file per row. The tests after it
// cover what such a row cannot show: notes with their line numbers, suffixes on the chart page and
// in the index, texts shared between records, and the sex letter. Every import starts numbering
// afresh, so the first individual of a file is record 1.
struct NameCase {
  // Passed to SCOPED_TRACE, so a failed comparison names its row.
  const char* what;
  const char* nameLines;  // NAME and its parts, at level 1 and 2
  const char* surname;
  const char* given1;
  // The suffix is expected here too when it fits: John Henry with Sr. gives "Henry Sr.", and with
  // no second given name the suffix stands here alone.
  const char* given2;
  // Given names from the third on, joined by blanks: "A B C D" leaves "C D" here.
  const char* further;
  // Filled whether or not the suffix also found room in a given name.
  const char* suffix;
};

// A name word holds 16 characters, which decides several rows. "Bartholomew III" has 15 and fits,
// while "Maximilian-Josef" already fills all 16, so its Jr. stays in the suffix field only. A
// slashed name followed by a regnal number counts as a given name, so "/Kamanawa/ II" has no
// surname, but "/Smith/ Jr." keeps Smith as the surname and puts Jr. in the first given name.
const NameCase kNames[] = {
    {"slashes", "1 NAME John Henry /Smith/", "Smith", "John", "Henry", "", ""},
    {"GIVN and SURN win over the value", "1 NAME Jack /Smyth/\n2 GIVN John\n2 SURN Smith", "Smith", "John",
     "", "", ""},
    {"only SURN given", "1 NAME Ann Mary /Smyth/\n2 SURN Smith", "Smith", "Ann", "Mary", "", ""},
    {"no surname", "1 NAME Ann", "", "Ann", "", "", ""},
    {"empty surname", "1 NAME Ann //", "", "Ann", "", "", ""},
    {"surname alone", "1 NAME /Smith/", "Smith", "", "", "", ""},
    {"a suffix after the surname", "1 NAME John /Smith/ Jr.", "Smith", "John", "Jr.", "", "Jr."},
    {"NSFX", "1 NAME John /Smith/\n2 NSFX III", "Smith", "John", "III", "", "III"},
    {"three given names", "1 NAME Anna Maria Louisa /Berg/", "Berg", "Anna", "Maria", "Louisa", ""},
    {"four given names", "1 NAME A B C D /Berg/", "Berg", "A", "B", "C D", ""},
    {"a surname of two words", "1 NAME Vincent /van Gogh/", "van Gogh", "Vincent", "", "", ""},
    {"SPFX beside a SURN without it",
     "1 NAME Ludwig /van Beethoven/\n2 GIVN Ludwig\n2 SPFX van\n2 SURN Beethoven", "van Beethoven", "Ludwig",
     "", "", ""},
    {"SPFX of two articles", "1 NAME Juan /de la Cruz/\n2 SPFX de, la\n2 SURN Cruz", "de la Cruz", "Juan", "",
     "", ""},
    {"SPFX already in SURN", "1 NAME Vincent /van Gogh/\n2 SPFX van\n2 SURN van Gogh", "van Gogh", "Vincent",
     "", "", ""},
    {"blanks around each name", "1 NAME   John    Henry   /  Smith /  ", "Smith", "John", "Henry", "", ""},
    {"an unclosed surname", "1 NAME John /Smith", "Smith", "John", "", "", ""},
    {"a long name is cut at 16", "1 NAME Bartholomew-Alexander /Featherstonehaugh-Smith/", "Featherstonehaug",
     "Bartholomew-Alex", "", "", ""},
    // Suffixes after the last given name; other text after the surname is given names.
    {"a suffix and no given name", "1 NAME /Smith/ Jr.", "Smith", "Jr.", "", "", "Jr."},
    {"a regnal number and no given name", "1 NAME /Kamanawa/ II", "", "Kamanawa", "II", "", "II"},
    {"a suffix beside the second given name", "1 NAME John Henry /Smith/ Sr.", "Smith", "John", "Henry Sr.",
     "", "Sr."},
    {"a suffix of several words", "1 NAME John Henry /Smith/ Jr., MD", "Smith", "John", "Henry Jr., MD", "",
     "Jr., MD"},
    {"a suffix that just fits", "1 NAME Max Bartholomew /Smith/ III", "Smith", "Max", "Bartholomew III", "",
     "III"},
    {"no room for the suffix", "1 NAME Karl Maximilian-Josef /Berg/ Jr.", "Berg", "Karl", "Maximilian-Josef",
     "", "Jr."},
    {"a suffix with further given names", "1 NAME Anna Maria Louisa /Berg/ IV", "Berg", "Anna", "Maria IV",
     "Louisa", "IV"},
    {"the Elder", "1 NAME Pieter /Brueghel/ the Elder", "Brueghel", "Pieter", "the Elder", "", "the Elder"},
    {"an ordinal", "1 NAME John /Smith/ 3rd", "Smith", "John", "3rd", "", "3rd"},
    {"NSFX and no suffix in the value", "1 NAME Ann /Lee/\n2 NSFX Sr.", "Lee", "Ann", "Sr.", "", "Sr."},
    {"Eastern order", "1 NAME /Kovács/ János", "Kovács", "János", "", "", ""},
    {"Eastern order with a suffix", "1 NAME /Kovács/ János Jr.", "Kovács", "János", "Jr.", "", "Jr."},
    {"Eastern order and GIVN", "1 NAME /Kovács/ János\n2 GIVN János\n2 SURN Kovács", "Kovács", "János", "",
     "", ""},
    {"text after the surname when given names stand before it", "1 NAME Anna /Berg/ Liv", "Berg", "Anna", "",
     "", ""},
    {"a roman numeral counts only in capitals", "1 NAME /Berg/ Vi", "Berg", "Vi", "", "", ""},
    {"NSFX with commas", "1 NAME John /Smith/\n2 NSFX Jr., MD", "Smith", "John", "Jr. MD", "", "Jr. MD"},
    {"SURN with a comma", "1 NAME Jean /de Clermont/\n2 SURN de, Clermont", "de Clermont", "Jean", "", "",
     ""},
    {"SPFX and SURN with commas", "1 NAME Jean /de Clermont/\n2 SPFX de,\n2 SURN de, Clermont", "de Clermont",
     "Jean", "", "", ""},
};

// Each row gets an import of its own, so no name text or note carries over from one row to the
// next.
TEST(Names, EveryNameFormFillsTheNameWords) {
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(c.what);
    Imported f(gedcomFile(std::string("0 @I1@ INDI\n") + c.nameLines + "\n"));
    // A failed import ends the whole test here, because the records below would mean nothing; the
    // field checks use EXPECT, so one row can report several wrong fields.
    ASSERT_EQ(f.result.failure, "");
    const Person& p = f.record(1);
    // The expected texts are written in UTF-8, the name file holds code page 437.
    EXPECT_EQ(f.text(p.surname), cp437(c.surname));
    EXPECT_EQ(f.text(p.givenName1), cp437(c.given1));
    EXPECT_EQ(f.text(p.givenName2), cp437(c.given2));
    // The words that found no place in the two given names.
    EXPECT_EQ(f.text(p.extraName1), cp437(c.further));
    // Holds the suffix by itself, so a row such as "no room for the suffix" still expects Jr.
    // here.
    EXPECT_EQ(f.text(p.extraName2), cp437(c.suffix));
  }
}

// The two people differ only in the length of the second given name: "Maximilian-Josef" takes all
// 16 characters, "Josef Jr." needs 9.
TEST(Names, ASuffixWithNoRoomIsCountedWithItsLine) {
  Imported f(
      gedcomFile("0 @I1@ INDI\n1 NAME Karl Maximilian-Josef /Berg/ Jr.\n"
                 "0 @I2@ INDI\n1 NAME Karl Josef /Berg/ Jr.\n"));
  EXPECT_EQ(f.lines(Note::SuffixNotShown), (std::vector<int>{8}));
  EXPECT_EQ(f.name(2), "Karl Josef Jr. /Berg/");
}

// Kamanawa I and his son Kamanawa II, chiefs without a family name, on the
// chart page and in the index.
TEST(Names, SuffixesTellPeopleApartOnTheChartPageAndInTheIndex) {
  // Three generations in two families: person 1 is the father of 2, and 2 with 3 has the son 4.
  // One page can therefore show a suffix as husband, as father and as child.
  Imported f(
      gedcomFile("0 @I1@ INDI\n1 NAME /Kamanawa/ I\n1 SEX M\n1 FAMS @F1@\n"
                 "0 @I2@ INDI\n1 NAME /Kamanawa/ II\n1 SEX M\n1 FAMC @F1@\n1 FAMS @F2@\n"
                 "0 @I3@ INDI\n1 NAME Hine /Rangi/\n1 SEX F\n1 FAMS @F2@\n"
                 "0 @I4@ INDI\n1 NAME John Henry /Smith/ Jr.\n1 SEX M\n1 FAMC @F2@\n"
                 "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n"
                 "0 @F2@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I4@\n"));
  ASSERT_EQ(f.result.failure, "");
  ChartScreen screen(f);
  ASSERT_TRUE(screen.loaded);
  PersonStore& persons = screen.persons;
  const grv::test::Harness& h = screen.h;
  // Opens the page on which Kamanawa II is the husband, with his father above him and his son in
  // the children list. The checks below read this drawn screen, so it has to come first.
  screen.draw(persons.pageOfPerson(2));
  // The box is 19 columns wide inside. "Kamanawa" takes 8 of them, and of the 11 left over 5 go
  // before it and 6 after.
  EXPECT_EQ(h.text(9, 11, 21), "║     Kamanawa      ║");  // the husband
  EXPECT_EQ(h.text(10, 11, 21), "║        II         ║");
  // Blank because he has no surname; a Kamanawa read as a surname would change these rows.
  EXPECT_EQ(h.text(11, 11, 21), "║                   ║");
  // His father, in one of the boxes of the husband's parents.
  EXPECT_NE(h.text(2, 4, 35).find("│   Kamanawa    │"), std::string::npos) << h.row(2);
  // The numeral sits on its own row under the name, as in the husband's box.
  EXPECT_NE(h.text(3, 4, 35).find("│       I       │"), std::string::npos) << h.row(3);
  EXPECT_EQ(h.text(4, 4, 17), "│               │") << h.row(4);
  // The suffix is part of the second given name, so it comes before the surname in capitals.
  EXPECT_EQ(h.text(17, 12, 25), "  1 John Henry Jr. SMITH ");
  std::vector<std::string> entries;
  // Person 3 is passed over because she has no suffix.
  for (int n : {1, 2, 4}) {
    Person p;
    persons.fetchPerson(n, p);
    const std::string entry = indexEntry(n, p, IndexKind::chart, persons, f.names);
    // Cuts the fixed-width tail off the entry, and the loop below then removes the padding. The
    // entry must be at least kEntryTail long: the size is unsigned, so a shorter one would wrap
    // around and keep the whole text.
    std::string name = entry.substr(0, entry.size() - kEntryTail);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    entries.push_back(name);
  }
  // Without the numerals the first two entries would read the same.
  EXPECT_EQ(entries, (std::vector<std::string>{"Kamanawa I", "Kamanawa II", "John Henry Jr."}));
}

// The later NAME with TYPE married does not replace the first one, so Mary stays Jones.
TEST(Names, OnlyTheFirstNameStructureCounts) {
  Imported f(gedcomFile("0 @I1@ INDI\n1 NAME Mary /Jones/\n1 NAME Mary /Smith/\n2 TYPE married\n"));
  EXPECT_EQ(f.name(1), "Mary /Jones/");
}

TEST(Names, CutsAndFurtherGivenNamesAreCountedWithTheirLines) {
  Imported f(
      gedcomFile("0 @I1@ INDI\n1 NAME Bartholomew-Alexander /Smith/\n"
                 "0 @I2@ INDI\n1 NAME Anna Maria Louisa /Berg/\n"));
  EXPECT_EQ(f.lines(Note::NameCut), (std::vector<int>{8}));
  EXPECT_EQ(f.lines(Note::FurtherGivenNames), (std::vector<int>{10}));
}

TEST(Names, EachDistinctTextIsOneEntry) {
  Imported f(
      gedcomFile("0 @I1@ INDI\n1 NAME John /Smith/\n1 BIRT\n2 PLAC Smith\n"
                 "0 @I2@ INDI\n1 NAME John /Smith/\n"));
  // Compares the numbers of the name entries, not their texts: equal numbers mean that both people
  // point to one entry.
  EXPECT_EQ(f.record(1).surname, f.record(2).surname);
  EXPECT_EQ(f.record(1).givenName1, f.record(2).givenName1);
  // Places draw on the same entries as names, so the birthplace Smith and the surname Smith share
  // a number.
  EXPECT_EQ(f.record(1).birth.place.levels[0], f.record(1).surname);
  // Three entries of 21 bytes make 63; a second copy of Smith would make 84.
  EXPECT_EQ(f.result.nameFile.size(), 3u * 21);  // entry 0, Smith, John
}

TEST(Names, SexIsMOrFAndAnythingElseBlank) {
  Imported f(
      gedcomFile("0 @I1@ INDI\n1 SEX M\n0 @I2@ INDI\n1 SEX f\n0 @I3@ INDI\n1 SEX U\n"
                 "0 @I4@ INDI\n1 SEX D\n0 @I5@ INDI\n"));
  EXPECT_EQ(f.record(1).sex, 'M');
  // A small f is accepted and stored as a capital.
  EXPECT_EQ(f.record(2).sex, 'F');
  // Covers U, D and a person with no SEX line at all.
  for (int n : {3, 4, 5}) EXPECT_EQ(f.record(n).sex, ' ') << n;  // never PAF's D for deleted
  EXPECT_EQ(f.record(4).headRecord, 4);
}

}  // namespace
}  // namespace grv::gedcom::test
