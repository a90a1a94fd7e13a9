// Makes cairo's PDF compact on its way to the file. cairo writes every page
// as four objects of its own (the page, its resources, its contents and the
// contents' length) in plain text, listed in a plain cross-reference table:
// about 500 bytes a page before anything is drawn. The packer passes the
// streams through with their lengths written in place, gathers the other
// objects into compressed object streams and ends the file with a
// compressed cross-reference stream (PDF 1.5, which every current reader
// takes). It holds one object (a page's contents at most) and one batch of
// small objects at a time, and a few bytes for each object of the file.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grv {

class PdfPacker {
 public:
  // Receives the packed PDF piece by piece; false when it cannot be written.
  using Sink = std::function<bool(std::string_view)>;
  explicit PdfPacker(Sink sink);

  // Both false when the sink failed or cairo's output was not what the
  // packer knows (error() says which); nothing more is written then.
  bool feed(std::string_view bytes);
  bool finish();
  const std::string& error() const { return error_; }
  // Page number (from 1, as cairo counts its pages) is written in units of
  // that many points (its UserUnit): said before cairo writes the page.
  void pageUnit(std::uint32_t page, int unit);

 private:
  enum class Stage { kHeader, kObjects, kTable, kTrailer, kEnded, kFailed };
  // An object's place: in the file at an offset, or in an object stream.
  // Eight bytes, as the wall chart's half a million objects each have one.
  struct Place {
    std::uint64_t field : 46 = 0;  // offset, or the object stream's number
    std::uint64_t index : 16 = 0;  // within the object stream
    std::uint64_t type : 2 = 0;  // 0 free, 1 in the file, 2 in an object stream
  };
  static_assert(sizeof(Place) == 8);
  // A stream object read up to its data.
  struct OpenStream {
    std::uint32_t number = 0;
    std::string dictionary;  // with its length written in, once known
    std::size_t dataStart = 0;
    std::optional<std::uint64_t> length;  // written in the dictionary
    std::uint32_t lengthObject = 0;  // or the object that holds it
    std::size_t lengthAt = 0, lengthDigits = 0;  // where the reference stands
  };

  bool process();
  bool fail(std::string why);
  bool write(std::string_view bytes);
  // Each takes what it can from the unread bytes: true when it took
  // something, false when it needs more bytes or failed.
  bool readHeader();
  bool readObject();
  bool readStream();
  bool readTable();
  bool readTrailer();
  bool writeStream(std::uint64_t dataLength, std::size_t end);
  bool addSmallObject(std::uint32_t number, std::string_view body);
  std::string withPageUnit(std::string_view body);
  // A batch goes out when full, now (when it can have a number), or at the end.
  enum class Flush { kWhenFull, kNow, kAtEnd };
  bool flushBatch(Flush when);
  bool writeObjectStream(std::uint32_t number, std::size_t objects, std::string_view offsets,
                         std::string_view bodies);
  std::uint32_t takeFreeNumber();
  void place(std::uint32_t number, Place where);
  std::uint32_t newNumber();
  bool writeCrossReferences();

  Sink sink_;
  Stage stage_ = Stage::kHeader;
  std::string error_;
  std::string pending_;  // read, not yet passed on
  std::size_t at_ = 0;  // the first unread byte of pending_
  std::size_t searchedTo_ = 0;  // where the search for the current object's end goes on
  std::optional<OpenStream> stream_;
  std::uint64_t written_ = 0;  // bytes given to the sink
  std::deque<Place> places_;  // by object number (grown without copies)
  std::vector<std::uint32_t> freeNumbers_;  // the lengths' numbers, no longer used
  // The small objects waiting for their object stream.
  std::vector<std::uint32_t> batchNumbers_;
  std::string batchOffsets_, batchBodies_;
  // From cairo's trailer.
  std::uint32_t size_ = 0;
  std::string root_, info_, id_;
  std::map<std::uint32_t, int> pageUnits_;
};

}  // namespace grv
