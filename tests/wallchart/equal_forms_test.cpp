// The program's indexed cells against the plain scanning form: the same
// cells, grid, screen, collision messages and lines file on generated
// families, in every chart type, spacing and optimisation.
#include <gtest/gtest.h>

#include <random>

#include "generated_family.h"
#include "wall_fixture.h"

namespace grv::test {
namespace {

// Builds a large family, generates its wall chart twice with the same settings, once over each
// form of the cells, and expects both runs to agree. A test loads its records first, then sets the
// start record and any stop marks, because these act on the loaded persons. The fixture's
// keyboard, speaker, grid and screen serve both runs in turn, so the results of each are copied
// into an Outcome before the next begins.
struct Outcome {
  bool written = false;
  Cells cells;
  int maxRow = 0, maxCol = 0;
  std::string lines;
  std::vector<std::string> screen;
  std::vector<std::string> messages;  // row 25 at each key asked for
  std::size_t beeps = 0;

  bool operator==(const Outcome&) const = default;
};

class EqualForms : public ::testing::Test, public WallFixture {
 protected:
  Outcome run(int type, int spacing, int optimization, Form form) {
    Outcome out;
    // A fresh keyboard drops the keys left over from the run before, so both forms start with the
    // same 3000. "x" is neither Esc nor A, so it answers one message and skips none.
    h.keys = ScriptedKeyboard{};
    for (int k = 0; k < 3000; ++k) h.keys.press("x");
    // Row 25 is read while the window still waits, so it holds the message's place in the
    // sequence, such as "1 of 2".
    h.keys.beforeEachKey = [&](std::size_t) { out.messages.push_back(h.video.rowText(25)); };
    h.speaker.tones.clear();
    out.written = generate(type, spacing, optimization, form);
    out.cells = cells();
    out.maxRow = grid.maxRow;
    out.maxCol = grid.maxCol;
    out.lines = linesFile();
    out.screen = h.snapshot();
    out.beeps = h.speaker.beeps();
    return out;
  }

  // Two spacings by three optimisations make six settings, so twelve generations per call.
  void compare(int type) {
    for (int spacing : {1, 2})
      for (int optimization : {0, 4, 999}) {
        SCOPED_TRACE(::testing::Message() << "type " << type << " S " << spacing << " K " << optimization
                                          << " start " << persons.treeStart);
        Outcome fast = run(type, spacing, optimization, Form::indexed);
        Outcome literal = run(type, spacing, optimization, Form::literal);
        EXPECT_TRUE(fast.written);
        EXPECT_EQ(fast.cells, literal.cells);
        EXPECT_EQ(fast.maxRow, literal.maxRow);
        EXPECT_EQ(fast.maxCol, literal.maxCol);
        // Compared inside EXPECT_TRUE, so a mismatch does not print two whole lines files.
        EXPECT_TRUE(fast.lines == literal.lines);
        EXPECT_EQ(fast.screen, literal.screen);
        EXPECT_EQ(fast.messages, literal.messages);
        EXPECT_EQ(fast.beeps, literal.beeps);
        // The grid may not be wider than its rightmost placed record.
        int widest = 0;
        for (const auto& [record, cell] : fast.cells) widest = std::max(widest, cell.second);
        EXPECT_EQ(fast.maxCol, widest);
        // Ends this call at the first setting that fails; later calls in the same test still run
        // one setting each.
        if (::testing::Test::HasFailure()) return;
      }
  }

  // A generated family; seeds above 10 carry stop marks.
  void family(int individuals, unsigned seed) {
    writeGeneratedFamily(dir.path(), individuals, seed);
    openPersonFile();
    if (seed > 10) stopSome(seed);
  }

  // Stop marks on one record in forty.
  void stopSome(unsigned seed) {
    // One draw per record in record order, so a seed marks the same records every time.
    std::mt19937 random(seed);
    for (int n = 1; n <= persons.personCount(); ++n)
      if (random() % 40 == 0) stop(n);
  }
};

TEST_F(EqualForms, AllPeopleFromTheFirstRecord) {
  family(2500, 7);
  compare(kAll);
}

TEST_F(EqualForms, AllPeopleWithStopMarksFromALaterRecord) {
  family(2000, 11);
  persons.treeStart = deepestRecord();
  compare(kAll);
}

TEST_F(EqualForms, AllPeopleOfADeepFamily) {
  load(deepFamily(2500, 3));
  persons.treeStart = deepestRecord();
  compare(kAll);
}

TEST_F(EqualForms, DescendantsOfAFounder) {
  load(deepFamily(2500, 3));
  compare(kDesc);
}

TEST_F(EqualForms, DescendantsOfAFounderWithStopMarks) {
  load(deepFamily(2000, 4));
  stopSome(4);
  // Record 3 is the husband of the second founder couple.
  persons.treeStart = 3;
  compare(kDesc);
}

TEST_F(EqualForms, AncestorsOfTheDeepestRecord) {
  load(deepFamily(2500, 3));
  persons.treeStart = deepestRecord();
  compare(kAnc);
}

TEST_F(EqualForms, AncestorsWithStopMarks) {
  load(deepFamily(2000, 4));
  stopSome(4);
  persons.treeStart = deepestRecord();
  compare(kAnc);
}

TEST_F(EqualForms, DamagedLinksInAllChartTypes) {
  // Links bent at random, some pointing outside the file: loops, lone
  // parents, spouses off the chart.
  FamilyFile f = deepFamily(900, 8);
  std::mt19937 random(8);
  const int n = static_cast<int>(f.records.size());
  auto anyRecord = [&] {
    // With n = 900 this gives 0 to 919: 0 is no link, and the highest values lie past the last
    // record.
    return static_cast<std::int16_t>(static_cast<int>(random() % static_cast<unsigned>(n + 20)));
  };
  for (Person& p : f.records) {
    // About one record in 25 has a single link bent; the links pointing back at it stay, so the
    // two sides disagree.
    if (random() % 25 != 0) continue;
    switch (random() % 5) {
      case 0: p.spouse = anyRecord(); break;
      case 1: p.parent = anyRecord(); break;
      case 2: p.firstChild = anyRecord(); break;
      case 3: p.nextSibling = anyRecord(); break;
      default: p.nextRecord = anyRecord(); break;
    }
  }
  load(f);
  for (int start : {1, 3, deepestRecord()}) {
    persons.treeStart = start;
    for (int type : {kAll, kDesc, kAnc}) compare(type);
  }
}

}  // namespace
}  // namespace grv::test
