#include "grvpdf/tiled_run.h"

#include <optional>
#include <ostream>
#include <sstream>

#include "grvpdf/base/work_folder_name.h"
#include "grvpdf/plain_run.h"
#include "grvpdf/tiles/pdf_tiles.h"
#include "host/work_folder.h"

namespace grv {
namespace {

namespace fs = std::filesystem;

std::string counted(int count, const std::string& one, const std::string& many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string tilesSummary(const TiledPdf& tiled, const Paper& paper) {
  std::string line = counted(tiled.pages, "page", "pages") + " on " +
                     counted(tiled.sheets, "sheet", "sheets") + " of " + std::string(paper.name);
  std::string notes;
  auto note = [&](const std::string& text) { notes += (notes.empty() ? "" : "; ") + text; };
  if (tiled.overviews > 0) note(counted(tiled.overviews, "overview", "overviews"));
  if (tiled.leftOut > 0) note(counted(tiled.leftOut, "blank piece", "blank pieces") + " left out");
  if (tiled.blankPages > 0) note(counted(tiled.blankPages, "blank page", "blank pages") + " left out");
  return notes.empty() ? line : line + " (" + notes + ")";
}

int runTiledGrvpdf(const GrvpdfOptions& options, const std::optional<fs::path>& dosFontFile,
                   std::ostream& out, std::ostream& err, const std::string& ghostscript) {
  std::error_code ec;
  fs::path target = options.pdfFile;
  if (fs::equivalent(options.printerFile, target, ec)) {
    err << "grvpdf: the PDF would replace the printer file " << options.printerFile << "\n";
    return 1;
  }
  // Said before the conversion, which may take long.
  if (fs::path folder = fs::absolute(target, ec).parent_path(); ec || !fs::is_directory(folder, ec)) {
    err << "grvpdf: " << options.printerFile << ": the folder of " << options.pdfFile << " does not exist\n";
    return 1;
  }
  WorkFolder scratch(kWorkFolderName);
  if (scratch.path().empty()) {
    err << "grvpdf: cannot make a temporary folder\n";
    return 1;
  }
  // The untiled PDF under the target's own name, which gives it its title.
  GrvpdfOptions untiled = options;
  untiled.tileSheets.reset();
  untiled.largestPageSide = 1e9;
  untiled.pdfFile = (scratch.path() / target.filename()).string();
  std::ostringstream quiet;
  if (int status = runPlainGrvpdf(untiled, dosFontFile, quiet, err, ghostscript); status != 0) return status;
  std::optional<ProgressLine> progress;
  if (options.showProgress) progress.emplace(err, "", 0, options.progressDelay, "sheet");
  TiledPdf tiled = tilePdf(untiled.pdfFile, target, *options.tileSheets, progress ? &*progress : nullptr);
  progress.reset();
  if (!tiled.error.empty()) {
    err << "grvpdf: " << options.printerFile << ": " << tiled.error << "\n";
    return 1;
  }
  out << "grvpdf: " << options.pdfFile << ": " << tilesSummary(tiled, *options.tileSheets) << "\n";
  return 0;
}

}  // namespace grv
