// The deepest stacks of windows the menus build, on the sample family: a
// sheet or turn-over prompt over the print menu, the wall chart screens and
// the index options, and the message of a printer that cannot be written
// over that prompt. None of them may end grv; each window closed gives back
// the screen it covered.
#include <gtest/gtest.h>

#include <algorithm>

#include "grvprep/grvprep_run.h"
#include "harness/session_fixture.h"
#include "sample_family.h"

namespace grv::test {
namespace {

const std::string kEsc = keys::kEsc;
const std::string kSheetPrompt = "Position the paper for the next page ...";
const std::string kTurnPrompt = "Reverse paper and press";
const std::string kFailed = "The printer output lpt1.prn cannot be written.";

// The printer file as grv writes it: bytes held until the program waits
// for a key; a failing one refuses them then.
class HoldingPrinter : public PrinterPort {
 public:
  bool write(std::string_view b) override {
    held_.append(b);
    return true;
  }
  bool flush() override {
    if (failing && !held_.empty()) return false;
    bytes.append(held_);
    held_.clear();
    return true;
  }
  std::string destination() const override { return "lpt1.prn"; }
  std::string bytes;
  bool failing = false;

 private:
  std::string held_;
};

struct StackCase {
  const char* name;
  std::vector<std::string> keys;  // from the chart page to the print
  std::string prompt;  // the one the print stops at
  int anyKeys = 8;  // enough for every prompt of the print
};

const StackCase kCases[] = {
    {"WallIndexOnSingleSheets", {"P", "C", "P", kEsc, "W", "G", "I", "I"}, kSheetPrompt},
    {"WallIndexDoubleSided", {"P", "W", "G", "I", "D", "I"}, kTurnPrompt},
    {"WallChartOnSingleSheets", {"P", "C", "P", kEsc, "W", "G", "W"}, kSheetPrompt},
    {"ChartIndexOnSingleSheets", {"P", "C", "P", kEsc, "T", "I", "I"}, kSheetPrompt},
    {"ChartIndexDoubleSided", {"P", "T", "I", "D", "I"}, kTurnPrompt},
    {"AllChartsOnSingleSheets", {"P", "C", "P", kEsc, "T", "C"}, kSheetPrompt, 80},
};

// Lets the test names and failure messages name the case.
void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

struct Seen {
  bool prompt = false;  // the prompt stood on the screen
  bool messageOverIt = false;  // the failed write's message closed onto the prompt
  int deepest = 0;  // windows open at once
  int cells = 0;  // saved cells of the open windows together
  int depthAtQuit = -1;
  std::vector<std::string> before, after;  // the chart page before the print menu and at the end
};

bool shows(const Harness& h, const std::string& text) {
  for (int r = 1; r <= kScreenRows; ++r)
    if (h.row(r).find(text) != std::string::npos) return true;
  return false;
}

class WindowStackRun : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures::sampleFamily().paf.write(dir.path());
    ASSERT_EQ(prep::convertPafFiles(
                  {dir.path() / "INDIV2.DAT", dir.path() / "MARR2.DAT", dir.path() / "INDIV2.GRV"}),
              "");
  }

  // The keys, then any key for every prompt, Esc back to the chart page and
  // Q; true when grv ended by the quit path.
  bool printThenQuit(const StackCase& c) {
    h.keys.press(" ");
    for (const auto& k : c.keys) h.keys.press(k);
    const std::size_t printKey = c.keys.size();  // the title screen's key counted
    for (int k = 0; k < c.anyKeys; ++k) h.keys.press("x");
    h.keys.press({kEsc, kEsc, kEsc, kEsc, "Q"});
    const std::size_t quitKey = printKey + c.anyKeys + 4;
    bool messageShown = false;
    int messageDepth = 0;
    h.keys.beforeEachKey = [&, quitKey](std::size_t taken) {
      const int depth = h.screen.depth();
      const WindowRecord& top = h.screen.window(depth);
      seen.deepest = std::max(seen.deepest, depth);
      seen.cells = std::max(seen.cells, top.poolStart + top.poolSize);
      const bool prompt = shows(h, c.prompt);
      if (prompt) seen.prompt = true;
      if (prompt && messageShown && messageDepth == depth + 1) seen.messageOverIt = true;
      messageShown = shows(h, kFailed);
      messageDepth = depth;
      if (taken == 1) seen.before = h.snapshot();
      if (taken == quitKey) {
        seen.after = h.snapshot();
        seen.depthAtQuit = depth;
      }
    };
    try {
      return session.run("", true);
    } catch (const KeysExhausted&) {
      return false;
    }
  }

  ScratchDir dir;
  Harness h{dir.path()};
  HoldingPrinter printer;
  GrvSession session{h.screen, h.clock, h.files, printer};
  Seen seen;
};

class WindowStacks : public WindowStackRun,
                     public ::testing::WithParamInterface<std::tuple<StackCase, bool>> {};

TEST_P(WindowStacks, APromptOrMessageOverTheDeepestStackLeavesGrvRunning) {
  const auto& [c, failing] = GetParam();
  printer.failing = failing;
  ASSERT_TRUE(printThenQuit(c)) << "grv did not come back to the quit path";
  EXPECT_TRUE(seen.prompt);
  EXPECT_EQ(seen.messageOverIt, failing);
  EXPECT_LE(seen.deepest, kMaxWindows);
  EXPECT_EQ(seen.after, seen.before) << "the chart page did not come back whole";
  EXPECT_EQ(seen.depthAtQuit, 0);
  if (failing) EXPECT_EQ(printer.bytes, "");
  else EXPECT_NE(printer.bytes, "");
}

INSTANTIATE_TEST_SUITE_P(SampleFamily, WindowStacks,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_PrinterFails" : "");
                         });

// The stack the wall chart index's sheet prompt stands on saves more than
// 5000 cells: the pool grows with what is open.
TEST_F(WindowStackRun, TheWallChartIndexPromptStandsOnMoreThan5000SavedCells) {
  ASSERT_TRUE(printThenQuit(kCases[0]));
  EXPECT_GT(seen.cells, 5000);
}

}  // namespace
}  // namespace grv::test
