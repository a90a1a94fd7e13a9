// Splits one fuzz input into the pieces a target needs: a length word, a run
// of bytes, the rest. Running short gives zeros and empty pieces, so every
// input means something.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace grv::fuzz {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  int byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  int word() {
    int low = byte();
    return low | (byte() << 8);
  }
  std::vector<std::uint8_t> bytes(std::size_t count) {
    if (count > size_ - pos_) count = size_ - pos_;
    std::vector<std::uint8_t> out(data_ + pos_, data_ + pos_ + count);
    pos_ += count;
    return out;
  }
  std::string text(std::size_t count) {
    auto b = bytes(count);
    return std::string(b.begin(), b.end());
  }
  std::string rest() { return text(size_ - pos_); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// What must hold did not: the fuzzer keeps the input that shows it.
[[noreturn]] inline void broken(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

inline void require(bool holds, const char* what) {
  if (!holds) broken(what);
}

}  // namespace grv::fuzz
