/*
 * Splits a printer destination into a folder and a name prefix, then builds an unused PDF path
 * from them for a run.
 */
#include "pdfprinter/pdf_destination.h"

#include <cstdio>

namespace grv {
namespace fs = std::filesystem;

PdfDestination pdfDestinationOf(const std::string& destination) {
  std::error_code ec;
  // The destination must not be empty, since back() needs a last character.
  if (destination.back() == '/' || fs::is_directory(destination, ec)) return {fs::path(destination), ""};
  const fs::path file(destination);
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  return {folder, file.stem().string() + "-"};
}

fs::path pdfNameFor(const PdfDestination& destination, const PrintRun& run, const DateTime& when) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "-%04d-%02d-%02d-%02d%02d", when.year, when.month, when.day, when.hour,
                when.minute);
  const std::string stem = destination.prefix + run.name + stamp;
  std::error_code ec;
  fs::path name = destination.folder / (stem + ".pdf");
  // symlink_status does not follow links, so a dangling link also counts as a name taken.
  for (int again = 2; fs::exists(fs::symlink_status(name, ec)); ++again)
    name = destination.folder / (stem + "-" + std::to_string(again) + ".pdf");
  return name;
}

}  // namespace grv
