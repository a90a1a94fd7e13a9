// Facts PAF's records have a place for are read wherever the file keeps
// them (a second BIRT, an EVEN of TYPE Birth); those it has none for
// (a title before the name, a further name, a death without a date) are
// counted in ged2paf's summary and listed under --verbose, each from a
// small file of its own.
#include <sstream>

#include "gedcom/ged2paf_run.h"
#include "gedcom_fixture.h"

namespace grv::gedcom::test {
namespace {

// Runs ged2paf once, in the constructor, on a file holding the given text, and keeps the status
// and both output streams. The two methods only cut `out` into lines, so they can be called in
// either order, but a test asserts `status` first: after a failed run the texts they search for
// need not be there.
struct Ged2pafRun {
  explicit Ged2pafRun(const std::string& gedcom) {
    // The file is written and then named as plain "f.ged", without its directory, so the expected
    // lines can begin with "f.ged:" whatever path the scratch directory has.
    fixtures::writeBytes(dir / "f.ged", bytesOf(gedcom));
    std::ostringstream o, e;
    // The day is passed in and fixed, which keeps the run independent of the clock. --verbose is
    // given on every run because listed() lives on its lines.
    status = runGed2paf({"--verbose", "f.ged"}, o, e, dir.path(), CivilDay{2026, 1, 1});
    out = o.str();
    err = e.str();
  }
  // The summary's count lines below "Simplified or found in the file:".
  std::vector<std::string> counted() const {
    std::vector<std::string> lines;
    // 15 is the length of "person records\n", line end included, so reading starts on the line
    // after it. Change the number together with the text.
    std::istringstream in(out.substr(out.find("person records\n") + 15));
    // Within this stretch the count lines are told by their leading blank; headings and "Nothing
    // was simplified." start in the first column and are skipped. A run that simplified nothing
    // therefore gives an empty list.
    for (std::string l; std::getline(in, l) && l.rfind("Written to", 0) != 0;)
      if (l.rfind(' ', 0) == 0) lines.push_back(l);
    return lines;
  }
  // The lines --verbose lists before the summary.
  std::vector<std::string> listed() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    // The summary opens with "f.ged: GEDCOM", while a listed line has a line number after the
    // colon, as in "f.ged:12:", so the prefix cannot stop the loop too early. Without that opening
    // line the whole output would be returned.
    for (std::string l; std::getline(in, l) && l.rfind("f.ged: GEDCOM", 0) != 0;) lines.push_back(l);
    return lines;
  }

  // Declared first and so constructed before the constructor body runs, which writes the file into
  // it.
  fixtures::ScratchDir dir;
  int status = -1;
  std::string out, err;
};

// Picks one date and place pair of a Person through dateOf() and placeOf(); a new value needs a
// case in both.
enum Slot { kBirth, kChristening, kDeath, kBurial, kMarriage };

// One small file with what must come of it on both sides: the date and place in the PAF record,
// and the text ged2paf prints about them.
struct FactCase {
  const char* what;
  std::string records;  // the individual Ola (line 7 on) and perhaps a family
  Slot slot;  // the event of Ola's record to look at
  // Padded on the left to 11 characters: "12 Mar 1850" fills them, a bare year has seven blanks
  // before it, and a missing date is 11 blanks, not an empty string.
  const char* date;  // as grv shows it
  const char* place;
  // Compared whole and in order, so an extra count fails the case as much as a missing one. Empty
  // means the summary must also say that nothing was simplified.
  std::vector<std::string> counted;  // the summary's lines
  std::vector<std::string> listed;  // --verbose's lines
};

// Has to stay above the tables that use it: objects of one source file are initialised in the
// order of their definitions, and kEventFacts builds its strings from this one. A line added here
// shifts the numbers expected in that table.
const std::string kOla = "0 @I1@ INDI\n1 NAME Ola /Vik/\n1 SEX M\n";  // lines 7 to 9
const std::string kKari = "0 @I2@ INDI\n1 NAME Kari /Lund/\n1 SEX F\n";

// clang-format off
const FactCase kEventFacts[] = {
    {"a second BIRT gives the date the first lacks",
     kOla + "1 BIRT\n2 PLAC Oslo\n1 BIRT\n2 DATE 12 MAR 1850\n", kBirth, "12 Mar 1850", "Oslo",
     {"       1  dates and places of an event taken from its second record"},
     {"f.ged:12: the birth's date \"12 MAR 1850\" taken from another BIRT record"}},
    {"a second DEAT gives the place the first lacks",
     kOla + "1 DEAT\n2 DATE 1900\n1 DEAT\n2 PLAC Bergen\n2 SOUR parish book\n", kDeath, "       1900", "Bergen",
     {"       1  dates and places of an event taken from its second record"},
     {"f.ged:12: the death's place \"Bergen\" taken from another DEAT record"}},
    {"a second CHR that says otherwise is left out whole",
     kOla + "1 CHR\n2 DATE 3 APR 1850\n1 CHR\n2 DATE 4 APR 1850\n2 PLAC Oslo\n", kChristening, " 3 Apr 1850", "",
     {"       1  further records of an event with another date or place, left out"},
     {"f.ged:12: another CHR record (\"4 APR 1850\", \"Oslo\") left out; the christening keeps \"3 APR 1850\""}},
    {"a second BURI that says the same adds nothing",
     kOla + "1 BURI\n2 DATE 1 MAY 1900\n2 PLAC Oslo\n1 BURI\n2 DATE 1 May  1900\n", kBurial, " 1 May 1900", "Oslo",
     {}, {}},
    {"EVEN of TYPE Birth",
     kOla + "1 EVEN\n2 TYPE Birth\n2 DATE 5 MAY 1850\n2 PLAC Oslo\n", kBirth, " 5 May 1850", "Oslo",
     {"       1  EVEN records read as the birth, christening, death, burial or marriage they name"},
     {"f.ged:10: an EVEN of TYPE \"Birth\" read as the birth"}},
    {"EVEN of TYPE baptism",
     kOla + "1 EVEN\n2 TYPE baptism\n2 DATE 6 MAY 1850\n", kChristening, " 6 May 1850", "",
     {"       1  EVEN records read as the birth, christening, death, burial or marriage they name"},
     {"f.ged:10: an EVEN of TYPE \"baptism\" read as the christening"}},
    {"EVEN of TYPE Died.",
     kOla + "1 EVEN\n2 TYPE Died.\n2 DATE 1900\n", kDeath, "       1900", "",
     {"       1  EVEN records read as the birth, christening, death, burial or marriage they name"},
     {"f.ged:10: an EVEN of TYPE \"Died.\" read as the death"}},
    {"EVEN of TYPE Cremation",
     kOla + "1 EVEN\n2 TYPE Cremation\n2 PLAC Oslo\n", kBurial, "           ", "Oslo",
     {"       1  EVEN records read as the birth, christening, death, burial or marriage they name"},
     {"f.ged:10: an EVEN of TYPE \"Cremation\" read as the burial"}},
    {"EVEN of TYPE Marriage in the family",
     kOla + "1 FAMS @F1@\n" + kKari + "1 FAMS @F1@\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 EVEN\n2 TYPE Marriage\n2 DATE 1875\n",
     kMarriage, "       1875", "",
     {"       1  EVEN records read as the birth, christening, death, burial or marriage they name"},
     {"f.ged:18: an EVEN of TYPE \"Marriage\" read as the marriage"}},
    {"an EVEN fills the BIRT's missing date",
     kOla + "1 BIRT\n2 PLAC Oslo\n1 EVEN\n2 TYPE Birth\n2 DATE 1850\n", kBirth, "       1850", "Oslo",
     {"       1  dates and places of an event taken from its second record",
      "       1  EVEN records read as the birth, christening, death, burial or marriage they name"},
     {"f.ged:12: the birth's date \"1850\" taken from an EVEN of TYPE \"Birth\"",
      "f.ged:12: an EVEN of TYPE \"Birth\" read as the birth"}},
    {"the BIRT wins over an EVEN of TYPE Birth",
     kOla + "1 EVEN\n2 TYPE Birth\n2 DATE 1851\n1 BIRT\n2 DATE 1850\n", kBirth, "       1850", "",
     {"       1  further records of an event with another date or place, left out"},
     {"f.ged:10: an EVEN of TYPE \"Birth\" (\"1851\") left out; the birth keeps \"1850\""}},
    {"an EVEN of another event stays out",
     kOla + "1 EVEN\n2 TYPE Emigration\n2 DATE 1880\n", kBirth, "           ", "", {}, {}},
    {"DEAT Y",
     kOla + "1 DEAT Y\n", kDeath, "           ", "",
     {"       1  deaths without a date or place (DEAT Y), which the charts cannot show"},
     {"f.ged:10: \"DEAT Y\": a death without a date or place, which the charts cannot show"}},
    {"DEAT Y with its date",
     kOla + "1 DEAT Y\n2 DATE 1900\n", kDeath, "       1900", "", {}, {}},
};
// clang-format on

PackedDate dateOf(const Person& p, Slot slot) {
  // The marriage is kept in fields of the person itself, not in an event with a date and place
  // like the other four.
  switch (slot) {
    case kBirth: return p.birth.date;
    case kChristening: return p.christening.date;
    case kDeath: return p.death.date;
    case kBurial: return p.burial.date;
    case kMarriage: return p.marriageDate;
  }
  // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
  // when a new slot lacks its case.
  return {};
}

// Mirrors dateOf(), so that a case's date and place come from the same event.
PlaceRef placeOf(const Person& p, Slot slot) {
  switch (slot) {
    case kBirth: return p.birth.place;
    case kChristening: return p.christening.place;
    case kDeath: return p.death.place;
    case kBurial: return p.burial.place;
    case kMarriage: return p.marriagePlace;
  }
  return {};
}

// Each case goes through the importer twice: directly, to look at Ola's record, and through
// ged2paf, to compare the printed lines.
TEST(DroppedFacts, EventsAreReadFromEveryRecordThatTellsOfThemAndCounted) {
  for (const FactCase& c : kEventFacts) {
    SCOPED_TRACE(c.what);
    Imported f(gedcomFile(c.records));
    // A failed ASSERT leaves the whole test, so the later cases are not run; a failed EXPECT lets
    // the loop go on. The trace above names the case in either message.
    ASSERT_EQ(f.result.failure, "");
    EXPECT_EQ(dateText(dateOf(f.record(1), c.slot)), c.date);
    EXPECT_EQ(f.place(placeOf(f.record(1), c.slot)), c.place);
    Ged2pafRun run(gedcomFile(c.records));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.counted(), c.counted);
    EXPECT_EQ(run.listed(), c.listed);
    // An empty counted() would also result if the count lines lost their leading blank, so the
    // sentence itself is looked for.
    if (c.counted.empty()) {
      EXPECT_NE(run.out.find("\nNothing was simplified.\n"), std::string::npos) << run.out;
    }
  }
}

struct NameFact {
  const char* what;
  std::string records;
  const char* name;  // "Given1 Given2 /Surname/" of Ola's record
  std::vector<std::string> counted;
  std::vector<std::string> listed;
};

// clang-format off
const NameFact kNameFacts[] = {
    {"a title before the name",
     "0 @I1@ INDI\n1 NAME Rev. Ola /Vik/\n2 NPFX Rev.\n2 GIVN Ola\n2 SURN Vik\n", "Ola /Vik/",
     {"       1  name prefixes and titles (NPFX: Dr., Sir ...), not shown"},
     {"f.ged:8: \"Rev.\" before \"Rev. Ola /Vik/\" not shown"}},
    {"a married name after the birth name",
     "0 @I1@ INDI\n1 NAME Kari /Lund/\n1 SEX F\n1 NAME Kari /Vik/\n2 TYPE married\n1 NAME Kaja /Lund/\n", "Kari /Lund/",
     {"       2  further names of an individual (married names, aka ...), not shown"},
     {"f.ged:10: the further name \"Kari /Vik/\" (married) not shown; the first NAME is used",
      "f.ged:12: the further name \"Kaja /Lund/\" not shown; the first NAME is used"}},
};
// clang-format on

TEST(DroppedFacts, TitlesAndFurtherNamesAreCounted) {
  for (const NameFact& c : kNameFacts) {
    SCOPED_TRACE(c.what);
    Imported f(gedcomFile(c.records));
    ASSERT_EQ(f.result.failure, "");
    // The first NAME must win, and a title given as NPFX must be gone from the given names: "Rev.
    // Ola /Vik/" is stored as "Ola /Vik/".
    EXPECT_EQ(f.name(1), c.name);
    Ged2pafRun run(gedcomFile(c.records));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.counted(), c.counted);
    EXPECT_EQ(run.listed(), c.listed);
  }
}

// The summary words every name rule's count, in the order of the kinds.
TEST(DroppedFacts, TheSummaryCountsWhatEachNameRuleDid) {
  // Eight individuals set off nine kinds: the first seven one each, the last both a prefix and a
  // further name. Since every count must be 1, a name read by two rules would show, such as
  // "/William/ I" also taken as surname first. The records stand in another order than the
  // expected lines (@I7@ gives the first), so the order checked is the summary's own.
  Ged2pafRun run(
      gedcomFile("0 @I1@ INDI\n1 NAME Juan /Garcia/ /Lopez/\n"
                 "0 @I2@ INDI\n1 NAME John /Smith/, Jr.\n"
                 "0 @I3@ INDI\n1 NAME /William/ I\n"
                 "0 @I4@ INDI\n1 NAME Anne /Boleyn/ Queen of England\n"
                 "0 @I5@ INDI\n1 NAME /Kovacs/ Janos\n"
                 "0 @I6@ INDI\n1 NAME Henry_VIII /Tudor/\n"
                 "0 @I7@ INDI\n1 NAME /\xE5\xB1\xB1\xE7\x94\xB0/\n2 ROMN /Yamada/\n"
                 "0 @I8@ INDI\n1 NAME John /Smith/\n2 NPFX Dr.\n1 NAME Johnny /Smith/\n"));
  ASSERT_EQ(run.status, 0) << run.err;
  // The parentheses around the vector are needed: the preprocessor would otherwise split the
  // macro's arguments at the commas between the braces.
  EXPECT_EQ(
      run.counted(),
      (std::vector<std::string>{
          "       1  names without Latin letters, read from the file's romanised form (ROMN, FONE)",
          "       1  names with underscores between words, read as blanks (Edward_VII)",
          "       1  second surnames between slashes, joined to the first",
          "       1  suffixes after the surname (Jr., III ...), put after the given names",
          "       1  names of a slashed part and a regnal number (/William/ I), read as given names without "
          "a surname",
          "       1  titles after the surname (Anne /Boleyn/ Queen of England), left out",
          "       1  names written surname first (/Kovacs/ Janos), the rest read as given names",
          "       1  name prefixes and titles (NPFX: Dr., Sir ...), not shown",
          "       1  further names of an individual (married names, aka ...), not shown",
      }));
}

}  // namespace
}  // namespace grv::gedcom::test
