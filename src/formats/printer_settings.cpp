#include "formats/printer_settings.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <system_error>

#include "host/whole_file.h"

namespace grv {
namespace {

using S = PrinterSettings;

// One field of prtopt.grv: a quoted byte string or a decimal number.
struct FieldRef {
  std::string S::*text = nullptr;
  int S::*number = nullptr;
  std::size_t length = 0;  // a string that must have exactly this length; 0 any
};

constexpr FieldRef text(std::string S::*member, std::size_t length = 0) { return {member, nullptr, length}; }
constexpr FieldRef number(int S::*member) { return {nullptr, member, 0}; }

constexpr FieldRef kLine1[] = {text(&S::initCommand), text(&S::boldOnCommand), text(&S::boldOffCommand),
                               number(&S::singleSheet), text(&S::translation, kBoxCharCount)};
constexpr FieldRef kLine2[] = {text(&S::chartModeCommand), number(&S::chartLeftMargin),
                               number(&S::chartBindingSpaces), number(&S::chartDoubleSided)};
constexpr FieldRef kLine3[] = {number(&S::wallSpacing), number(&S::wallOptimization)};
constexpr FieldRef kLine4[] = {text(&S::wallModeCommand),    number(&S::wallTotalLines),
                               number(&S::wallUsableLines),  number(&S::wallPageLength),
                               number(&S::wallCharsPerLine), number(&S::wallLineWidth)};
constexpr FieldRef kLine5[] = {number(&S::wallBlankDot), number(&S::wallDates),
                               number(&S::wallOtherMarriageRef), number(&S::wallCrossRef)};
constexpr FieldRef kLine6[] = {text(&S::indexModeCommand),     number(&S::indexLeftMargin),
                               number(&S::indexBindingSpaces), number(&S::indexColumnWidth),
                               number(&S::indexTopMargin),     number(&S::indexUsableLines),
                               number(&S::indexDoubleSided)};
constexpr FieldRef kLine7[] = {number(&S::postScript), number(&S::chartFontSize), number(&S::wallFontSize),
                               number(&S::indexFontSize), number(&S::wallLandscape)};

constexpr std::array<std::span<const FieldRef>, 7> kLines = {kLine1, kLine2, kLine3, kLine4,
                                                             kLine5, kLine6, kLine7};

constexpr std::string_view kLineEnd = "\r\n";

// Reads the fields of the file one after another. A field that cannot be
// read keeps the value it had; the reader goes on at the next separator, so
// one bad field costs no more than itself.
class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text) {}

  // Reads one line's fields; false when anything on it could not be read.
  bool readLine(std::span<const FieldRef> fields, PrinterSettings& settings) {
    if (atEnd()) return false;
    bool whole = true;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0 && !takeComma()) {
        whole = false;  // the line ended early: the rest keep their values
        break;
      }
      if (!readField(fields[i], settings)) {
        whole = false;
        skipToSeparator();
      }
    }
    if (!atLineEnd()) {
      whole = false;  // more on the line than the fields it should hold
      skipToLineEnd();
    }
    takeLineEnd();
    return whole;
  }

 private:
  bool atEnd() const { return pos_ >= text_.size(); }
  char peek() const { return text_[pos_]; }
  bool atLineEnd() const { return atEnd() || peek() == '\r' || peek() == '\n'; }
  bool atSeparator() const { return atLineEnd() || peek() == ','; }

  void skipBlanks() {
    while (!atEnd() && peek() == ' ') ++pos_;
  }
  void skipToSeparator() {
    while (!atSeparator()) ++pos_;
  }
  void skipToLineEnd() {
    while (!atLineEnd()) ++pos_;
  }
  bool takeComma() {
    if (atEnd() || peek() != ',') return false;
    ++pos_;
    return true;
  }
  void takeLineEnd() {
    if (!atEnd() && peek() == '\r') ++pos_;
    if (!atEnd() && peek() == '\n') ++pos_;
  }

  bool readField(const FieldRef& field, PrinterSettings& settings) {
    if (field.text != nullptr) return readQuoted(field, settings);
    return readNumber(settings.*field.number);
  }

  // A quoted string runs to its closing quote, whatever bytes lie between.
  bool readQuoted(const FieldRef& field, PrinterSettings& settings) {
    skipBlanks();
    if (atEnd() || peek() != '"') return false;
    std::size_t close = text_.find('"', pos_ + 1);
    if (close == std::string_view::npos) {
      pos_ = text_.size();  // an unclosed quote swallows the rest of the file
      return false;
    }
    std::string_view value = text_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
    skipBlanks();
    if (!atSeparator()) return false;
    if (field.length != 0 && value.size() != field.length) return false;
    settings.*field.text = std::string(value);
    return true;
  }

  // A decimal number of the 16-bit range, with an optional sign.
  bool readNumber(int& target) {
    std::size_t start = pos_;
    skipToSeparator();
    std::string_view token = text_.substr(start, pos_ - start);
    while (!token.empty() && token.front() == ' ') token.remove_prefix(1);
    while (!token.empty() && token.back() == ' ') token.remove_suffix(1);
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (token.empty() || error != std::errc{} || end != token.data() + token.size()) return false;
    if (value < -32768 || value > 32767) return false;
    target = value;
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

std::string fileText(const std::filesystem::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ok = static_cast<bool>(in) || in.eof();
  return text;
}

}  // namespace

std::string settingsFileText(const PrinterSettings& settings) {
  std::string out;
  for (const auto& line : kLines) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (i > 0) out += ',';
      const FieldRef& field = line[i];
      if (field.text != nullptr) out += '"' + settings.*field.text + '"';
      else out += std::to_string(settings.*field.number);
    }
    out += kLineEnd;
  }
  return out;
}

bool readSettingsText(std::string_view text, PrinterSettings& settings) {
  FieldReader reader(text);
  bool whole = true;
  for (const auto& line : kLines) whole = reader.readLine(line, settings) && whole;
  return whole;
}

namespace {

// A prtopt.grv that is there but is no plain file (a directory, a FIFO, a
// link to a device or to nothing) is neither read nor ever replaced.
bool notAPlainFile(const DosFiles& files) {
  auto path = files.find(kSettingsFileName);
  std::error_code ec;
  return path && std::filesystem::exists(std::filesystem::symlink_status(*path, ec)) &&
         !std::filesystem::is_regular_file(*path, ec);
}

}  // namespace

SettingsLoad loadSettings(PrinterSettings& settings, const DosFiles& files) {
  settings = PrinterSettings{};
  if (notAPlainFile(files)) return SettingsLoad::unreadable;
  FoundFile found = files.findFirstFile(kSettingsFileName, 0);
  if (found.error != 0)
    return saveSettings(settings, files) ? SettingsLoad::created : SettingsLoad::notCreated;

  // The name as it would be created wins, so that load and save agree on
  // one file when two differ only in case.
  auto path = files.find(kSettingsFileName);
  std::error_code ec;
  if (!path || !std::filesystem::is_regular_file(*path, ec)) path = files.find(found.name);
  bool ok = false;
  std::string text = path ? fileText(*path, ok) : std::string{};
  if (!ok) return SettingsLoad::unreadable;
  return readSettingsText(text, settings) ? SettingsLoad::read : SettingsLoad::unreadable;
}

bool settingsStorable(const PrinterSettings& settings) {
  for (const auto& line : kLines)
    for (const FieldRef& field : line)
      if (field.text != nullptr && (settings.*field.text).find('"') != std::string::npos) return false;
  return true;
}

bool saveSettings(const PrinterSettings& settings, const DosFiles& files) {
  // A quote inside a string would end it early, and the file could not be
  // read back; the file on disk is kept rather than spoilt.
  if (!settingsStorable(settings) || notAPlainFile(files)) return false;
  auto target = files.pathForCreate(kSettingsFileName);
  return target && replaceFileWhole(*target, settingsFileText(settings));
}

}  // namespace grv
