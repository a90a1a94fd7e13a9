// The printer settings record: every printing option of every product, kept
// for the whole run and stored in prtopt.grv in the current directory.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "host/dos_files.h"

namespace grv {

// A printer command from its byte codes, as the defaults are given.
inline std::string commandOf(std::initializer_list<int> codes) {
  std::string command;
  for (int code : codes) command += static_cast<char>(code);
  return command;
}

inline constexpr int kBoxCharCount = 26;

namespace detail {
// The box-drawing characters the charts are drawn with, in the order of the
// keys A to Z of the translation table editor (code page 437 codes).
inline constexpr std::array<std::uint8_t, kBoxCharCount> kBoxCharCodes = {
    218, 191, 217, 192,  // A-D  ┌ ┐ ┘ └  light corners
    196, 179,  // E-F  ─ │      light horizontal and vertical
    193, 194, 195, 180,  // G-J  ┴ ┬ ├ ┤  light tees
    197,  // K    ┼        light cross
    198, 181,  // L-M  ╞ ╡      single vertical with double branch
    201, 187, 188, 200,  // N-Q  ╔ ╗ ╝ ╚  double corners
    205, 186,  // R-S  ═ ║      double horizontal and vertical
    207, 209,  // T-U  ╧ ╤      single stem on a double horizontal
    199, 182,  // V-W  ╟ ╢      double vertical with single branch
    204, 185,  // X-Y  ╠ ╣      double tees
    250,  // Z    ·        middle dot
};

inline constexpr std::array<char, kBoxCharCount> kBoxCharBytes = [] {
  std::array<char, kBoxCharCount> bytes{};
  for (int i = 0; i < kBoxCharCount; ++i) bytes[i] = static_cast<char>(kBoxCharCodes[i]);
  return bytes;
}();
}  // namespace detail

// The 26 box characters; translation maps them position for position.
inline constexpr std::string_view boxChars{detail::kBoxCharBytes.data(), detail::kBoxCharBytes.size()};

// Printer commands are byte strings sent unchanged. Flags keep the value
// pair of their own field (1 / 0, -1 / 0, 1 / 2), as the file stores them.
struct PrinterSettings {
  // Line 1: the general printer commands, paper handling, translation.
  std::string initCommand = commandOf({27, 64});
  std::string boldOnCommand = commandOf({27, 69});
  std::string boldOffCommand = commandOf({27, 70});
  int singleSheet = 0;  // 1 single sheets fed by hand, 0 continuous paper
  std::string translation{boxChars};

  // Line 2: three-generation charts.
  std::string chartModeCommand = commandOf({18});
  int chartLeftMargin = 1;
  int chartBindingSpaces = 5;
  int chartDoubleSided = 0;  // -1 / 0

  // Line 3: wall chart layout.
  int wallSpacing = 1;  // 2 shows "Yes", 1 " No"
  int wallOptimization = 4;

  // Line 4: wall chart page.
  std::string wallModeCommand = commandOf({18});
  int wallTotalLines = 66;
  int wallUsableLines = 66;
  int wallPageLength = 11;
  int wallCharsPerLine = 80;
  int wallLineWidth = 8;

  // Line 5: wall chart contents, -1 / 0 each.
  int wallBlankDot = -1;
  int wallDates = -1;
  int wallOtherMarriageRef = -1;
  int wallCrossRef = -1;

  // Line 6: the name index.
  std::string indexModeCommand = commandOf({15});
  int indexLeftMargin = 10;
  int indexBindingSpaces = 6;
  int indexColumnWidth = 60;
  int indexTopMargin = 6;
  int indexUsableLines = 54;
  int indexDoubleSided = 0;  // -1 / 0

  // Line 7: PostScript.
  int postScript = 0;  // 1 PostScript printer, 0 text printer
  int chartFontSize = 12;
  int wallFontSize = 12;
  int indexFontSize = 12;
  int wallLandscape = 0;  // -1 landscape

  friend bool operator==(const PrinterSettings&, const PrinterSettings&) = default;
};

// How loadSettings came by the settings it left in the record.
enum class SettingsLoad {
  read,  // prtopt.grv was read in full
  created,  // there was none: defaults, and the file written with them
  notCreated,  // there was none and it could not be written: defaults only
  unreadable,  // prtopt.grv could not be read in full: what could not be read
               // kept its default, and the file was left as it is
};

// The settings file's name in the current directory.
inline constexpr std::string_view kSettingsFileName = "prtopt.grv";

SettingsLoad loadSettings(PrinterSettings& settings, const DosFiles& files);
// False when a string field holds the code 34 ("), which the file form
// cannot hold: the file would not read back.
bool settingsStorable(const PrinterSettings& settings);
// Writes a new prtopt.grv beside the old one and renames it over, so the
// file on disk is always whole; false when it could not be written (or the
// record is not storable, the old file then left as it was).
bool saveSettings(const PrinterSettings& settings, const DosFiles& files);

// The seven lines of prtopt.grv for a record, and the record read back from
// them (fields that cannot be read keep their value in settings).
std::string settingsFileText(const PrinterSettings& settings);
bool readSettingsText(std::string_view text, PrinterSettings& settings);

}  // namespace grv
