// The window on the chart printing options where the family name and the
// credit lines of the title page are typed, and saved in grvtitle.txt.
#pragma once

#include <string>

#include "formats/title_names.h"
#include "host/dos_files.h"
#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

// What a print run and this window share for the whole run of grv.
struct TitleNamesState {
  TitleNames names;
  std::string defaultName;  // the person file's base name
  bool fileBad = false;  // the file there could not be used and is not yet replaced
  std::string problem;
};

// Why the names could not be saved (the reason as the file's replacement gave it).
inline std::string titleNotSavedMessage(const std::string& why) {
  return "The title page names could not be saved: " + why + ". They are used until grv ends.";
}

class TitleNamesWindow {
 public:
  TitleNamesWindow(Screen& screen, const ColorSettings& colors, const DosFiles& files, TitleNamesState& title)
      : screen_(screen), colors_(colors), files_(files), title_(title) {}

  // Reads grvtitle.txt for the run; a bad one is reported in a message.
  void loadTitleFile(std::string_view defaultName);
  // The window: F and 1 to 4 edit a line, S saves and closes, Esc closes
  // with the names as they were.
  void editTitleNames();

  static constexpr int kTop = 5, kLeft = 1, kBottom = 14, kRight = 80;
  static constexpr int kFamilyRow = 7, kFirstCreditRow = 8, kFieldColumn = 19;

 private:
  void drawWindow(const TitleNames& names);
  void showLine(int row, const std::string& text, std::size_t width);
  void editField(int row, std::string& text, std::size_t width);

  Screen& screen_;
  const ColorSettings& colors_;
  const DosFiles& files_;
  TitleNamesState& title_;
};

}  // namespace grv
