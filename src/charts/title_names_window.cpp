#include "charts/title_names_window.h"

#include <algorithm>
#include <vector>

#include "host/cp437.h"
#include "host/keyboard.h"
#include "host/upper_case.h"
#include "screen/bar_line.h"
#include "screen/message_window.h"

namespace grv {

void TitleNamesWindow::loadTitleFile(std::string_view defaultName) {
  title_.defaultName = defaultName;
  TitleFile file = loadTitleNames(files_, defaultName);
  title_.names = file.names;
  // A missing file is no error: it gives the defaults without a message. Only a bad one sets this
  // mark, which stays until a save succeeds.
  title_.fileBad = file.load == TitleLoad::bad;
  title_.problem = file.problem;
  if (title_.fileBad) showMessageWindow(screen_, colors_, badTitleFileMessage(file.problem));
}

void TitleNamesWindow::showLine(int row, const std::string& text, std::size_t width) {
  screen_.writeDirect(std::string(width, ' '), row, kFieldColumn, attribute(colors_.bar()));
  screen_.writeDirect(text, row, kFieldColumn, attribute(colors_.bar()));
}

void TitleNamesWindow::drawWindow(const TitleNames& names) {
  Screen& s = screen_;
  const ColorSettings& c = colors_;
  // The note on a file that cannot be used is broken into lines as a
  // message is; the window grows upwards for each line past the first.
  std::vector<std::string> note;
  if (title_.fileBad)
    note =
        messageLines("GRVTITLE.TXT cannot be used (" + title_.problem + "); Save keeps it as GRVTITLE.BAK");
  const int top = kTop - std::max(0, static_cast<int>(note.size()) - 1);
  s.openWindow(top, kLeft, kBottom, kRight, 1, c.bar(), 0);
  writeOptionLine(s, c, top, 2, {{cp437("┤Title Page Names├")}});
  for (std::size_t i = 0; i < note.size(); ++i)
    writeOptionLine(s, c, top + 1 + static_cast<int>(i), 3, {{note[i]}});
  writeOptionLine(s, c, kFamilyRow, 3, {{"F", true}, {"amily Name:    "}});
  showLine(kFamilyRow, names.familyName, kFamilyNameLength);
  for (int k = 0; k < 4; ++k) {
    const std::string number(1, static_cast<char>('1' + k));
    writeOptionLine(s, c, kFirstCreditRow + k, 3, {{"Credit Line "}, {number, true}, {":  "}});
    showLine(kFirstCreditRow + k, names.creditLines[static_cast<std::size_t>(k)], kCreditLineLength);
  }
  writeOptionLine(s, c, kBottom - 1, 3, {{"S", true}, {"ave   "}, {"[ESC]", true}, {" Cancel"}});
}

// Typed in the key colour at the end of the text, as the other fields are;
// Esc keeps the line as it was.
void TitleNamesWindow::editField(int row, std::string& text, std::size_t width) {
  const int key = attribute(colors_.key());
  screen_.writeDirect(std::string(width, ' '), row, kFieldColumn, key);
  screen_.writeDirect(text, row, kFieldColumn, key);
  screen_.locate(row, kFieldColumn + static_cast<int>(text.size()));
  screen_.color(colors_.key());
  text = screen_.editLine(text, static_cast<int>(width));
  showLine(row, text, width);
}

void TitleNamesWindow::editTitleNames() {
  TitleNames edited = title_.names;
  drawWindow(edited);
  for (;;) {
    std::string k = screen_.waitKey();
    if (k.size() == 1) k[0] = upperCase(k[0]);
    if (k == keys::kEsc) break;
    if (k == "F") {
      editField(kFamilyRow, edited.familyName, kFamilyNameLength);
    } else if (k.size() == 1 && k[0] >= '1' && k[0] <= '4') {
      const int n = k[0] - '1';
      editField(kFirstCreditRow + n, edited.creditLines[static_cast<std::size_t>(n)], kCreditLineLength);
    } else if (k == "S") {
      // A name typed as blanks alone would print no family at all: the
      // person file's name stands in for it, as it does for an empty line.
      auto first = edited.familyName.find_first_not_of(' ');
      if (first == std::string::npos) edited.familyName = title_.defaultName;
      title_.names = edited;
      if (const std::string why = saveTitleNames(files_, edited, title_.fileBad); why.empty()) {
        title_.fileBad = false;
      } else {
        showMessageWindow(screen_, colors_, cp437(titleNotSavedMessage(why)));
      }
      break;
    } else {
      screen_.errorBeep();
    }
  }
  screen_.closeWindow();
}

}  // namespace grv
