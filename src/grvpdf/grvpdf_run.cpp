#include "grvpdf/grvpdf_run.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "grvpdf/ghostscript.h"
#include "grvpdf/pdf_job.h"
#include "grvpdf/text_stream.h"
#include "grvpdf/tiled_run.h"
#include "host/dos_files.h"
#include "printer/printer_settings.h"

namespace grv {
namespace {

namespace fs = std::filesystem;

struct FileText {
  bool ok = false;
  std::string text;
};

FileText readFile(const fs::path& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return {!in.bad(), text.str()};
}

// The printer commands from the settings file named, or from prtopt.grv of
// the current folder (any case), or the defaults when there is none.
std::optional<PrinterCommands> commandsFor(const GrvpdfOptions& options, std::ostream& err) {
  std::optional<fs::path> file;
  if (options.settingsFile) {
    file = *options.settingsFile;
  } else {
    file = DosFiles(fs::current_path()).find(kSettingsFileName);
  }
  PrinterSettings settings;
  if (!file) return printerCommandsOf(settings);
  FileText text = readFile(*file);
  if (!text.ok) {
    err << "grvpdf: cannot read the printer settings " << file->string() << "\n";
    return std::nullopt;
  }
  if (!readSettingsText(text.text, settings))
    err << "grvpdf: " << file->string()
        << " could not be read in full; default printer commands are used where it could not be read\n";
  return printerCommandsOf(settings);
}

int fail(std::ostream& err, const std::string& message) {
  err << "grvpdf: " << message << "\n";
  return 1;
}

bool sameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec) || fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

}  // namespace

std::optional<fs::path> findDosFont(const fs::path& programDir) {
  for (const fs::path& candidate : {programDir / "dosfont.ps", programDir / ".." / "share" / "grv" / "dosfont.ps"}) {
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

int runGrvpdf(const GrvpdfOptions& options, const fs::path& dosFontFile, std::ostream& out, std::ostream& err,
              const std::string& ghostscript) {
  if (options.tileSheets) return runTiledGrvpdf(options, dosFontFile, out, err, ghostscript);
  const std::string& input = options.printerFile;
  if (sameFile(input, options.pdfFile)) return fail(err, "the PDF would replace the printer file " + input);
  FileText stream = readFile(input);
  if (!stream.ok) return fail(err, "cannot read the printer file " + input);
  if (stream.text.empty()) return fail(err, "the printer file " + input + " is empty: nothing was printed to it");
  FileText font = readFile(dosFontFile);
  if (!font.ok || font.text.empty()) return fail(err, "cannot read the DOSfont file " + dosFontFile.string());

  // The PDF's title, which viewers show: its own name, not the "DOSfont"
  // of the font file's header.
  font.text += "\n[ /Title " + postScriptString(fs::path(options.pdfFile).stem().string()) + " /DOCINFO pdfmark\n";
  std::string job;
  int pages = 0;
  if (looksLikePostScript(stream.text)) {
    ShownPages shown = shownPages(stream.text);
    if (shown.pages == 0) return fail(err, "the PostScript in " + input + " finishes no page (no showpage)");
    pages = shown.pages;
    job = postScriptJob(font.text, shown.stream, options.paper, options.fitPages, options.largestPageSide);
  } else {
    auto commands = commandsFor(options, err);
    if (!commands) return 1;
    auto laidOut = layoutTextStream(stream.text, *commands, options.formLines);
    if (laidOut.empty()) return fail(err, "the printer file " + input + " holds nothing to print");
    pages = static_cast<int>(laidOut.size());
    job = textPagesJob(font.text, laidOut, options.paper);
  }

  PdfResult result = writePdf(job, options.pdfFile, ghostscript);
  if (!result.ok) return fail(err, input + ": " + result.message);
  out << "grvpdf: " << options.pdfFile << ": " << pages << (pages == 1 ? " page" : " pages") << "\n";
  return 0;
}

}  // namespace grv
