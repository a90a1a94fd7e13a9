// The sample family's charts, chart index, wall chart and wall chart index,
// printed from grv's print menu, and index- and wall-chart-shaped streams,
// in both printer modes, made into PDFs: Ghostscript finishes, the PDF has the
// printer's pages, pdftotext finds every word the stream prints, and the
// rendered pages show the box lines unbroken where the stream has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "host/cp437.h"
#include "pdf_shapes.h"
#include "pdf_tools.h"
#include "printed_pages.h"

namespace grv::test {
namespace {

namespace fs = std::filesystem;

constexpr int kDpi = 150;
constexpr int kInk = 128;  // darker than this is ink

// The box characters with a single or a double arm on each side, for
// following a line from cell to cell.
struct Arms {
  std::string up, down, left, right;
};
const Arms kSingle{cp437("│┼├┤┴└┘╞╡╪╧╘╛"), cp437("│┼├┤┬┌┐╞╡╪╤╒╕"), cp437("─┼┬┴┤┐┘╢╖╜╫╨╥"),
                   cp437("─┼┬┴├┌└╟╫╨╥╙╓")};
const Arms kDouble{cp437("║╬╠╣╩╚╝╟╢╫╨╜╙"), cp437("║╬╠╣╦╔╗╟╢╫╥╖╓"), cp437("═╬╦╩╣╗╝╧╤╪╕╛╡"),
                   cp437("═╬╦╩╠╔╚╧╤╪╒╘╞")};

bool in(const std::string& set, char c) { return c != ' ' && set.find(c) != std::string::npos; }
char at(const PrintedLine& line, std::size_t col) { return col < line.text.size() ? line.text[col] : ' '; }

// A line of box characters: on one printed line from column first to last,
// or down one column from line first to last.
struct BoxLine {
  std::size_t line = 0, first = 0, last = 0;
  std::size_t length() const { return last - first + 1; }
};

BoxLine longestAcross(const PrintedPage& page, const Arms& arms) {
  BoxLine best;
  for (std::size_t l = 0; l < page.size(); ++l)
    for (std::size_t c = 0; c < page[l].text.size(); ++c) {
      if (!in(arms.right, at(page[l], c))) continue;
      std::size_t e = c;
      while (in(arms.right, at(page[l], e)) && in(arms.left, at(page[l], e + 1))) ++e;
      if (e - c + 1 > best.length()) best = {l, c, e};
      c = e;
    }
  return best;
}

BoxLine longestDown(const PrintedPage& page, const Arms& arms) {
  BoxLine best;  // here line is the column, first and last are lines
  std::size_t width = 0;
  for (const auto& line : page) width = std::max(width, line.text.size());
  for (std::size_t c = 0; c < width; ++c)
    for (std::size_t l = 0; l < page.size(); ++l) {
      if (!in(arms.down, at(page[l], c))) continue;
      std::size_t e = l;
      while (e + 1 < page.size() && page[e + 1].top - page[e].top == 12 && in(arms.down, at(page[e], c)) &&
             in(arms.up, at(page[e + 1], c)))
        ++e;
      if (e - l + 1 > best.length()) best = {c, l, e};
      l = e;
    }
  return best;
}

int darkestAcross(const GrayPage& g, int x, int y) {
  return std::min({g.at(x, y - 1), g.at(x, y), g.at(x, y + 1)});
}
int darkestDown(const GrayPage& g, int x, int y) {
  return std::min({g.at(x - 1, y), g.at(x, y), g.at(x + 1, y)});
}

// Pixels with no ink along a box line: from the middle of its first cell to
// the middle of its last (single lines), or across the cells between them
// (both strokes of double lines, which turn inside the end cells).
// A double line's stroke on a side where a double line branches off is
// rightly broken there; such a stroke is not looked at.
bool branchesOff(const std::string& cells, const std::string& side) {
  return cells.size() > 2 &&
         std::any_of(cells.begin() + 1, cells.end() - 1, [&](char c) { return in(side, c); });
}

// The end cells of a single line are looked at up to their middle only
// when their lines are all single (a single line ends at a double one's
// nearer stroke).
const std::string kAllSingle = cp437("─│┌┐└┘├┤┬┴┼");
double endHalf(char c) { return in(kAllSingle, c) ? 0.5 : 0; }

std::vector<int> gapsAcross(const GrayPage& g, const PrintedPage& page, const BoxLine& run, bool isDouble) {
  const PrintedLine& line = page[run.line];
  double k = g.dpi / 72, from = line.left + (run.first + 1 - endHalf(at(line, run.first))) * line.pitch,
         to = line.left + (run.last + endHalf(at(line, run.last))) * line.pitch;
  std::vector<double> strokes{6};
  if (isDouble) {
    from = line.left + (run.first + 1) * line.pitch, to = line.left + run.last * line.pitch;
    std::string cells = line.text.substr(run.first, run.length());
    strokes.clear();
    if (!branchesOff(cells, kDouble.up)) strokes.push_back(4.8);
    if (!branchesOff(cells, kDouble.down)) strokes.push_back(7.2);
  }
  std::vector<int> gaps;
  for (double y : strokes)
    for (int x = static_cast<int>(from * k) + 1; x < static_cast<int>(to * k); ++x)
      if (darkestAcross(g, x, static_cast<int>((line.top + y) * k)) >= kInk) gaps.push_back(x);
  return gaps;
}

std::vector<int> gapsDown(const GrayPage& g, const PrintedPage& page, const BoxLine& run, bool isDouble) {
  const PrintedLine& top = page[run.first];
  double k = g.dpi / 72, from = top.top + 12 - 12 * endHalf(at(top, run.line)),
         to = page[run.last].top + 12 * endHalf(at(page[run.last], run.line));
  if (isDouble) from = top.top + 12, to = page[run.last].top;
  double middle = top.left + (run.line + 0.5) * top.pitch, offset = top.pitch / 6;
  std::vector<double> strokes{middle};
  if (isDouble) {
    std::string cells;
    for (std::size_t l = run.first; l <= run.last; ++l) cells += at(page[l], run.line);
    strokes.clear();
    if (!branchesOff(cells, kDouble.left)) strokes.push_back(middle - offset);
    if (!branchesOff(cells, kDouble.right)) strokes.push_back(middle + offset);
  }
  std::vector<int> gaps;
  for (double x : strokes)
    for (int y = static_cast<int>(from * k) + 1; y < static_cast<int>(to * k); ++y)
      if (darkestDown(g, static_cast<int>(x * k), y) >= kInk) gaps.push_back(y);
  return gaps;
}

struct StreamCase {
  const char* file;
  bool postScript;
  // The printer's pages; 0: one per showpage of a PostScript stream, or as a
  // line printer with 66-line forms gives them for a text stream.
  int pages;
  std::vector<int> checkedPages;
  bool hasDoubleLines;
  bool hasVerticalLines = true;
};

int pageEnds(const std::string& stream, bool postScript) {
  if (!postScript) return static_cast<int>(textStreamPages(stream).size());
  int ends = 0;
  for (std::size_t at = 0; (at = stream.find("showpage\r\n", at)) != std::string::npos; at += 8) ++ends;
  return ends;
}

class PdfOfPrinterStreams : public ::testing::TestWithParam<StreamCase> {};

TEST_P(PdfOfPrinterStreams, PagesWordsAndBoxLines) {
  GRV_NEED_PDF_TOOLS();
  const StreamCase& c = GetParam();
  ScratchDir dir;
  fs::path stream = kStreams / c.file, pdf = dir.path() / (std::string(c.file) + ".pdf");
  std::string bytes = readText(stream);
  ASSERT_FALSE(bytes.empty()) << stream;
  GrvpdfRun run = grvpdf(optionsFor(stream, pdf));
  ASSERT_EQ(run.status, 0) << run.err;

  int pages = c.pages != 0 ? c.pages : pageEnds(bytes, c.postScript);
  EXPECT_EQ(pdfPages(pdf), pages);
  auto printed = c.postScript ? postScriptStreamPages(bytes) : textStreamPages(bytes);
  ASSERT_EQ(static_cast<int>(printed.size()), pages);

  std::set<std::string> pdfWords;
  {
    std::istringstream text(pdfText(pdf));
    std::string word;
    while (text >> word) {
      std::string letters;
      for (char ch : word + " ")
        if (std::isalpha(static_cast<unsigned char>(ch))) letters += ch;
        else if (!letters.empty()) pdfWords.insert(std::exchange(letters, {}));
    }
  }
  std::vector<std::string> missing;
  for (const auto& word : printedWords(printed))
    if (!pdfWords.count(word)) missing.push_back(word);
  EXPECT_TRUE(missing.empty()) << missing.size() << " words missing, the first " << missing.front();

  for (int p : c.checkedPages) {
    const PrintedPage& page = printed[static_cast<std::size_t>(p - 1)];
    GrayPage gray = renderPage(pdf, p, kDpi);
    ASSERT_GT(gray.width, 0);
    for (bool isDouble : {false, true}) {
      if (isDouble && !c.hasDoubleLines) continue;
      const Arms& arms = isDouble ? kDouble : kSingle;
      BoxLine across = longestAcross(page, arms), down = longestDown(page, arms);
      ASSERT_GE(across.length(), 5u) << "page " << p;
      auto gaps = gapsAcross(gray, page, across, isDouble);
      EXPECT_TRUE(gaps.empty()) << "page " << p << " line " << across.line << ": " << gaps.size()
                                << " pixels without ink, the first at x " << gaps.front();
      if (!c.hasVerticalLines) continue;
      ASSERT_GE(down.length(), 3u) << "page " << p;
      gaps = gapsDown(gray, page, down, isDouble);
      EXPECT_TRUE(gaps.empty()) << "page " << p << " column " << down.line << ": " << gaps.size()
                                << " pixels without ink, the first at y " << gaps.front();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Streams, PdfOfPrinterStreams,
    ::testing::Values(StreamCase{"charts.prn", false, 0, {2, 25}, true},
                      StreamCase{"charts_ps.prn", true, 0, {2, 25}, true},
                      StreamCase{"family_index.prn", false, 0, {1, 3}, false, false},
                      StreamCase{"family_index_ps.prn", true, 0, {1, 3}, false, false},
                      StreamCase{"family_wall.prn", false, 0, {1, 2}, false},
                      StreamCase{"family_wall_ps.prn", true, 0, {1, 2}, false},
                      StreamCase{"family_wall_landscape.prn", true, 0, {1, 2}, false},
                      StreamCase{"family_wall_index.prn", false, 0, {1}, false, false},
                      StreamCase{"family_wall_index_ps.prn", true, 0, {1}, false, false},
                      StreamCase{"index.prn", false, kIndexPages, {}, false},
                      StreamCase{"index_ps.prn", true, kIndexPages, {}, false},
                      // 131 lines a strip: 66 and 65 lines on paper, 63, 63 and 5
                      // on a portrait PostScript page, 48, 48 and 35 on a landscape one.
                      StreamCase{"wall.prn", false, 2 * kWallStrips, {1, 2, 4}, false},
                      StreamCase{"wall_ps.prn", true, 3 * kWallStrips, {1, 3}, false},
                      StreamCase{"wall_ps_landscape.prn", true, 3 * kWallStrips, {1, 2}, false}),
    [](const auto& info) {
      std::string name = info.param.file;
      return name.substr(0, name.find('.'));
    });

// On the screen a box line is as dark all along as it is anywhere: the ink
// across it (down it) is the same in every pixel column (row) of its plain
// cells, where the glyphs of two cells meet as well as inside a cell. A
// viewer that keeps a rendered glyph and sets it at whole pixels showed the
// places where neighbouring glyphs overlap as darker beads on a grey line.
constexpr int kScreenDpi = 96;

std::vector<int> inkAlong(const GrayPage& g, const PrintedPage& page, const BoxLine& run, bool across,
                          const std::string& plain) {
  double k = g.dpi / 72;
  int reach = static_cast<int>(3 * k);  // both strokes of a double line, none of the next line's letters
  std::vector<int> ink;
  auto sum = [&](int x, int y, bool alongX) {
    int total = 0;
    for (int d = -reach; d <= reach; ++d) total += 255 - (alongX ? g.at(x, y + d) : g.at(x + d, y));
    return total;
  };
  if (across) {
    const PrintedLine& line = page[run.line];
    int y = static_cast<int>((line.top + 6) * k);
    for (std::size_t c = run.first; c <= run.last; ++c) {
      if (!in(plain, at(line, c))) continue;
      for (int x = static_cast<int>((line.left + c * line.pitch) * k);
           x < static_cast<int>((line.left + (c + 1) * line.pitch) * k); ++x)
        ink.push_back(sum(x, y, true));
    }
  } else {
    for (std::size_t l = run.first; l <= run.last; ++l) {
      const PrintedLine& line = page[l];
      if (!in(plain, at(line, run.line))) continue;
      int x = static_cast<int>((line.left + (run.line + 0.5) * line.pitch) * k);
      for (int y = static_cast<int>(line.top * k); y < static_cast<int>((line.top + 12) * k); ++y)
        ink.push_back(sum(x, y, false));
    }
  }
  return ink;
}

class EvenBoxLines : public ::testing::TestWithParam<const char*> {};

TEST_P(EvenBoxLines, AsDarkWhereTheCellsMeet) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path stream = kStreams / GetParam(), pdf = dir.path() / "charts.pdf";
  std::string bytes = readText(stream);
  ASSERT_EQ(grvpdf(optionsFor(stream, pdf)).status, 0);
  auto printed = bytes.starts_with("/DOSfont") ? postScriptStreamPages(bytes) : textStreamPages(bytes);
  ASSERT_GE(printed.size(), 2u);
  const PrintedPage& page = printed[1];  // the first chart page
  GrayPage gray = renderPage(pdf, 2, kScreenDpi);
  ASSERT_GT(gray.width, 0);
  struct Kind {
    const Arms& arms;
    std::string across, down;
  };
  for (const Kind& kind : {Kind{kSingle, cp437("─"), cp437("│")}, Kind{kDouble, cp437("═"), cp437("║")}})
    for (bool across : {true, false}) {
      BoxLine run = across ? longestAcross(page, kind.arms) : longestDown(page, kind.arms);
      auto ink = inkAlong(gray, page, run, across, across ? kind.across : kind.down);
      ASSERT_GE(ink.size(), 10u) << toUtf8(kind.across) << (across ? " across" : " down");
      auto [lightest, darkest] = std::minmax_element(ink.begin(), ink.end());
      EXPECT_LE(*darkest - *lightest, *darkest / 10) << toUtf8(kind.across) << (across ? " across" : " down")
                                                     << ": ink from " << *lightest << " to " << *darkest;
    }
}

INSTANTIATE_TEST_SUITE_P(Charts, EvenBoxLines, ::testing::Values("charts.prn", "charts_ps.prn"),
                         [](const auto& info) {
                           return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

}  // namespace
}  // namespace grv::test
