/*
 * Works out from a printer stream's bytes alone which text stands where on each page. One reader
 * goes through text printer bytes, the other through PostScript statements line by line; both add
 * to the last page of a list that starts with one empty page, and drop an unused page at the end.
 * The word list can be made from either result.
 */
#include "printed_pages.h"

#include <cctype>
#include <sstream>

namespace grv::test {
namespace {

constexpr double kLine = 12;

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::vector<PrintedPage> textStreamPages(const std::string& stream) {
  std::vector<PrintedPage> pages(1);
  PrintedLine line;
  int lineNo = 0;
  double pitch = 72.0 / 10;
  auto endLine = [&] {
    line.top = lineNo * kLine;
    pages.back().push_back(line);
    line = PrintedLine{};
    line.pitch = pitch;
  };
  for (std::size_t i = 0; i < stream.size(); ++i) {
    char c = stream[i];
    if (c == '\n') {
      endLine();
      if (++lineNo == 66) {
        pages.emplace_back();
        lineNo = 0;
      }
    } else if (c == '\f') {
      if (!line.text.empty()) endLine();
      pages.emplace_back();
      lineNo = 0;
    } else if (c == 15 || c == 18) {
      // A line has one pitch, so a change in mid-line counts only from the next line.
      pitch = c == 15 ? 72.0 / 17 : 72.0 / 10;
      if (line.text.empty()) line.pitch = pitch;
    } else if (c == 27) {
      // Skips the command byte, or the @ of ESC @ would count as text.
      ++i;
    } else if (static_cast<unsigned char>(c) >= 32) {
      line.text += c;
    }
  }
  if (pages.back().empty()) pages.pop_back();
  return pages;
}

std::vector<PrintedPage> postScriptStreamPages(const std::string& stream) {
  std::vector<PrintedPage> pages(1);
  double height = 792, baseline = 0;
  bool lineOpen = false;
  std::istringstream in(stream);
  for (std::string statement; std::getline(in, statement);) {
    if (!statement.empty() && statement.back() == '\r') statement.pop_back();
    if (statement.find("rotate") != std::string::npos) height = 612;
    if (statement.ends_with(" moveto")) {
      // Skips a two-digit x: "18  762  moveto" gives 762.
      baseline = std::stod(statement.substr(2));
      lineOpen = false;
    } else if (statement.starts_with("(") && statement.ends_with(") show")) {
      if (!lineOpen) {
        PrintedLine line;
        // The cell's top lies 9.6 points above the baseline: 792 - 762 - 9.6 = 20.4.
        line.top = height - baseline - 0.8 * kLine;
        pages.back().push_back(line);
        lineOpen = true;
      }
      // Takes off the opening parenthesis and the six characters of ") show".
      std::string body = statement.substr(1, statement.size() - 7);
      for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\\') ++i;
        if (i < body.size()) pages.back().back().text += body[i];
      }
    } else if (statement == "showpage") {
      pages.emplace_back();
      height = 792;
      lineOpen = false;
    }
  }
  pages.pop_back();  // what follows the last showpage is never put out
  return pages;
}

std::vector<std::string> printedWords(const std::vector<PrintedPage>& pages) {
  std::vector<std::string> words;
  for (const auto& page : pages)
    for (const auto& line : page) {
      std::string word;
      // The added blank ends a word that reaches the line's end.
      for (char c : line.text + " ") {
        if (isLetter(c)) {
          word += c;
        } else {
          if (word.size() >= 2) words.push_back(word);
          word.clear();
        }
      }
    }
  return words;
}

}  // namespace grv::test
