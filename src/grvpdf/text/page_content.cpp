/*
 * Packs the characters of a page's rows into one byte string and reads them back run by run.
 * startRow() sets the geometry, put() gathers adjoining characters of one weight, and flush()
 * writes the gathered run into the last row. The run still being gathered is in no row's code, so
 * reading before finish() would miss it.
 */
#include "grvpdf/text/page_content.h"

#include <algorithm>
#include <numeric>

namespace grv {
namespace {

// A run in the code: the cells skipped since the run before, its length
// and weight, its bytes. Numbers as 7 bits a byte, the last byte without
// the top bit.
void appendNumber(std::string& code, std::uint64_t value) {
  // Low bits go first: 300 becomes the bytes 0xAC 0x02, and a value below 128 takes one byte.
  while (value >= 0x80) {
    code += static_cast<char>((value & 0x7f) | 0x80);
    value >>= 7;
  }
  code += static_cast<char>(value);
}

std::uint64_t readNumber(const std::string& code, std::uint64_t& at) {
  std::uint64_t value = 0;
  for (int shift = 0; at < code.size(); shift += 7) {
    auto byte = static_cast<unsigned char>(code[at++]);
    value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
    if ((byte & 0x80) == 0) break;
  }
  return value;
}

}  // namespace

void PageContent::startRow(double left, double baseline, double size, double pitch, std::uint32_t line) {
  flush();
  // The row itself is added by the first put() that has marks, so a line without any leaves no
  // row.
  rowOpen_ = false;
  next_ = CharacterRow{left, baseline, size, pitch, line, 0, 0, 0};
}

void PageContent::openRow() {
  CharacterRow row = next_;
  row.codeStart = row.codeEnd = code_.size();
  rows_.push_back(row);
  rowOpen_ = true;
  lastEnd_ = 0;
  byTopMade_ = false;
}

void PageContent::put(std::uint64_t cell, bool bold, std::string_view marks) {
  if (marks.empty()) return;
  if (rowOpen_ && !pending_.empty() && cell == pendingCell_ + pending_.size() && bold == pendingBold_) {
    pending_.append(marks);
    return;
  }
  // Flushed before the test below, since this moves lastEnd_ to the end of the gathered run.
  flush();
  // With cells 0 to 4 printed lastEnd_ is 5, and the unsigned gap to cell 2 would wrap; the new
  // row takes the same geometry from next_ and counts from 0 again.
  if (rowOpen_ && cell < lastEnd_) rowOpen_ = false;  // over what the row printed: a row of its own
  if (!rowOpen_) openRow();
  pendingCell_ = cell;
  pendingBold_ = bold;
  pending_.assign(marks);
}

void PageContent::flush() {
  if (pending_.empty()) return;
  CharacterRow& row = rows_.back();
  appendNumber(code_, pendingCell_ - lastEnd_);
  // Length and weight share a number: five bold characters give 5 * 2 + 1 = 11.
  appendNumber(code_, (static_cast<std::uint64_t>(pending_.size()) << 1) | (pendingBold_ ? 1 : 0));
  code_.append(pending_);
  lastEnd_ = pendingCell_ + pending_.size();
  row.cells = lastEnd_;
  row.codeEnd = code_.size();
  pending_.clear();
}

void PageContent::finish() { flush(); }

void PageContent::clear() {
  rows_.clear();
  code_.clear();
  pending_.clear();
  rowOpen_ = false;
  byTop_.clear();
  byTopMade_ = false;
  width = 612;
  height = 792;
  letters = LetterFace::kTextPrinter;
}

const std::vector<std::uint32_t>& PageContent::rowsByTop() const {
  if (!byTopMade_) {
    byTop_.resize(rows_.size());
    std::iota(byTop_.begin(), byTop_.end(), 0u);
    // Stable, so rows with equal tops stay in the order they were opened.
    std::stable_sort(byTop_.begin(), byTop_.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return rows_[a].top() < rows_[b].top(); });
    byTopMade_ = true;
  }
  return byTop_;
}

double PageContent::inkedHeight() const {
  double bottom = 0;
  for (const CharacterRow& row : rows_) bottom = std::max(bottom, row.bottom());
  return bottom;
}

double PageContent::inkedWidth() const {
  double right = 0;
  for (const CharacterRow& row : rows_) right = std::max(right, row.right());
  return right;
}

std::size_t PageContent::bytes() const {
  return rows_.capacity() * sizeof(CharacterRow) + code_.capacity() + pending_.capacity() +
         byTop_.capacity() * sizeof(std::uint32_t);
}

PageContent::RunReader::RunReader(const PageContent& page, const CharacterRow& row)
    : code_(page.code_), at_(row.codeStart), end_(row.codeEnd) {}

bool PageContent::RunReader::next(CellRun& run) {
  if (at_ >= end_) return false;
  cell_ += readNumber(code_, at_);
  std::uint64_t lengthAndWeight = readNumber(code_, at_);
  // Never past the row's own code, whatever length was read.
  std::uint64_t length = std::min<std::uint64_t>(lengthAndWeight >> 1, end_ - at_);
  run.cell = cell_;
  run.bold = (lengthAndWeight & 1) != 0;
  // A view into the page's code, good only until the page is changed or destroyed.
  run.text = std::string_view(code_).substr(at_, length);
  at_ += length;
  cell_ += length;
  return true;
}

}  // namespace grv
