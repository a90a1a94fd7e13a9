#include "grvpdf/plain_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "formats/printer_settings.h"
#include "grvpdf/base/progress_line.h"
#include "grvpdf/base/stop_signals.h"
#include "grvpdf/base/work_folder_name.h"
#include "grvpdf/postscript/ghostscript.h"
#include "grvpdf/postscript/pdf_job.h"
#include "grvpdf/postscript/print_pieces.h"
#include "grvpdf/text/text_print_pdf.h"
#include "grvpdf/text/text_stream.h"
#include "host/dos_files.h"
#include "host/whole_file.h"
#include "host/work_folder.h"

namespace grv {
namespace {

namespace fs = std::filesystem;

// Only a plain file is read: a device or a pipe could be read without end
// (or never answer). It is opened without waiting, so that a pipe with no
// writer cannot hold the program up before it is refused.
class PlainFile {
 public:
  explicit PlainFile(const fs::path& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) return;
    struct stat info {};
    if (::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode)) {
      size_ = static_cast<std::uintmax_t>(info.st_size);
      return;
    }
    if (!S_ISDIR(info.st_mode)) problem_ = "is a device or a pipe, not a file";
    ::close(fd_);
    fd_ = -1;
  }
  ~PlainFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  PlainFile(const PlainFile&) = delete;
  PlainFile& operator=(const PlainFile&) = delete;

  bool opened() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  std::uintmax_t size() const { return size_; }
  // When it was refused, and there is more to say than "cannot read".
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  std::uintmax_t size_ = 0;
  std::string problem_;
};

struct FileText {
  bool ok = false;
  std::string text;
};

FileText readWhole(const PlainFile& file) {
  FileText read;
  if (!file.opened() || ::lseek(file.fd(), 0, SEEK_SET) != 0) return read;
  read.text.reserve(static_cast<std::size_t>(file.size()));
  char buffer[1 << 16];
  ssize_t n;
  while ((n = ::read(file.fd(), buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
    if (n > 0) read.text.append(buffer, static_cast<std::size_t>(n));
  read.ok = n == 0;
  return read;
}

FileText readFile(const fs::path& path) { return readWhole(PlainFile(path)); }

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

// The printer file: read in pieces from the open file, and whole as well
// when it holds PostScript (which Ghostscript is handed whole).
struct PrinterFile {
  std::istream& stream;
  std::string whole;
};

// What every print's conversion needs.
struct Conversion {
  const GrvpdfOptions& options;
  const std::optional<fs::path>& dosFontFile;
  std::string title;  // the PDF's title, which viewers show
  Ghostscript gs;
  std::ostream& err;
  std::string label;  // "print 2 of 3: " in the progress of a file of several prints
  std::optional<std::optional<PrinterCommands>> commands;  // read for the first text print
  std::optional<std::string> dosFont;  // read for the first PostScript print, with the PDF's title
};

// The PostScript statement that gives the PDF its title: its own name, not
// the "DOSfont" of the font file's header.
std::string titleStatement(const std::string& title) {
  return "[ /Title " + postScriptString(title) + " /DOCINFO pdfmark\n";
}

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
  if (shown.pages == 0)
    return blankPrint("the PostScript in " + conversion.options.printerFile +
                      " finishes no page (no showpage)");
  if (!conversion.dosFont) {
    if (!conversion.dosFontFile)
      return {false, false, "the DOSfont file dosfont.ps is not beside the program (nor in ../share/grv)",
              0,     0,     {}};
    FileText font = readFile(*conversion.dosFontFile);
    if (!font.ok || font.text.empty())
      return {false, false, "cannot read the DOSfont file " + conversion.dosFontFile->string(), 0, 0, {}};
    conversion.dosFont = font.text + "\n" + titleStatement(conversion.title);
  }
  const GrvpdfOptions& options = conversion.options;
  return withGhostscript(conversion,
                         postScriptJob(*conversion.dosFont, shown.stream, options.paper, options.fitPages,
                                       options.largestPageSide),
                         shown.pages, output);
}

// A text print is written by grvpdf itself, read in pieces from the file.
PrintPdf convertTextPrint(Conversion& conversion, std::istream& file, const PrintPiece& piece, int output) {
  if (!conversion.commands) conversion.commands = commandsFor(conversion.options, conversion.err);
  const auto& commands = *conversion.commands;
  if (!commands) return {false, false, "", 0, 0, {}};
  std::optional<ProgressLine> progress;
  if (conversion.options.showProgress)
    progress.emplace(conversion.err, conversion.label, 0, conversion.options.progressDelay);
  file.clear();
  file.seekg(static_cast<std::streamoff>(piece.offset));
  const GrvpdfOptions& options = conversion.options;
  TextPrintPdf made = textPrintToPdf(
      file, piece.length, *commands,
      {options.paper, options.textFormLines(), conversion.title, options.fitPages, options.largestPageSide},
      output, [&progress](int done, int total) {
        if (progress) progress->pagesDone(done, total);
      });
  if (made.stopSignal != 0) return {false, false, "stopped", 0, made.stopSignal, {}};
  if (!made.failure.empty()) return {false, false, made.failure, 0, 0, {}};
  if (made.pages == 0)
    return blankPrint("the printer file " + conversion.options.printerFile + " holds nothing to print");
  return {true, false, "", made.pages, 0, {}};
}

// Each kind of print by its own converter, written into the open file.
PrintPdf convertPrint(Conversion& conversion, PrinterFile& file, const PrintPiece& piece, int output) {
  return piece.kind == PrintKind::postScript
             ? convertPostScriptPrint(conversion, piece.in(file.whole), output)
             : convertTextPrint(conversion, file.stream, piece, output);
}

std::string describe(const PrintPiece& piece, std::size_t number, std::size_t count) {
  std::string kind = piece.kind == PrintKind::postScript ? "PostScript" : "text printer";
  return "print " + std::to_string(number) + " of " + std::to_string(count) + " (" + kind + ", bytes " +
         std::to_string(piece.offset + 1) + " to " + std::to_string(piece.offset + piece.length) + ")";
}

// The PDF of a file of several prints: each print on its own, then joined.
PrintPdf convertPrints(Conversion& conversion, PrinterFile& file, const std::vector<PrintPiece>& pieces,
                       const WorkFolder& work, int output) {
  std::vector<fs::path> pdfs;
  std::vector<PageUnit> units;
  int pages = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (int sig = stopSignalWaiting()) return {false, false, "stopped", 0, sig, {}};
    fs::path made = work.path() / ("print-" + std::to_string(i + 1) + ".pdf");
    int fd = work.createFile(made.filename());
    if (fd < 0)
      return {false, false, std::string("cannot write in the temporary folder: ") + std::strerror(errno),
              0,     0,     {}};
    conversion.label = "print " + std::to_string(i + 1) + " of " + std::to_string(pieces.size()) + ": ";
    PrintPdf pdf = convertPrint(conversion, file, pieces[i], fd);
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
  if (pdfs.empty())
    return blankPrint("the printer file " + conversion.options.printerFile + " holds nothing to print");
  std::optional<ProgressLine> progress;
  if (conversion.options.showProgress)
    progress.emplace(conversion.err, "joining the prints: ", pages, conversion.options.progressDelay);
  conversion.gs.progress = progress ? &*progress : nullptr;
  PdfResult joined = joinPdfs(conversion.gs, pdfs, units, titleStatement(conversion.title), output);
  conversion.gs.progress = nullptr;
  // clang-format off
  if (joined.ok && joined.pages != pages)
    return {false, false, "joining the prints gave " + std::to_string(joined.pages) + " pages, not " +
                              std::to_string(pages), 0, 0, {}};
  // clang-format on
  return fromGhostscript(joined);
}

}  // namespace

int runPlainGrvpdf(const GrvpdfOptions& options, const std::optional<fs::path>& dosFontFile,
                   std::ostream& out, std::ostream& err, const std::string& ghostscript) {
  const std::string& input = options.printerFile;
  if (sameFile(input, options.pdfFile)) return fail(err, "the PDF would replace the printer file " + input);
  PlainFile printer(input);
  if (!printer.problem().empty()) return fail(err, "the printer file " + input + " " + printer.problem());
  // Read through the descriptor, so that it is the very file just checked.
  std::ifstream stream;
  if (printer.opened()) stream.open(descriptorPath(printer.fd()), std::ios::binary);
  if (!stream.is_open() || !stream) return fail(err, "cannot read the printer file " + input);
  if (stream.peek() == std::ifstream::traits_type::eof() && !stream.bad()) {
    if (options.blankOk) return kNothingToPrint;
    return fail(err, "the printer file " + input + " is empty: nothing was printed to it");
  }

  // A file of text prints alone is read in pieces; only one that holds
  // PostScript is read whole, to be cut into its prints.
  PrinterFile file{stream, {}};
  std::vector<PrintPiece> pieces;
  if (holdsOnlyText(stream)) {
    pieces.push_back({PrintKind::text, 0, static_cast<std::size_t>(kToTheEnd)});
  } else {
    FileText whole = readWhole(printer);
    if (!whole.ok) return fail(err, "cannot read the printer file " + input);
    file.whole = std::move(whole.text);
    pieces = splitPrints(file.whole);
  }

  std::error_code ec;
  // An absolute name never starts with "|", which Ghostscript would take as
  // a command to pipe the output into.
  fs::path target = fs::absolute(options.pdfFile, ec);
  if (ec || !fs::is_directory(target.parent_path(), ec))
    return fail(err, input + ": the folder of " + options.pdfFile + " does not exist");
  removeLeftoverWorkFolders(kWorkFolderName);
  StagedFile fresh(target);
  if (!fresh.ok()) return fail(err, input + ": " + fresh.error());
  WorkFolder work(kWorkFolderName);
  std::error_code madeTemp;
  if (work.path().empty() || !fs::create_directory(work.path() / "gs", madeTemp))
    return fail(err, std::string("cannot make a temporary folder: ") + std::strerror(errno));

  Conversion conversion{options, dosFontFile, fs::path(options.pdfFile).stem().string(), {}, err, "", {}, {}};
  conversion.gs.program = ghostscript;
  conversion.gs.timeLimit = options.timeLimit.value_or(timeLimitFor(printer.size()));
  conversion.gs.memoryMegabytes = options.memoryMegabytes;
  conversion.gs.tempDir = work.path() / "gs";

  PrintPdf pdf = pieces.size() == 1 ? convertPrint(conversion, file, pieces[0], fresh.fd())
                                    : convertPrints(conversion, file, pieces, work, fresh.fd());
  if (pdf.stopSignal != 0) return fail(err, input + ": stopped; no PDF was written");
  if (!pdf.ok && pdf.blank && options.blankOk) return kNothingToPrint;
  if (!pdf.ok)
    return pdf.message.empty() ? 1 : fail(err, pdf.blank ? pdf.message : input + ": " + pdf.message);
  if (!fresh.commit()) return fail(err, input + ": " + fresh.error());
  out << "grvpdf: " << options.pdfFile << ": " << pdf.pages << (pdf.pages == 1 ? " page" : " pages") << "\n";
  return 0;
}

}  // namespace grv
