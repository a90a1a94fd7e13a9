/*
 * Keeps the name file in memory as one string and cuts texts out of it by number. open must
 * succeed first; it also settles whether the accented letters are kept, which nameText then
 * applies to each byte. placeText is built from nameText.
 */
#include "formats/name_file.h"

#include <fstream>
#include <string_view>

#include "host/cp437_letters.h"

namespace grv {
namespace {

std::string trimmed(const std::string& s) {
  auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  auto last = s.find_last_not_of(' ');
  return s.substr(first, last - first + 1);
}

}  // namespace

bool NameFile::open(const std::filesystem::path& nameFile) {
  entries_.clear();
  marked_ = false;
  std::ifstream file(nameFile, std::ios::binary);
  isOpen_ = file.is_open();
  if (!isOpen_) return false;
  // Text numbers are 16-bit: nothing past entry 32767 can be named.
  constexpr std::size_t kReachable = (static_cast<std::size_t>(kMaxNameEntries) + 1) * kNameEntrySize;
  entries_.resize(kReachable);
  file.read(entries_.data(), static_cast<std::streamsize>(kReachable));
  // Shrinks to the bytes really read, so that entries_.size() is the bound nameText checks
  // against.
  entries_.resize(static_cast<std::size_t>(file.gcount()));
  marked_ = entries_.starts_with(kFamilyMark);
  return true;
}

std::string NameFile::nameText(int n) const {
  if (n <= 0 || !isOpen_) return {};
  // Text 3 starts at 3 × 21 + 2 = byte 65. If the file ends inside the text, substr gives what
  // there is.
  const std::size_t start = static_cast<std::size_t>(n) * kNameEntrySize + kNameTextOffset;
  if (start >= entries_.size()) return {};
  const std::string_view raw = std::string_view(entries_).substr(start, kNameTextLength);

  std::string text;
  for (std::size_t i = 0; i < raw.size() && raw[i] != '\0'; ++i) {
    const auto c = static_cast<unsigned char>(raw[i]);
    text.push_back(static_cast<char>(marked_ && isCp437Letter(c) ? c : c & 0x7F));
  }
  return trimmed(text);
}

std::string NameFile::placeText(const PlaceRef& place) const {
  std::string line;
  for (auto level : place.levels) {
    std::string t = nameText(level);
    // Empty levels add no comma, so a gap between two filled levels does not show.
    if (!t.empty()) line += "," + t;
  }
  if (!line.empty()) line.erase(0, 1);
  auto last = line.find_last_not_of(' ');
  line.resize(last == std::string::npos ? 0 : last + 1);
  if (line.size() > kPlaceTextLength) line.resize(kPlaceTextLength);
  return line;
}

}  // namespace grv
