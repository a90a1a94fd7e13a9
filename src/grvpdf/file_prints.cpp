/*
 * Takes a printer file from opening to the finished PDF: it is cut into prints, each print is
 * given to grvpdf's own readers or to Ghostscript, and its pages are counted before any are
 * written. start opens and measures, writePieces and ghostscriptPdf make the PDFs, join puts them
 * together and finish commits the result. The prints share one stream, so its state is cleared
 * before each new reading. Most failures are printed where they occur and passed up as a Step.
 */
#include "grvpdf/file_prints.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>

#include "formats/printer_settings.h"
#include "grvpdf/base/memory_limit.h"
#include "grvpdf/base/stop_signals.h"
#include "grvpdf/own_postscript/own_postscript.h"
#include "grvpdf/postscript/page_device.h"
#include "grvpdf/postscript/pdf_job.h"
#include "grvpdf/text/text_print_pdf.h"
#include "host/dos_files.h"
#include "host/whole_file.h"

namespace grv {
namespace {

namespace fs = std::filesystem;

// ok tells an empty file from one that could not be read.
struct FileText {
  bool ok = false;
  std::string text;
};

// Only a plain file is read: a device or a pipe could be read without end
// (or never answer). It is opened without waiting, so that a pipe with no
// writer cannot hold the program up before it is refused.
struct OpenedFile {
  // Stays -1 when the file was not opened or was refused; otherwise whoever receives it must close
  // it.
  int fd = -1;
  std::uintmax_t size = 0;
  std::string problem;  // when it was refused, and there is more to say than "cannot read"
};

OpenedFile openPlainFile(const fs::path& path) {
  OpenedFile opened;
  // O_NOCTTY keeps a terminal opened by this name from becoming the controlling one, and O_CLOEXEC
  // keeps the descriptor out of the programs started later.
  opened.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (opened.fd < 0) return opened;
  struct stat info {};
  // The type is asked of the open descriptor, not of the path, which could name another file by
  // now.
  if (::fstat(opened.fd, &info) == 0 && S_ISREG(info.st_mode)) {
    opened.size = static_cast<std::uintmax_t>(info.st_size);
    return opened;
  }
  if (!S_ISDIR(info.st_mode)) opened.problem = "is a device or a pipe, not a file";
  ::close(opened.fd);
  opened.fd = -1;
  return opened;
}

FileText readFile(const fs::path& path) {
  FileText read;
  OpenedFile file = openPlainFile(path);
  if (file.fd < 0) return read;
  char buffer[1 << 16];
  ssize_t n;
  // An interrupted read is tried again. The loop ends with n at 0 at the end of the file and below
  // 0 on an error, which is what ok is set from.
  while ((n = ::read(file.fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
    if (n > 0) read.text.append(buffer, static_cast<std::size_t>(n));
  read.ok = n == 0;
  ::close(file.fd);
  return read;
}

bool sameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  // equivalent finds one file under two names, such as a hard link, but needs the files to exist.
  // The PDF often does not yet, so the resolved names are compared as well.
  return fs::equivalent(a, b, ec) || fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

// The PostScript statement that gives the PDF its title: its own name, not
// the "DOSfont" of the font file's header.
std::string titleStatement(const std::string& title) {
  return "[ /Title " + postScriptString(title) + " /DOCINFO pdfmark\n";
}

}  // namespace

// The title is the PDF's name without folder and extension: "out/list.pdf" gives "list".
FileRun::FileRun(const GrvpdfOptions& options, const std::optional<fs::path>& dosFontFile, std::ostream& err,
                 const std::string& ghostscript)
    : options_(options), dosFontFile_(dosFontFile), err_(err),
      title_(fs::path(options.pdfFile).stem().string()) {
  gs_.program = ghostscript;
  gs_.memoryMegabytes = options.memoryMegabytes;
}

FileRun::~FileRun() {
  if (fd_ >= 0) ::close(fd_);
}

Step FileRun::fail(const std::string& message) {
  err_ << "grvpdf: " << message << "\n";
  return Step::failed();
}

Step FileRun::failPrint(std::size_t index, const std::string& message) {
  // The print is named only when the file holds more than one.
  if (pieces_.size() > 1) return fail(options_.printerFile + ": " + describe(index) + ": " + message);
  return fail(options_.printerFile + ": " + message);
}

Step FileRun::stopped(int signal) {
  err_ << "grvpdf: " << options_.printerFile << ": stopped; no PDF was written\n";
  return {false, 1, signal};
}

Step FileRun::readFailed(std::size_t index, const PrintRead& read) {
  // A stop and the memory bound concern the whole run, so they are told before, and without, the
  // number of the print.
  if (read.stopSignal != 0) return stopped(read.stopSignal);
  if (read.tooLarge) return fail(options_.printerFile + ": " + memoryMessage(options_.memoryMegabytes));
  return failPrint(index, read.failure);
}

std::string FileRun::label(std::size_t index) const {
  if (pieces_.size() <= 1) return "";
  return "print " + std::to_string(index + 1) + " of " + std::to_string(pieces_.size()) + ": ";
}

std::string FileRun::describe(std::size_t index) const {
  const PrintPiece& piece = prints_[index].piece;
  // index counts in prints_, which leaves out prints without pages, so the number within the file
  // is looked up by offset. When the first of three pieces has no page, index 0 is print 2 of 3.
  std::size_t number = 1;
  for (std::size_t i = 0; i < pieces_.size(); ++i)
    if (pieces_[i].offset == piece.offset) number = i + 1;
  // A piece that runs to the end has no length of its own; as it starts at 0, the file's size
  // serves.
  std::uintmax_t length = piece.length == static_cast<std::size_t>(kToTheEnd) ? size_ : piece.length;
  std::string kind = piece.kind == PrintKind::postScript ? "PostScript" : "text printer";
  // Bytes are told from 1: offset 100 and length 50 give bytes 101 to 150.
  return "print " + std::to_string(number) + " of " + std::to_string(pieces_.size()) + " (" + kind +
         ", bytes " + std::to_string(piece.offset + 1) + " to " + std::to_string(piece.offset + length) + ")";
}

Step FileRun::open() {
  const std::string& input = options_.printerFile;
  if (sameFile(input, options_.pdfFile)) return fail("the PDF would replace the printer file " + input);
  OpenedFile opened = openPlainFile(input);
  // A file that could not be opened has no problem text; it goes on with fd_ at -1 to the general
  // message below.
  if (!opened.problem.empty()) return fail("the printer file " + input + " " + opened.problem);
  fd_ = opened.fd;
  size_ = opened.size;
  // Read through the descriptor, so that it is the very file just checked.
  if (fd_ >= 0) stream_.open(descriptorPath(fd_), std::ios::binary);
  if (!stream_.is_open() || !stream_) return fail("cannot read the printer file " + input);
  // End of file at the first byte means an empty file, unless the stream went bad, which is a read
  // error.
  if (stream_.peek() == std::ifstream::traits_type::eof() && !stream_.bad()) {
    if (options_.blankOk) return Step::nothingToPrint();
    return fail("the printer file " + input + " is empty: nothing was printed to it");
  }
  std::error_code ec;
  // An absolute name never starts with "|", which Ghostscript would take as
  // a command to pipe the output into.
  target_ = fs::absolute(options_.pdfFile, ec);
  if (ec || !fs::is_directory(target_.parent_path(), ec))
    return fail(input + ": the folder of " + options_.pdfFile + " does not exist");
  // A file of text prints alone is read as one; only one that holds
  // PostScript is cut into its prints, read in pieces either way.
  if (holdsOnlyText(stream_)) {
    pieces_.push_back({PrintKind::text, 0, static_cast<std::size_t>(kToTheEnd)});
  } else {
    // Looking for PostScript has moved the stream and may have left it in a failed state, in which
    // seekg would do nothing.
    stream_.clear();
    stream_.seekg(0);
    pieces_ = splitPrints(stream_);
    if (pieces_.empty()) return fail("cannot read the printer file " + input);
  }
  removeLeftoverWorkFolders(kWorkFolderName);
  std::error_code madeTemp;
  if (work_.path().empty() || !fs::create_directory(work_.path() / "gs", madeTemp))
    return fail(std::string("cannot make a temporary folder: ") + std::strerror(errno));
  gs_.tempDir = work_.path() / "gs";
  // A limit from the options wins; otherwise the file's size sets it, so size_ must be known by
  // now.
  gs_.timeLimit = options_.timeLimit.value_or(timeLimitFor(size_));
  return {};
}

// The printer commands from the settings file named, or from prtopt.grv of
// the current folder (any case), or the defaults when there is none.
std::optional<PrinterCommands> FileRun::commands() {
  // The outcome is kept, a failed read included, so the file is read and its message printed once
  // for all text prints.
  if (commands_) return *commands_;
  std::optional<fs::path> file;
  if (options_.settingsFile) {
    file = *options_.settingsFile;
  } else {
    file = DosFiles(fs::current_path()).find(kSettingsFileName);
  }
  PrinterSettings settings;
  if (!file) return *(commands_ = printerCommandsOf(settings));
  FileText text = readFile(*file);
  if (!text.ok) {
    err_ << "grvpdf: cannot read the printer settings " << file->string() << "\n";
    return *(commands_ = std::optional<PrinterCommands>{});
  }
  // A file read in part only brings a warning, while one that cannot be read at all ends the run.
  if (!readSettingsText(text.text, settings))
    err_ << "grvpdf: " << file->string()
         << " could not be read in full; default printer commands are used where it could not be read\n";
  return *(commands_ = printerCommandsOf(settings));
}

// Counts the pages by reading the print through once. The reader is kept with the print only when
// that went well.
Step FileRun::measureText(FilePrint& print, std::size_t index) {
  std::optional<PrinterCommands> commands = this->commands();
  if (!commands) return Step::failed();
  stream_.clear();
  stream_.seekg(static_cast<std::streamoff>(print.piece.offset));
  TextPrintOptions text{options_.paper,
                        options_.textForm().lines,
                        title_,
                        options_.fitPages,
                        options_.largestPageSide,
                        options_.textForm().narrowPageLines,
                        pageContentBytes(options_.memoryMegabytes)};
  auto reader = std::make_unique<TextPrintReader>(stream_, print.piece.length, *commands, text);
  PrintRead read = reader->measure();
  if (!read.ok()) return readFailed(index, read);
  print.pageCount = read.pages;
  print.pages = std::move(reader);
  return {};
}

Step FileRun::measurePostScript(FilePrint& print, std::size_t index) {
  // Ghostscript is the way until our own reader has proved that it can read the whole print; the
  // early returns below rely on this.
  print.way = PrintWay::kGhostscript;
  if (options_.ghostscriptOnly) return {};
  stream_.clear();
  stream_.seekg(static_cast<std::streamoff>(print.piece.offset));
  auto reader = std::make_unique<OwnPostScriptReader>(stream_, print.piece.length,
                                                      PostScriptPlacement{options_.paper, options_.fitPages},
                                                      pageContentBytes(options_.memoryMegabytes));
  PrintRead read = reader->measure();
  // These two end the run whoever would read the print, so they come before the question of
  // foreign PostScript.
  if (read.stopSignal != 0 || read.tooLarge) return readFailed(index, read);
  // Asked before read.ok(): a print with foreign PostScript is handed over even if measuring it
  // failed, instead of being reported as an error.
  if (!reader->foreign().empty()) return {};  // Ghostscript's to read
  if (!read.ok()) return readFailed(index, read);
  print.way = PrintWay::kOwnPostScript;
  print.pageCount = read.pages;
  print.pages = std::move(reader);
  return {};
}

Step FileRun::start(std::optional<StagedFile>& pdf) {
  Step step = open();
  if (!step.ok) return step;
  // Made only after open, which sets target_, and before the measuring, so that a PDF that cannot
  // be written is reported before that work. The caller holds it and hands it to finish.
  pdf.emplace(target_);
  if (!pdf->ok()) return fail(options_.printerFile + ": " + pdf->error());
  return measure();
}

Step FileRun::finish(StagedFile& pdf) {
  if (!pdf.commit()) return fail(options_.printerFile + ": " + pdf.error());
  return {};
}

// Neighbouring direct prints share one PDF, and each other print gets its own. With direct,
// direct, Ghostscript, direct, write is called for the ranges 0 to 2, 2 to 3 and 3 to 4, the end
// not included, and pdfs lists the results in the order of the prints.
Step FileRun::writePieces(const std::string& name, const PieceWriter& write, std::vector<fs::path>& pdfs) {
  int piece = 0;
  for (std::size_t begin = 0; begin < prints_.size();) {
    if (int sig = stopSignalWaiting()) return stopped(sig);
    // Numbered by piece, not by PDFs kept: a piece left out leaves its file.
    fs::path pdf = work_.path() / (name + "-" + std::to_string(++piece) + ".pdf");
    int fd = work_.createFile(pdf.filename());
    if (fd < 0) return fail(std::string("cannot write in the temporary folder: ") + std::strerror(errno));
    std::size_t end = begin + 1;
    if (prints_[begin].direct())
      while (end < prints_.size() && prints_[end].direct()) ++end;
    // The writer may clear this to leave its piece out of pdfs.
    bool keep = true;
    Step step = write(begin, end, fd, keep);
    ::close(fd);
    if (!step.ok) return step;
    if (keep) pdfs.push_back(pdf);
    begin = end;
  }
  return {};
}

Step FileRun::measure() {
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (int sig = stopSignalWaiting()) return stopped(sig);
    FilePrint print;
    print.piece = pieces_[i];
    // For PostScript this is a first value; measurePostScript decides.
    print.way = print.piece.kind == PrintKind::text ? PrintWay::kText : PrintWay::kOwnPostScript;
    // Added before it is measured, because describe looks up a failing print in prints_ by its
    // index.
    prints_.push_back(std::move(print));
    FilePrint& added = prints_.back();
    Step step = added.piece.kind == PrintKind::text ? measureText(added, prints_.size() - 1)
                                                    : measurePostScript(added, prints_.size() - 1);
    if (!step.ok) return step;
    if (added.way == PrintWay::kGhostscript) {
      stream_.clear();
      // No reader of ours has counted these pages, so they are counted from the PostScript itself.
      ShownExtent shown = shownExtent(stream_, added.piece.offset, added.piece.length);
      if (!shown.ok) return fail("cannot read the printer file " + options_.printerFile);
      added.pageCount = shown.pages;
    }
    // A print with no page in it puts out nothing on a printer.
    if (added.pageCount == 0) prints_.pop_back();
  }
  if (prints_.empty()) {
    if (options_.blankOk) return Step::nothingToPrint();
    if (pieces_.size() == 1 && pieces_[0].kind == PrintKind::postScript)
      return fail("the PostScript in " + options_.printerFile + " finishes no page (no showpage)");
    return fail("the printer file " + options_.printerFile + " holds nothing to print");
  }
  // The fonts are loaded only when a print needs them; a file that is all Ghostscript's does
  // without.
  if (std::any_of(prints_.begin(), prints_.end(), [](const FilePrint& p) { return p.direct(); })) {
    std::string error = loadPageFonts(fonts_);
    // Without the fonts grv's own PostScript is still Ghostscript's to read.
    if (!error.empty())
      for (FilePrint& print : prints_)
        if (print.way == PrintWay::kOwnPostScript) print.way = PrintWay::kGhostscript;
    // Asked again, as the loop may have given prints to Ghostscript. What is still direct after a
    // font error is text, which has no other way, so the run fails. Prints handed over keep the
    // page count already measured.
    bool text = std::any_of(prints_.begin(), prints_.end(), [](const FilePrint& p) { return p.direct(); });
    if (!error.empty() && text) return fail(options_.printerFile + ": " + error);
    if (error.empty()) drawer_ = std::make_unique<PageDrawer>(fonts_);
  }
  return {};
}

bool FileRun::allDirect() const {
  return std::all_of(prints_.begin(), prints_.end(), [](const FilePrint& p) { return p.direct(); });
}

// Adds up the pages of all prints, so the sum is of direct pages alone only when allDirect()
// holds.
int FileRun::directPages() const {
  int pages = 0;
  for (const FilePrint& print : prints_) pages += print.pageCount;
  return pages;
}

PdfResult FileRun::ghostscriptPdf(std::size_t index, int output, bool fit, double largestSide) {
  // The font file is read for the first print that needs Ghostscript and kept with the title for
  // the next ones, so a file without such prints never needs it.
  if (!dosFont_) {
    if (!dosFontFile_)
      return {false, "the DOSfont file dosfont.ps is not beside the program (nor in ../share/grv)", 0, 0, {}};
    FileText font = readFile(*dosFontFile_);
    if (!font.ok || font.text.empty())
      return {false, "cannot read the DOSfont file " + dosFontFile_->string(), 0, 0, {}};
    dosFont_ = font.text + "\n" + titleStatement(title_);
  }
  const FilePrint& print = prints_[index];
  stream_.clear();
  ShownExtent shown = shownExtent(stream_, print.piece.offset, print.piece.length);
  // PostScript runs in order, so the font, the title and the page set-up must precede the print.
  // The print is passed as a stretch of the stream rather than as a string, and the newline ends
  // its last word if the print itself does not.
  Job job{JobPart{*dosFont_ + "\n" + pageDeviceProlog(options_.paper, fit, largestSide)},
          JobPart{{}, &stream_, print.piece.offset, shown.length}, JobPart{"\n"}};
  return writePdfFromJob(gs_, job, output);
}

// The title is passed again for the joined PDF.
PdfResult FileRun::join(const std::vector<fs::path>& pdfs, const std::vector<PageUnit>& units, int output) {
  return joinPdfs(gs_, pdfs, units, titleStatement(title_), output);
}

}  // namespace grv
