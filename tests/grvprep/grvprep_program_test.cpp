// The real programs: make_sample_family writes the sample family and
// `printf '%s\n' DIR | grvprep` converts it, as the README shows.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "formats/name_file.h"
#include "grvprep/grvprep_run.h"
#include "person/person_store.h"
#include "sample_family.h"
#include "support/paf_builder.h"
#include "support/scratch_dir.h"

namespace grv::prep {
namespace {

namespace fs = std::filesystem;
using fixtures::ScratchDir;

// Single quotes make the shell take the path literally, so spaces and backslashes in it need no
// escaping. The path must not hold a single quote itself, which would end the quoting early.
std::string quoted(const fs::path& p) {
  std::string q = "'";
  q += p.string();
  q += '\'';
  return q;
}

// The exit status of a shell command line.
int shell(const std::string& command) {
  // std::system returns a wait status, not an exit code, so it has to be unpacked. A shell ended
  // by a signal gives -1, which matches neither the 0 nor the 1 the tests expect.
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string textOf(const fs::path& file) {
  auto bytes = fixtures::readBytes(file);
  return std::string(bytes.begin(), bytes.end());
}

class GrvprepProgramTest : public ::testing::Test {
 protected:
  // The shell reports the status of the last command in a pipeline, so the result is grvprep's and
  // not printf's. Both streams land in the scratch directory, where the tests read them after the
  // call.
  int convertWithProgram(const fs::path& pafDir) {
    // The path is an argument of printf and not its format, so a percent sign or backslash in it
    // passes unchanged. The newline ends the answer as the Enter key would.
    return shell("printf '%s\\n' " + quoted(pafDir) + " | " + quoted(GRVPREP_PROGRAM) + " >" +
                 quoted(dir / "out.txt") + " 2>" + quoted(dir / "err.txt"));
  }
  ScratchDir dir;
};

TEST_F(GrvprepProgramTest, ConvertsABuilderFixtureAsTheLibraryDoes) {
  // The same family is written twice, once for the library and once for the program, so that
  // neither conversion can touch the other's output.
  auto family = fixtures::sampleFamily();
  fs::create_directories(dir / "paf" / "lib");
  family.paf.write(dir / "paf");
  family.paf.write(dir / "paf" / "lib");
  ASSERT_EQ(convertPafFiles({dir / "paf" / "lib" / "INDIV2.DAT", dir / "paf" / "lib" / "MARR2.DAT",
                             dir / "paf" / "lib" / "INDIV2.GRV"}),
            "");

  EXPECT_EQ(convertWithProgram(dir / "paf"), 0);
  // The exact match also shows that no clear-screen sequence is sent when the output goes to a
  // file.
  EXPECT_EQ(textOf(dir / "out.txt"), "Enter path where PAF data files may be found (Ex: c:\\PAF\\DATA\\) ? ");
  EXPECT_EQ(textOf(dir / "err.txt"), "");
  EXPECT_EQ(fixtures::readBytes(dir / "paf" / "INDIV2.GRV"),
            fixtures::readBytes(dir / "paf" / "lib" / "INDIV2.GRV"));
}

TEST_F(GrvprepProgramTest, StopsWithStatusOneWhenTheInputEnds) {
  // Reading /dev/null gives the end of input at once, before any answer.
  EXPECT_EQ(shell(quoted(GRVPREP_PROGRAM) + " </dev/null >/dev/null 2>" + quoted(dir / "err.txt")), 1);
  EXPECT_EQ(textOf(dir / "err.txt"), "grvprep: no directory given (end of input); nothing was written.\n");
}

// Walks a chain of records through a link, at most as many steps as records.
template <typename Next>
std::vector<int> chain(PersonStore& store, int start, Next next) {
  // A link of 0 ends the chain. The step limit keeps a looped chain from running forever: with 4
  // records, 1 -> 2 -> 1 gives 1, 2, 1, 2 and stops.
  std::vector<int> out;
  for (int n = start; n != 0 && static_cast<int>(out.size()) < store.personCount();) {
    out.push_back(n);
    Person p;
    store.fetchPerson(n, p);
    n = next(p);
  }
  return out;
}

TEST_F(GrvprepProgramTest, TheSampleFamilyHasWhatTheDemoShows) {
  ASSERT_EQ(shell(quoted(MAKE_SAMPLE_FAMILY_PROGRAM) + " " + quoted(dir / "paf")), 0);
  ASSERT_EQ(convertWithProgram(dir / "paf"), 0);

  // Only the record numbers are taken from this copy. The checks below hold only while
  // make_sample_family writes the same family.
  const auto family = fixtures::sampleFamily();
  const int individuals = family.paf.individualCount();
  EXPECT_GE(individuals, 60);
  EXPECT_LE(individuals, 120);
  auto key = [&](const char* k) { return family.individual.at(k); };

  PersonStore store;
  ASSERT_TRUE(store.open(dir / "paf" / "INDIV2.GRV"));
  store.loadPersons();
  NameFile names;
  ASSERT_TRUE(names.open(dir / "paf" / "NAME2.DAT"));
  // A person has one record for each marriage, linked through nextRecord, so two records for Ezra
  // mean two marriages and three for Eliza mean three.
  auto recordsOf = [&](int head) { return chain(store, head, [](const Person& p) { return p.nextRecord; }); };
  EXPECT_EQ(recordsOf(key("ezra")).size(), 2u);
  EXPECT_EQ(recordsOf(key("eliza")).size(), 3u);

  // Twelve children: PAF's chain holds the last entered first, and the
  // converter turns it back into birth order, Arthur first, Lucy last.
  Person william;
  store.fetchPerson(key("william"), william);
  auto twelve = chain(store, william.firstChild, [](const Person& p) { return p.nextSibling; });
  ASSERT_EQ(twelve.size(), 12u);
  EXPECT_EQ(twelve.front(), key("arthur"));
  EXPECT_EQ(twelve.back(), key("lucy"));

  // The placeholders of the marriages without a wife and without a husband.
  Person thomas, wife, margaret, husband, deleted;
  store.fetchCouple(key("thomas"), thomas, wife);
  store.fetchCouple(key("margaret"), margaret, husband);
  EXPECT_EQ(wife.sex, 'F');
  EXPECT_EQ(wife.surname, 0);
  // Placeholders are numbered after the last individual, so a spouse above that count is an added
  // record.
  EXPECT_GT(thomas.spouse, individuals);
  EXPECT_EQ(husband.sex, 'M');
  EXPECT_EQ(husband.givenName1, 0);
  store.fetchPerson(key("obadiah"), deleted);
  // A deleted individual keeps its record number, but the record is blank.
  EXPECT_EQ(deleted, Person{});

  // Six generations through the parent links; names of up to 16 characters,
  // mixed case, plain ASCII; places of one to four levels.
  int deepest = 0;
  std::set<std::size_t> levels;
  std::size_t longest = 0;
  for (int n = 1; n <= store.personCount(); ++n) {
    // The chain counts the starting person too, so a depth of 6 is one person and five ancestors.
    deepest =
        std::max(deepest, static_cast<int>(chain(store, n, [](const Person& p) { return p.parent; }).size()));
    Person p;
    store.fetchPerson(n, p);
    std::string name =
        names.nameText(p.surname) + names.nameText(p.givenName1) + names.nameText(p.givenName2);
    // Where char is signed, a byte above 127 is negative and fails the first comparison; where it
    // is unsigned, it fails the second.
    for (char c : name) EXPECT_TRUE(c >= 32 && c < 127) << name;
    longest = std::max({longest, names.nameText(p.surname).size(), names.nameText(p.givenName2).size()});
    // A place level is a text number, and 0 means the level is unused. An event without a place
    // therefore counts as 0 levels, which is why 0 is in the expected set.
    for (const Event& e : {p.birth, p.death})
      levels.insert(static_cast<std::size_t>(std::count_if(e.place.levels.begin(), e.place.levels.end(),
                                                           [](std::int16_t t) { return t != 0; })));
  }
  EXPECT_EQ(deepest, 6);
  EXPECT_EQ(longest, 16u);
  EXPECT_EQ(levels, (std::set<std::size_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(names.nameText(1), "Thornbury");
}

TEST(SampleFamily, ConvertsToTheSameBytesEveryTime) {
  ScratchDir dir;
  fixtures::sampleFamily().paf.write(dir.path());
  const PafFileSet files{dir / "INDIV2.DAT", dir / "MARR2.DAT", dir / "INDIV2.GRV"};
  ASSERT_EQ(convertPafFiles(files), "");
  auto first = fixtures::readBytes(dir / "INDIV2.GRV");
  // The second run finds the person file of the first in place, so this covers replacing it as
  // well as repeating the conversion.
  ASSERT_EQ(convertPafFiles(files), "");
  EXPECT_EQ(fixtures::readBytes(dir / "INDIV2.GRV"), first);
  EXPECT_EQ(first.size() % kPersonRecordSize, 0u);
}

}  // namespace
}  // namespace grv::prep
