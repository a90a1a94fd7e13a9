// The name forms of GEDCOM in PAF's name words: surname, two given names,
// and the further given names and the suffix that grv does not show.
#include "gedcom_fixture.h"

namespace grv::gedcom::test {
namespace {

struct NameCase {
  const char* what;
  const char* nameLines;  // NAME and its parts, at level 1 and 2
  const char* surname;
  const char* given1;
  const char* given2;
  const char* further;
  const char* suffix;
};

const NameCase kNames[] = {
    {"slashes", "1 NAME John Henry /Smith/", "Smith", "John", "Henry", "", ""},
    {"GIVN and SURN win over the value", "1 NAME Jack /Smyth/\n2 GIVN John\n2 SURN Smith", "Smith", "John", "", "", ""},
    {"only SURN given", "1 NAME Ann Mary /Smyth/\n2 SURN Smith", "Smith", "Ann", "Mary", "", ""},
    {"no surname", "1 NAME Ann", "", "Ann", "", "", ""},
    {"empty surname", "1 NAME Ann //", "", "Ann", "", "", ""},
    {"surname alone", "1 NAME /Smith/", "Smith", "", "", "", ""},
    {"a suffix after the surname", "1 NAME John /Smith/ Jr.", "Smith", "John", "", "", "Jr."},
    {"NSFX", "1 NAME John /Smith/\n2 NSFX III", "Smith", "John", "", "", "III"},
    {"three given names", "1 NAME Anna Maria Louisa /Berg/", "Berg", "Anna", "Maria", "Louisa", ""},
    {"four given names", "1 NAME A B C D /Berg/", "Berg", "A", "B", "C D", ""},
    {"a surname of two words", "1 NAME Vincent /van Gogh/", "van Gogh", "Vincent", "", "", ""},
    {"SPFX beside a SURN without it", "1 NAME Ludwig /van Beethoven/\n2 GIVN Ludwig\n2 SPFX van\n2 SURN Beethoven",
     "van Beethoven", "Ludwig", "", "", ""},
    {"SPFX of two articles", "1 NAME Juan /de la Cruz/\n2 SPFX de, la\n2 SURN Cruz", "de la Cruz", "Juan", "", "", ""},
    {"SPFX already in SURN", "1 NAME Vincent /van Gogh/\n2 SPFX van\n2 SURN van Gogh", "van Gogh", "Vincent", "", "",
     ""},
    {"blanks around each name", "1 NAME   John    Henry   /  Smith /  ", "Smith", "John", "Henry", "", ""},
    {"an unclosed surname", "1 NAME John /Smith", "Smith", "John", "", "", ""},
    {"a long name is cut at 16", "1 NAME Bartholomew-Alexander /Featherstonehaugh-Smith/", "Featherstonehaug",
     "Bartholomew-Alex", "", "", ""},
};

TEST(Names, EveryNameFormFillsTheNameWords) {
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(c.what);
    Imported f(gedcomFile(std::string("0 @I1@ INDI\n") + c.nameLines + "\n"));
    ASSERT_EQ(f.result.failure, "");
    const Person& p = f.record(1);
    EXPECT_EQ(f.text(p.surname), c.surname);
    EXPECT_EQ(f.text(p.givenName1), c.given1);
    EXPECT_EQ(f.text(p.givenName2), c.given2);
    EXPECT_EQ(f.text(p.extraName1), c.further);
    EXPECT_EQ(f.text(p.extraName2), c.suffix);
  }
}

TEST(Names, OnlyTheFirstNameStructureCounts) {
  Imported f(gedcomFile("0 @I1@ INDI\n1 NAME Mary /Jones/\n1 NAME Mary /Smith/\n2 TYPE married\n"));
  EXPECT_EQ(f.name(1), "Mary /Jones/");
}

TEST(Names, CutsAndFurtherGivenNamesAreCountedWithTheirLines) {
  Imported f(gedcomFile("0 @I1@ INDI\n1 NAME Bartholomew-Alexander /Smith/\n"
                        "0 @I2@ INDI\n1 NAME Anna Maria Louisa /Berg/\n"));
  EXPECT_EQ(f.lines(Note::NameCut), (std::vector<int>{8}));
  EXPECT_EQ(f.lines(Note::FurtherGivenNames), (std::vector<int>{10}));
}

TEST(Names, EachDistinctTextIsOneEntry) {
  Imported f(gedcomFile("0 @I1@ INDI\n1 NAME John /Smith/\n1 BIRT\n2 PLAC Smith\n"
                        "0 @I2@ INDI\n1 NAME John /Smith/\n"));
  EXPECT_EQ(f.record(1).surname, f.record(2).surname);
  EXPECT_EQ(f.record(1).givenName1, f.record(2).givenName1);
  EXPECT_EQ(f.record(1).birth.place.levels[0], f.record(1).surname);
  EXPECT_EQ(f.result.nameFile.size(), 3u * 21);  // entry 0, Smith, John
}

TEST(Names, SexIsMOrFAndAnythingElseBlank) {
  Imported f(gedcomFile("0 @I1@ INDI\n1 SEX M\n0 @I2@ INDI\n1 SEX f\n0 @I3@ INDI\n1 SEX U\n"
                        "0 @I4@ INDI\n1 SEX D\n0 @I5@ INDI\n"));
  EXPECT_EQ(f.record(1).sex, 'M');
  EXPECT_EQ(f.record(2).sex, 'F');
  for (int n : {3, 4, 5}) EXPECT_EQ(f.record(n).sex, ' ') << n;  // never PAF's D for deleted
  EXPECT_EQ(f.record(4).headRecord, 4);
}

}  // namespace
}  // namespace grv::gedcom::test
