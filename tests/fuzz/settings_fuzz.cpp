// prtopt.grv: any text is read without harm, and whatever can be saved
// reads back the same.
#include "formats/printer_settings.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grv;
  const std::string text(reinterpret_cast<const char*>(data), size);
  PrinterSettings read;
  readSettingsText(text, read);
  if (!settingsStorable(read)) return 0;
  const std::string saved = settingsFileText(read);
  PrinterSettings back;
  back.initCommand = "changed";
  back.chartLeftMargin = 12345;
  fuzz::require(readSettingsText(saved, back), "a saved file does not read in full");
  fuzz::require(back == read, "a saved file reads back different settings");
  fuzz::require(settingsFileText(back) == saved, "saving again gives other bytes");
  return 0;
}
