// PAF's name file NAME2.DAT: the texts of names and place levels, each in a
// 21-byte entry named by its text number, read afresh for every run so that
// the charts always show what PAF holds.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "formats/person_record.h"

namespace grv {

// 21-byte entries, entry 0 unused; the text of an entry is its bytes 2 to
// 17, ended early by a zero byte. Text numbers are 16-bit: entries 1 to 32767.
inline constexpr int kNameEntrySize = 21;
inline constexpr int kNameTextOffset = 2;
inline constexpr int kNameTextLength = 16;
inline constexpr int kMaxNameEntries = 32767;
inline constexpr std::size_t kPlaceTextLength = 64;

// The family mark that ged2paf writes in entry 0 (the file's first 21
// bytes), which no text number names: these 20 letters and a zero byte. A
// marked family's texts keep the accented letters of code page 437 (other
// bytes above 127 lose their top bit, as in every PAF file), and its dates
// may carry the date mark (formats/person_record.h).
inline constexpr std::string_view kFamilyMark{"GRV MARK CP437 DATES\0", kNameEntrySize};

class NameFile {
 public:
  // Reads the name file for the run: every entry a text number can reach
  // (the file is PAF's and does not change while grv runs). False when it
  // cannot be read.
  bool open(const std::filesystem::path& nameFile);
  bool isOpen() const { return isOpen_; }
  // The file starts with the family mark.
  bool familyMarked() const { return marked_; }

  // The entry's text without surrounding blanks; empty for n <= 0, for an
  // entry past the end of the file and when no file is open. A byte above
  // 127 loses its top bit, unless the family is marked and it is an
  // accented letter of code page 437.
  std::string nameText(int n) const;
  // The filled levels joined by commas, at most 64 characters.
  std::string placeText(const PlaceRef& place) const;

 private:
  std::string entries_;
  bool isOpen_ = false;
  bool marked_ = false;
};

}  // namespace grv
