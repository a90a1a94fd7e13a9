#include "grvpdf/own_postscript/own_postscript.h"

#include <algorithm>
#include <utility>

#include "grvpdf/base/stop_signals.h"
#include "grvpdf/own_postscript/grv_statements.h"

namespace grv {
namespace {

// A line longer than this (a poster's line of a large family is a few
// hundred thousand bytes) is no line grv writes.
constexpr std::size_t kLongestLine = std::size_t{64} << 20;
// DOSfont's and Courier's cells are 0.6 of the type size wide.
constexpr double kCellWidth = 0.6;
// The page a PostScript printer starts on.
constexpr int kLetterWidth = 612, kLetterHeight = 792;

bool isControl(unsigned char c) { return c < 32 || c == 127; }
bool leavesMark(unsigned char c) { return c != ' ' && c != 255 && !isControl(c); }

std::string_view trimmed(std::string_view line) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!line.empty() && blank(line.front())) line.remove_prefix(1);
  while (!line.empty() && blank(line.back())) line.remove_suffix(1);
  return line;
}

}  // namespace

struct OwnPostScriptLayout::Reader {
  Reader(const PostScriptPlacement& placement, Sink sink) : placement(placement), sink(std::move(sink)) {}

  PostScriptPlacement placement;
  Sink sink;
  std::string line;  // the line being read, across pieces
  bool lineTooLong = false;
  // The first statement that is not grv's, and whether a showpage came
  // after it (only then does it matter).
  std::string pendingForeign, foreign;
  std::size_t lineNumber = 0;

  // The printer's state.
  int pageWidth = kLetterWidth, pageHeight = kLetterHeight;
  bool turned = false;  // the landscape turn made on this page
  bool shown = false;  // a string shown on this page
  bool hasPoint = false;
  double x = 0, y = 0;  // the current point, in the page's own coordinates
  bool awaitingSize = false;  // after findfont, before scalefont
  bool hasFont = false, bold = false, nextBold = false;
  int size = 0;
  // The row being shown: its cells from the point where it opened.
  bool rowOpen = false;
  int rowSize = 0;
  std::uint64_t rowCell = 0;
  PageContent page;
  std::string marks;

  void notOurs(const std::string& why) {
    if (pendingForeign.empty() && foreign.empty())
      pendingForeign = "line " + std::to_string(lineNumber) + ": " + why;
  }

  void feed(std::string_view bytes) {
    while (!bytes.empty()) {
      std::size_t end = bytes.find('\n');
      std::string_view part = bytes.substr(0, end == std::string_view::npos ? bytes.size() : end);
      if (!lineTooLong) {
        if (line.size() + part.size() > kLongestLine) {
          lineTooLong = true;
          line.clear();
        } else {
          line.append(part);
        }
      }
      if (end == std::string_view::npos) return;
      takeLine(true);
      bytes.remove_prefix(end + 1);
    }
  }

  void finish() {
    if (!line.empty() || lineTooLong) takeLine(false);
    // What follows the last showpage is never put out: a foreign statement
    // there spoils nothing.
    pendingForeign.clear();
  }

  void takeLine(bool ended) {
    ++lineNumber;
    std::string text = std::move(line);
    line.clear();
    bool tooLong = std::exchange(lineTooLong, false);
    bool isShowpage = trimmed(text) == "showpage";
    if (!foreign.empty()) return;
    if (!pendingForeign.empty()) {
      // Ghostscript counts a page at every showpage line.
      if (isShowpage) foreign = pendingForeign;
      return;
    }
    if (tooLong) return notOurs("a line longer than grv writes");
    if (ended && !text.ends_with('\r')) return notOurs("a line end other than grv's (CR LF)");
    if (ended) text.pop_back();
    statement(readStatement(text), text);
  }

  void statement(const Statement& s, const std::string& text) {
    if (awaitingSize && s.kind != StatementKind::kScaleFont) return notOurs("findfont without its size");
    switch (s.kind) {
      case StatementKind::kFont:
        awaitingSize = true;
        nextBold = s.bold;
        break;
      case StatementKind::kScaleFont:
        if (!awaitingSize) return notOurs("a size without its font");
        if (s.x < 1) return notOurs("a type size below 1");
        awaitingSize = false;
        hasFont = true;
        bold = nextBold;
        size = s.x;
        break;
      case StatementKind::kMoveTo:
        hasPoint = true;
        x = s.x;
        y = s.y;
        rowOpen = false;
        break;
      case StatementKind::kShow: show(s.text); break;
      case StatementKind::kShowPage: showPage(); break;
      case StatementKind::kTurn:
        if (turned) return notOurs("a page turned twice");
        if (shown) return notOurs("a page turned after it was written on");
        if (s.x != pageHeight) return notOurs("a page turned about another height than its own");
        turned = true;
        hasPoint = false;
        rowOpen = false;
        break;
      case StatementKind::kPageSize:
        if (!page.blank()) return notOurs("a page size set on a page already written on");
        if (s.x < 1 || s.y < 1) return notOurs("a page size below 1");
        // As setpagedevice does: a new page of that size, at its default
        // place and turn, the font kept.
        pageWidth = s.x;
        pageHeight = s.y;
        turned = false;
        shown = false;
        hasPoint = false;
        rowOpen = false;
        page.clear();
        break;
      case StatementKind::kForeign: return notOurs("\"" + text.substr(0, 60) + "\"");
    }
  }

  // The page's own coordinates (points from the bottom left of the page
  // the print set, turned or not) as they stand on the page of the PDF,
  // from its top left corner, turned upright.
  struct Placed {
    double scale, width, height;
  };
  Placed placed() const {
    double width = turned ? pageHeight : pageWidth, height = turned ? pageWidth : pageHeight;
    if (placement.fit) return {1, width, height};
    const Paper& paper = placement.paper;
    double scale = std::min({1.0, paper.width / pageWidth, paper.height / pageHeight});
    return {scale, turned ? paper.height : paper.width, turned ? paper.width : paper.height};
  }
  double placedX(const Placed& p, double px) const { return p.scale * px; }
  double placedY(const Placed& p, double py) const {
    if (placement.fit) return (turned ? pageWidth : pageHeight) - py;
    // On paper: the printing at the top of the paper, turned with it.
    return turned ? placement.paper.width - p.scale * py : p.scale * (pageHeight - py);
  }

  void show(const std::string& text) {
    if (!hasFont) return notOurs("a string shown before a font was chosen");
    if (!hasPoint) return notOurs("a string shown without a place");
    if (bold && std::any_of(text.begin(), text.end(), [](char c) {
          auto u = static_cast<unsigned char>(c);
          return u < 32 || u > 126;
        }))
      return notOurs("Courier-Bold given other than letters and signs");
    shown = true;
    if (!rowOpen || rowSize != size) {
      Placed p = placed();
      page.startRow(placedX(p, x), placedY(p, y), p.scale * size, p.scale * kCellWidth * size);
      rowOpen = true;
      rowSize = size;
      rowCell = 0;
    }
    marks.clear();
    std::uint64_t from = rowCell;
    auto flushMarks = [&] {
      if (!marks.empty()) page.put(from, bold, marks);
      marks.clear();
    };
    for (char c : text) {
      auto code = static_cast<unsigned char>(c);
      if (isControl(code)) continue;  // DOSfont's command codes take no room
      if (leavesMark(code)) {
        if (marks.empty()) from = rowCell;
        marks += c;
      } else {
        flushMarks();
      }
      ++rowCell;
    }
    flushMarks();
    x += kCellWidth * size * static_cast<double>(std::count_if(text.begin(), text.end(), [](char c) {
           return !isControl(static_cast<unsigned char>(c));
         }));
  }

  void showPage() {
    page.finish();
    // A page turned but never written on stays as the printer has it: there
    // is nothing to read upright.
    if (!shown) turned = false;
    Placed p = placed();
    page.width = p.width;
    page.height = p.height;
    page.letters = LetterFace::kCourier;
    sink(page);
    page.clear();
    turned = false;
    shown = false;
    hasPoint = false;
    rowOpen = false;
  }
};

OwnPostScriptLayout::OwnPostScriptLayout(const PostScriptPlacement& placement, Sink sink)
    : reader_(std::make_unique<Reader>(placement, std::move(sink))) {}
OwnPostScriptLayout::~OwnPostScriptLayout() = default;

void OwnPostScriptLayout::feed(std::string_view bytes) { reader_->feed(bytes); }
void OwnPostScriptLayout::finish() { reader_->finish(); }
std::size_t OwnPostScriptLayout::pageBytes() const {
  return reader_->page.bytes() + reader_->line.capacity();
}
const std::string& OwnPostScriptLayout::foreign() const { return reader_->foreign; }

OwnPostScriptReader::OwnPostScriptReader(std::istream& print, std::uintmax_t length,
                                         const PostScriptPlacement& placement, std::size_t pageBytes)
    : print_(print), start_(print.tellg()), length_(length), placement_(placement), pageBytes_(pageBytes) {}

PrintRead OwnPostScriptReader::measure() {
  PrintRead read;
  bool stopped = false;
  OwnPostScriptLayout layout(placement_, [&](PageContent&) {
    ++read.pages;
    if (read.stopSignal == 0 && (read.stopSignal = stopSignalWaiting()) != 0) stopped = true;
  });
  feedPrint(print_, start_, length_, layout, pageBytes_, read, stopped);
  foreign_ = layout.foreign();
  pages_ = read.pages;
  return read;
}

PrintRead OwnPostScriptReader::readPages(const std::function<bool(PageContent&)>& take) {
  PrintRead read;
  bool stopped = false;
  OwnPostScriptLayout layout(placement_, [&](PageContent& page) {
    if (stopped) return;
    if ((read.stopSignal = stopSignalWaiting()) != 0 || !take(page)) {
      stopped = true;
      return;
    }
    ++read.pages;
  });
  if (!feedPrint(print_, start_, length_, layout, pageBytes_, read, stopped) || stopped) return read;
  if (read.pages != pages_ || !layout.foreign().empty()) read.failure = "the print changed while it was read";
  return read;
}

}  // namespace grv
