/*
 * Shows the printer settings in a window and changes them one key at a time. printerConfigMenu
 * draws the window once and loops until Esc; after a toggle only that field is written again.
 * Changes go into settings_ at once and Esc takes none of them back, while S hands them to
 * saveSettings.
 */
#include "printer/printer_config_menu.h"

#include <string>

#include "host/cp437.h"
#include "host/keyboard.h"
#include "host/upper_case.h"
#include "printer/translation_table_editor.h"
#include "screen/bar_line.h"
#include "screen/message_window.h"

namespace grv {
namespace {

// The command fields run from column 16 to 78 (16 + 63 - 1), inside a window that ends at column
// 80. Showing and editing use the same values, so the text stays in place.
constexpr int kCommandColumn = 16, kCommandWidth = 63;
constexpr int kInitRow = 19, kBoldOnRow = 20, kBoldOffRow = 21;

}  // namespace

void PrinterConfigMenu::drawMenu() {
  Screen& s = screen_;
  const ColorSettings& c = colors_;
  s.openWindow(17, 1, 25, 80, 1, c.bar(), 0);
  writeOptionLine(s, c, 17, 2, {{cp437("┤Printer Configuration├")}});
  writeOptionLine(s, c, 18, 3, {{"Commands"}});
  writeOptionLine(s, c, kInitRow, 4, {{"I", true}, {"nitialize: "}});
  // Each label fills 12 columns from column 4, so it ends at 15, just before the command field.
  s.showCommand(kInitRow, kCommandColumn, c.bar(), kCommandWidth, settings_.initCommand);
  writeOptionLine(s, c, kBoldOnRow, 4, {{"B", true}, {"egin Bold: "}});
  s.showCommand(kBoldOnRow, kCommandColumn, c.bar(), kCommandWidth, settings_.boldOnCommand);
  writeOptionLine(s, c, kBoldOffRow, 4, {{"E", true}, {"nd Bold  : "}});
  s.showCommand(kBoldOffRow, kCommandColumn, c.bar(), kCommandWidth, settings_.boldOffCommand);
  // The key letter is the "o", because P already switches the paper.
  writeOptionLine(s, c, 22, 4, {{"P"}, {"o", true}, {"stScript: "}});
  writePostScript();
  writeOptionLine(s, c, 23, 3, {{"Other"}});
  writeOptionLine(s, c, 24, 4, {{"P", true}, {"aper: "}});
  writePaper();
  writeOptionLine(s, c, 24, 27, {{"C", true}, {"haracter Trans"}});
  writeOptionLine(s, c, 24, 46, {{"S", true}, {"ave Config   "}, {"[ESC]", true}, {" Print Menu"}});
}

void PrinterConfigMenu::writePostScript() {
  // The blank after "No" wipes the last letter of "Yes" when the setting is switched off.
  writeOptionLine(screen_, colors_, 22, 16, {{settings_.postScript == 1 ? "Yes" : "No "}});
}

void PrinterConfigMenu::writePaper() {
  // Both texts are 12 characters long, so either one covers the other completely.
  writeOptionLine(screen_, colors_, 24, 11, {{settings_.singleSheet != 0 ? "Single Sheet" : "Continuous  "}});
}

void PrinterConfigMenu::printerConfigMenu() {
  drawMenu();
  for (;;) {
    std::string key = screen_.waitKey();
    // Letters work in either case; key strings of other lengths are left as they are, so they
    // still compare equal to their constants.
    if (key.size() == 1) key[0] = upperCase(key[0]);
    if (key == keys::kEsc) break;
    if (key == "O") {
      // A value other than 1 counts as off, as in writePostScript, so the first press then gives
      // 1.
      settings_.postScript = settings_.postScript == 1 ? 0 : 1;
      writePostScript();
    } else if (key == "P") {
      settings_.singleSheet = settings_.singleSheet != 0 ? 0 : 1;
      writePaper();
    } else if (key == "I" || key == "B" || key == "E") {
      const int row = key == "I" ? kInitRow : key == "B" ? kBoldOnRow : kBoldOffRow;
      // A reference, not a copy: editCommand works on the setting itself.
      std::string& command = key == "I"   ? settings_.initCommand
                             : key == "B" ? settings_.boldOnCommand
                                          : settings_.boldOffCommand;
      screen_.editCommand(row, kCommandColumn, colors_.bar(), kCommandWidth, command);
    } else if (key == "S") {
      save();
    } else if (key == "C") {
      editTranslationTable(screen_, settings_, colors_);
    } else {
      screen_.errorBeep();
    }
  }
  screen_.closeWindow();
}

// A successful Save shows nothing; a failed one must not pass for one.
void PrinterConfigMenu::save() {
  if (!saveSettings(settings_, files_)) showMessageWindow(screen_, colors_, kSettingsNotSavedMessage);
}

}  // namespace grv
