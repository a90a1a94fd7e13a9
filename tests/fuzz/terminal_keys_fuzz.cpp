// The terminal's key decoding: whatever curses reports gives no key or a
// well-formed key string, and a character beyond ASCII is the key of the
// code page 437 letter it names.
#include "fuzz_input.h"
#include "host/cp437.h"
#include "host/terminal_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grv;
  fuzz::FuzzInput in(data, size);
  const bool functionKey = in.byte() & 1;
  const int code =
      static_cast<int>(static_cast<unsigned>(in.word()) | (static_cast<unsigned>(in.word()) << 16));
  const auto key = term::keyOf(code, functionKey);
  if (!key) return 0;
  const bool ordinary = key->size() == 1 && (*key)[0] != '\0';
  const bool extended = key->size() == 2 && (*key)[0] == '\0' && (*key)[1] != '\0';
  fuzz::require(ordinary || extended, "a key string that is neither ordinary nor extended");
  if (!functionKey && code >= 0x80 && code != 127) {
    fuzz::require(ordinary && static_cast<unsigned char>((*key)[0]) >= 0x80,
                  "a letter beyond ASCII is no CP437 letter");
    fuzz::require(cp437(toUtf8(*key)) == *key, "the letter does not read back");
  }
  if (!functionKey && code >= 0x20 && code < 0x7f)
    fuzz::require(*key == std::string(1, static_cast<char>(code)), "ASCII changed");
  return 0;
}
