// Families: children in the GEDCOM file's order, marriages in FAMS order,
// missing partners, second parents' families, and links that do not add up.
#include "chart_screen.h"

namespace grv::gedcom::test {
namespace {

std::string individual(int n, const std::string& given, char sex, const std::string& links = "") {
  std::string s = "0 @I" + std::to_string(n) + "@ INDI\n1 NAME " + given + " /Vik/\n";
  if (sex != ' ') s += std::string("1 SEX ") + sex + "\n";
  return s + links;
}

// The spouses of an individual's records, first record first, by first
// given name ("" for a placeholder).
std::vector<std::string> spouses(const Imported& f, int h) {
  std::vector<std::string> out;
  for (int r = h; r != 0 && out.size() < 10; r = f.record(r).nextRecord)
    out.push_back(f.given(f.record(r).spouse));
  return out;
}

// Children named so that their file order differs from their record order.
const char* const kChildren =
    "0 @I3@ INDI\n1 NAME Dora /Vik/\n1 FAMC @F1@\n"
    "0 @I4@ INDI\n1 NAME Bert /Vik/\n1 FAMC @F1@\n"
    "0 @I5@ INDI\n1 NAME Cara /Vik/\n1 FAMC @F1@\n"
    "0 @I6@ INDI\n1 NAME Alf /Vik/\n1 FAMC @F1@\n";
const char* const kChildrenOfF1 = "1 CHIL @I6@\n1 CHIL @I4@\n1 CHIL @I5@\n1 CHIL @I3@\n";
const std::vector<std::string> kFileOrder{"Alf", "Bert", "Cara", "Dora"};

TEST(Families, ChildrenComeInTheFamilysOrderWhateverThePartnersSex) {
  struct Case {
    const char* what;
    char husbandSex, wifeSex;
    bool husband, wife;
  };
  const Case cases[] = {
      {"man and woman", 'M', 'F', true, true},
      {"wife of unknown sex", 'M', ' ', true, true},
      {"two women", 'F', 'F', true, true},
      {"woman as husband, man as wife", 'F', 'M', true, true},
      {"no wife", 'M', ' ', true, false},
      {"no husband", ' ', 'F', false, true},
      {"no partner at all", ' ', ' ', false, false},
      {"two men", 'M', 'M', true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string fam = "0 @F1@ FAM\n";
    if (c.husband) fam += "1 HUSB @I1@\n";
    if (c.wife) fam += "1 WIFE @I2@\n";
    Imported f(gedcomFile(individual(1, "Hans", c.husbandSex) + individual(2, "Eva", c.wifeSex) + kChildren +
                          fam + kChildrenOfF1));
    ASSERT_EQ(f.result.failure, "");
    EXPECT_EQ(f.result.childLinks, 4);
    // Every record of the couple lists them so.
    // Hans or Eva outside the family: the tree then starts from the family.
    const int someone = c.husband ? f.recordsOf("Hans")[0]
                        : c.wife  ? f.recordsOf("Eva")[0]
                                  : f.record(f.recordsOf("Dora")[0]).parent;
    ASSERT_NE(someone, 0);
    EXPECT_EQ(f.children(someone), kFileOrder);
    EXPECT_EQ(f.children(f.record(someone).spouse), kFileOrder);
  }
}

TEST(Families, TheChartPageListsTheChildrenInFileOrder) {
  Imported f(gedcomFile(individual(1, "Hans", 'M', "1 FAMS @F1@\n") +
                        individual(2, "Eva", 'F', "1 FAMS @F1@\n") + kChildren +
                        "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n" + kChildrenOfF1));
  ASSERT_EQ(f.result.failure, "");
  ChartScreen screen(f);
  ASSERT_TRUE(screen.loaded);
  screen.draw(1);
  const grv::test::Harness& h = screen.h;
  EXPECT_EQ(h.text(9, 12, 19), "       Hans        ");
  EXPECT_EQ(h.text(9, 51, 19), "        Eva        ");
  EXPECT_EQ(h.text(17, 12, 12), "  1 Alf VIK ");
  EXPECT_EQ(h.text(18, 12, 12), "  2 Bert VIK");
  EXPECT_EQ(h.text(19, 12, 12), "  3 Cara VIK");
  EXPECT_EQ(h.text(20, 12, 12), "  4 Dora VIK");
}

TEST(Families, MarriagesFollowEachPartnersFamsOrder) {
  // Ole's FAMS: Kari, then Eva. Eva's FAMS: Per, Ole, Nils. The family
  // records stand in another order.
  Imported f(
      gedcomFile(individual(1, "Ole", 'M', "1 FAMS @F2@\n1 FAMS @F1@\n") +
                 individual(2, "Eva", 'F', "1 FAMS @F3@\n1 FAMS @F1@\n1 FAMS @F4@\n") +
                 individual(3, "Kari", 'F', "1 FAMS @F2@\n") + individual(4, "Per", 'M', "1 FAMS @F3@\n") +
                 individual(5, "Nils", 'M', "1 FAMS @F4@\n") + individual(6, "Liv", 'F', "1 FAMC @F1@\n") +
                 "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I6@\n"
                 "0 @F4@ FAM\n1 HUSB @I5@\n1 WIFE @I2@\n"
                 "0 @F3@ FAM\n1 HUSB @I4@\n1 WIFE @I2@\n"
                 "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I3@\n"));
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(f.result.families, 4);
  EXPECT_EQ(spouses(f, 1), (std::vector<std::string>{"Kari", "Eva"}));
  EXPECT_EQ(spouses(f, 2), (std::vector<std::string>{"Per", "Ole", "Nils"}));
  EXPECT_EQ(f.result.personRecords, 6 + 1 + 2);
  EXPECT_EQ(f.records.size() - 1, 9u);
  // Liv's parent record is the couple Ole and Eva, and that couple lists her.
  const Person& parent = f.record(f.record(6).parent);
  EXPECT_EQ(f.children(f.record(6).parent), (std::vector<std::string>{"Liv"}));
  EXPECT_EQ(f.given(parent.spouse) == "Eva" || f.given(parent.spouse) == "Ole", true);
  EXPECT_EQ(f.count(Note::MarriageOrderConflict), 0);
}

TEST(Families, FamiliesNamedOnlyFromOneSideStillLink) {
  // F1 names no husband but Hans names F1; F1 lists no children but Ada
  // names F1; Bo names no family but F1 lists him.
  Imported f(gedcomFile(individual(1, "Hans", 'M', "1 FAMS @F1@\n") + individual(2, "Eva", 'F') +
                        individual(3, "Ada", 'F', "1 FAMC @F1@\n") + individual(4, "Bo", 'M') +
                        "0 @F1@ FAM\n1 WIFE @I2@\n1 CHIL @I4@\n"));
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(f.given(f.record(1).spouse), "Eva");
  EXPECT_EQ(f.children(1), (std::vector<std::string>{"Bo", "Ada"}));
  EXPECT_EQ(f.result.report.problemCount(), 0);
}

TEST(Families, AnAdoptedChildKeepsItsBirthFamily) {
  Imported f(
      gedcomFile(individual(1, "Hans", 'M') + individual(2, "Eva", 'F') + individual(3, "Tor", 'M') +
                 individual(4, "Siv", 'F') +
                 individual(5, "Kim", 'M', "1 FAMC @F2@\n2 PEDI adopted\n1 FAMC @F1@\n2 PEDI birth\n") +
                 individual(6, "Ulf", 'M', "1 FAMC @F2@\n1 FAMC @F1@\n") +
                 "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I5@\n1 CHIL @I6@\n"
                 "0 @F2@ FAM\n1 HUSB @I3@\n1 WIFE @I4@\n1 CHIL @I5@\n1 CHIL @I6@\n"));
  ASSERT_EQ(f.result.failure, "");
  // Kim: the FAMC that says birth. Ulf: no PEDI, so his first FAMC.
  EXPECT_EQ(f.children(1), (std::vector<std::string>{"Kim"}));
  EXPECT_EQ(f.children(3), (std::vector<std::string>{"Ulf"}));
  EXPECT_EQ(f.count(Note::SecondParentsIgnored), 2);
  EXPECT_EQ(f.result.childLinks, 2);
}

// Family Tree Maker, Ancestry and RootsMagic write the relationship under
// the family's CHIL, for father and mother, and FAMC without PEDI.
TEST(Families, FrelAndMrelUnderChilTellTheBirthFamily) {
  Imported f(
      gedcomFile(individual(1, "Hans", 'M') + individual(2, "Eva", 'F') + individual(3, "Tor", 'M') +
                 individual(4, "Siv", 'F') + individual(5, "Lia", 'F', "1 FAMC @F2@\n1 FAMC @F1@\n") +
                 individual(6, "Ola", 'M') + individual(7, "Per", 'M', "1 FAMC @F2@\n") +
                 "0 @F2@ FAM\n1 HUSB @I3@\n1 WIFE @I4@\n1 CHIL @I5@\n2 _FREL Adopted\n2 _MREL Adopted\n"
                 "1 CHIL @I6@\n2 _FREL Natural\n2 _MREL Step\n1 CHIL @I7@\n2 _FREL Natural\n2 _MREL Natural\n"
                 "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I5@\n2 _FREL Natural\n2 _MREL Natural\n"
                 "1 CHIL @I6@\n"));
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(f.children(1), (std::vector<std::string>{"Lia", "Ola"}));
  EXPECT_EQ(f.children(3), (std::vector<std::string>{"Per"}));
  EXPECT_EQ(f.count(Note::SecondParentsIgnored), 2);
  EXPECT_EQ(f.result.childLinks, 3);
}

// Bo's FAMC names a family whose partner links lead nowhere; the family
// that lists him as its child has his real parents, and he keeps them.
TEST(Families, AFamilyWithBrokenPartnerLinksDoesNotTakeAChildFromHisRealParents) {
  struct Case {
    const char* what;
    const char* brokenFamily;
    int missingLinks;
  };
  const Case cases[] = {
      {"partners that are missing", "0 @F1@ FAM\n1 HUSB @I98@\n1 WIFE @I99@\n1 CHIL @I3@\n", 2},
      {"partners that are void", "0 @F1@ FAM\n1 HUSB @VOID@\n1 WIFE @VOID@\n1 CHIL @I3@\n", 0},
      {"no partners at all", "0 @F1@ FAM\n1 CHIL @I3@\n", 0},
      {"no partners and no child", "0 @F1@ FAM\n1 NOTE lost\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Imported f(gedcomFile(individual(1, "Hans", 'M', "1 FAMS @F2@\n") +
                          individual(2, "Eva", 'F', "1 FAMS @F2@\n") +
                          individual(3, "Bo", 'M', "1 FAMC @F1@\n") + c.brokenFamily +
                          "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n"));
    ASSERT_EQ(f.result.failure, "");
    EXPECT_EQ(f.children(1), (std::vector<std::string>{"Bo"}));
    EXPECT_EQ(f.given(f.record(3).parent), "Hans");
    EXPECT_EQ(f.result.families, 1);  // the broken family has nobody left
    EXPECT_EQ(f.count(Note::EmptyFamily), 1);
    EXPECT_EQ(f.count(Note::MissingLink), c.missingLinks);
    ChartScreen screen(f);
    ASSERT_TRUE(screen.loaded);
    screen.draw(1);
    EXPECT_EQ(screen.h.text(17, 12, 11), "  1 Bo VIK ");
  }
}

// With no other family the broken one stays: partners PAF makes for it.
TEST(Families, AChildWhoseOnlyFamilyHasNoPartnersKeepsIt) {
  Imported f(gedcomFile(individual(1, "Bo", 'M', "1 FAMC @F1@\n") +
                        individual(2, "Liv", 'F', "1 FAMC @F1@\n") +
                        "0 @F1@ FAM\n1 HUSB @I98@\n1 CHIL @I1@\n1 CHIL @I2@\n"));
  ASSERT_EQ(f.result.failure, "");
  ASSERT_NE(f.record(1).parent, 0);
  EXPECT_EQ(f.record(1).parent, f.record(2).parent);
  EXPECT_EQ(f.children(f.record(1).parent), (std::vector<std::string>{"Bo", "Liv"}));
  EXPECT_EQ(f.result.families, 1);
}

TEST(Families, LinksToMissingRecordsAreReportedAndTheRestKept) {
  Imported f(gedcomFile(individual(1, "Hans", 'M', "1 FAMS @F1@\n1 FAMC @F9@\n") +  // FAMC: line 11
                        individual(2, "Eva", 'F', "1 FAMC @F1@\n") +
                        "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I99@\n1 CHIL @I2@\n1 CHIL @I98@\n"));
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(f.lines(Note::MissingLink), (std::vector<int>{18, 20, 11}));
  EXPECT_EQ(f.record(f.record(1).spouse).sex, 'F');  // a placeholder wife
  EXPECT_EQ(f.children(1), (std::vector<std::string>{"Eva"}));
}

TEST(Families, AChildListedTwiceIsOneChild) {
  Imported f(gedcomFile(individual(1, "Hans", 'M') + individual(2, "Bo", 'M') +
                        "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n1 CHIL @I2@\n"));
  EXPECT_EQ(f.children(1), (std::vector<std::string>{"Bo"}));
  EXPECT_EQ(f.lines(Note::ChildTwice), (std::vector<int>{16}));
}

TEST(Families, AnIndividualInALoopOfFamiliesLosesTheLinkThatClosesIt) {
  struct Case {
    const char* what;
    std::string records;
  };
  const Case cases[] = {
      {"own father", individual(1, "Hans", 'M') + "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I1@\n"},
      {"father and son of each other",
       individual(1, "Hans", 'M') + individual(2, "Ivar", 'M') +
           "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n0 @F2@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n"},
      {"a loop over three generations",
       individual(1, "A", 'M') + individual(2, "B", 'F') + individual(3, "C", 'M') +
           "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n0 @F2@ FAM\n1 WIFE @I2@\n1 CHIL @I3@\n"
           "0 @F3@ FAM\n1 HUSB @I3@\n1 CHIL @I1@\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Imported f(gedcomFile(c.records));
    ASSERT_EQ(f.result.failure, "");
    EXPECT_EQ(f.count(Note::FamilyLoop), 1);
    // Going up through the parents always ends.
    for (std::size_t n = 1; n < f.records.size(); ++n) {
      int steps = 0;
      for (int r = static_cast<int>(n); r != 0 && steps <= static_cast<int>(f.records.size());
           r = f.record(r).parent)
        ++steps;
      EXPECT_LE(steps, static_cast<int>(f.records.size())) << "record " << n;
    }
  }
}

TEST(Families, OddFamiliesAreMendedAndReported) {
  Imported f(gedcomFile(individual(1, "Hans", 'M') + individual(2, "Bo", 'M') +
                        "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I1@\n1 CHIL @I2@\n"  // one man as both partners
                        "0 @F2@ FAM\n1 NOTE nobody\n"  // an empty family
                        "0 @F3@ FAM\n1 HUSB @VOID@\n1 WIFE @I1@\n"));  // GEDCOM 7's void pointer
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(f.count(Note::PartnerTwice), 1);
  EXPECT_EQ(f.count(Note::EmptyFamily), 1);
  EXPECT_EQ(f.count(Note::MissingLink), 0);
  EXPECT_EQ(f.result.families, 2);
  EXPECT_EQ(f.children(1), (std::vector<std::string>{"Bo"}));
}

TEST(Families, LinksThatContradictEachOtherAreReported) {
  // Ivar names F1, which has other partners; I1 is defined twice; Ole and
  // Eva, married twice, list their two marriages in opposite orders.
  Imported f(gedcomFile(individual(1, "Ole", 'M', "1 FAMS @F1@\n1 FAMS @F2@\n") +
                        individual(2, "Eva", 'F', "1 FAMS @F2@\n1 FAMS @F1@\n") +
                        individual(3, "Ivar", 'M', "1 FAMS @F1@\n") + "0 @I1@ INDI\n1 NAME Again /Vik/\n" +
                        "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"));
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(f.count(Note::UnconfirmedSpouseLink), 1);
  EXPECT_EQ(f.count(Note::DuplicateIdentifier), 1);
  EXPECT_EQ(f.count(Note::MarriageOrderConflict), 1);
  EXPECT_EQ(f.result.families, 2);
  EXPECT_EQ(f.result.individuals, 4);
  EXPECT_EQ(spouses(f, 1), (std::vector<std::string>{"Eva", "Eva"}));
  EXPECT_EQ(f.record(3).spouse, 0);
}

// Dad marries Ann, then Bea; their daughter Kid marries twice. Each of
// Kid's records names the parents she was born to, Dad and Bea.
TEST(Families, EveryMarriageOfAChildShowsTheSameParents) {
  Imported f(
      gedcomFile(individual(1, "Dad", 'M', "1 FAMS @F1@\n1 FAMS @F2@\n") +
                 individual(2, "Ann", 'F', "1 FAMS @F1@\n") + individual(3, "Bea", 'F', "1 FAMS @F2@\n") +
                 individual(4, "Kid", 'F', "1 FAMC @F2@\n1 FAMS @F3@\n1 FAMS @F4@\n") +
                 individual(5, "Xan", 'M', "1 FAMS @F3@\n") + individual(6, "Yul", 'M', "1 FAMS @F4@\n") +
                 "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"
                 "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I3@\n1 CHIL @I4@\n"
                 "0 @F3@ FAM\n1 HUSB @I5@\n1 WIFE @I4@\n"
                 "0 @F4@ FAM\n1 HUSB @I6@\n1 WIFE @I4@\n"));
  ASSERT_EQ(f.result.failure, "");
  const std::vector<int> kid = f.recordsOf("Kid");
  ASSERT_EQ(kid.size(), 2u);
  for (int r : kid) {
    const int parent = f.record(r).parent;
    ASSERT_NE(parent, 0) << r;
    EXPECT_EQ(f.given(parent), "Dad") << r;
    EXPECT_EQ(f.given(f.record(parent).spouse), "Bea") << r;
  }
}

}  // namespace
}  // namespace grv::gedcom::test
