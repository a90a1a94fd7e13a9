#include "printer/translation_table_editor.h"

#include <string>

#include "host/cp437.h"
#include "host/keyboard.h"
#include "host/upper_case.h"
#include "screen/bar_line.h"

namespace grv {
namespace {

constexpr std::string_view kReturnText = "Return To Printer Configuration Menu";
// Padded to the 36 characters of kReturnText, so that either text fully covers the other at row
// 24, column 9.
constexpr std::string_view kCancelText = "Cancel, Restore Old Value           ";

// Entries run down five rows and across six columns: A to E, F to J, ...
int entryRow(int k) { return (k % 5) * 2 + 14; }
// Entry 7 (H) lands at row 18, column 16, and entry 25 (Z) at row 14, column 68.
int entryColumn(int k) { return (k / 5) * 13 + 3; }
// The six columns passed over hold the letter, a space, the box character and " = ".
int numberColumn(int k) { return entryColumn(k) + 6; }

// A code as the table shows it, right-aligned in three columns.
std::string codeText(char c) {
  std::string digits = std::to_string(static_cast<unsigned char>(c));
  return std::string(3 - digits.size(), ' ') + digits;
}

void drawTable(Screen& screen, const PrinterSettings& settings, const ColorSettings& colors) {
  screen.openWindow(12, 1, 25, 80, 1, colors.bar(), 0);
  writeOptionLine(screen, colors, 12, 2, {{cp437("┤Character Translation Table├")}});
  writeOptionLine(screen, colors, 24, 3, {{"[ESC]", true}, {" "}, {kReturnText}});
  for (int k = 0; k < kBoxCharCount; ++k) {
    const std::string letter(1, static_cast<char>('A' + k));
    const std::string box(1, boxChars[static_cast<std::size_t>(k)]);
    // clang-format off
    writeOptionLine(screen, colors, entryRow(k), entryColumn(k),
                    {{letter, true}, {" "}, {box}, {" = "},
                     {codeText(settings.translation[static_cast<std::size_t>(k)])}});
    // clang-format on
  }
}

void editEntry(Screen& screen, PrinterSettings& settings, const ColorSettings& colors, int k) {
  const int bar = attribute(colors.bar());
  char& entry = settings.translation[static_cast<std::size_t>(k)];
  const int old = static_cast<unsigned char>(entry);
  screen.writeDirect(kCancelText, 24, 9, bar);
  screen.color(colors.bar());
  int v = -1;
  bool first = true;
  // Esc gives the old code back, which is always taken, even where a file
  // from elsewhere held a code the editor refuses.
  while (first || (v != old && !translationCodeAccepted(v))) {
    if (!first) screen.errorBeep();
    first = false;
    screen.writeDirect("   ", entryRow(k), numberColumn(k), bar);
    screen.locate(entryRow(k), numberColumn(k));
    v = screen.readNumber(old);
  }
  entry = static_cast<char>(v);
  screen.writeDirect(codeText(entry), entryRow(k), numberColumn(k), bar);
  screen.writeDirect(kReturnText, 24, 9, bar);
}

}  // namespace

bool translationCodeAccepted(int code) {
  return code >= 0 && code <= 255 && code != '"' && code != '\n' && code != '\r';
}

void editTranslationTable(Screen& screen, PrinterSettings& settings, const ColorSettings& colors) {
  drawTable(screen, settings, colors);
  for (;;) {
    const std::string key = screen.waitKey();
    const char letter = key.size() == 1 ? upperCase(key[0]) : '\0';
    if (key == keys::kEsc) break;
    if (letter >= 'A' && letter <= 'Z') editEntry(screen, settings, colors, letter - 'A');
    else screen.errorBeep();
  }
  screen.closeWindow();
}

}  // namespace grv
