// The title page's names ged2paf finds in a GEDCOM file: the family name
// from the surnames, the credit lines from the submitter.
#include <gtest/gtest.h>

#include "gedcom_fixture.h"

namespace grv::gedcom::test {
namespace {

// Builds small GEDCOM files, imports them from memory and checks the title that comes back with
// the result. The family name is tested with people alone; the credit lines are tested with one
// person, a submitter record and the header line that points to it. Both tests walk a table and
// hand each row to one helper that wraps the records in a header and trailer.
std::string individual(int n, const std::string& name) {
  return "0 @I" + std::to_string(n) + "@ INDI\n1 NAME " + name + "\n";
}

// The extra header text goes in between SOUR and GEDC, so it must consist of whole lines at level
// 1 that end in a newline.
TitleNames titleOf(const std::string& records, const std::string& headExtra = "") {
  std::string file =
      "0 HEAD\n1 SOUR TEST\n" + headExtra + "1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n" + records + "0 TRLR\n";
  GedcomImport r = importGedcom(bytesOf(file));
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
  // function that returns one.
  EXPECT_EQ(r.failure, "");
  return r.title;
}

TEST(GedcomTitle, TheFamilyNameIsTheSurnameMostPeopleBear) {
  struct Case {
    std::string records;
    std::string family;
  };
  // In the third row BERG and Berg count together, 3 against 2 for Dahl, and the spelling borne by
  // two of the three is shown.
  const std::vector<Case> cases = {
      {individual(1, "Ann /Berg/") + individual(2, "Ola /Dahl/") + individual(3, "Per /Dahl/"), "Dahl"},
      // Equal counts: the surname met first.
      {individual(1, "Ann /Berg/") + individual(2, "Ola /Dahl/") + individual(3, "Per /Berg/") +
           individual(4, "Kai /Dahl/"),
       "Berg"},
      // The same letters in any case are one surname, in the spelling most use.
      {individual(1, "Ann /BERG/") + individual(2, "Ola /Berg/") + individual(3, "Per /Berg/") +
           individual(4, "Kai /Dahl/") + individual(5, "Liv /Dahl/"),
       "Berg"},
      // Accented letters as PAF holds them.
      {individual(1, "Zoë /Müller/"), "Muller"},
      // Nobody with a surname: the default name stands.
      {individual(1, "Henry") + individual(2, "Anne //"), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(titleOf(c.records).familyName, c.family) << c.records;
}

TEST(GedcomTitle, TheCreditLinesComeFromTheSubmitter) {
  const std::string people = individual(1, "Ann /Berg/");
  struct Case {
    std::string what, head, submitters;
    CreditLines credit;
  };
  const std::vector<Case> cases = {
      {"no submitter", "", "", {}},
      {"name, two address lines, e-mail",
       "1 SUBM @U1@\n",
       "0 @U1@ SUBM\n1 NAME Kari Nordmann\n1 ADDR Storgata 1\n2 CONT 0150 Oslo\n1 EMAIL kari@example.no\n",
       {"Kari Nordmann", "Storgata 1", "0150 Oslo", "kari@example.no"}},
      {"a long address joins its last lines",
       "1 SUBM @U1@\n",
       "0 @U1@ SUBM\n1 NAME Kari\n1 ADDR Storgata 1\n2 CONT Grünerløkka\n2 CONT 0150 Oslo\n2 CONT Norway\n"
       "1 _EMAIL kari@example.no\n",
       {"Kari", "Storgata 1", "Grunerlokka, 0150 Oslo, Norway", "kari@example.no"}},
      {"address parts without an e-mail",
       "1 SUBM @U1@\n",
       "0 @U1@ SUBM\n1 NAME Kari\n1 ADDR\n2 ADR1 Storgata 1\n2 CITY Oslo\n2 POST 0150\n2 CTRY Norway\n",
       {"Kari", "Storgata 1", "Oslo 0150", "Norway"}},
      {"the header's submitter, not the first",
       "1 SUBM @U2@\n",
       "0 @U1@ SUBM\n1 NAME First\n0 @U2@ SUBM\n1 NAME Second\n",
       {"Second", "", "", ""}},
      {"a submitter the header does not name", "", "0 @U1@ SUBM\n1 NAME Only\n", {"Only", "", "", ""}},
      {"a line longer than the page has room for",
       "1 SUBM @U1@\n",
       "0 @U1@ SUBM\n1 NAME " + std::string(60, 'x') + "\n",
       {std::string(51, 'x'), "", "", ""}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(titleOf(people + c.submitters, c.head).creditLines, c.credit) << c.what;
}

}  // namespace
}  // namespace grv::gedcom::test
