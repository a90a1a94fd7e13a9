// Printer code lists: text to codes and back. A storable list converts to a
// command whose code list converts to the same command again, and every
// command's code list reads back as that command.
#include "fuzz_input.h"
#include "screen/screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grv;
  fuzz::FuzzInput in(data, size);
  const std::string typed = in.text(static_cast<std::size_t>(in.byte()));
  if (codeListStorable(typed)) {
    const std::string command = textToCodes(typed);
    const std::string list = codesToText(command);
    fuzz::require(textToCodes(list) == command, "a typed list's command does not read back");
    fuzz::require(codeListStorable(list), "the normal form of a storable list is not storable");
  }
  const std::string command = in.rest();
  const std::string list = codesToText(command);
  fuzz::require(textToCodes(list) == command, "a command's code list does not read back");
  const bool quotable = command.find_first_of("\"\r\n") == std::string::npos;
  fuzz::require(codeListStorable(list) == quotable, "storable is not the same as free of 34, 13 and 10");
  return 0;
}
