// The start of the tree: a file whose first individual has no relatives
// (often the submitter's own record) gets the home person it names, or
// else the first individual of its largest family, as individual 1, where
// grv's wall chart starts; the others keep their order behind it.
#include <sstream>

#include "gedcom/ged2paf_run.h"
#include "gedcom_fixture.h"

namespace grv::gedcom::test {
namespace {

// Checks who becomes individual 1 when the first person in a file has no relatives. Most tests
// import one made-up family file, in places with a home person added, and compare the order of the
// names, the sentence that explains the choice and the links between the renumbered records. The
// last test runs the whole command on a file on disk and looks for that sentence in its output.
std::string individual(int n, const std::string& name, const std::string& lines = "") {
  return "0 @I" + std::to_string(n) + "@ INDI\n1 NAME " + name + "\n" + lines;
}

// Ann, the submitter, and Lone have no relatives; the Stuarts are three,
// the Smalls two.
std::string family(const std::string& annsLines = "", const std::string& more = "") {
  // Ann's extra lines go under her own record, and the further records follow the families, so a
  // test can give Ann a family or add a person without changing the other numbers. Henry's family
  // has three members, Tom's two.
  return individual(1, "Ann /Submitter/", annsLines) + individual(2, "Lone /Other/") +
         individual(3, "Henry /Stuart/", "1 SEX M\n1 BIRT\n2 DATE 7 DEC 1545\n1 FAMS @F1@\n") +
         individual(4, "Mary /Queen/", "1 SEX F\n1 FAMS @F1@\n") +
         individual(5, "James /Stuart/", "1 FAMC @F1@\n") +
         individual(6, "Tom /Small/", "1 SEX M\n1 FAMS @F2@\n") +
         individual(7, "Sue /Small/", "1 SEX F\n1 FAMS @F2@\n") +
         "0 @F1@ FAM\n1 HUSB @I3@\n1 WIFE @I4@\n1 CHIL @I5@\n"
         "0 @F2@ FAM\n1 HUSB @I6@\n1 WIFE @I7@\n" +
         more;
}

// Goes by record number, so the list shows the order after the import, not the order in the file.
std::vector<std::string> names(const Imported& f) {
  std::vector<std::string> out;
  for (int n = 1; n <= f.result.individuals; ++n) out.push_back(f.name(n));
  return out;
}

struct StartCase {
  const char* what;
  // The whole file, header and trailer included.
  std::string file;
  std::vector<std::string> order;  // individuals 1, 2, ... by name
  // Without the closing words about Ann, which the loop adds; "" where the order must stay as it
  // is and no sentence is expected.
  const char* treeStart;
};

const std::vector<std::string> kFileOrder{"Ann /Submitter/", "Lone /Other/", "Henry /Stuart/", "Mary /Queen/",
                                          "James /Stuart/",  "Tom /Small/",  "Sue /Small/"};
// Only Henry moves, from 3 to 1. Ann and Lone go down one place each, and from Mary on the numbers
// are unchanged.
const std::vector<std::string> kHenryFirst{"Henry /Stuart/", "Ann /Submitter/", "Lone /Other/",
                                           "Mary /Queen/",   "James /Stuart/",  "Tom /Small/",
                                           "Sue /Small/"};
// Tom moves from 6 to 1, so the five before him go down one place and Sue stays at 7.
const std::vector<std::string> kTomFirst{"Tom /Small/",  "Ann /Submitter/", "Lone /Other/", "Henry /Stuart/",
                                         "Mary /Queen/", "James /Stuart/",  "Sue /Small/"};
// Expected after each sentence that reports a new start, since the first individual is Ann in all
// of those files.
const char* const kFirstHasNoRelatives = "; the file's first individual, Ann SUBMITTER, has no relatives";

TEST(TreeStart, TheFirstIndividualWithoutRelativesMakesWayForTheTree) {
  // A home person can be named in the header, in the submitter record or in the person's own
  // record. One that does not exist falls back to the largest family. A first individual with any
  // family link stays first even if another home person is named, and so does one in a file where
  // nobody has relatives.
  const StartCase cases[] = {
      {"a lone submitter first: the largest family", gedcomFile(family()), kHenryFirst,
       "the tree starts from Henry STUART (1545), the first of the largest family in the file (3 people)"},
      {"a home person in the header", gedcomFile("1 _HOME @I6@\n" + family()), kTomFirst,
       "the tree starts from Tom SMALL, the file's home person (_HOME)"},
      {"a home person named by the submitter record",
       gedcomFile(family("", "0 @U1@ SUBM\n1 NAME Ann\n1 _ROOT @I6@\n")), kTomFirst,
       "the tree starts from Tom SMALL, the file's home person (_ROOT)"},
      {"a home person marked in its own record",
       gedcomFile(family() + individual(8, "Kim /Home/", "1 _HOMEPERSON Y\n")),
       {"Kim /Home/", "Ann /Submitter/", "Lone /Other/", "Henry /Stuart/", "Mary /Queen/", "James /Stuart/",
        "Tom /Small/", "Sue /Small/"},
       "the tree starts from Kim HOME, the file's home person (_HOMEPERSON)"},
      {"a home person that is not there", gedcomFile("1 _HOME @I99@\n" + family()), kHenryFirst,
       "the tree starts from Henry STUART (1545), the first of the largest family in the file (3 people)"},
      {"the home person is the first individual", gedcomFile("1 _HOME @I1@\n" + family()), kFileOrder, ""},
      {"a first individual with a marriage", gedcomFile(family("1 FAMS @F3@\n", "0 @F3@ FAM\n1 WIFE @I1@\n")),
       kFileOrder, ""},
      {"a first individual with parents, and a home person",
       gedcomFile("1 _HOME @I6@\n" + family("1 FAMC @F2@\n")), kFileOrder, ""},
      {"nobody has relatives",
       gedcomFile(individual(1, "Ann /Submitter/") + individual(2, "Lone /Other/")),
       {"Ann /Submitter/", "Lone /Other/"},
       ""},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.what);
    Imported f(c.file);
    ASSERT_EQ(f.result.failure, "");
    std::vector<std::string> order = names(f);
    EXPECT_EQ(order, c.order);
    // An empty expected text must stay empty, so the closing words are added only to the others.
    EXPECT_EQ(f.result.treeStart, *c.treeStart ? c.treeStart + std::string(kFirstHasNoRelatives) : "");
  }
}

// Moving Henry shifts Ann and Lone as well, so spouse, child and parent links must be carried over
// to the new numbers.
TEST(TreeStart, TheFamilyLinksFollowTheNewNumbers) {
  Imported f(gedcomFile(family()));
  ASSERT_EQ(f.result.failure, "");
  // Record 1, where the wall chart starts: Henry, married to Mary, their son James.
  EXPECT_EQ(f.name(f.record(1).spouse), "Mary /Queen/");
  EXPECT_EQ(f.children(1), (std::vector<std::string>{"James"}));
  // Found by name, so the check does not depend on the number he was given.
  const int james = f.recordsOf("James")[0];
  // A child's record points to one parent, and either of the couple will do here.
  EXPECT_TRUE(f.record(james).parent == 1 || f.record(james).parent == f.record(1).spouse);
  EXPECT_EQ(f.name(f.record(f.recordsOf("Tom")[0]).spouse), "Sue /Small/");
  // 0 stands for no spouse; Ann is now record 2, and no link of Henry's may be left on her.
  EXPECT_EQ(f.record(2).spouse, 0);  // Ann
  // A link to an individual or family that could not be found would be counted here.
  EXPECT_EQ(f.count(Note::MissingLink), 0);
}

// Both families have two members. F1 is the first family record, but Tom of F2 is individual 2 and
// Henry of F1 only individual 3, so the order of the people decides, not that of the families.
TEST(TreeStart, OfEquallyLargeFamiliesTheOneThatComesFirst) {
  Imported f(gedcomFile(individual(1, "Ann /Submitter/") + individual(2, "Tom /Small/", "1 FAMS @F2@\n") +
                        individual(3, "Henry /Stuart/", "1 FAMS @F1@\n") +
                        individual(4, "Mary /Queen/", "1 FAMS @F1@\n") +
                        individual(5, "Sue /Small/", "1 FAMS @F2@\n") +
                        "0 @F1@ FAM\n1 HUSB @I3@\n1 WIFE @I4@\n0 @F2@ FAM\n1 HUSB @I2@\n1 WIFE @I5@\n"));
  EXPECT_EQ(f.name(1), "Tom /Small/");
}

TEST(TreeStart, AMissingHomePersonIsReportedWithItsLine) {
  Imported f(gedcomFile("1 _HOME @I99@\n" + family()));
  EXPECT_EQ(f.lines(Note::MissingLink), (std::vector<int>{7}));
}

TEST(TreeStart, TheSummaryTellsWhereTheTreeStarts) {
  fixtures::ScratchDir dir;
  fixtures::writeBytes(dir / "royal.ged", bytesOf(gedcomFile(family())));
  std::ostringstream out, err;
  // The file is given by its bare name and the scratch directory as the folder to work in. If the
  // run fails, its error output is shown.
  ASSERT_EQ(runGed2paf({"royal.ged"}, out, err, dir.path(), CivilDay{2026, 1, 1}), 0) << err.str();
  // The newlines at both ends are part of the search, so the sentence must stand as a line of its
  // own with nothing before or after it.
  EXPECT_NE(out.str().find(
                "\nReordered: the tree starts from Henry STUART (1545), the first of the largest family in "
                "the file (3 people); the file's first individual, Ann SUBMITTER, has no relatives.\n"),
            std::string::npos)
      << out.str();
}

}  // namespace
}  // namespace grv::gedcom::test
