// The printer configuration menu and the translation table editor, by keys.
#include "printer/printer_config_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "harness/scratch_dir.h"
#include "printer/translation_table_editor.h"
#include "printer_rig.h"
#include "support/full_disk.h"

namespace grv::test {
namespace {

namespace fs = std::filesystem;

const std::string kEsc = keys::kEsc;
const std::string kEnter = keys::kEnter;

// The order of the members matters: the rig works in the directory and the menu refers to the rig.
// Destruction runs backwards, so the directory goes last.
struct ConfigFixture {
  ScratchDir dir;
  PrinterRig rig{dir.path()};
  PrinterConfigMenu menu{rig.screen, rig.settings, rig.colors, rig.files};

  // Runs the menu on the keys; false when it asked for one key more.
  bool run(std::initializer_list<std::string> keys) {
    // The menu returns only on its Esc key. A key list without a closing Esc therefore ends in
    // KeysExhausted with the menu still open, which suits tests that only look at screens and
    // settings.
    rig.keys.script.press(keys);
    try {
      menu.printerConfigMenu();
      return true;
    } catch (const KeysExhausted&) {
      return false;
    }
  }
  // Shot n is the screen after n keys, taken as the next key is awaited; shot 0 is the untouched
  // menu. at() throws if the menu never waited that often.
  const ScreenShot& shot(std::size_t n) const { return rig.keys.shots.at(n); }
  fs::path settingsFile() const { return dir / "prtopt.grv"; }
};

TEST(PrinterConfigMenu, TheMenuCellByCell) {
  ConfigFixture f;
  EXPECT_FALSE(f.run({}));
  const ScreenShot& s = f.shot(0);
  auto row = [&](int r) { return shotText(s, r, 1, 80); };
  EXPECT_EQ(row(17), "┌┤Printer Configuration├───────────────────────────────────────────────────────┐");
  EXPECT_EQ(row(18), "│ Commands                                                                     │");
  EXPECT_EQ(row(19), "│  Initialize: 27,64                                                           │");
  EXPECT_EQ(row(20), "│  Begin Bold: 27,69                                                           │");
  EXPECT_EQ(row(21), "│  End Bold  : 27,70                                                           │");
  EXPECT_EQ(row(22), "│  PostScript: No                                                              │");
  EXPECT_EQ(row(23), "│ Other                                                                        │");
  EXPECT_EQ(row(24), "│  Paper: Continuous      Character Trans    Save Config   [ESC] Print Menu    │");
  EXPECT_EQ(row(25), "└──────────────────────────────────────────────────────────────────────────────┘");
  const int key = attribute(11, 7), bar = attribute(1, 7);
  // Each position is the letter that selects an item. PostScript has its key in column 5, the "o",
  // because "P" already belongs to Paper; [ESC] is coloured from its bracket on.
  for (auto [r, c] : {std::pair{19, 4}, {20, 4}, {21, 4}, {22, 5}, {24, 4}, {24, 27}, {24, 46}, {24, 60}})
    EXPECT_EQ(shotAttr(s, r, c), key) << r << "," << c;
  for (auto [r, c] : {std::pair{19, 5}, {19, 16}, {22, 4}, {22, 6}, {24, 5}, {24, 59}, {24, 65}})
    EXPECT_EQ(shotAttr(s, r, c), bar) << r << "," << c;
}

// Either case of a letter works. The shorter values are padded to the length of the longer ones,
// "No " and "Continuous  ", so that nothing of "Yes" or "Single Sheet" stays on the screen.
TEST(PrinterConfigMenu, PostScriptAndPaperFlipAndShowTheirValue) {
  ConfigFixture f;
  EXPECT_FALSE(f.run({"o", "O", "p", "P"}));
  EXPECT_EQ(shotText(f.shot(1), 22, 16, 3), "Yes");
  EXPECT_EQ(shotText(f.shot(2), 22, 16, 3), "No ");
  EXPECT_EQ(shotText(f.shot(3), 24, 11, 12), "Single Sheet");
  EXPECT_EQ(shotText(f.shot(4), 24, 11, 12), "Continuous  ");
  EXPECT_EQ(f.rig.settings.postScript, 0);
  EXPECT_EQ(f.rig.settings.singleSheet, 0);
  EXPECT_EQ(f.rig.speaker.beeps(), 0u);
}

TEST(PrinterConfigMenu, CommandsAreEditedAsCodeListsAndOtherKeysBeep) {
  ConfigFixture f;
  // An entry opens with the present codes. Two backspaces turn "27,64" into "27," and the digits
  // make it "27,65". For End Bold five backspaces empty the field before Esc drops the change. The
  // "x" and the arrow key then give the two beeps.
  EXPECT_TRUE(f.run({"I", "\b", "\b", "6", "5", kEnter, "e", "\b", "\b", "\b", "\b", "\b", kEsc, "x",
                     keys::extended(72), kEsc}));
  EXPECT_EQ(f.rig.settings.initCommand, commandOf({27, 65}));
  EXPECT_EQ(f.rig.settings.boldOffCommand, commandOf({27, 70}));  // Esc kept it
  EXPECT_EQ(f.rig.speaker.beeps(), 2u);
  EXPECT_EQ(f.rig.screen.depth(), 0);
  EXPECT_FALSE(fs::exists(f.settingsFile()));  // Esc leaves without saving
}

TEST(PrinterConfigMenu, SaveWritesEverySettingIncludingThoseOfOtherScreens) {
  ConfigFixture f;
  f.rig.settings.chartLeftMargin = 3;  // changed on the chart, index and wall chart screens
  f.rig.settings.indexTopMargin = 8;
  f.rig.settings.wallDates = 0;
  f.rig.settings.chartFontSize = 10;
  EXPECT_TRUE(f.run({"O", "P", "S", kEsc}));
  const std::string text = readText(f.settingsFile());
  EXPECT_EQ(text, settingsFileText(f.rig.settings));
  // The changed values must turn up in their rows: 3 behind the chart mode command, code 18, and 8
  // in the row of the index mode command, code 15.
  EXPECT_NE(text.find("\r\n\"\x12\",3,5,0\r\n1,4\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n-1,0,-1,-1\r\n\"\x0f\",10,6,60,8,54,0\r\n1,10,12,12,0\r\n"), std::string::npos);
  // clang-format off
  EXPECT_EQ(text.substr(0, 18), "\"\x1b@\",\"\x1b" "E\",\"\x1b" "F\",1,\"");
  // clang-format on
  // Nothing is shown for a successful Save.
  EXPECT_EQ(shotText(f.shot(3), 1, 1, 80), shotText(f.shot(2), 1, 1, 80));
  EXPECT_EQ(f.rig.screen.depth(), 0);
}

TEST(PrinterConfigMenu, AFailedSaveSaysSoAndKeepsTheOldFile) {
  for (bool refusedField : {false, true}) {
    SCOPED_TRACE(refusedField ? "a field the file cannot hold" : "the file cannot be written");
    ConfigFixture f;
    // Puts a good file in place first, so that a failed save has something to damage.
    ASSERT_TRUE(saveSettings(f.rig.settings, f.rig.files));
    const std::string before = readText(f.settingsFile());
    // The full disk is set up in one pass only, and it must be gone again before the files are
    // read back. An optional allows both.
    std::optional<fixtures::FullDisk> full;
    // Text fields stand between quotes in the file, so a quote inside a command cannot be stored.
    if (refusedField) f.rig.settings.chartModeCommand = "\"";
    else full.emplace();
    // "O" changes PostScript, "S" fails, the blank answers the message and Esc leaves. Shot 1 is
    // thus the menu before the save, shot 2 the message and shot 3 the menu after it.
    EXPECT_TRUE(f.run({"O", "S", " ", kEsc}));
    full.reset();
    EXPECT_EQ(readText(f.settingsFile()), before);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(f.dir.path()))
      names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"prtopt.grv"}) << "nothing is left beside it";
    const ScreenShot& message = f.shot(2);  // waiting for a key under the message
    std::string all;
    for (int r = 1; r <= 25; ++r) all += shotText(message, r, 1, 80);
    EXPECT_NE(all.find("The printer settings could not be saved: prtopt.grv cannot be written."),
              std::string::npos);
    EXPECT_NE(all.find("Press any key"), std::string::npos);
    // The message goes again and the menu is as it was.
    EXPECT_EQ(shotText(f.shot(3), 10, 1, 80), shotText(f.shot(1), 10, 1, 80));
    // The failed save leaves the change in memory: the menu still shows the new value although the
    // file holds the old one.
    EXPECT_EQ(shotText(f.shot(3), 22, 16, 3), "Yes");
  }
}

// Calls the editor directly, without the menu around it, so a single Esc outside an entry ends it.
struct EditorFixture : ConfigFixture {
  bool edit(std::initializer_list<std::string> keys) {
    rig.keys.script.press(keys);
    try {
      editTranslationTable(rig.screen, rig.settings, rig.colors);
      return true;
    } catch (const KeysExhausted&) {
      return false;
    }
  }
  // Letter A is slot 0 and Z slot 25. Without the cast a code above 127, such as 218, would come
  // out negative where char is signed.
  int code(char letter) const { return static_cast<unsigned char>(rig.settings.translation[letter - 'A']); }
};

// The letters run down the columns, five to a column on every second row from 14, and the columns
// are 13 apart: A in column 3, F in 16, up to Z alone in 68.
TEST(TranslationTable, TheTableShowsEveryBoxCharacterWithItsCode) {
  EditorFixture f;
  EXPECT_FALSE(f.edit({}));
  const ScreenShot& s = f.shot(0);
  EXPECT_EQ(shotText(s, 12, 1, 31), "┌┤Character Translation Table├─");
  EXPECT_EQ(shotText(s, 14, 1, 80),
            "│ A ┌ = 218    F │ = 179    K ┼ = 197    P ╝ = 188    U ╤ = 209    Z · = 250   │");
  EXPECT_EQ(shotText(s, 16, 1, 80),
            "│ B ┐ = 191    G ┴ = 193    L ╞ = 198    Q ╚ = 200    V ╟ = 199                │");
  EXPECT_EQ(shotText(s, 22, 1, 80),
            "│ E ─ = 196    J ┤ = 180    O ╗ = 187    T ╧ = 207    Y ╣ = 185                │");
  EXPECT_EQ(shotText(s, 24, 1, 45), "│ [ESC] Return To Printer Configuration Menu ");
  EXPECT_EQ(shotAttr(s, 14, 3), attribute(11, 7));
  EXPECT_EQ(shotAttr(s, 14, 68), attribute(11, 7));
  EXPECT_EQ(shotAttr(s, 14, 5), attribute(1, 7));
  EXPECT_EQ(shotAttr(s, 24, 3), attribute(11, 7));
}

TEST(TranslationTable, CodesAboveAByteAndThoseTheFileCannotHoldAreAskedAgain) {
  EditorFixture f;
  // 300 exceeds a byte, 34 is the quote and 13 a carriage return. Each is refused with a beep and
  // the entry stays open, so 43 can follow without choosing the letter again. The final Esc comes
  // outside an entry and leaves the table.
  EXPECT_TRUE(
      f.edit({"a", "3", "0", "0", kEnter, "3", "4", kEnter, "1", "3", kEnter, "4", "3", kEnter, kEsc}));
  EXPECT_EQ(f.code('A'), 43);
  EXPECT_EQ(f.rig.speaker.beeps(), 3u);
  EXPECT_EQ(shotText(f.shot(1), 24, 9, 36), "Cancel, Restore Old Value           ");
  EXPECT_EQ(shotText(f.shot(5), 14, 9, 3), "   ");  // blanked again after 300
  EXPECT_EQ(shotText(f.shot(f.rig.keys.shots.size() - 1), 14, 9, 3), " 43");
  EXPECT_EQ(shotText(f.shot(f.rig.keys.shots.size() - 1), 24, 9, 36), "Return To Printer Configuration Menu");
  EXPECT_EQ(f.rig.screen.depth(), 0);
}

TEST(TranslationTable, EscKeepsTheOldCodeEnterStoresZeroFourDigitsKeepThree) {
  EditorFixture f;
  // Esc drops the 9 typed for Z, and Enter on an empty entry stores 0 for B. For C the fourth
  // digit is ignored without a beep, so 1234 gives 123.
  EXPECT_TRUE(f.edit({"Z", "9", kEsc, "b", kEnter, "C", "1", "2", "3", "4", kEnter, "R", "4", "5", kEnter,
                      "1", "!", keys::extended(72), kEsc}));
  EXPECT_EQ(f.code('Z'), 250);
  EXPECT_EQ(f.code('B'), 0);
  EXPECT_EQ(f.code('C'), 123);
  EXPECT_EQ(f.code('R'), 45);
  EXPECT_EQ(f.rig.speaker.beeps(), 3u);  // a digit, a sign and an arrow outside an entry
  EXPECT_EQ(shotText(f.shot(f.rig.keys.shots.size() - 1), 14, 68, 11), "Z · = 250  ");
}

TEST(TranslationTable, ATranslatedBoxCharacterPrintsAsItsNewCode) {
  ConfigFixture f;
  // The first Esc leaves the table and the second the menu. Codes 45 and 43 are "-" and "+"; the
  // right corner has no new code and prints as before.
  EXPECT_TRUE(f.run({"C", "e", "4", "5", kEnter, "a", "4", "3", kEnter, kEsc, kEsc}));
  f.rig.output.printText(cp437("┌──┐"), 0);
  EXPECT_EQ(f.rig.printer.bytes, "+--" + cp437("┐"));
  EXPECT_TRUE(translationCodeAccepted(0));
  EXPECT_TRUE(translationCodeAccepted(255));
  // Besides values outside a byte, line feed, carriage return and the quote are refused, the
  // characters that would break up a quoted field of the settings file.
  for (int refused : {-1, 10, 13, 34, 256}) EXPECT_FALSE(translationCodeAccepted(refused)) << refused;
}

}  // namespace
}  // namespace grv::test
