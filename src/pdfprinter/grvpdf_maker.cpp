#include "pdfprinter/grvpdf_maker.h"

#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "host/program_run.h"

namespace grv {
namespace fs = std::filesystem;

namespace {

// grvpdf's exit status for a print with nothing on it (with --blank-ok).
constexpr int kNothingToPrint = 3;

bool executable(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec) && ::access(file.c_str(), X_OK) == 0;
}

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

// The last line grvpdf said, without its name and the private file's.
std::string problemOf(const std::string& err, const fs::path& printerFile) {
  std::string line;
  std::size_t end = err.find_last_not_of("\n");
  if (end != std::string::npos) {
    std::size_t start = err.rfind('\n', end);
    line = err.substr(start == std::string::npos ? 0 : start + 1,
                      end - (start == std::string::npos ? 0 : start + 1) + 1);
  }
  for (const std::string& front : {std::string("grvpdf: "), printerFile.string() + ": "})
    if (line.compare(0, front.size(), front) == 0) line.erase(0, front.size());
  return line.empty() ? "grvpdf ended without saying why" : line;
}

// The locale that decides the paper, as the C library chooses it.
std::string paperLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"})
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') return value;
  return {};
}

}  // namespace

std::string grvpdfProgram(const fs::path& grvFolder) {
  if (const char* set = std::getenv("GRV_GRVPDF"); set != nullptr && *set != '\0') return set;
  for (const fs::path& candidate : {grvFolder / "grvpdf", grvFolder / ".." / "grvpdf" / "grvpdf"})
    if (executable(candidate)) return candidate.lexically_normal().string();
  return "grvpdf";
}

std::string pdfPaper() {
  if (const char* set = std::getenv("GRV_PAPER"); set != nullptr && *set != '\0') {
    const std::string paper = lowerCase(set);
    if (paper == "a4" || paper == "letter") return paper;
  }
  // The C locale's paper is A4 in the C library, but a user who set no
  // locale has said nothing about paper: grvpdf's own letter then.
  std::string paper = "letter";
  const std::string named = paperLocaleName();
  if (named.empty() || named == "C" || named == "POSIX" || named.rfind("C.", 0) == 0) return paper;
  if (locale_t locale = ::newlocale(LC_PAPER_MASK, named.c_str(), nullptr); locale != nullptr) {
    // glibc gives the width in millimetres as a number in the pointer.
    const auto width = reinterpret_cast<std::intptr_t>(::nl_langinfo_l(_NL_PAPER_WIDTH, locale));
    if (width == 210) paper = "a4";
    ::freelocale(locale);
  }
  return paper;
}

PdfMaker grvpdfMaker(std::string program, std::string paper) {
  return [program, paper](const fs::path& printerFile, const fs::path& pdf, bool onePage) {
    const std::vector<std::string> args = {"--blank-ok",         "--paper",   onePage ? "fit" : paper, "--",
                                           printerFile.string(), pdf.string()};
    const ProgramRun run = runProgram(program, args);
    if (run.status == 0) return PdfMade{PdfMade::Outcome::written, {}};
    if (run.status == kNothingToPrint) return PdfMade{PdfMade::Outcome::nothingPrinted, {}};
    if (run.status < 0)
      return PdfMade{PdfMade::Outcome::failed,
                     "the program " + program + " could not be started (" + run.startError +
                         "); grv looks for grvpdf beside itself and on PATH, or where GRV_GRVPDF names"};
    return PdfMade{PdfMade::Outcome::failed, problemOf(run.err, printerFile)};
  };
}

}  // namespace grv
