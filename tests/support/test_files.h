// Reading a file back whole and writing one whole, for every test: the
// bytes as they are, in a string or in a vector.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace grv::fixtures {

// The bytes of a file, whole; empty when it cannot be read.
std::string readText(const std::filesystem::path& file);
std::vector<std::uint8_t> readBytes(const std::filesystem::path& file);
// Replaces the file with these bytes; throws when it cannot be written, so a
// test never goes on with a fixture that is not there.
void writeText(const std::filesystem::path& file, std::string_view bytes);
void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
// Overwrites the 16-bit little-endian word at a byte offset of a file.
void pokeWord(const std::filesystem::path& file, std::int64_t offset, int value);

}  // namespace grv::fixtures
