// grv: shows and prints three-generation charts from a PAF 2.1 family.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/dos_files.h"
#include "host/printer_port.h"
#include "host/terminal.h"
#include "host/video_memory.h"
#include "host/write_failures.h"
#include "mainscreen/grv_session.h"
#include "pdfprinter/grvpdf_maker.h"
#include "pdfprinter/pdf_printer_port.h"

namespace {

const char* const kUsage =
    "usage: grv [/M] [/C] [/S] [/NOS]\n"
    "\n"
    "Shows and prints three-generation charts of a PAF 2.1 family. Run it in the\n"
    "directory that holds INDIV2.GRV (made by grvprep) and PAF's NAME2.DAT.\n"
    "\n"
    "switches (anywhere on the command line, either case):\n"
    "  /M    monochrome            /C    colour\n"
    "  /S    wait for retrace      /NOS  no retrace waiting (no difference on a terminal)\n"
    "  --help    this text          --version  the version\n"
    "\n"
    "files:  indiv2.grv, name2.dat (read), prtopt.grv (printer settings, current directory),\n"
    "        grvtitle.txt (the title page's family name and credit lines, current directory)\n"
    "\n"
    "environment:\n"
    "  GRV_PRINTER    file or device the printer output is appended to (default lpt1.prn);\n"
    "                 a name ending in .pdf or a folder: every print becomes a PDF there\n"
    "  GRV_PAPER      letter or a4: the paper of those PDFs (default: the locale's paper)\n"
    "  GRV_GRVPDF     the grvpdf program that makes them (default: beside grv, or on PATH)\n"
    "  GRV_PLAIN_LETTERS\n"
    "                 1: a text printer gets a family's accented letters as plain ones (e for é)\n"
    "  GRV_DRIVE_A .. GRV_DRIVE_Z\n"
    "                 the directory a drive letter stands for (the drive window offers A-D)\n"
    "\n"
    "exit status: 0 after Q or an orderly stop, 1 for an error it cannot go on after, 2 when\n"
    "standard input or output is not a terminal or the terminal type is not known, 128 + n\n"
    "when ended by signal n. See man grv.\n";

std::filesystem::path programFolder() {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
}

// GRV_PRINTER as a file or a device the bytes are appended to, or as a PDF
// printer (a .pdf file or a folder) that makes every print run a PDF.
std::unique_ptr<grv::PrinterPort> printerPort(grv::Clock& clock) {
  const std::string destination = grv::printerDestinationFromEnvironment();
  if (!grv::printsToPdf(destination)) return std::make_unique<grv::FilePrinterPort>(destination);
  return std::make_unique<grv::PdfPrinterPort>(
      destination, clock, grv::grvpdfMaker(grv::grvpdfProgram(programFolder()), grv::pdfPaper()));
}

// GRV_PLAIN_LETTERS set to anything but 0: the user's text printer has no
// accented letters.
bool plainLettersChosen() {
  const char* value = std::getenv("GRV_PLAIN_LETTERS");
  return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

}  // namespace

int main(int argc, char** argv) {
  grv::failWritesPastTheFileSizeLimit();
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("grv %s\n", GRV_VERSION);
      return 0;
    }
    if (!commandLine.empty()) commandLine += ' ';
    commandLine += argv[i];
  }

  grv::VideoMemory video;
  std::string whyNot;
  auto terminal = grv::Terminal::open(video, whyNot);
  if (!terminal) {
    std::fprintf(stderr, "grv: %s\n", whyNot.c_str());
    return 2;
  }
  grv::DosFiles files;
  std::unique_ptr<grv::PrinterPort> printer = printerPort(*terminal);
  grv::Screen screen(video, *terminal, *terminal);
  screen.showNow = [&terminal] { terminal->paint(); };
  std::vector<std::filesystem::path> foldersWithoutFamily;
  try {
    grv::GrvSession session(screen, *terminal, files, *printer);
    session.output.plainLetters = plainLettersChosen();
    session.run(commandLine, terminal->hasColors());
    foldersWithoutFamily = session.startUp.foldersWithoutFamily;
  } catch (const std::exception& e) {
    terminal->close();
    std::fprintf(stderr, "grv: %s\n", e.what());
    return 1;
  }
  terminal->paint();  // the quit path's last picture stays in the terminal
  terminal->close();
  // Started where there is no family: a word on what to do, once the screen
  // has gone back to the shell.
  if (!foldersWithoutFamily.empty()) std::fputs(grv::noFamilyHint(foldersWithoutFamily).c_str(), stderr);
  return 0;
}
