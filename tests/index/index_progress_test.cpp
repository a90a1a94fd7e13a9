// The preparation and progress window, seen at the keyboard polls.
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "host/cp437.h"
#include "index_family.h"
#include "index_fixture.h"

namespace grv::test {
namespace {

// The scripted keys, with the screen photographed at every poll.
struct PollCamera : Keyboard {
  PollCamera(ScriptedKeyboard& keys, const VideoMemory& video) : keys(keys), video(video) {}
  // Passed on without a photograph, so the key that leaves the options window does not shift the
  // poll numbers.
  std::string waitKey() override { return keys.waitKey(); }
  std::optional<std::string> pollKey() override {
    // The picture is taken before the key is fetched, so it shows what the user sees at the moment
    // of the poll.
    shots.push_back(video.cells());
    return keys.pollKey();
  }
  ScriptedKeyboard& keys;
  const VideoMemory& video;
  std::vector<ScreenShot> shots;
};

struct ProgressFixture : IndexFixture {
  ProgressFixture() {
    // A pattern instead of an empty screen, so that a cell the windows fail to restore differs
    // from the picture kept in before.
    fillPattern(rig.video);
    before = rig.video.cells();
    load(indexFamily());
  }
  void run(IndexKind kind) {
    rig.keys.script.press("I");
    printer.printIndex(kind, "3-15-91", "10:02am");
  }
  // Polls count from 1, as in the sums of the tests; at() throws if the run polled fewer times.
  const ScreenShot& atPoll(std::size_t k) const { return camera.shots.at(k - 1); }

  ScreenShot before;
  // Members are built in this order, and each needs ones above it. They work on the rig's keys and
  // video, but through the camera, so the window depth must be read from this screen and not from
  // the rig's.
  PollCamera camera{rig.keys.script, rig.video};
  Screen screen{rig.video, camera, rig.speaker};
  PrinterOutput output{rig.printer, screen, rig.settings, rig.colors};
  IndexPrinter printer{screen, persons, names, rig.colors, rig.settings, output};
};

// Background 7 in the high four bits and the foreground, 1 or 11, in the low ones: 113 for plain
// text, 123 for what is highlighted.
constexpr int kBar = 7 * 16 + 1, kKey = 7 * 16 + 11;

TEST(IndexProgress, PreparingThenPrintingWithThePageAndTheShareDone) {
  ProgressFixture f;
  f.run(IndexKind::chart);
  const auto& preparing = f.atPoll(1);
  EXPECT_EQ(shotText(preparing, 9, 24, 31), "╔" + repeated("═", 29) + "╗");
  EXPECT_EQ(shotText(preparing, 10, 24, 31), "║       Preparing Index       ║");
  EXPECT_EQ(shotText(preparing, 12, 24, 31), "║      Please wait.....       ║");
  EXPECT_EQ(shotText(preparing, 15, 24, 31), "║    Press [ESC] to cancel    ║");
  EXPECT_EQ(shotText(preparing, 16, 24, 31), "╚" + repeated("═", 29) + "╝");
  // Column 35 is the opening bracket of [ESC], column 41 the t of "to".
  EXPECT_EQ(shotAttr(preparing, 15, 35), kKey);
  EXPECT_EQ(shotAttr(preparing, 15, 41), kBar);
  // One row below the frame and two columns to its left.
  EXPECT_EQ(shotAttr(preparing, 17, 22), 0);  // the shadow
  // The options window stays open beneath.
  EXPECT_EQ(shotText(preparing, 12, 1, 3), "┌┤I");

  // 13 polls collecting, 7 ranking: then the printing window.
  const auto& starting = f.atPoll(21);
  EXPECT_EQ(shotText(starting, 10, 24, 31), "║       Printing Index        ║");
  EXPECT_EQ(shotText(starting, 12, 24, 31), "║ Current Page     % Complete ║");
  EXPECT_EQ(shotText(starting, 13, 24, 31), "║                             ║");
  EXPECT_EQ(shotText(starting, 15, 24, 31), "║    Press [ESC] to cancel    ║");

  // After the first entry (BROWN's), as COLE's heading goes out.
  const auto& first = f.atPoll(21 + 13 + 6);
  // One thirteenth is 7.69 percent. Poll 40 is the first after the 20 of the preparation, the 13
  // of the document start and the 6 of BROWN's group.
  EXPECT_EQ(shotText(first, 13, 24, 31), "║        1            7.69    ║");
  EXPECT_EQ(shotAttr(first, 13, 33), kKey);
  EXPECT_EQ(shotAttr(first, 13, 49), kKey);

  // The form feed of the last page: every entry done.
  const auto& last = f.atPoll(f.camera.shots.size() - 1);
  // One more poll follows the form feed, so the last picture but one is wanted.
  EXPECT_EQ(shotText(last, 13, 24, 31), "║        1          100.00    ║");
  EXPECT_TRUE(f.rig.video.cells() == f.before);
  EXPECT_EQ(f.screen.depth(), 0);
}

TEST(IndexProgress, TheWallChartIndexCountsThePeopleOnTheGrid) {
  ProgressFixture f;
  // Only these two have a row. Measured against the 13 of the chart index the share would end at
  // 15.38, not at 100.00.
  f.persons.wallRow(1) = 1;
  f.persons.wallRow(6) = 2;
  f.run(IndexKind::wall);
  EXPECT_EQ(shotText(f.atPoll(f.camera.shots.size() - 1), 13, 24, 31), "║        1          100.00    ║");
}

}  // namespace
}  // namespace grv::test
