#include "grvpdf/grvpdf_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "grvpdf/ghostscript.h"
#include "grvpdf/page_progress.h"
#include "grvpdf/pdf_job.h"
#include "grvpdf/print_pieces.h"
#include "grvpdf/stop_signals.h"
#include "grvpdf/text_stream.h"
#include "grvpdf/tiled_run.h"
#include "grvpdf/work_folder.h"
#include "host/dos_files.h"
#include "host/whole_file.h"
#include "printer/printer_settings.h"

namespace grv {
namespace {

namespace fs = std::filesystem;

struct FileText {
  bool ok = false;
  std::string text;
  std::string problem;  // when not ok and there is more to say than "cannot read"
};

// Only a plain file is read: a device or a pipe could be read without end
// (or never answer). It is opened without waiting, so that a pipe with no
// writer cannot hold the program up before it is refused.
FileText readFile(const fs::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat info {};
  FileText file;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    file.ok = true;
    file.text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
      if (n > 0) file.text.append(buffer, static_cast<std::size_t>(n));
    file.ok = n == 0;
  } else if (!S_ISDIR(info.st_mode)) {
    file.problem = "is a device or a pipe, not a file";
  }
  ::close(fd);
  return file;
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

// A print made into a PDF: its pages, or why not. A blank print puts out
// no page on a printer, so there is nothing of it to convert.
struct PrintPdf {
  bool ok = false;
  bool blank = false;
  std::string message;
  int pages = 0;
  int stopSignal = 0;
  std::vector<PageUnit> units;  // its pages of larger units
};

PrintPdf blankPrint(const std::string& why) { return {false, true, why, 0, 0, {}}; }

PrintPdf fromGhostscript(const PdfResult& result) {
  return {result.ok, false, result.message, result.pages, result.stopSignal, result.units};
}

// What every print's conversion needs.
struct Conversion {
  const GrvpdfOptions& options;
  std::string dosFont;  // the DOSfont file, with the PDF's title
  Ghostscript gs;
  std::ostream& err;
  std::string label;  // "print 2 of 3: " in the progress of a file of several prints
  std::optional<std::optional<PrinterCommands>> commands;  // read for the first text print
};

PrintPdf withGhostscript(Conversion& conversion, const std::string& job, int pages, int output) {
  std::optional<ProgressLine> progress;
  if (conversion.options.showProgress)
    progress.emplace(conversion.err, conversion.label, pages, conversion.options.progressDelay);
  conversion.gs.progress = progress ? &*progress : nullptr;
  PrintPdf pdf = fromGhostscript(writePdfFromJob(conversion.gs, job, output));
  conversion.gs.progress = nullptr;
  return pdf;
}

PrintPdf convertPostScriptPrint(Conversion& conversion, std::string_view print, int output) {
  ShownPages shown = shownPages(print);
  if (shown.pages == 0) return blankPrint("the PostScript in " + conversion.options.printerFile +
                                          " finishes no page (no showpage)");
  const GrvpdfOptions& options = conversion.options;
  return withGhostscript(conversion,
                         postScriptJob(conversion.dosFont, shown.stream, options.paper, options.fitPages,
                                       options.largestPageSide),
                         shown.pages, output);
}

PrintPdf convertTextPrint(Conversion& conversion, std::string_view print, int output) {
  if (!conversion.commands) conversion.commands = commandsFor(conversion.options, conversion.err);
  const auto& commands = *conversion.commands;
  if (!commands) return {false, false, "", 0, 0, {}};
  auto laidOut = layoutTextStream(print, *commands, conversion.options.formLines);
  if (laidOut.empty()) return blankPrint("the printer file " + conversion.options.printerFile + " holds nothing to print");
  return withGhostscript(conversion, textPagesJob(conversion.dosFont, laidOut, conversion.options.paper),
                         static_cast<int>(laidOut.size()), output);
}

// Each kind of print by its own converter, written into the open file.
PrintPdf convertPrint(Conversion& conversion, PrintKind kind, std::string_view print, int output) {
  return kind == PrintKind::postScript ? convertPostScriptPrint(conversion, print, output)
                                       : convertTextPrint(conversion, print, output);
}

std::string describe(const PrintPiece& piece, std::size_t number, std::size_t count) {
  std::string kind = piece.kind == PrintKind::postScript ? "PostScript" : "text printer";
  return "print " + std::to_string(number) + " of " + std::to_string(count) + " (" + kind + ", bytes " +
         std::to_string(piece.offset + 1) + " to " + std::to_string(piece.offset + piece.length) + ")";
}

// The PDF of a file of several prints: each print on its own, then joined.
PrintPdf convertPrints(Conversion& conversion, std::string_view file, const std::vector<PrintPiece>& pieces,
                       const WorkFolder& work, const std::string& title, int output) {
  std::vector<fs::path> pdfs;
  std::vector<PageUnit> units;
  int pages = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (int sig = stopSignalWaiting()) return {false, false, "stopped", 0, sig, {}};
    fs::path made = work.path() / ("print-" + std::to_string(i + 1) + ".pdf");
    int fd = work.createFile(made.filename());
    if (fd < 0) return {false, false, std::string("cannot write in the temporary folder: ") + std::strerror(errno), 0, 0, {}};
    conversion.label = "print " + std::to_string(i + 1) + " of " + std::to_string(pieces.size()) + ": ";
    PrintPdf pdf = convertPrint(conversion, pieces[i].kind, pieces[i].in(file), fd);
    ::close(fd);
    if (pdf.blank) continue;
    if (!pdf.ok) {
      if (!pdf.message.empty() && pdf.stopSignal == 0)
        pdf.message = describe(pieces[i], i + 1, pieces.size()) + ": " + pdf.message;
      return pdf;
    }
    pdfs.push_back(made);
    for (PageUnit unit : pdf.units) units.push_back({pages + unit.page, unit.unit});
    pages += pdf.pages;
  }
  if (pdfs.empty()) return blankPrint("the printer file " + conversion.options.printerFile + " holds nothing to print");
  std::optional<ProgressLine> progress;
  if (conversion.options.showProgress)
    progress.emplace(conversion.err, "joining the prints: ", pages, conversion.options.progressDelay);
  conversion.gs.progress = progress ? &*progress : nullptr;
  PdfResult joined = joinPdfs(conversion.gs, pdfs, units, title, output);
  conversion.gs.progress = nullptr;
  if (joined.ok && joined.pages != pages)
    return {false, false, "joining the prints gave " + std::to_string(joined.pages) + " pages, not " +
                              std::to_string(pages), 0, 0, {}};
  return fromGhostscript(joined);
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
  if (!stream.problem.empty()) return fail(err, "the printer file " + input + " " + stream.problem);
  if (!stream.ok) return fail(err, "cannot read the printer file " + input);
  if (stream.text.empty()) return fail(err, "the printer file " + input + " is empty: nothing was printed to it");
  FileText font = readFile(dosFontFile);
  if (!font.ok || font.text.empty()) return fail(err, "cannot read the DOSfont file " + dosFontFile.string());

  std::error_code ec;
  // An absolute name never starts with "|", which Ghostscript would take as
  // a command to pipe the output into.
  fs::path target = fs::absolute(options.pdfFile, ec);
  if (ec || !fs::is_directory(target.parent_path(), ec))
    return fail(err, input + ": the folder of " + options.pdfFile + " does not exist");
  removeLeftoverWorkFolders();
  StagedFile fresh(target);
  if (!fresh.ok()) return fail(err, input + ": " + fresh.error());
  WorkFolder work;
  std::error_code madeTemp;
  if (work.path().empty() || !fs::create_directory(work.path() / "gs", madeTemp))
    return fail(err, std::string("cannot make a temporary folder: ") + std::strerror(errno));

  // The PDF's title, which viewers show: its own name, not the "DOSfont"
  // of the font file's header.
  std::string title = "[ /Title " + postScriptString(fs::path(options.pdfFile).stem().string()) + " /DOCINFO pdfmark\n";
  Conversion conversion{options, font.text + "\n" + title, {}, err, "", {}};
  conversion.gs.program = ghostscript;
  conversion.gs.timeLimit = options.timeLimit.value_or(timeLimitFor(stream.text.size()));
  conversion.gs.memoryMegabytes = options.memoryMegabytes;
  conversion.gs.tempDir = work.path() / "gs";

  std::vector<PrintPiece> pieces = splitPrints(stream.text);
  PrintPdf pdf = pieces.size() == 1
                     ? convertPrint(conversion, pieces[0].kind, stream.text, fresh.fd())
                     : convertPrints(conversion, stream.text, pieces, work, title, fresh.fd());
  if (pdf.stopSignal != 0) return fail(err, input + ": stopped; no PDF was written");
  if (!pdf.ok) return pdf.message.empty() ? 1 : fail(err, pdf.blank ? pdf.message : input + ": " + pdf.message);
  if (!fresh.commit()) return fail(err, input + ": " + fresh.error());
  out << "grvpdf: " << options.pdfFile << ": " << pdf.pages << (pdf.pages == 1 ? " page" : " pages") << "\n";
  return 0;
}

}  // namespace grv
