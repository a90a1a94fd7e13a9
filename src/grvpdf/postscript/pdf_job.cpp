#include "grvpdf/postscript/pdf_job.h"

#include "grvpdf/postscript/page_device.h"

#include <algorithm>
#include <cstdio>
#include <istream>

namespace grv {
namespace {

// Courier's characters are 0.6 of the font size wide.
constexpr double kCourierWidth = 0.6;
// DOSfont's cells reach 0.8 of the font size above the baseline.
constexpr double kCellAscent = 0.8;

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string pageSize(const Paper& paper) {
  return "/PageSize [" + number(paper.width) + " " + number(paper.height) + "]";
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view line) {
  while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
  return line;
}

// The four faces of the text printer: 10 or 17 characters per inch, plain or bold.
std::string fontName(const TextRun& run) {
  std::string name = run.pitch == kNormalPitch ? "/grvNormal" : "/grvCondensed";
  return run.bold ? name + "Bold" : name;
}

std::string fontDefinitions() {
  std::string out;
  for (auto [name, pitch] :
       {std::pair{"grvNormal", kNormalPitch}, std::pair{"grvCondensed", kCondensedPitch}}) {
    std::string matrix =
        " [" + number(pitch / kCourierWidth) + " 0 0 " + number(kLinePitch) + " 0 0] makefont def\n";
    for (std::string_view weight : {"", "Bold"}) {
      out.append("/").append(name).append(weight);
      out.append(weight.empty() ? " /DOSfont findfont" : " /DOSfont-Bold findfont").append(matrix);
    }
  }
  return out;
}

std::string pageProgram(const TextPage& page, const Paper& paper, double scale) {
  std::string out = "gsave " + number(kPrintLeft) + " " + number(paper.height) + " translate " +
                    number(scale) + " dup scale\n";
  std::string font;
  for (const auto& run : page.runs) {
    if (fontName(run) != font) {
      font = fontName(run);
      out += font.substr(1) + " setfont\n";
    }
    double baseline = -(run.line * kLinePitch + kCellAscent * kLinePitch);
    out += number(run.x) + " " + number(baseline) + " moveto " + postScriptString(run.text) + " show\n";
  }
  return out + "grestore showpage\n";
}

}  // namespace

bool looksLikePostScript(std::string_view stream) {
  while (!stream.empty() && isBlank(stream.front())) stream.remove_prefix(1);
  // A poster print starts by setting its page size.
  return stream.starts_with("%!") || stream.starts_with("/DOSfont") || stream.starts_with("/Courier-Bold") ||
         stream.starts_with("<< /PageSize") || stream.starts_with("<</PageSize");
}

ShownPages shownPages(std::string_view stream) {
  ShownPages shown{stream.substr(0, 0), 0};
  std::size_t start = 0;
  while (start < stream.size()) {
    std::size_t end = stream.find('\n', start);
    end = end == std::string_view::npos ? stream.size() : end + 1;
    if (trimmed(stream.substr(start, end - start)) == "showpage") {
      ++shown.pages;
      shown.stream = stream.substr(0, end);
    }
    start = end;
  }
  return shown;
}

ShownExtent shownExtent(std::istream& file, std::uint64_t offset, std::uint64_t length) {
  ShownExtent shown;
  file.clear();
  file.seekg(static_cast<std::streamoff>(offset));
  std::vector<char> piece(1 << 20);
  // The line so far: its first word (past leading blanks, up to a word
  // longer than showpage), and whether anything but blanks followed it.
  std::string word;
  bool spoiled = false, afterWord = false;
  std::uint64_t at = 0;
  while (at < length && file) {
    file.read(piece.data(), static_cast<std::streamsize>(std::min<std::uint64_t>(piece.size(), length - at)));
    auto got = static_cast<std::size_t>(file.gcount());
    for (std::size_t i = 0; i < got; ++i) {
      char c = piece[i];
      if (c == '\n') {
        if (!spoiled && word == "showpage") {
          ++shown.pages;
          shown.length = at + i + 1;
        }
        word.clear();
        spoiled = afterWord = false;
      } else if (isBlank(c)) {
        afterWord = !word.empty();
      } else if (afterWord || word.size() >= 8) {
        spoiled = true;
      } else {
        word += c;
      }
    }
    at += got;
    if (got == 0) break;
  }
  if (at < length && length != static_cast<std::uint64_t>(-1)) shown.ok = false;
  // The last line, without a line end.
  if (!spoiled && word == "showpage") {
    ++shown.pages;
    shown.length = at;
  }
  return shown;
}

std::string postScriptJob(std::string_view dosFont, std::string_view stream, const Paper& paper,
                          bool fitPages, double largestSide) {
  std::string job(dosFont);
  job += "\n" + pageDeviceProlog(paper, fitPages, largestSide);
  job += stream;
  job += "\n";
  return job;
}

std::string textPagesJob(std::string_view dosFont, const std::vector<TextPage>& pages, const Paper& paper) {
  std::string job(dosFont);
  job += "\n<< " + pageSize(paper) + " >> setpagedevice\n";
  job += fontDefinitions();
  // One scale for every page, as a printer prints every page at the same
  // pitch: the strips of a wall chart, its last one narrower than the
  // others, still tape together.
  double scale = 1;
  for (const auto& page : pages)
    scale = std::min(scale, fitScale(page.width(), page.linesUsed() * kLinePitch, paper));
  for (const auto& page : pages) job += pageProgram(page, paper, scale);
  return job;
}

std::string postScriptString(std::string_view bytes) {
  std::string out = "(";
  for (char ch : bytes) {
    auto c = static_cast<unsigned char>(ch);
    if (c == '(' || c == ')' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 32 || c > 126) {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", c);
      out += octal;
    } else {
      out += ch;
    }
  }
  return out + ")";
}

}  // namespace grv
