#include "grvpdf/text/pdf_packer.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <utility>

namespace grv {
namespace {

constexpr std::string_view kEndObject = "\nendobj\n";
constexpr std::string_view kStreamStart = ">>\nstream\n";
constexpr std::string_view kStreamEnd = "\nendstream\nendobj\n";
// Read bytes are looked at once this many have come (cairo hands them over
// a few at a time).
constexpr std::size_t kReadPiece = 1 << 16;
// Small objects to an object stream: enough for compression to find the
// pages' likeness, few enough to hold.
constexpr std::size_t kBatchObjects = 200, kBatchBytes = 1 << 18;
// Freed numbers kept for object streams (the rest stay free).
constexpr std::size_t kFreeNumbersKept = 64;
// The longest header line of an object or length object cairo writes.
constexpr std::size_t kLongestHeader = 40;
// The most objects a PDF may hold (readers go no further); the places are
// kept by number, so a number past it would only take memory.
constexpr std::uint64_t kMostObjects = 8388607;
// An object's place within its object stream takes two bytes.
constexpr std::size_t kMostInObjectStream = 1 << 16;

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number at the front of text (digits only), and how many digits.
template <typename Number>
std::size_t readNumber(std::string_view text, Number& value) {
  std::size_t n = 0;
  while (n < text.size() && isDigit(text[n])) ++n;
  if (n == 0 || std::from_chars(text.data(), text.data() + n, value).ec != std::errc{}) return 0;
  return n;
}

// Compresses what it is given piece by piece, so that no piece need be
// copied into one with the others, nor an output as large as the input
// reserved.
class Deflater {
 public:
  Deflater() { ok_ = deflateInit(&z_, Z_DEFAULT_COMPRESSION) == Z_OK; }
  ~Deflater() {
    if (ok_) deflateEnd(&z_);
  }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  void add(std::string_view piece) { run(piece, Z_NO_FLUSH); }
  // The compressed bytes, empty when compression failed.
  std::string finish() {
    run({}, Z_FINISH);
    if (!ok_) out_.clear();
    return std::move(out_);
  }

 private:
  void run(std::string_view piece, int flush) {
    z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
    z_.avail_in = static_cast<uInt>(piece.size());
    int status = Z_OK;
    while (ok_ && (z_.avail_in > 0 || (flush == Z_FINISH && status != Z_STREAM_END))) {
      char buffer[1 << 14];
      z_.next_out = reinterpret_cast<Bytef*>(buffer);
      z_.avail_out = sizeof buffer;
      status = deflate(&z_, flush);
      if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) ok_ = false;
      out_.append(buffer, sizeof buffer - z_.avail_out);
    }
  }

  z_stream z_{};
  bool ok_ = false;
  std::string out_;
};

// Whether text starts with the object that holds a length: "N 0 obj",
// blanks, the number, "endobj". Its length and value when it does.
enum class LengthObject { kIs, kMayBe, kIsNot };
LengthObject lengthObject(std::string_view text, std::uint32_t number, std::uint64_t& value,
                          std::size_t& size) {
  std::string header = std::to_string(number) + " 0 obj\n";
  if (text.size() < header.size())
    return header.starts_with(text) ? LengthObject::kMayBe : LengthObject::kIsNot;
  if (!text.starts_with(header)) return LengthObject::kIsNot;
  std::size_t i = header.size();
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t digits = readNumber(text.substr(i), value);
  if (i + digits == text.size() && text.size() - header.size() < kLongestHeader) return LengthObject::kMayBe;
  if (digits == 0) return LengthObject::kIsNot;
  i += digits;
  std::string_view rest = text.substr(i);
  if (rest.size() < kEndObject.size())
    return kEndObject.starts_with(rest) ? LengthObject::kMayBe : LengthObject::kIsNot;
  if (!rest.starts_with(kEndObject)) return LengthObject::kIsNot;
  size = i + kEndObject.size();
  return LengthObject::kIs;
}

// The object reference after key in a trailer ("12 0 R"), empty when none.
std::string reference(std::string_view trailer, std::string_view key) {
  std::size_t at = trailer.find(key);
  if (at == std::string_view::npos) return {};
  std::size_t from = at + key.size();
  std::size_t end = trailer.find('R', from);
  if (end == std::string_view::npos) return {};
  std::string_view value = trailer.substr(from, end + 1 - from);
  while (!value.empty() && isSpace(value.front())) value.remove_prefix(1);
  return std::string(value);
}

void appendBigEndian(std::string& out, std::uint64_t value, int bytes) {
  for (int k = bytes - 1; k >= 0; --k) out += static_cast<char>((value >> (8 * k)) & 0xff);
}

int bytesFor(std::uint64_t value) {
  int n = 1;
  while (n < 8 && (value >> (8 * n)) != 0) ++n;
  return n;
}

}  // namespace

PdfPacker::PdfPacker(Sink sink) : sink_(std::move(sink)) {}

bool PdfPacker::fail(std::string why) {
  if (stage_ != Stage::kFailed) error_ = std::move(why);
  stage_ = Stage::kFailed;
  return false;
}

bool PdfPacker::write(std::string_view bytes) {
  if (stage_ == Stage::kFailed) return false;
  if (!sink_(bytes)) return fail("the PDF cannot be written");
  written_ += bytes.size();
  return true;
}

bool PdfPacker::feed(std::string_view bytes) {
  if (stage_ == Stage::kFailed) return false;
  pending_.append(bytes);
  return pending_.size() - at_ < kReadPiece || process();
}

bool PdfPacker::process() {
  for (;;) {
    bool took = false;
    switch (stage_) {
      case Stage::kHeader: took = readHeader(); break;
      case Stage::kObjects: took = stream_ ? readStream() : readObject(); break;
      case Stage::kTable: took = readTable(); break;
      case Stage::kTrailer: took = readTrailer(); break;
      case Stage::kEnded:
        if (pending_.find_first_not_of(" \r\n", at_) != std::string::npos)
          return fail("cairo wrote past the end of its PDF");
        break;
      case Stage::kFailed: return false;
    }
    if (stage_ == Stage::kFailed) return false;
    if (!took) break;
  }
  pending_.erase(0, at_);
  searchedTo_ = searchedTo_ > at_ ? searchedTo_ - at_ : 0;
  if (stream_) stream_->dataStart -= at_;
  at_ = 0;
  return true;
}

// "%PDF-1.x" and the comment of binary bytes that follows it; the version
// at least 1.5, the first with object streams.
bool PdfPacker::readHeader() {
  std::string_view rest = std::string_view(pending_).substr(at_);
  if (rest.empty()) return false;
  if (rest.front() != '%') {
    if (written_ == 0) return fail("cairo's PDF has no header");
    stage_ = Stage::kObjects;
    return true;
  }
  std::size_t end = rest.find('\n');
  if (end == std::string_view::npos)
    return rest.size() < kLongestHeader ? false : fail("cairo's PDF header is too long");
  std::string_view line = rest.substr(0, end + 1);
  if (written_ == 0) {
    if (!line.starts_with("%PDF-1.")) return fail("cairo's output is not a PDF");
    if (line < "%PDF-1.5") line = "%PDF-1.5\n";
  }
  at_ += end + 1;
  return write(line);
}

bool PdfPacker::readObject() {
  while (at_ < pending_.size() && isSpace(pending_[at_])) ++at_;
  std::string_view rest = std::string_view(pending_).substr(at_);
  if (rest.empty()) return false;
  if (rest.starts_with("xref")) {
    stage_ = Stage::kTable;
    return true;
  }
  std::size_t lineEnd = rest.find('\n');
  if (lineEnd == std::string_view::npos)
    return rest.size() < kLongestHeader ? false : fail("cairo wrote an object without a header");
  std::uint32_t number = 0;
  std::size_t digits = readNumber(rest, number);
  if (digits == 0 || rest.substr(digits, lineEnd - digits) != " 0 obj")
    return fail("cairo wrote an object header the packer does not know");
  if (number >= kMostObjects) return fail("cairo wrote more objects than a PDF holds");
  std::size_t bodyStart = at_ + lineEnd + 1;
  std::size_t from =
      std::max(bodyStart, searchedTo_ > kStreamStart.size() ? searchedTo_ - kStreamStart.size() : 0);
  std::size_t end = pending_.find(kEndObject, from - 1);
  // A stream starts before the object's end or not at all: looking further
  // would go through every object after it, again for each of them.
  std::string_view before =
      std::string_view(pending_).substr(0, end == std::string::npos ? end : end + kStreamStart.size() - 1);
  std::size_t streamAt = before.find(kStreamStart, from);
  if (streamAt != std::string::npos) {
    OpenStream open;
    open.number = number;
    open.dictionary = pending_.substr(bodyStart, streamAt + 2 - bodyStart);
    open.dataStart = streamAt + kStreamStart.size();
    std::size_t key = open.dictionary.find("/Length ");
    if (key == std::string::npos) return fail("cairo wrote a stream without a length");
    std::size_t valueAt = key + 8;
    std::uint64_t value = 0;
    std::size_t valueDigits = readNumber(std::string_view(open.dictionary).substr(valueAt), value);
    if (valueDigits == 0) return fail("cairo wrote a stream length the packer does not know");
    if (std::string_view(open.dictionary).substr(valueAt + valueDigits).starts_with(" 0 R")) {
      if (value >= kMostObjects) return fail("cairo wrote more objects than a PDF holds");
      open.lengthObject = static_cast<std::uint32_t>(value);
      open.lengthAt = valueAt;
      open.lengthDigits = valueDigits + 4;
    } else {
      open.length = value;
    }
    stream_ = std::move(open);
    searchedTo_ = stream_->dataStart;
    return true;
  }
  if (end == std::string::npos) {
    searchedTo_ = pending_.size();
    return false;
  }
  std::string_view body = std::string_view(pending_).substr(bodyStart, std::max(end, bodyStart) - bodyStart);
  at_ = end + kEndObject.size();
  searchedTo_ = 0;
  return addSmallObject(number, body);
}

// The stream's data ends where the length says, or, when the length is an
// object of its own (cairo writes it just after the stream), at the first
// "endstream" that such an object with the right value follows.
bool PdfPacker::readStream() {
  OpenStream& open = *stream_;
  if (open.length) {
    std::size_t end = open.dataStart + *open.length;
    if (pending_.size() < end + kStreamEnd.size()) return false;
    if (std::string_view(pending_).substr(end, kStreamEnd.size()) != kStreamEnd)
      return fail("cairo wrote a stream longer than its length");
    return writeStream(*open.length, end + kStreamEnd.size());
  }
  for (;;) {
    std::size_t end = pending_.find(kStreamEnd, std::max(open.dataStart, searchedTo_));
    if (end == std::string::npos) {
      searchedTo_ = std::max(open.dataStart, pending_.size() - std::min(pending_.size(), kStreamEnd.size()));
      return false;
    }
    std::uint64_t value = 0;
    std::size_t size = 0;
    std::size_t after = end + kStreamEnd.size();
    switch (lengthObject(std::string_view(pending_).substr(after), open.lengthObject, value, size)) {
      case LengthObject::kMayBe: searchedTo_ = end; return false;
      case LengthObject::kIsNot: searchedTo_ = end + 1; continue;
      case LengthObject::kIs:
        if (value != end - open.dataStart) {
          searchedTo_ = end + 1;
          continue;
        }
        open.dictionary.replace(open.lengthAt, open.lengthDigits, std::to_string(value));
        place(open.lengthObject, {});
        if (freeNumbers_.size() < kFreeNumbersKept) freeNumbers_.push_back(open.lengthObject);
        return writeStream(value, after + size);
    }
  }
}

bool PdfPacker::writeStream(std::uint64_t dataLength, std::size_t end) {
  OpenStream open = std::move(*stream_);
  stream_.reset();
  searchedTo_ = 0;
  place(open.number, {written_, 0, 1});
  std::string head = std::to_string(open.number) + " 0 obj\n" + open.dictionary + "\nstream\n";
  bool ok = write(head) && write(std::string_view(pending_).substr(open.dataStart, dataLength)) &&
            write(kStreamEnd);
  at_ = end;
  return ok && flushBatch(Flush::kWhenFull);
}

void PdfPacker::pageUnit(std::uint32_t page, int unit) {
  if (unit > 1) pageUnits_[page] = unit;
}

// cairo's page object, "<< /Type /Page % N" and its entries a line each,
// with the unit said for page N among them.
std::string PdfPacker::withPageUnit(std::string_view body) {
  constexpr std::string_view kPageStart = "<< /Type /Page % ";
  if (pageUnits_.empty() || !body.starts_with(kPageStart)) return {};
  std::uint32_t page = 0;
  if (readNumber(body.substr(kPageStart.size()), page) == 0) return {};
  auto unit = pageUnits_.find(page);
  std::size_t lineEnd = body.find('\n');
  if (unit == pageUnits_.end() || lineEnd == std::string_view::npos) return {};
  std::string page_(body.substr(0, lineEnd + 1));
  page_ += "   /UserUnit " + std::to_string(unit->second) + "\n";
  page_.append(body.substr(lineEnd + 1));
  pageUnits_.erase(unit);
  return page_;
}

// An object as large as a batch (the page tree of a long print) goes into
// an object stream of its own straight from what was read.
bool PdfPacker::addSmallObject(std::uint32_t number, std::string_view body) {
  std::string unitPage = withPageUnit(body);
  if (!unitPage.empty()) body = unitPage;
  if (body.size() >= kBatchBytes && freeNumbers_.size() >= 2 && flushBatch(Flush::kNow)) {
    std::uint32_t stream = takeFreeNumber();
    std::string offsets = std::to_string(number) + " 0 ";
    place(number, {stream, 0, 2});
    return writeObjectStream(stream, 1, offsets, body);
  }
  // A batch waits for a number a stream frees; without streams it cannot
  // grow past what a place can say.
  if (batchNumbers_.size() == kMostInObjectStream)
    return fail("cairo wrote more small objects in a row than an object stream holds");
  batchOffsets_ += std::to_string(number) + ' ' + std::to_string(batchBodies_.size()) + ' ';
  batchBodies_.append(body);
  batchBodies_ += '\n';
  batchNumbers_.push_back(number);
  place(number, {0, 0, 2});  // its object stream comes with the batch
  return flushBatch(Flush::kWhenFull);
}

std::uint32_t PdfPacker::takeFreeNumber() {
  std::uint32_t number = freeNumbers_.back();
  freeNumbers_.pop_back();
  return number;
}

// An object stream takes a number cairo freed (a length's) while the file
// is written (cairo's own numbers are not all known before its end), and a
// new one at the end.
bool PdfPacker::flushBatch(Flush when) {
  if (batchNumbers_.empty()) return true;
  if (when == Flush::kWhenFull && batchNumbers_.size() < kBatchObjects && batchBodies_.size() < kBatchBytes)
    return true;
  std::uint32_t number = 0;
  if (!freeNumbers_.empty()) number = takeFreeNumber();
  else if (when == Flush::kAtEnd) number = newNumber();
  else return when != Flush::kNow;
  for (std::size_t i = 0; i < batchNumbers_.size(); ++i)
    place(batchNumbers_[i], {number, static_cast<std::uint16_t>(i), 2});
  bool ok = writeObjectStream(number, batchNumbers_.size(), batchOffsets_, batchBodies_);
  batchNumbers_.clear();
  batchOffsets_.clear();
  batchBodies_.clear();
  return ok;
}

bool PdfPacker::writeObjectStream(std::uint32_t number, std::size_t objects, std::string_view offsets,
                                  std::string_view bodies) {
  Deflater deflater;
  deflater.add(offsets);
  deflater.add(bodies);
  if (!bodies.ends_with('\n')) deflater.add("\n");
  std::string packed = deflater.finish();
  if (packed.empty()) return fail("cannot compress the PDF's objects");
  place(number, {written_, 0, 1});
  std::string head = std::to_string(number) + " 0 obj\n<< /Type /ObjStm /N " + std::to_string(objects) +
                     " /First " + std::to_string(offsets.size()) + " /Filter /FlateDecode /Length " +
                     std::to_string(packed.size()) + " >>\nstream\n";
  return write(head) && write(packed) && write(kStreamEnd);
}

void PdfPacker::place(std::uint32_t number, Place where) {
  if (number >= places_.size()) places_.resize(std::size_t{number} + 1);
  places_[number] = where;
}

std::uint32_t PdfPacker::newNumber() {
  auto number = static_cast<std::uint32_t>(std::max<std::size_t>(size_, places_.size()));
  place(number, {0, 0, 1});
  return number;
}

// cairo's cross-reference table is passed over line by line (it is long:
// twenty bytes an object) up to its trailer.
bool PdfPacker::readTable() {
  std::size_t end = pending_.find('\n', at_);
  if (end == std::string::npos) return false;
  std::string_view line = std::string_view(pending_).substr(at_, end - at_);
  at_ = end + 1;
  if (line == "trailer") stage_ = Stage::kTrailer;
  return true;
}

bool PdfPacker::readTrailer() {
  std::size_t end = pending_.find("%%EOF", at_);
  if (end == std::string::npos) return false;
  std::string_view trailer = std::string_view(pending_).substr(at_, end - at_);
  std::size_t size = trailer.find("/Size ");
  if (size == std::string_view::npos || readNumber(trailer.substr(size + 6), size_) == 0)
    return fail("cairo's trailer has no size");
  if (size_ > kMostObjects) return fail("cairo wrote more objects than a PDF holds");
  root_ = reference(trailer, "/Root ");
  info_ = reference(trailer, "/Info ");
  if (root_.empty()) return fail("cairo's trailer has no root");
  if (std::size_t id = trailer.find("/ID "); id != std::string_view::npos) {
    std::size_t close = trailer.find(']', id);
    if (close != std::string_view::npos) id_ = std::string(trailer.substr(id + 4, close + 1 - id - 4));
  }
  at_ = end + 5;
  stage_ = Stage::kEnded;
  return true;
}

bool PdfPacker::finish() {
  if (stage_ == Stage::kFailed) return false;
  if (!process()) return false;
  if (stage_ != Stage::kEnded) return fail("cairo's PDF ended before its trailer");
  return flushBatch(Flush::kAtEnd) && writeCrossReferences();
}

// A cross-reference stream: for each object its kind (0 free, 1 at an
// offset, 2 in an object stream), the offset or object stream, and the
// generation or place in the object stream.
bool PdfPacker::writeCrossReferences() {
  std::uint32_t number = newNumber();
  place(number, {written_, 0, 1});
  std::uint64_t largest = 0;
  for (const Place& p : places_) largest = std::max(largest, p.field);
  int width = bytesFor(largest);
  Deflater deflater;
  std::string entries;
  for (std::size_t n = 0; n < places_.size(); ++n) {
    const Place& p = places_[n];
    entries += static_cast<char>(p.type);
    appendBigEndian(entries, p.field, width);
    appendBigEndian(entries, n == 0 ? 0xffff : p.index, 2);
    if (entries.size() >= (1 << 16)) {
      deflater.add(entries);
      entries.clear();
    }
  }
  deflater.add(entries);
  std::string packed = deflater.finish();
  if (packed.empty()) return fail("cannot compress the PDF's cross-references");
  std::string head = std::to_string(number) + " 0 obj\n<< /Type /XRef /Size " +
                     std::to_string(places_.size()) + " /W [ 1 " + std::to_string(width) + " 2 ] /Root " +
                     root_;
  if (!info_.empty()) head += " /Info " + info_;
  if (!id_.empty()) head += " /ID " + id_;
  head += " /Filter /FlateDecode /Length " + std::to_string(packed.size()) + " >>\nstream\n";
  std::uint64_t offset = written_;
  return write(head) && write(packed) && write(kStreamEnd) &&
         write("startxref\n" + std::to_string(offset) + "\n%%EOF\n");
}

}  // namespace grv
