// The program's indexed cells against the plain scanning form: the same
// cells, grid, screen, collision messages and lines file on generated
// families, in every chart type, spacing and optimisation.
#include <gtest/gtest.h>

#include <random>

#include "generated_family.h"
#include "wall_fixture.h"

namespace grv::test {
namespace {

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
    h.keys = ScriptedKeyboard{};
    for (int k = 0; k < 3000; ++k) h.keys.press("x");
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

  void compareAll(const char* what) {
    for (int type : {kAll, kDesc, kAnc})
      for (int spacing : {1, 2})
        for (int optimization : {0, 4, 999}) {
          SCOPED_TRACE(::testing::Message() << what << " type " << type << " S " << spacing << " K "
                                            << optimization << " start " << persons.treeStart);
          Outcome fast = run(type, spacing, optimization, Form::indexed);
          Outcome literal = run(type, spacing, optimization, Form::literal);
          EXPECT_TRUE(fast.written);
          EXPECT_EQ(fast.cells, literal.cells);
          EXPECT_EQ(fast.maxRow, literal.maxRow);
          EXPECT_EQ(fast.maxCol, literal.maxCol);
          EXPECT_TRUE(fast.lines == literal.lines);
          EXPECT_EQ(fast.screen, literal.screen);
          EXPECT_EQ(fast.messages, literal.messages);
          EXPECT_EQ(fast.beeps, literal.beeps);
          int widest = 0;
          for (const auto& [record, cell] : fast.cells) widest = std::max(widest, cell.second);
          EXPECT_EQ(fast.maxCol, widest);
          if (::testing::Test::HasFailure()) return;
        }
  }
};

TEST_F(EqualForms, GeneratedFamiliesFromTheirFirstRecord) {
  writeGeneratedFamily(dir.path(), 2500, 7);
  openPersonFile();
  compareAll("first record");
}

TEST_F(EqualForms, GeneratedFamiliesFromLaterRecordsWithStopMarks) {
  writeGeneratedFamily(dir.path(), 2000, 11);
  openPersonFile();
  std::mt19937 random(5);
  for (int n = 1; n <= persons.personCount(); ++n)
    if (random() % 40 == 0) stop(n);
  for (int start : {persons.personCount() - 3, persons.personCount() / 2}) {
    persons.treeStart = start;
    compareAll("later record");
  }
}

}  // namespace
}  // namespace grv::test
