#include "grvpdf/text/text_stream.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace grv {
namespace {

constexpr char kCondensedCode = 15;
constexpr char kNormalCode = 18;
constexpr char kEscape = 27;
constexpr int kTabColumns = 8;

bool isControl(unsigned char c) { return c < 32 || c == 127; }
bool leavesMark(unsigned char c) { return c != ' ' && c != 255 && !isControl(c); }

// A command is recognised only when it starts with a control code; a
// command of printable characters is what the printer prints.
bool recognisable(const std::string& command) {
  return !command.empty() && isControl(static_cast<unsigned char>(command[0]));
}

// What the line printer puts on paper, as it goes.
class PaperSink {
 public:
  // Characters (blanks among them) from x on, across in 170ths of an inch.
  virtual void characters(int line, std::int64_t x, std::int64_t pitchUnits, bool bold,
                          std::string_view text) = 0;
  // The page ends on that line, by a form feed or not; cut: into pages of
  // that many lines (0: whole). Of a page that is cut, every full form is
  // a page, the last one when a form feed ends it or it leaves a mark.
  virtual void pageEnds(int line, bool formFeed, int cut) = 0;

 protected:
  ~PaperSink() = default;
};

// Across in 170ths of an inch, which both pitches are whole numbers of,
// so that a column is the same wherever the stream was cut in pieces.
constexpr std::int64_t kUnitsPerInch = 170;
constexpr std::int64_t kNarrowPageUnits = static_cast<std::int64_t>(kNarrowPageWidth / 72 * kUnitsPerInch);

class LinePrinter {
 public:
  LinePrinter(const PrinterCommands& commands, const TextForm& form, PaperSink& sink)
      : commands_(commands),
        formLines_(form.lines > 0 ? std::min(form.lines, kEndlessFormLines) : kEndlessFormLines),
        narrowPageLines_(std::max(form.narrowPageLines, 0)), sink_(sink) {
    for (const std::string* command : {&commands.initialize, &commands.boldOn, &commands.boldOff})
      lookahead_ = std::max(lookahead_, command->size());
    for (const auto& mode : commands.modes) lookahead_ = std::max(lookahead_, mode.size());
  }

  // The bytes are taken up to where a command could still go on in the
  // next piece; the rest waits for it.
  void feed(std::string_view bytes) {
    pending_.append(bytes);
    std::string_view stream = pending_;
    std::size_t i = 0;
    while (i < stream.size() && stream.size() - i >= lookahead_) i = step(stream, i);
    pending_.erase(0, i);
  }

  void finish() {
    std::string_view stream = pending_;
    for (std::size_t i = 0; i < stream.size();) i = step(stream, i);
    pending_.clear();
    // The full forms of a page that is cut are pages even when blank.
    if (pageHasMark_ || (narrowPageLines_ > 0 && line_ >= narrowPageLines_)) endPage(false);
  }

 private:
  // Takes the command or character at i; the position after it.
  std::size_t step(std::string_view stream, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(stream[i]);
    if (isControl(c))  // where a recognisable command can start
      if (std::size_t n = knownCommand(stream.substr(i)); n > 0) return i + n;
    switch (c) {
      case '\r': x_ = 0; break;
      case '\n': lineFeed(); break;
      case '\f':  // the printer ejects the sheet and returns to the left margin
        endPage(true);
        x_ = 0;
        break;
      case kCondensedCode: pitch_ = kCondensedPitch; break;
      case kNormalCode: pitch_ = kNormalPitch; break;
      case kEscape: return std::min(stream.size(), i + 2);  // ESC and the byte it selects
      case '\b': x_ = std::max<std::int64_t>(0, x_ - pitchUnits()); break;
      case '\t': {
        std::int64_t stop = kTabColumns * pitchUnits();
        x_ = (x_ / stop + 1) * stop;
        break;
      }
      default:
        if (!isControl(c)) return putRun(stream, i);
    }
    return i + 1;
  }

  // The printable characters from i on, in one go; the position after them.
  std::size_t putRun(std::string_view stream, std::size_t i) {
    std::size_t end = i;
    while (end < stream.size() && !isControl(static_cast<unsigned char>(stream[end]))) ++end;
    std::string_view text = stream.substr(i, end - i);
    sink_.characters(line_, x_, pitchUnits(), bold_, text);
    auto lastMark = std::find_if(text.rbegin(), text.rend(),
                                 [](char ch) { return leavesMark(static_cast<unsigned char>(ch)); });
    if (lastMark != text.rend()) {
      pageHasMark_ = true;
      markRight_ =
          std::max(markRight_, x_ + pitchUnits() * static_cast<std::int64_t>(text.rend() - lastMark));
    }
    x_ += pitchUnits() * static_cast<std::int64_t>(text.size());
    return end;
  }

  // The length of the prtopt.grv command that starts the text (the longest
  // when several do), after applying it; 0 when none does.
  std::size_t knownCommand(std::string_view text) {
    std::size_t best = 0;
    const std::string* found = nullptr;
    auto consider = [&](const std::string& command) {
      if (recognisable(command) && command.size() > best && text.starts_with(command)) {
        best = command.size();
        found = &command;
      }
    };
    consider(commands_.initialize);
    consider(commands_.boldOn);
    consider(commands_.boldOff);
    for (const auto& mode : commands_.modes) consider(mode);
    if (found == nullptr) return 0;
    apply(*found);
    return best;
  }

  void apply(const std::string& command) {
    if (command == commands_.initialize) {
      pitch_ = kNormalPitch;
      bold_ = false;
    } else if (command == commands_.boldOn) {
      bold_ = true;
    } else if (command == commands_.boldOff) {
      bold_ = false;
    } else {
      // A mode command selects the pitch its codes select.
      for (char c : command) {
        if (c == kCondensedCode) pitch_ = kCondensedPitch;
        if (c == kNormalCode) pitch_ = kNormalPitch;
      }
    }
  }

  void lineFeed() {
    if (++line_ >= formLines_) endPage(false);
  }

  void endPage(bool formFeed) {
    int cut = narrowPageLines_ > 0 && markRight_ <= kNarrowPageUnits ? narrowPageLines_ : 0;
    sink_.pageEnds(line_, formFeed, cut);
    line_ = 0;
    pageHasMark_ = false;
    markRight_ = 0;
  }

  PrinterCommands commands_;
  int formLines_, narrowPageLines_;
  PaperSink& sink_;
  std::size_t lookahead_ = 2;  // ESC and the byte it selects
  std::string pending_;
  bool pageHasMark_ = false;
  int line_ = 0;
  std::int64_t x_ = 0, markRight_ = 0;
  double pitch_ = kNormalPitch;
  std::int64_t pitchUnits() const { return pitch_ == kNormalPitch ? 17 : 10; }
  bool bold_ = false;
};

double pointsOf(std::int64_t units) { return static_cast<double>(units) * 72 / kUnitsPerInch; }
double pitchOf(std::int64_t pitchUnits) { return pitchUnits == 17 ? kNormalPitch : kCondensedPitch; }

bool runHasMark(const TextRun& run) {
  return std::any_of(run.text.begin(), run.text.end(),
                     [](char c) { return leavesMark(static_cast<unsigned char>(c)); });
}

// The pages as TextPages: the runs as the printer put them, blanks and all.
class TextPageBuilder final : public PaperSink {
 public:
  explicit TextPageBuilder(TextPageSink sink) : sink_(std::move(sink)) {}

  void characters(int line, std::int64_t x, std::int64_t pitchUnits, bool bold,
                  std::string_view text) override {
    auto& runs = page_.runs;
    double pitch = pitchOf(pitchUnits);
    bool continues = !runs.empty() && runs.back().line == line && runs.back().pitch == pitch &&
                     runs.back().bold == bold && runEnd_ == x;
    if (!continues) runs.push_back(TextRun{line, pointsOf(x), pitch, bold, {}});
    runs.back().text += text;
    runEnd_ = x + pitchUnits * static_cast<std::int64_t>(text.size());
  }

  void pageEnds(int line, bool formFeed, int cut) override {
    TextPage page = std::move(page_);
    page_ = TextPage{};
    runEnd_ = -1;
    if (cut == 0) {
      sink_(std::move(page));
      return;
    }
    int last = line / cut;
    std::vector<TextPage> forms(static_cast<std::size_t>(last) + 1);
    for (TextRun& run : page.runs) {
      std::size_t form = static_cast<std::size_t>(run.line / cut);
      run.line %= cut;
      forms[form].runs.push_back(std::move(run));
    }
    for (int form = 0; form <= last; ++form) {
      TextPage& each = forms[static_cast<std::size_t>(form)];
      if (form < last || formFeed || std::any_of(each.runs.begin(), each.runs.end(), runHasMark))
        sink_(std::move(each));
    }
  }

 private:
  TextPageSink sink_;
  TextPage page_;
  std::int64_t runEnd_ = -1;
};

// The pages as PageContent, placed on their pages: only the characters that
// leave a mark are kept.
class ContentBuilder final : public PaperSink {
 public:
  ContentBuilder(const TextPagePlacement& placement, PageContentSink sink)
      : placement_(placement), sink_(std::move(sink)) {}

  void characters(int line, std::int64_t x, std::int64_t pitchUnits, bool bold,
                  std::string_view text) override {
    bool sameRow = rowOpen_ && line == rowLine_ && pitchUnits == rowPitch_ && x >= rowEnd_ &&
                   (x - rowX_) % pitchUnits == 0;
    if (!sameRow) {
      double scale = placement_.scale;
      page_.startRow(kPrintLeft + scale * pointsOf(x), scale * (line * kLinePitch + kCellAscent * kLinePitch),
                     scale * kLinePitch, scale * pitchOf(pitchUnits), static_cast<std::uint32_t>(line));
      rowOpen_ = true;
      rowLine_ = line;
      rowPitch_ = pitchUnits;
      rowX_ = x;
    }
    auto first = static_cast<std::uint64_t>((x - rowX_) / pitchUnits);
    for (std::size_t i = 0; i < text.size();) {
      if (!leavesMark(static_cast<unsigned char>(text[i]))) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < text.size() && leavesMark(static_cast<unsigned char>(text[end]))) ++end;
      page_.put(first + i, bold, text.substr(i, end - i));
      i = end;
    }
    rowEnd_ = x + pitchUnits * static_cast<std::int64_t>(text.size());
  }

  std::size_t pageBytes() const { return page_.bytes(); }

  void pageEnds(int line, bool formFeed, int cut) override {
    page_.finish();
    rowOpen_ = false;
    if (cut == 0) {
      deliver(page_);
    } else {
      int last = line / cut;
      int form = 0;
      std::size_t row = 0;
      const auto& rows = page_.rows();
      for (; form <= last; ++form) {
        formPage_.clear();
        double shift = placement_.scale * form * cut * kLinePitch;
        for (; row < rows.size() && static_cast<int>(rows[row].line) / cut == form; ++row) {
          const CharacterRow& r = rows[row];
          formPage_.startRow(r.left, r.baseline - shift, r.size, r.pitch,
                             r.line - static_cast<std::uint32_t>(form * cut));
          PageContent::RunReader reader(page_, r);
          for (CellRun run; reader.next(run);) formPage_.put(run.cell, run.bold, run.text);
        }
        formPage_.finish();
        if (form < last || formFeed || !formPage_.blank()) deliver(formPage_);
      }
    }
    page_.clear();
  }

 private:
  void deliver(PageContent& page) {
    page.letters = LetterFace::kTextPrinter;
    if (!placement_.fit) {
      page.width = placement_.paper.width;
      page.height = placement_.paper.height;
    } else if (page.blank()) {
      page.width = kLetter.width;
      page.height = kLetter.height;
    } else {
      page.width = page.inkedWidth() + kPrintLeft;
      page.height = page.inkedHeight();
    }
    sink_(page);
  }

  TextPagePlacement placement_;
  PageContentSink sink_;
  PageContent page_, formPage_;
  bool rowOpen_ = false;
  int rowLine_ = 0;
  std::int64_t rowPitch_ = 0, rowX_ = 0, rowEnd_ = 0;
};

}  // namespace

PrinterCommands printerCommandsOf(const PrinterSettings& settings) {
  return {settings.initCommand,
          settings.boldOnCommand,
          settings.boldOffCommand,
          {settings.chartModeCommand, settings.indexModeCommand, settings.wallModeCommand}};
}

int TextPage::linesUsed() const {
  int lines = 0;
  for (const auto& run : runs)
    if (runHasMark(run)) lines = std::max(lines, run.line + 1);
  return lines;
}

double TextPage::width() const {
  double width = 0;
  for (const auto& run : runs) {
    auto last = std::find_if(run.text.rbegin(), run.text.rend(),
                             [](char c) { return leavesMark(static_cast<unsigned char>(c)); });
    auto marked = static_cast<double>(run.text.rend() - last);
    if (marked > 0) width = std::max(width, run.x + run.pitch * marked);
  }
  return width;
}

struct TextStreamLayout::Printer {
  Printer(const PrinterCommands& commands, const TextForm& form, TextPageSink sink)
      : builder(std::move(sink)), printer(commands, form, builder) {}
  TextPageBuilder builder;
  LinePrinter printer;
};

TextStreamLayout::TextStreamLayout(const PrinterCommands& commands, int formLines, TextPageSink sink)
    : TextStreamLayout(commands, TextForm{std::max(formLines, 1), 0}, std::move(sink)) {}
TextStreamLayout::TextStreamLayout(const PrinterCommands& commands, const TextForm& form, TextPageSink sink)
    : printer_(std::make_unique<Printer>(commands, form, std::move(sink))) {}
TextStreamLayout::~TextStreamLayout() = default;
void TextStreamLayout::feed(std::string_view bytes) { printer_->printer.feed(bytes); }
void TextStreamLayout::finish() { printer_->printer.finish(); }

std::vector<TextPage> layoutTextStream(std::string_view stream, const PrinterCommands& commands,
                                       int formLines) {
  return layoutTextStream(stream, commands, TextForm{std::max(formLines, 1), 0});
}

std::vector<TextPage> layoutTextStream(std::string_view stream, const PrinterCommands& commands,
                                       const TextForm& form) {
  std::vector<TextPage> pages;
  TextStreamLayout layout(commands, form, [&](TextPage&& page) { pages.push_back(std::move(page)); });
  layout.feed(stream);
  layout.finish();
  return pages;
}

struct TextContentLayout::Printer {
  Printer(const PrinterCommands& commands, const TextForm& form, const TextPagePlacement& placement,
          PageContentSink sink)
      : builder(placement, std::move(sink)), printer(commands, form, builder) {}
  ContentBuilder builder;
  LinePrinter printer;
};

TextContentLayout::TextContentLayout(const PrinterCommands& commands, const TextForm& form,
                                     const TextPagePlacement& placement, PageContentSink sink)
    : printer_(std::make_unique<Printer>(commands, form, placement, std::move(sink))) {}
TextContentLayout::~TextContentLayout() = default;
void TextContentLayout::feed(std::string_view bytes) { printer_->printer.feed(bytes); }
void TextContentLayout::finish() { printer_->printer.finish(); }
std::size_t TextContentLayout::pageBytes() const { return printer_->builder.pageBytes(); }

}  // namespace grv
