/*
 * Drives loading and saving of the printer settings against a real scratch directory and compares
 * the resulting records, file bytes and directory listings. defaultFile and everyFieldChanged are
 * the two fixed points: the first is the exact text expected for a default record, the second a
 * record unlike it, used both as data to save and as a dirty start for a load. Loading fills the
 * record whatever its outcome, and saving must leave either the complete new file or the old one.
 * The last test uses the printer rig instead, where the screen is photographed as the message
 * waits for its key.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include <fstream>
#include <iterator>

#include "harness/scratch_dir.h"
#include "mainscreen/startup.h"
#include "printer_rig.h"
#include "screen/message_window.h"

namespace grv::test {
namespace {

namespace fs = std::filesystem;

// Nothing is escaped here, because the file has no escape for a quote; a value that holds one
// cannot be stored at all.
std::string inQuotes(const std::string& bytes) { return '"' + bytes + '"'; }

std::string repeated(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Directory iteration has no fixed order, so the names are sorted before they are compared with a
// literal list. The listing takes in every entry, so a temporary file left behind by a save fails
// the comparison too.
std::vector<std::string> namesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The drive lookup gives nothing for any letter, which leaves the given directory as the only
// place these files can come from.
DosFiles filesIn(const fs::path& dir) {
  return DosFiles(dir, [](char) { return std::optional<std::string>{}; });
}

// The literal is UTF-8 in the source, and cp437 turns it into one byte for each character, so the
// result has 26 bytes and can be indexed like the translation table.
const std::string kBoxText = cp437("┌┐┘└─│┴┬├┤┼╞╡╔╗╝╚═║╧╤╟╢╠╣·");

// prtopt.grv as the defaults give it, line by line.
std::string defaultFile() {
  // Seven lines, each closed by CR LF: strings stand in quotes, numbers stand bare, and there is
  // no blank after a comma. Some tests cut this text by position or compare it byte for byte, so a
  // change to a default has to be made here as well.
  return inQuotes(commandOf({27, 64})) + "," + inQuotes(commandOf({27, 69})) + "," +
         inQuotes(commandOf({27, 70})) + ",0," + inQuotes(kBoxText) + kCrLf +  //
         inQuotes(commandOf({18})) + ",1,5,0" + kCrLf +  //
         "1,4" + kCrLf +  //
         inQuotes(commandOf({18})) + ",66,66,11,80,8" + kCrLf +  //
         "-1,-1,-1,-1" + kCrLf +  //
         inQuotes(commandOf({15})) + ",10,6,60,6,54,0" + kCrLf +  //
         "0,12,12,12,0" + kCrLf;
}

// A record in which every field differs from its default.
PrinterSettings everyFieldChanged() {
  // Loading into this record shows whether every field is really assigned, since a field that the
  // loader skipped would keep its odd value. A new field in PrinterSettings needs a line here, or
  // both the round trip and the reset to defaults go untested for it.
  PrinterSettings s;
  // The 13 and 10 put a line end inside a quoted string, which the reader must not take for the
  // end of the record's line; the 0 would cut short any handling as a C string.
  s.initCommand = commandOf({27, 64, 0, 13, 10, 200});
  s.boldOnCommand = "";
  s.boldOffCommand = commandOf({255});
  s.singleSheet = 1;
  s.translation = std::string(26, '+');
  // The last character differs from the other 25, so a table that was shortened or shifted does
  // not compare equal.
  s.translation[25] = '.';
  s.chartModeCommand = commandOf({27, 15});
  s.chartLeftMargin = 3;
  s.chartBindingSpaces = 0;
  s.chartDoubleSided = -1;
  s.wallSpacing = 2;
  s.wallOptimization = 0;
  s.wallModeCommand = "";
  s.wallTotalLines = 72;
  s.wallUsableLines = 70;
  s.wallPageLength = 12;
  s.wallCharsPerLine = 132;
  s.wallLineWidth = 13;
  s.wallBlankDot = 0;
  s.wallDates = 0;
  s.wallOtherMarriageRef = 0;
  s.wallCrossRef = 0;
  s.indexModeCommand = commandOf({27, 77});
  s.indexLeftMargin = 0;
  s.indexBindingSpaces = 999;
  s.indexColumnWidth = 40;
  s.indexTopMargin = -7;
  s.indexUsableLines = 60;
  s.indexDoubleSided = -1;
  s.postScript = 1;
  s.chartFontSize = 10;
  s.wallFontSize = 8;
  s.indexFontSize = 9;
  s.wallLandscape = -1;
  return s;
}

TEST(BoxChars, AreTheTwentySixBoxCharactersOfTheScreenInKeyOrder) {
  ASSERT_EQ(boxChars.size(), 26u);
  EXPECT_EQ(std::string(boxChars), kBoxText);
  // The cast is needed where char is signed: 218 would otherwise compare as -38.
  EXPECT_EQ(static_cast<unsigned char>(boxChars[0]), 218);  // A
  EXPECT_EQ(static_cast<unsigned char>(boxChars[12]), 181);  // M
  EXPECT_EQ(static_cast<unsigned char>(boxChars[25]), 250);  // Z
  EXPECT_EQ(PrinterSettings{}.translation, kBoxText);
}

TEST(LoadSettings, FirstStartWritesTheDefaultsByteForByte) {
  ScratchDir dir;
  // Starts from changed values, so equality with the defaults below proves that loading set them
  // and did not just leave them alone.
  PrinterSettings s = everyFieldChanged();
  EXPECT_EQ(loadSettings(s, filesIn(dir.path())), SettingsLoad::created);
  EXPECT_EQ(s, PrinterSettings{});
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"prtopt.grv"});
  EXPECT_EQ(readText(dir.path() / "prtopt.grv"), defaultFile());
  EXPECT_EQ(settingsFileText(PrinterSettings{}), defaultFile());
}

TEST(LoadSettings, ReadsBackWhatWasSaved) {
  ScratchDir dir;
  PrinterSettings saved = everyFieldChanged();
  ASSERT_TRUE(saveSettings(saved, filesIn(dir.path())));
  PrinterSettings loaded;
  EXPECT_EQ(loadSettings(loaded, filesIn(dir.path())), SettingsLoad::read);
  EXPECT_EQ(loaded, saved);
  EXPECT_EQ(loaded.singleSheet, 1);  // the stored value passes through the file
}

TEST(LoadSettings, ReadsTheDefaultsFileAndAFileWithoutTheLastLineEnd) {
  ScratchDir dir;
  std::string text = defaultFile();
  // Cuts the final CR LF, so that the closing 0 of the last line is ended by the end of the file.
  // That still counts as a complete read.
  writeText(dir.path() / "prtopt.grv", text.substr(0, text.size() - 2));
  PrinterSettings s = everyFieldChanged();
  EXPECT_EQ(loadSettings(s, filesIn(dir.path())), SettingsLoad::read);
  EXPECT_EQ(s, PrinterSettings{});
}

TEST(LoadSettings, FindsTheFileInAnyCaseAndSaveReplacesItUnderItsOwnName) {
  ScratchDir dir;
  PrinterSettings changed = everyFieldChanged();
  writeText(dir.path() / "PRTOPT.GRV", settingsFileText(changed));
  PrinterSettings s;
  EXPECT_EQ(loadSettings(s, filesIn(dir.path())), SettingsLoad::read);
  EXPECT_EQ(s, changed);

  // Saving has to look up the existing entry regardless of case. If it simply wrote prtopt.grv, a
  // case-sensitive file system would end up with two settings files.
  ASSERT_TRUE(saveSettings(PrinterSettings{}, filesIn(dir.path())));
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"PRTOPT.GRV"});
  EXPECT_EQ(readText(dir.path() / "PRTOPT.GRV"), defaultFile());
}

// A file that cannot be read in full, with the record that loading must still produce from it.
struct UnreadableCase {
  const char* what;
  std::string file;
  // The record expected after loading: defaults with what could be read.
  PrinterSettings expected;
};

// Applies the change to a fresh default record, so each case names only the fields that were
// readable.
PrinterSettings with(auto change) {
  PrinterSettings s;
  change(s);
  return s;
}

std::vector<UnreadableCase> unreadableCases() {
  // All five fields differ from their defaults, which makes it visible in the result that the
  // first line was read.
  const std::string line1 = inQuotes(commandOf({27, 65})) + "," + inQuotes("") + "," + inQuotes("") + ",1," +
                            inQuotes(std::string(26, '*')) + kCrLf;
  auto line1Read = [](PrinterSettings& s) {
    s.initCommand = commandOf({27, 65});
    s.boldOnCommand = "";
    s.boldOffCommand = "";
    s.singleSheet = 1;
    s.translation = std::string(26, '*');
  };
  // Lines two to seven with default values. The first "1,4" in it is the start of line three, and
  // the cases below use that to swap single lines.
  const std::string rest = inQuotes(commandOf({18})) + ",1,5,0\r\n1,4\r\n" + inQuotes(commandOf({18})) +
                           ",66,66,11,80,8\r\n-1,-1,-1,-1\r\n" + inQuotes(commandOf({15})) +
                           ",10,6,60,6,54,0\r\n0,12,12,12,0\r\n";
  // A bad field costs only itself, and reading goes on behind it. The unclosed quote swallows all
  // that follows, so even the 2,9 is lost. In the unquoted command the commas split 27 and 64 into
  // two fields: neither is a quoted string, so the first two commands keep their defaults, and the
  // third field, an empty string, becomes the bold-off command. From there on the types no longer
  // fit, and the sheet flag and translation stay at their defaults.
  return {
      {"empty file", "", PrinterSettings{}},
      {"three lines only", line1 + inQuotes("A") + ",7,8,-1\r\n2,9\r\n", with([&](PrinterSettings& s) {
         line1Read(s);
         s.chartModeCommand = "A";
         s.chartLeftMargin = 7;
         s.chartBindingSpaces = 8;
         s.chartDoubleSided = -1;
         s.wallSpacing = 2;
         s.wallOptimization = 9;
       })},
      {"text where a number belongs",
       line1 + inQuotes("A") + ",seven,8,-1\r\n" + rest.substr(rest.find("1,4")),
       with([&](PrinterSettings& s) {
         // The word "seven" leaves chartLeftMargin at its default of 1, while the 8 and -1 after
         // it are still taken.
         line1Read(s);
         s.chartModeCommand = "A";
         s.chartBindingSpaces = 8;
         s.chartDoubleSided = -1;
       })},
      {"an unclosed quote", line1 + "\"A,7,8,-1\r\n2,9\r\n", with(line1Read)},
      {"a number beyond 16 bits",
       line1 + rest.substr(0, rest.find("1,4")) + "2,99999" + rest.substr(rest.find("1,4") + 3),
       with([&](PrinterSettings& s) {
         // 99999 does not fit a 16-bit number, so wallOptimization stays at 4, but the 2 before it
         // on the same line counts.
         line1Read(s);
         s.wallSpacing = 2;
       })},
      {"a short translation", inQuotes(commandOf({27, 65})) + ",\"\",\"\",1," + inQuotes("+-") + kCrLf + rest,
       with([&](PrinterSettings& s) {
         // Two characters cannot fill a table of 26, so the whole default table stays; the four
         // fields before it are kept as read.
         line1Read(s);
         s.translation = kBoxText;
       })},
      {"a line with more fields", line1 + inQuotes("A") + ",7,8,-1,5\r\n" + rest.substr(rest.find("1,4")),
       with([&](PrinterSettings& s) {
         // The surplus 5 makes the file unreadable as a whole, yet the four fields that belong to
         // the line are accepted.
         line1Read(s);
         s.chartModeCommand = "A";
         s.chartLeftMargin = 7;
         s.chartBindingSpaces = 8;
         s.chartDoubleSided = -1;
       })},
      // Fields are taken one after another between the commas, as the
      // file is read field by field.
      {"an unquoted command", "27,64" + std::string(",\"\",\"\",0,") + inQuotes(kBoxText) + kCrLf + rest,
       with([](PrinterSettings& s) { s.boldOffCommand = ""; })},
  };
}

TEST(LoadSettings, AnUnreadableFileKeepsTheDefaultsOfWhatCannotBeReadAndIsLeftAlone) {
  for (const auto& c : unreadableCases()) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    writeText(dir.path() / "prtopt.grv", c.file);
    PrinterSettings s = everyFieldChanged();
    EXPECT_EQ(loadSettings(s, filesIn(dir.path())), SettingsLoad::unreadable);
    EXPECT_EQ(s, c.expected);
    // An existing file is never rewritten by loading, however little of it could be read.
    EXPECT_EQ(readText(dir.path() / "prtopt.grv"), c.file);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"prtopt.grv"});
  }
}

TEST(LoadSettings, ASettingsFileThatIsNoPlainFileIsNeitherReadNorReplaced) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    // Each kind would go wrong differently if it were simply opened: a FIFO without a writer can
    // block the reader for good, the device reads as empty and swallows what is written, and a
    // link to nothing looks like an absent file that may be created.
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"directory", [](const fs::path& p) { fs::create_directory(p); }},
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"link to a device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
      {"link to nothing", [](const fs::path& p) { fs::create_symlink("missing", p); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const fs::path file = dir.path() / "prtopt.grv";
    c.make(file);
    // symlink_status does not follow links, so the link itself is compared before and after, even
    // one that leads nowhere.
    const auto kind = fs::symlink_status(file).type();
    PrinterSettings s = everyFieldChanged();
    EXPECT_EQ(loadSettings(s, filesIn(dir.path())), SettingsLoad::unreadable);
    EXPECT_EQ(s, PrinterSettings{});
    EXPECT_FALSE(saveSettings(s, filesIn(dir.path())));
    EXPECT_EQ(fs::symlink_status(file).type(), kind);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"prtopt.grv"});
  }
}

TEST(SaveSettings, ASettingsFileThatIsALinkIsSavedWhereItLeads) {
  namespace fs = std::filesystem;
  ScratchDir dir;
  fs::create_directory(dir.path() / "shared");
  const fs::path target = dir.path() / "shared" / "printer.grv";
  ASSERT_TRUE(saveSettings(PrinterSettings{}, filesIn(dir.path() / "shared")));
  // Saving knows only the name prtopt.grv, so the file is renamed afterwards. The target then has
  // a name that can be reached only through the link.
  fs::rename(dir.path() / "shared" / "prtopt.grv", target);
  // A relative link is resolved from the directory that holds it, not from the working directory.
  fs::create_symlink("shared/printer.grv", dir.path() / "prtopt.grv");

  PrinterSettings changed;
  changed.indexLeftMargin = 7;
  ASSERT_TRUE(saveSettings(changed, filesIn(dir.path())));
  // A rename onto prtopt.grv itself would have replaced the link by a plain file; the replacement
  // must happen at the target.
  EXPECT_TRUE(fs::is_symlink(dir.path() / "prtopt.grv"));
  EXPECT_EQ(readText(target), settingsFileText(changed));
}

TEST(LoadSettings, QuotedStringsKeepEveryByteButTheQuote) {
  PrinterSettings s;
  // Includes the comma (44) and both line end bytes, which separate fields and lines when they
  // stand outside quotes.
  s.initCommand = commandOf({0, 1, 13, 10, 44, 127, 128, 255});
  PrinterSettings back;
  // Cleared first, so that a match can only come from the text and not from the default command.
  back.initCommand = "";
  EXPECT_TRUE(readSettingsText(settingsFileText(s), back));
  EXPECT_EQ(back, s);
  // Eight command bytes and two quotes make the first ten bytes of the file.
  EXPECT_EQ(settingsFileText(s).substr(0, 10), inQuotes(s.initCommand));
}

TEST(SaveSettings, WritesANewFileAndRenamesItOverTheOld) {
  ScratchDir dir;
  writeText(dir.path() / "prtopt.grv", "old contents");
  // A second name for the old file: an in-place rewrite would change it too.
  fs::create_hard_link(dir.path() / "prtopt.grv", dir.path() / "old-link");

  ASSERT_TRUE(saveSettings(everyFieldChanged(), filesIn(dir.path())));
  EXPECT_EQ(readText(dir.path() / "prtopt.grv"), settingsFileText(everyFieldChanged()));
  // The rename moves only the name to the new file; the old contents live on under their second
  // name.
  EXPECT_EQ(readText(dir.path() / "old-link"), "old contents");
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"old-link", "prtopt.grv"}));
}

TEST(SaveSettings, ALinkPlantedAtTheOldTemporaryNameIsNeverWrittenThrough) {
  ScratchDir dir;
  writeText(dir.path() / "victim", "someone else's file");
  writeText(dir.path() / "prtopt.grv", "old contents");
  fs::create_symlink("victim", dir.path() / "prtopt.grv.new");
  ASSERT_TRUE(saveSettings(everyFieldChanged(), filesIn(dir.path())));
  EXPECT_EQ(readText(dir.path() / "victim"), "someone else's file");
  // Had the new text gone through the link and the link then been renamed, prtopt.grv would now be
  // a link to victim.
  EXPECT_FALSE(fs::is_symlink(dir.path() / "prtopt.grv"));
  EXPECT_EQ(readText(dir.path() / "prtopt.grv"), settingsFileText(everyFieldChanged()));
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"prtopt.grv", "prtopt.grv.new", "victim"}));
}

TEST(SaveSettings, FailsWithoutHarmWhereTheFileCannotBeWritten) {
  ScratchDir dir;
  EXPECT_FALSE(saveSettings(PrinterSettings{}, filesIn(dir.path() / "missing")));

  fs::create_directory(dir.path() / "prtopt.grv");
  // A directory with something in it cannot be replaced by renaming a file over it, so the save
  // has to report failure.
  writeText(dir.path() / "prtopt.grv" / "inside", "kept");
  EXPECT_FALSE(saveSettings(PrinterSettings{}, filesIn(dir.path())));
  EXPECT_EQ(readText(dir.path() / "prtopt.grv" / "inside"), "kept");
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"prtopt.grv"});

  // No file to be found and none can be made: the defaults all the same.
  PrinterSettings s = everyFieldChanged();
  EXPECT_EQ(loadSettings(s, filesIn(dir.path() / "missing")), SettingsLoad::notCreated);
  EXPECT_EQ(s, PrinterSettings{});
}

TEST(SaveSettings, KeepsTheOldFileWhenAFieldHoldsAQuote) {
  ScratchDir dir;
  ASSERT_TRUE(saveSettings(PrinterSettings{}, filesIn(dir.path())));
  PrinterSettings s;
  // The quote would close the field after four of its 26 characters, so the record is refused
  // before the file on disk is touched.
  s.translation[4] = '"';
  EXPECT_FALSE(settingsStorable(s));
  EXPECT_TRUE(settingsStorable(PrinterSettings{}));
  EXPECT_FALSE(saveSettings(s, filesIn(dir.path())));
  EXPECT_EQ(readText(dir.path() / "prtopt.grv"), defaultFile());
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"prtopt.grv"});
}

TEST(UnreadableSettingsMessage, ShowsAFramedMessageInTheBarColoursAndWaitsForAKey) {
  PrinterRig rig;
  // A patterned background makes every cell that is not restored show up in the final comparison.
  fillPattern(rig.video);
  rig.video.setCursor(4, 9);
  auto before = rig.video.cells();
  // The key must be scripted before the call, because the message waits for it inside the call.
  rig.keys.script.press("x");

  showUnreadableSettingsMessage(rig.screen, rig.colors);

  ASSERT_EQ(rig.keys.shots.size(), 1u);
  const ScreenShot& shot = rig.keys.shots[0];
  const int bar = attribute(rig.colors.barColor, rig.colors.barBack);
  // The frame spans columns 2 to 78: two corners and 75 line characters.
  EXPECT_EQ(shotText(shot, 10, 2, 77), "┌" + repeated("─", 75) + "┐");
  EXPECT_EQ(shotText(shot, 11, 2, 77), "│" + std::string(75, ' ') + "│");
  // The text fills columns 4 to 76, one blank away from the frame on either side.
  EXPECT_EQ(shotText(shot, 12, 4, 73), std::string(kUnreadableSettingsMessage));
  EXPECT_EQ(shotText(shot, 14, 34, 13), "Press any key");
  EXPECT_EQ(shotText(shot, 16, 2, 77), "└" + repeated("─", 75) + "┘");
  for (int r = 10; r <= 16; ++r)
    for (int c = 2; c <= 78; ++c) ASSERT_EQ(shotAttr(shot, r, c), bar) << r << "," << c;
  // Row 9, column 2 lies at index (9 - 1) * 80 + 2 - 1 in the cell array.
  EXPECT_EQ(shotAttr(shot, 9, 2), before[8 * 80 + 1].attr);  // nothing above the frame

  EXPECT_EQ(rig.keys.script.remaining(), 0u);
  EXPECT_EQ(rig.video.cells(), before);
  EXPECT_EQ(rig.video.cursorRow(), 4);
  EXPECT_EQ(rig.video.cursorCol(), 9);
}

}  // namespace
}  // namespace grv::test
