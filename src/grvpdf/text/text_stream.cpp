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
constexpr double kPointsPerUnit = 72.0 / 170;

bool isControl(unsigned char c) { return c < 32 || c == 127; }
bool leavesMark(unsigned char c) { return c != ' ' && c != 255 && !isControl(c); }

// A command is recognised only when it starts with a control code; a
// command of printable characters is what the printer prints.
bool recognisable(const std::string& command) {
  return !command.empty() && isControl(static_cast<unsigned char>(command[0]));
}

class LinePrinter {
 public:
  LinePrinter(const PrinterCommands& commands, int formLines, TextPageSink sink)
      : commands_(commands), formLines_(formLines), sink_(std::move(sink)) {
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
    if (pageHasMark_) endPage();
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
        endPage();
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
    auto& runs = page_.runs;
    bool continues = !runs.empty() && runs.back().line == line_ && runs.back().pitch == pitch_ &&
                     runs.back().bold == bold_ && runEnd_ == x_;
    if (!continues)
      runs.push_back(TextRun{line_, static_cast<double>(x_) * kPointsPerUnit, pitch_, bold_, {}});
    runs.back().text += text;
    x_ += pitchUnits() * static_cast<std::int64_t>(text.size());
    runEnd_ = x_;
    if (!pageHasMark_)
      pageHasMark_ = std::any_of(text.begin(), text.end(),
                                 [](char ch) { return leavesMark(static_cast<unsigned char>(ch)); });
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
    if (++line_ >= formLines_) endPage();
  }

  void endPage() {
    sink_(std::move(page_));
    page_ = TextPage{};
    line_ = 0;
    pageHasMark_ = false;
  }

  PrinterCommands commands_;
  int formLines_;
  TextPageSink sink_;
  std::size_t lookahead_ = 2;  // ESC and the byte it selects
  std::string pending_;
  TextPage page_;
  bool pageHasMark_ = false;
  int line_ = 0;
  // Across in 170ths of an inch, which both pitches are whole numbers of,
  // so that a column is the same wherever the stream was cut in pieces.
  std::int64_t x_ = 0, runEnd_ = -1;
  double pitch_ = kNormalPitch;
  std::int64_t pitchUnits() const { return pitch_ == kNormalPitch ? 17 : 10; }
  bool bold_ = false;
};

bool runHasMark(const TextRun& run) {
  return std::any_of(run.text.begin(), run.text.end(),
                     [](char c) { return leavesMark(static_cast<unsigned char>(c)); });
}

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

struct TextStreamLayout::Printer : LinePrinter {
  using LinePrinter::LinePrinter;
};

TextStreamLayout::TextStreamLayout(const PrinterCommands& commands, int formLines, TextPageSink sink)
    : printer_(std::make_unique<Printer>(commands, std::max(formLines, 1), std::move(sink))) {}
TextStreamLayout::~TextStreamLayout() = default;
void TextStreamLayout::feed(std::string_view bytes) { printer_->feed(bytes); }
void TextStreamLayout::finish() { printer_->finish(); }

std::vector<TextPage> layoutTextStream(std::string_view stream, const PrinterCommands& commands,
                                       int formLines) {
  std::vector<TextPage> pages;
  TextStreamLayout layout(commands, formLines, [&](TextPage&& page) { pages.push_back(std::move(page)); });
  layout.feed(stream);
  layout.finish();
  return pages;
}

}  // namespace grv
