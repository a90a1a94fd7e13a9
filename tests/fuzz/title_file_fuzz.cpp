// grvtitle.txt: any bytes are read without harm; names that are read save
// and read back the same, and never hold a byte the title page cannot print.
#include "formats/title_names.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grv;
  const std::string text(reinterpret_cast<const char*>(data), size);
  TitleNames read;
  std::string problem;
  if (!readTitleText(text, "indiv2", read, problem)) {
    fuzz::require(!problem.empty(), "a refused file gives no reason");
    return 0;
  }
  fuzz::require(!read.familyName.empty() && read.familyName.size() <= kFamilyNameLength,
                "a family name out of bounds");
  for (const std::string& line : read.creditLines) {
    fuzz::require(line.size() <= kCreditLineLength, "a credit line out of bounds");
    for (char c : line) fuzz::require(c >= ' ' && c <= '~', "a credit line holds a byte it cannot print");
  }
  TitleNames back;
  fuzz::require(readTitleText(titleFileText(read), "indiv2", back, problem), "saved names do not read back");
  fuzz::require(back == read, "saved names read back different");
  return 0;
}
