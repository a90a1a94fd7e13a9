/*
 * Chooses between the tiled and the plain run and passes on the exit status of the one chosen. It
 * also looks up the DOSfont file, which the caller hands back in for the run.
 */
#include "grvpdf/grvpdf_run.h"

#include <new>
#include <ostream>

#include "grvpdf/base/memory_limit.h"
#include "grvpdf/plain_run.h"
#include "grvpdf/tiled_run.h"

namespace grv {

namespace fs = std::filesystem;

std::optional<fs::path> findDosFont(const fs::path& programDir) {
  // The first candidate that is a regular file wins, so one beside the program hides the shared
  // one.
  for (const fs::path& candidate :
       {programDir / "dosfont.ps", programDir / ".." / "share" / "grv" / "dosfont.ps"}) {
    // With an error code, a path that cannot be examined counts as not found instead of throwing.
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

int runGrvpdf(const GrvpdfOptions& options, const std::optional<fs::path>& dosFontFile, std::ostream& out,
              std::ostream& err, const std::string& ghostscript) {
  if (options.printerFileDefaulted)
    out << "grvpdf: reading " << options.printerFile << ", the printer file grv prints to\n";
  // Memory that runs out is said, as every other failure is; the files
  // being made go as the run unwinds.
  try {
    if (options.tileSheets) return runTiledGrvpdf(options, dosFontFile, out, err, ghostscript);
    return runPlainGrvpdf(options, dosFontFile, out, err, ghostscript);
  } catch (const std::bad_alloc&) {
    err << "grvpdf: " << options.printerFile << ": " << memoryMessage(options.memoryMegabytes) << "\n";
    return 1;
  }
}

}  // namespace grv
