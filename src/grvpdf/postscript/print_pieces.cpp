#include "grvpdf/postscript/print_pieces.h"

#include <array>
#include <cstdint>
#include <istream>
#include <limits>
#include <string>

#include "grvpdf/postscript/pdf_job.h"

namespace grv {
namespace {

constexpr std::uint64_t kNone = std::numeric_limits<std::uint64_t>::max();
constexpr char kEscape = 27;
// Enough of a line's start or end for every test made on it.
constexpr std::size_t kLineTest = 16;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The bytes of a whole file in memory.
class MemoryBytes {
 public:
  explicit MemoryBytes(std::string_view bytes) : bytes_(bytes) {}
  std::uint64_t size() const { return bytes_.size(); }
  char at(std::uint64_t i) { return bytes_[static_cast<std::size_t>(i)]; }
  std::uint64_t find(std::string_view set, std::uint64_t from) {
    std::size_t found = bytes_.find_first_of(set, static_cast<std::size_t>(from));
    return found == std::string_view::npos ? kNone : found;
  }
  std::string_view view(std::uint64_t from, std::size_t n) {
    return bytes_.substr(static_cast<std::size_t>(from), n);
  }

 private:
  std::string_view bytes_;
};

// The bytes of a file read a piece at a time as they are asked for, the
// last few pieces kept.
class FileBytes {
 public:
  FileBytes(std::istream& file, std::uint64_t pieceBytes)
      : file_(file), pieceBytes_(std::max<std::uint64_t>(pieceBytes, 1)) {
    start_ = file.tellg();
    file.seekg(0, std::ios::end);
    std::streampos end = file.tellg();
    ok_ = start_ != std::streampos(-1) && end != std::streampos(-1) && end >= start_;
    size_ = ok_ ? static_cast<std::uint64_t>(end - start_) : 0;
    file.clear();
    file.seekg(start_);
  }
  bool ok() const { return ok_ && !failed_; }
  std::uint64_t size() const { return size_; }
  char at(std::uint64_t i) {
    const std::string& piece = pieceOf(i);
    return piece.empty() ? '\0' : piece[static_cast<std::size_t>(i % pieceBytes_)];
  }
  std::uint64_t find(std::string_view set, std::uint64_t from) {
    while (from < size_) {
      const std::string& piece = pieceOf(from);
      if (piece.empty()) return kNone;
      std::size_t in = static_cast<std::size_t>(from % pieceBytes_);
      std::size_t found = std::string_view(piece).find_first_of(set, in);
      if (found != std::string_view::npos) return from - in + found;
      from += piece.size() - in;
    }
    return kNone;
  }
  std::string_view view(std::uint64_t from, std::size_t n) {
    view_.clear();
    for (std::uint64_t i = from; i < size_ && view_.size() < n; ++i) view_ += at(i);
    return view_;
  }

 private:
  static constexpr std::size_t kKept = 4;
  struct Piece {
    std::uint64_t number = kNone;
    std::string bytes;
  };
  const std::string& pieceOf(std::uint64_t i) {
    std::uint64_t number = i / pieceBytes_;
    if (pieces_[last_].number == number) return pieces_[last_].bytes;
    for (std::size_t k = 0; k < kKept; ++k)
      if (pieces_[k].number == number) return pieces_[last_ = k].bytes;
    last_ = (last_ + 1) % kKept;
    Piece& piece = pieces_[last_];
    piece.number = number;
    piece.bytes.resize(static_cast<std::size_t>(std::min(pieceBytes_, size_ - number * pieceBytes_)));
    file_.clear();
    file_.seekg(start_ + static_cast<std::streamoff>(number * pieceBytes_));
    file_.read(piece.bytes.data(), static_cast<std::streamsize>(piece.bytes.size()));
    if (file_.gcount() != static_cast<std::streamsize>(piece.bytes.size())) {
      failed_ = true;
      piece.bytes.clear();
    }
    return piece.bytes;
  }

  std::istream& file_;
  const std::uint64_t pieceBytes_;
  std::streampos start_;
  std::uint64_t size_ = 0;
  bool ok_ = false, failed_ = false;
  std::array<Piece, kKept> pieces_;
  std::size_t last_ = 0;
  std::string view_;
};

// The prints of a file, the bytes asked for as they are needed.
template <typename Bytes>
class PrintCutter {
 public:
  explicit PrintCutter(Bytes& bytes) : bytes_(bytes) {}

  std::vector<PrintPiece> cut() {
    std::vector<PrintPiece> pieces;
    std::uint64_t size = bytes_.size();
    PrintKind kind = opensPostScript(firstNonBlank(0, size)) ? PrintKind::postScript : PrintKind::text;
    for (std::uint64_t at = 0; at < size;) {
      std::uint64_t end = kind == PrintKind::postScript ? postScriptPrintEnd(at) : textPrintEnd(at);
      // A PostScript print cut where another starts at once is one print.
      if (end > at && !pieces.empty() && pieces.back().kind == kind) pieces.back().length += end - at;
      else if (end > at)
        pieces.push_back({kind, static_cast<std::size_t>(at), static_cast<std::size_t>(end - at)});
      at = end;
      kind = kind == PrintKind::postScript ? PrintKind::text : PrintKind::postScript;
    }
    return pieces;
  }

  // Past the printer commands (control codes, ESC and the byte after it)
  // that stand at the start of a line from start; kNone when the line ends
  // first.
  std::uint64_t pastCommands(std::uint64_t start) {
    std::uint64_t at = start, size = bytes_.size();
    while (at < size) {
      char c = bytes_.at(at);
      if (c == '\n' || c == '\r' || c == '\f') return kNone;
      if (c == kEscape) {
        at += 2;
      } else if (static_cast<unsigned char>(c) < 32) {
        ++at;
      } else {
        break;
      }
    }
    return at;
  }

  // Where a PostScript print starts on the line from start: past the
  // printer commands that end the print before it; kNone when none starts
  // there.
  std::uint64_t postScriptOnLine(std::uint64_t start) {
    std::uint64_t at = pastCommands(start);
    if (at == kNone || at >= bytes_.size()) return kNone;
    // At the start of the line itself: not after blanks.
    return bytes_.at(at) != ' ' && opensPostScript(at) ? at : kNone;
  }

 private:
  std::uint64_t firstNonBlank(std::uint64_t from, std::uint64_t end) {
    while (from < end && isBlank(bytes_.at(from))) ++from;
    return from;
  }
  std::uint64_t pastLastNonBlank(std::uint64_t start, std::uint64_t end) {
    while (end > start && isBlank(bytes_.at(end - 1))) --end;
    return end;
  }
  bool opensPostScript(std::uint64_t at) { return looksLikePostScript(bytes_.view(at, kLineTest)); }
  std::uint64_t lineEnd(std::uint64_t start) {
    std::uint64_t end = bytes_.find("\n", start);
    return end == kNone ? bytes_.size() : end + 1;
  }

  // A line as its tests see it: without blanks at either end.
  struct Line {
    std::uint64_t length;
    std::string head, tail;  // its first and last few bytes
    bool is(std::string_view text) const { return length == text.size() && head == text; }
    bool startsWith(std::string_view text) const { return std::string_view(head).starts_with(text); }
    bool endsWith(std::string_view text) const { return std::string_view(tail).ends_with(text); }
  };
  Line trimmedLine(std::uint64_t start, std::uint64_t end) {
    std::uint64_t first = firstNonBlank(start, end), last = pastLastNonBlank(first, end);
    std::uint64_t length = last - first;
    std::size_t tail = static_cast<std::size_t>(std::min<std::uint64_t>(length, kLineTest));
    return {
        length,
        std::string(bytes_.view(first, static_cast<std::size_t>(std::min<std::uint64_t>(length, kLineTest)))),
        std::string(bytes_.view(last - tail, tail))};
  }
  static bool isNumberStatement(const Line& line) {
    if (line.length == 0 || !((line.head[0] >= '0' && line.head[0] <= '9') || line.head[0] == '-'))
      return false;
    return line.endsWith(" moveto") || line.endsWith(" setfont") || line.endsWith(" translate");
  }
  // The lines grv's PostScript output is made of, and comments.
  static bool isStatement(const Line& line) {
    if (line.length == 0) return false;
    return line.is("showpage") || line.head[0] == '%' || line.head[0] == '/' ||
           (line.startsWith("<<") && line.endsWith(" setpagedevice")) ||
           (line.head[0] == '(' && line.endsWith(") show")) || isNumberStatement(line);
  }

  // The end of a text print starting at start: where the next PostScript
  // print starts, or the end of the file.
  std::uint64_t textPrintEnd(std::uint64_t start) {
    for (std::uint64_t line = start; line < bytes_.size();) {
      if (std::uint64_t opens = postScriptOnLine(line); opens != kNone) return opens;
      std::uint64_t next = bytes_.find("\n\r\f", line);
      if (next == kNone) break;
      line = next + 1;
    }
    return bytes_.size();
  }

  // Whether the bytes from start on are a text print: no showpage line
  // before the next PostScript print.
  bool textFollows(std::uint64_t start) {
    for (std::uint64_t line = start; line < bytes_.size();) {
      if (postScriptOnLine(line) != kNone) return true;
      std::uint64_t next = bytes_.find("\n\r\f", line);
      if (trimmedLine(line, next == kNone ? bytes_.size() : next).is("showpage")) return false;
      if (next == kNone) break;
      line = next + 1;
    }
    return true;
  }

  // The end of a PostScript print starting at start.
  std::uint64_t postScriptPrintEnd(std::uint64_t start) {
    bool afterShowpage = false;  // and only statements or blank lines since
    std::uint64_t blankRun = kNone;
    for (std::uint64_t line = start; line < bytes_.size(); line = lineEnd(line)) {
      Line text = trimmedLine(line, lineEnd(line));
      if (text.is("showpage")) {
        afterShowpage = true;
        blankRun = kNone;
      } else if (text.length == 0) {
        if (blankRun == kNone) blankRun = line;
      } else if (isStatement(text)) {
        blankRun = kNone;
      } else if (afterShowpage) {
        std::uint64_t textStart = blankRun == kNone ? line : blankRun;
        if (textFollows(textStart)) return textStart;
        afterShowpage = false;
      }
    }
    return bytes_.size();
  }

  Bytes& bytes_;
};

// Enough of a line's start to tell whether a PostScript print opens there.
constexpr std::size_t kLineHead = 4096, kLongestOpening = 16;

// Whether a PostScript print opens on the line whose start is held in memory.
bool opensOnLine(std::string_view head) {
  MemoryBytes bytes(head);
  return PrintCutter<MemoryBytes>(bytes).postScriptOnLine(0) != kNone;
}

// Where the printer commands at the start of the line held in memory end.
std::uint64_t pastCommandsIn(std::string_view head) {
  MemoryBytes bytes(head);
  return PrintCutter<MemoryBytes>(bytes).pastCommands(0);
}

}  // namespace

std::vector<PrintPiece> splitPrints(std::string_view file) {
  MemoryBytes bytes(file);
  return PrintCutter<MemoryBytes>(bytes).cut();
}

std::vector<PrintPiece> splitPrints(std::istream& file, std::size_t pieceBytes) {
  FileBytes bytes(file, pieceBytes);
  if (!bytes.ok()) return {};
  std::vector<PrintPiece> pieces = PrintCutter<FileBytes>(bytes).cut();
  if (!bytes.ok()) return {};
  return pieces;
}

bool holdsOnlyText(std::istream& file) {
  std::string head;  // of the line being read, at most kLineHead bytes
  bool first = true, cut = false;
  // Whether a PostScript print may open on the line whose start is head.
  auto mayOpen = [&] {
    if (first) {
      std::string_view start = head;
      while (!start.empty() && (start.front() == ' ' || start.front() == '\t')) start.remove_prefix(1);
      if (looksLikePostScript(start) || (cut && start.size() < kLongestOpening)) return true;
    }
    if (opensOnLine(head)) return true;
    std::uint64_t at = pastCommandsIn(head);
    return cut && at != kNone && at + kLongestOpening > head.size();
  };
  char piece[1 << 16];
  bool blankStart = true;  // only blanks so far: the file may still open as PostScript
  while (file) {
    file.read(piece, sizeof piece);
    for (std::streamsize i = 0; i < file.gcount(); ++i) {
      char c = piece[i];
      if (c == '\n' || c == '\r' || c == '\f') {
        if (blankStart) continue;
        if (mayOpen()) return false;
        head.clear();
        first = cut = false;
        continue;
      }
      if (blankStart && (c == ' ' || c == '\t')) continue;
      blankStart = false;
      if (head.size() < kLineHead) {
        head += c;
      } else if (!cut) {
        cut = true;
        if (mayOpen()) return false;
      }
    }
  }
  if (file.bad()) return false;
  return cut || !mayOpen();
}

}  // namespace grv
