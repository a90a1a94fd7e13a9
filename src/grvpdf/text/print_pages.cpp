/*
 * Reads a print piece by piece into a page layout, and presents bytes in memory as a stream that
 * can be read the same way. Each feeding first goes back to the given start, so one stream serves
 * both readings. The layout is finished only if nothing cut the reading short.
 */
#include "grvpdf/text/print_pages.h"

#include <algorithm>
#include <istream>
#include <vector>

#include "grvpdf/base/stop_signals.h"

namespace grv {
namespace {

constexpr std::size_t kPiece = 1 << 20;

// A stream over the bytes where they lie, without a copy.
struct ViewBuffer : std::streambuf {
  explicit ViewBuffer(std::string_view bytes) {
    char* begin = const_cast<char*>(bytes.data());
    setg(begin, begin, begin + bytes.size());
  }
  pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
    char* base = dir == std::ios_base::beg ? eback() : dir == std::ios_base::cur ? gptr() : egptr();
    // The end itself is a valid place; one outside the bytes gives -1 and leaves the reading place
    // as it was.
    if (base + off < eback() || base + off > egptr()) return pos_type(off_type(-1));
    setg(eback(), base + off, egptr());
    return pos_type(gptr() - eback());
  }
  pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
    return seekoff(off_type(pos), std::ios_base::beg, which);
  }
};

struct ViewStream : std::istream {
  // The base is built before buffer, so it starts with none; rdbuf then attaches the buffer and
  // clears the error state a null one sets.
  explicit ViewStream(std::string_view bytes) : std::istream(nullptr), buffer(bytes) { rdbuf(&buffer); }
  ViewBuffer buffer;
};

}  // namespace

std::unique_ptr<std::istream> viewStream(std::string_view bytes) {
  return std::make_unique<ViewStream>(bytes);
}

bool feedPrint(std::istream& print, std::streampos start, std::uintmax_t length, PrintLayout& layout,
               std::size_t pageBytes, PrintRead& read, const bool& stopped) {
  if (start == std::streampos(-1)) {
    read.failure = "cannot read the print";
    return false;
  }
  // An earlier reading to the end leaves the fail flag set, and seekg would not move while it
  // stands.
  print.clear();
  print.seekg(start);
  std::vector<char> piece(kPiece);
  std::uintmax_t left = length;
  while (print && left > 0 && !stopped) {
    if ((read.stopSignal = stopSignalWaiting()) != 0) return false;
    // With kToTheEnd, 2.5 MiB come as 1, 1 and 0.5 MiB: the short read sets the fail flag, which
    // ends the loop, but its bytes are still fed.
    print.read(piece.data(), static_cast<std::streamsize>(std::min<std::uintmax_t>(piece.size(), left)));
    auto got = static_cast<std::size_t>(print.gcount());
    layout.feed(std::string_view(piece.data(), got));
    left -= got;
    if (pageBytes > 0 && layout.pageBytes() > pageBytes) {
      read.tooLarge = true;
      return false;
    }
  }
  if (print.bad()) {
    read.failure = "cannot read the print";
    return false;
  }
  if (stopped) return false;
  layout.finish();
  return !stopped;
}

}  // namespace grv
