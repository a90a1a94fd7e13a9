#include "gedcom/reading/gedcom_encoding.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string_view>

#include "gedcom/reading/ansel.h"

namespace grv::gedcom {
namespace {

enum class Source { Utf8OrAnsi, Utf16LE, Utf16BE, Ansel, Converter };

struct Choice {
  Source source = Source::Utf8OrAnsi;
  std::string converter;  // ICU's name, for Source::Converter
  std::string shown;
  std::size_t skip = 0;  // bytes of the byte order mark
};

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string trimmed(std::string_view s) {
  auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  auto last = s.find_last_not_of(" \t");
  return std::string(s.substr(first, last - first + 1));
}

// The names GEDCOM writers use for the character sets; anything else is
// offered to ICU under its own name.
Choice fromCharset(const std::string& declared) {
  const std::string name = upper(declared);
  if (name.empty() || name == "UTF-8" || name == "UTF8" || name == "ASCII" || name == "ANSI-ASCII" ||
      name == "US-ASCII")
    return {Source::Utf8OrAnsi, "", name == "ASCII" ? "ASCII" : "UTF-8"};
  if (name == "ANSEL") return {Source::Ansel, "", "ANSEL"};
  // UTF-16 shows in its zero bytes; a file that says so without them is
  // 8-bit and most likely UTF-8.
  if (name == "UNICODE" || name == "UTF-16" || name == "UTF16") return {Source::Utf8OrAnsi, "", "UTF-8"};
  if (name == "ANSI" || name == "WINDOWS" || name == "IBM WINDOWS" || name == "IBM_WINDOWS" ||
      name == "WINDOWS-1252" || name == "CP1252" || name == "MS-WINDOWS")
    return {Source::Converter, "windows-1252", "ANSI (Windows-1252)"};
  if (name == "IBMPC" || name == "IBM PC" || name == "IBM-PC" || name == "IBM DOS" || name == "MSDOS" ||
      name == "MS-DOS" || name == "DOS" || name == "CP437" || name == "IBM437")
    return {Source::Converter, "ibm-437", "IBMPC (code page 437)"};
  if (name == "MACINTOSH" || name == "MAC") return {Source::Converter, "macintosh", "MACINTOSH"};
  if (name == "LATIN1" || name == "ISO-8859-1" || name == "ISO8859-1")
    return {Source::Converter, "ISO-8859-1", "ISO-8859-1"};
  return {Source::Converter, declared, declared};
}

// A UTF-16 file without a byte order mark starts with "0" next to a zero byte.
std::optional<Source> utf16WithoutMark(const std::vector<std::uint8_t>& b) {
  if (b.size() < 2) return std::nullopt;
  if (b[0] != 0 && b[1] == 0) return Source::Utf16LE;
  if (b[0] == 0 && b[1] != 0) return Source::Utf16BE;
  return std::nullopt;
}

Choice choose(const std::vector<std::uint8_t>& b) {
  auto starts = [&](std::initializer_list<std::uint8_t> mark) {
    return b.size() >= mark.size() && std::equal(mark.begin(), mark.end(), b.begin());
  };
  if (starts({0xEF, 0xBB, 0xBF})) return {Source::Utf8OrAnsi, "", "UTF-8", 3};
  if (starts({0xFF, 0xFE})) return {Source::Utf16LE, "", "UTF-16LE", 2};
  if (starts({0xFE, 0xFF})) return {Source::Utf16BE, "", "UTF-16BE", 2};
  if (auto wide = utf16WithoutMark(b)) return {*wide, "", *wide == Source::Utf16LE ? "UTF-16LE" : "UTF-16BE"};
  return fromCharset(declaredCharset(b));
}

// The length of the UTF-8 sequence at p, 0 when it is not one.
std::size_t utf8Sequence(const std::uint8_t* p, std::size_t left) {
  const std::uint8_t b = p[0];
  std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (n == 0 || n > left) return 0;
  for (std::size_t i = 1; i < n; ++i)
    if ((p[i] & 0xC0) != 0x80) return 0;
  if (n == 2 && b < 0xC2) return 0;  // overlong
  if (n == 3 && b == 0xE0 && p[1] < 0xA0) return 0;  // overlong
  if (n == 3 && b == 0xED && p[1] >= 0xA0) return 0;  // surrogate
  if (n == 4 && ((b == 0xF0 && p[1] < 0x90) || b > 0xF4 || (b == 0xF4 && p[1] >= 0x90))) return 0;
  return n;
}

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter openConverter(const std::string& name) {
  UErrorCode status = U_ZERO_ERROR;
  Converter c(ucnv_open(name.c_str(), &status));
  if (U_FAILURE(status)) return nullptr;
  return c;
}

std::string convertWith(UConverter* converter, const std::uint8_t* data, std::size_t size, int& undecodable) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString text(reinterpret_cast<const char*>(data), static_cast<std::int32_t>(size), converter,
                          status);
  std::string out;
  if (U_FAILURE(status)) {
    undecodable += static_cast<int>(size);
    return out;
  }
  for (std::int32_t i = 0; i < text.length(); ++i)
    if (text.charAt(i) == 0xFFFD) ++undecodable;
  text.toUTF8String(out);
  return out;
}

// Some programs cut a long value into CONC lines by bytes, through the
// middle of a character: "Fran\xC3" then "2 CONC \xA7ois". The character
// is put together at the end of the first line; CONC joins the two pieces
// without a blank, so the value stays the same. Returns the bytes taken,
// 0 when p does not start such a split character.
std::size_t characterAcrossConc(const std::uint8_t* p, std::size_t left, std::string& out) {
  const std::uint8_t b = p[0];
  const std::size_t n = (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  std::size_t k = 1;
  while (k < n && k < left && (p[k] & 0xC0) == 0x80) ++k;
  if (n == 0 || k == n || k >= left || (p[k] != '\r' && p[k] != '\n')) return 0;
  std::size_t j = k + (p[k] == '\r' && k + 1 < left && p[k + 1] == '\n' ? 2 : 1);
  auto skip = [&](auto pred) {
    const std::size_t from = j;
    while (j < left && pred(p[j])) ++j;
    return j - from;
  };
  skip([](std::uint8_t c) { return c == ' ' || c == '\t'; });
  const std::size_t digits = skip([](std::uint8_t c) { return std::isdigit(c) != 0; });
  if (digits == 0 || digits > 2 || skip([](std::uint8_t c) { return c == ' ' || c == '\t'; }) == 0) return 0;
  if (left - j < 5 || upper(std::string_view(reinterpret_cast<const char*>(p + j), 4)) != "CONC" ||
      (p[j + 4] != ' ' && p[j + 4] != '\t'))
    return 0;
  j += 5;
  const std::size_t rest = n - k;
  if (left - j < rest) return 0;
  std::uint8_t whole[4];
  std::copy(p, p + k, whole);
  std::copy(p + j, p + j + rest, whole + k);
  if (utf8Sequence(whole, n) != n) return 0;
  out.append(reinterpret_cast<const char*>(whole), n);
  out.append(reinterpret_cast<const char*>(p + k), j - k);
  return j + rest;
}

// UTF-8 as it stands; a byte that is not part of a UTF-8 sequence is read
// as Windows-1252, the usual character set of files that say ASCII or
// nothing and still hold accented letters.
std::string utf8OrAnsi(const std::uint8_t* p, std::size_t size, DecodedText& result) {
  std::string out;
  out.reserve(size);
  Converter ansi = openConverter("windows-1252");
  for (std::size_t i = 0; i < size;) {
    std::size_t n = utf8Sequence(p + i, size - i);
    if (n > 0) {
      out.append(reinterpret_cast<const char*>(p + i), n);
      i += n;
      continue;
    }
    if (std::size_t taken = characterAcrossConc(p + i, size - i, out)) {
      i += taken;
      continue;
    }
    ++result.readAsAnsi;
    out += ansi ? convertWith(ansi.get(), p + i, 1, result.undecodable) : "\xEF\xBF\xBD";
    ++i;
  }
  return out;
}

// The level of a header line, read as the line reader does (leading zeros
// and blanks or tabs after it allowed); -1 when the line has none.
int levelOf(const std::string& line, std::size_t& after) {
  std::size_t i = 0;
  while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
  if (i == 0 || i > 2 || (i < line.size() && line[i] != ' ' && line[i] != '\t')) return -1;
  after = i;
  return std::stoi(line.substr(0, i));
}

// "1 CHAR name", also as "01  CHAR\tname" or in lower case.
bool isCharLine(const std::string& line, std::size_t afterLevel, std::string& value) {
  const std::size_t tag = line.find_first_not_of(" \t", afterLevel);
  if (tag == std::string::npos) return false;
  const std::size_t end = std::min(line.find_first_of(" \t", tag), line.size());
  if (upper(line.substr(tag, end - tag)) != "CHAR") return false;
  value = end < line.size() ? trimmed(line.substr(end)) : "";
  return true;
}

// DOS programs end a text file with Ctrl-Z, some pad it with zero bytes:
// what follows the last line is then no part of the file. (Read before
// decoding: code page 437's converter does not keep Ctrl-Z as it is.)
std::size_t withoutDosEnd(const std::uint8_t* data, std::size_t size) {
  std::size_t end = size;
  bool dosEnd = false;
  for (; end > 0; --end) {
    const std::uint8_t b = data[end - 1];
    if (b == 0x1A || b == 0) dosEnd = true;
    else if (b != '\r' && b != '\n' && b != ' ' && b != '\t') break;
  }
  return dosEnd ? end : size;
}

}  // namespace

std::string declaredCharset(const std::vector<std::uint8_t>& bytes) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  bool inHeader = false;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = text.size();
    std::string line = trimmed(text.substr(at, end - at));
    at = end + 1;
    if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (line.empty()) continue;
    std::size_t afterLevel = 0;
    const int level = levelOf(line, afterLevel);
    if (level == 0) {
      if (inHeader) return {};
      inHeader = upper(line).find("HEAD") != std::string::npos;
      if (!inHeader) return {};
      continue;
    }
    if (std::string value; level == 1 && isCharLine(line, afterLevel, value)) return value;
  }
  return {};
}

DecodedText decodeGedcom(const std::vector<std::uint8_t>& bytes) {
  DecodedText result;
  Choice choice = choose(bytes);
  const std::uint8_t* data = bytes.data() + choice.skip;
  std::size_t size = bytes.size() - choice.skip;
  if (choice.source != Source::Utf16LE && choice.source != Source::Utf16BE) size = withoutDosEnd(data, size);
  Converter converter;
  switch (choice.source) {
    case Source::Utf16LE:
    case Source::Utf16BE:
      converter = openConverter(choice.source == Source::Utf16LE ? "UTF-16LE" : "UTF-16BE");
      result.utf8 = convertWith(converter.get(), data, size, result.undecodable);
      break;
    case Source::Ansel:
      result.utf8 =
          anselToUtf8(std::string_view(reinterpret_cast<const char*>(data), size), result.undecodable);
      break;
    case Source::Converter:
      converter = openConverter(choice.converter);
      if (converter) {
        result.utf8 = convertWith(converter.get(), data, size, result.undecodable);
        break;
      }
      result.unknownCharset = choice.shown;
      choice.shown = "UTF-8";
      [[fallthrough]];
    case Source::Utf8OrAnsi: result.utf8 = utf8OrAnsi(data, size, result); break;
  }
  result.encoding = choice.shown;
  return result;
}

}  // namespace grv::gedcom
