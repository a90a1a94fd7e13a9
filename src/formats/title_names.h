// The family's own names for the title page: the family name and the four
// credit lines, kept in grvtitle.txt beside prtopt.grv, five plain text
// lines that grv reads at start-up and ged2paf writes for a new family.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "host/dos_files.h"

namespace grv {

using CreditLines = std::array<std::string, 4>;

struct TitleNames {
  std::string familyName;
  CreditLines creditLines;
  bool operator==(const TitleNames&) const = default;
};

// The title name as the start-up sets it: the base name of the person file.
inline constexpr std::string_view kDefaultTitleName = "indiv2";

inline constexpr std::string_view kTitleFileName = "grvtitle.txt";
// The bad file's contents are kept here when new names are saved over it.
inline constexpr std::string_view kTitleBackupName = "grvtitle.bak";
// The family name is centred on the 80 columns of the line; a credit line
// starts at column 30 and ends at the line's end at the latest.
inline constexpr std::size_t kFamilyNameLength = 60;
inline constexpr std::size_t kCreditLineLength = 51;

// The names when there is no title file: the person file's base name and
// no credit lines.
TitleNames defaultTitleNames(std::string_view baseName);

// The file's text: five lines ended by CR LF.
std::string titleFileText(const TitleNames& names);

// Reads the five lines (CR LF or LF; fewer lines leave the rest empty).
// An empty first line stands for the default family name. False with the
// reason when the text cannot be used: a byte above 127 or a control code,
// a line longer than its field, more than five lines.
bool readTitleText(std::string_view text, std::string_view defaultName, TitleNames& names,
                   std::string& problem);

enum class TitleLoad { read, missing, bad };
struct TitleFile {
  TitleLoad load = TitleLoad::missing;
  TitleNames names;  // the file's names, or the defaults
  std::string problem;  // why a bad file cannot be used
};

// The title file of the folder, or the defaults; a bad file is left as it is.
TitleFile loadTitleNames(const DosFiles& files, std::string_view defaultName);
// Writes the file whole beside the old one and renames it over, as every
// file is replaced (a link replaced where it leads; a folder, a FIFO or a
// device refused). A bad old file is first copied to grvtitle.bak. Empty
// when saved, else why not.
std::string saveTitleNames(const DosFiles& files, const TitleNames& names, bool keepOldFile);
// What ged2paf writes for a new family: nothing when the folder already
// has a title file, which stays as it is. False when it could not be written.
bool writeTitleFileUnlessThere(const DosFiles& files, const TitleNames& names);

// The start-up's message for a title file that cannot be used.
std::string badTitleFileMessage(const std::string& problem);

}  // namespace grv
