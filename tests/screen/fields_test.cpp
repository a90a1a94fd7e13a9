/*
 * Feeds scripted keys to the input fields of the screen and checks the value returned, the text
 * left on the screen and the number of beeps. The keys must be queued before a field is called,
 * since the field consumes them until Enter or Esc ends it. Lists of command codes are tested
 * first as plain conversions between text and bytes, then through the command editor, which
 * converts in both directions and refuses what the settings file cannot hold. Each test or block
 * builds its own harness, so beeps and leftover keys never carry over.
 */
#include <gtest/gtest.h>

#include "harness/harness.h"

namespace grv::test {
namespace {

const std::string kUp = keys::extended(keys::kScanUp);

TEST(Keys, ErrorBeepPlaysItsFiveTones) {
  Harness h;
  h.screen.errorBeep();
  ASSERT_EQ(h.speaker.tones.size(), 5u);
  int expected[] = {1800, 1500, 1200, 1000, 1500};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(h.speaker.tones[k].frequencyHz, expected[k]);
    // The length is a quotient, about 0.010989 seconds, so it is compared with a tolerance.
    EXPECT_NEAR(h.speaker.tones[k].seconds, 0.2 / 18.2, 1e-9);
  }
}

// One run of the number field: the keys typed, the value it starts from, and what must come back,
// be visible and be heard.
struct NumberCase {
  const char* name;
  std::vector<std::string> keys;
  int oldValue;
  int result;
  const char* shown;  // the three columns from the field's start
  std::size_t beeps;
};

class ReadNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ReadNumber, GivesValueShowsDigitsAndBeeps) {
  const NumberCase& c = GetParam();
  Harness h;
  h.screen.locate(10, 20);
  h.screen.color(11, 7);
  for (const auto& k : c.keys) h.keys.press(k);
  EXPECT_EQ(h.screen.readNumber(c.oldValue), c.result);
  // The added blank checks the fourth column, where a digit too many must have been erased again.
  EXPECT_EQ(h.text(10, 20, 4), std::string(c.shown) + " ");
  EXPECT_EQ(h.speaker.beeps(), c.beeps);
  EXPECT_FALSE(h.video.cursorVisible());
  EXPECT_EQ(h.keys.remaining(), 0u);
}

// Enter on an empty field gives 0, not the old 9, while Esc gives the 9 back although 42 stays
// visible. A fourth digit is dropped without a beep; the letter and the arrow beep once each.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumber,
    ::testing::Values(NumberCase{"FourthDigitShownAndErased", {"1", "2", "3", "4", "\r"}, 9, 123, "123", 0},
                      NumberCase{"EnterAloneGivesZero", {"\r"}, 9, 0, "   ", 0},
                      NumberCase{"LeadingZeros", {"0", "0", "7", "\r"}, 9, 7, "007", 0},
                      NumberCase{"EscKeepsOldValue", {"4", "2", "\x1b"}, 9, 9, "42 ", 0},
                      NumberCase{"BackspaceOnEmptyIsSilent", {"\b", "\b", "5", "\r"}, 9, 5, "5  ", 0},
                      NumberCase{"BackspaceErases", {"5", "6", "\b", "\r"}, 9, 5, "5  ", 0},
                      NumberCase{"LetterAndArrowBeep", {"x", kUp, "8", "\r"}, 9, 8, "8  ", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Keys, ReadNumberTakesAsManyDigitsAsAsked) {
  Harness h;
  h.screen.locate(10, 20);
  // Five digits are allowed here, so the 9 is dropped and 32767, the largest signed 16-bit value,
  // remains.
  h.keys.press({"3", "2", "7", "6", "7", "9", "\r"});
  EXPECT_EQ(h.screen.readNumber(4, 5), 32767);
  EXPECT_EQ(h.text(10, 20, 6), "32767 ");
  EXPECT_EQ(h.speaker.beeps(), 0u);
}

TEST(EditLine, LimitsAndEndings) {
  {
    Harness h;  // a printable key at the maximum length beeps and changes nothing
    // The text is printed first because editing goes on from the cursor behind it.
    h.screen.locate(5, 1);
    h.screen.print("ab");
    h.keys.press({"c", "\r"});
    EXPECT_EQ(h.screen.editLine("ab", 2), "ab");
    EXPECT_EQ(h.speaker.beeps(), 1u);
    EXPECT_EQ(h.text(5, 1, 3), "ab ");
  }
  {
    Harness h;  // Backspace on an empty text beeps; characters above 126 cannot be typed
    h.keys.press({"\b", "\x81", "\r"});
    EXPECT_EQ(h.screen.editLine("", 5), "");
    EXPECT_EQ(h.speaker.beeps(), 2u);
  }
  {
    Harness h;  // Esc after changes returns the text passed in
    h.screen.locate(5, 1);
    h.screen.print("abc");
    h.keys.press({"\b", "x", "\x1b"});
    EXPECT_EQ(h.screen.editLine("abc", 10), "abc");
  }
  {
    Harness h;  // Enter returns what is shown
    h.screen.locate(5, 1);
    h.screen.print("abc");
    h.keys.press({"\b", "x", "y", "\r"});
    EXPECT_EQ(h.screen.editLine("abc", 10), "abxy");
    EXPECT_EQ(h.text(5, 1, 5), "abxy ");
  }
}

TEST(CodeLists, TextToCodesAndBack) {
  struct Case {
    const char* list;
    std::string bytes;
  };
  // An empty item before a comma counts as code 0, but a trailing comma adds nothing, and text
  // that is no number gives 0. Strings holding a zero byte need an explicit length, as the
  // constructor would otherwise stop there. 12.5 becomes 12 and 13.5 becomes 14.
  const Case cases[] = {
      {"27,64", std::string("\x1b@")},
      {"27,,64", std::string("\x1b\0@", 3)},
      {"27,", std::string("\x1b")},
      {",27", std::string("\0\x1b", 2)},
      {"abc", std::string(1, '\0')},
      {"", ""},
      {" 27, 064", std::string("\x1b@")},
      {"12.5,13.5", std::string("\x0c\x0e")},  // halves to the even neighbour
  };
  for (const auto& c : cases) EXPECT_EQ(textToCodes(c.list), c.bytes) << c.list;
  EXPECT_EQ(codesToText(std::string("\x1b@")), "27,64");
  EXPECT_EQ(codesToText(""), "");
  EXPECT_EQ(codesToText(std::string("\xff\0", 2)), "255,0");
}

// One bad item refuses the whole list: 10,27 fails on its 10. Code 34 is the quote that would end
// the stored string early.
TEST(CodeLists, StorableListsHoldOnlyBytesThePrinterSettingsFileCanKeep) {
  EXPECT_TRUE(codeListStorable("27,64"));
  EXPECT_TRUE(codeListStorable(""));
  EXPECT_FALSE(codeListStorable("300"));
  EXPECT_FALSE(codeListStorable("-1"));
  EXPECT_FALSE(codeListStorable("27,34"));
  EXPECT_FALSE(codeListStorable("13"));
  EXPECT_FALSE(codeListStorable("10,27"));
}

TEST(EditCommand, NormalisesWhatWasTyped) {
  Harness h;
  std::string cmd = std::string("\x1b@");
  // The field shows 27,64; erase it and type "27, 064".
  for (int k = 0; k < 5; ++k) h.keys.press("\b");
  h.keys.type("27, 064");
  h.keys.press("\r");
  h.screen.editCommand(19, 16, 1, 7, 63, cmd);
  EXPECT_EQ(cmd, std::string("\x1b@"));
  // The field is redrawn from the resulting bytes, so the typed blank and leading zero are gone.
  EXPECT_EQ(h.text(19, 16, 6), "27,64 ");
  // Column 78 is the last of the 63 columns that begin at 16.
  EXPECT_EQ(h.text(19, 16 + 62, 1), " ");
  EXPECT_EQ(h.attr(19, 16), attribute(1, 7));
}

TEST(EditCommand, RefusesAnUnstorableListAndStaysOpenOnIt) {
  Harness h;
  std::string cmd = std::string("\x12");
  // Code 0x12 is shown as 18, so two Backspaces empty the field.
  h.keys.press({"\b", "\b"});
  h.keys.type("300");
  h.keys.press("\r");  // refused: beep, the editor stays on "300"
  h.keys.press({"\b", "\b", "\b"});
  h.keys.type("27");
  h.keys.press("\r");
  h.screen.editCommand(17, 3, 1, 7, 75, cmd);
  EXPECT_EQ(cmd, std::string("\x1b"));
  EXPECT_EQ(h.speaker.beeps(), 1u);
  EXPECT_EQ(h.text(17, 3, 4), "27  ");
}

TEST(EditCommand, EscAfterARefusedListKeepsTheOldCommand) {
  Harness h;
  std::string cmd = std::string("\x12");
  // Typed behind the 18, this makes 18,34, which is refused for the 34.
  h.keys.type(",34");
  h.keys.press({"\r", "\x1b"});
  h.screen.editCommand(17, 3, 1, 7, 75, cmd);
  EXPECT_EQ(cmd, std::string("\x12"));
  // Esc redraws the old command and blanks what the refused list had left.
  EXPECT_EQ(h.text(17, 3, 6), "18    ");
}

TEST(ShowCommand, ALongListIsPrintedInFullPastTheField) {
  Harness h;
  // Ten times three digits and nine commas make 39 columns, far beyond the width of 8 passed in.
  std::string cmd(10, '\xff');
  h.screen.showCommand(3, 1, 1, 7, 8, cmd);
  EXPECT_EQ(h.text(3, 1, 39), "255,255,255,255,255,255,255,255,255,255");
}

}  // namespace
}  // namespace grv::test
