// DOS file-name matching: never a crash or a hang; a name matches itself,
// "*" and "*.*" match every name, and case never matters.
#include "fuzz_input.h"
#include "host/dos_files.h"
#include "host/upper_case.h"

namespace {

std::string lowerCase(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grv;
  fuzz::FuzzInput in(data, size);
  const std::string pattern = in.text(static_cast<std::size_t>(in.byte()));
  const std::string name = in.rest();
  const bool matches = dosNameMatches(pattern, name);
  fuzz::require(dosNameMatches(lowerCase(pattern), upperCase(name)) == matches, "case changed the match");
  fuzz::require(dosNameMatches(upperCase(pattern), lowerCase(name)) == matches, "case changed the match");
  fuzz::require(dosNameMatches("*", name), "* does not match every name");
  fuzz::require(dosNameMatches("*.*", name), "*.* does not match every name");
  if (name.find_first_of("*?") == std::string::npos)
    fuzz::require(dosNameMatches(name, name), "a name does not match itself");
  return 0;
}
