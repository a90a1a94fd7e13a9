/*
 * Moves whole files to and from memory in binary mode, so that line ends are not translated on any
 * platform. A failed read is silent, while writing and patching throw std::runtime_error when the
 * stream reports a failure.
 */
#include "support/test_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace grv::fixtures {

std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeText(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  writeText(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void pokeWord(const std::filesystem::path& file, std::int64_t offset, int value) {
  // Opening for both in and out keeps the existing contents and does not create a missing file;
  // that case ends in the throw below.
  std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
  // The value is taken modulo 65536, so -2 becomes 0xFFFE and is stored as FE FF.
  auto u = static_cast<std::uint16_t>(value);
  char bytes[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
  f.seekp(offset);
  f.write(bytes, 2);
  if (!f) throw std::runtime_error("cannot change " + file.string());
}

}  // namespace grv::fixtures
