// Times grvpdf on text printer files of the sizes families reach: all
// charts (title page and every chart page, printed by grv's own print menu)
// of synthetic families of 2,157, 3,000 and 30,000 individuals, and the All
// People wall chart of the 30,000 (skipped with --no-wall), and the wall
// chart poster of the 2,157 (or --poster-of N) with --paper fit and --tile
// letter (skipped with --no-poster); with --postscript each of them printed
// for a PostScript printer as well, which grvpdf reads itself. Each file is
// made into a PDF by the grvpdf program, and with --ghostscript also as
// before: a text printer's file as before this program wrote text pages
// itself (the whole file read and laid out, and the pages interpreted by
// Ghostscript through DOSfont), a PostScript printer's file by Ghostscript
// (grvpdf --ghostscript). Prints the time, the peak memory (of the
// converting process and what it waited for) and the PDF's size.
//
//   grvpdf_bench [--ghostscript] [--postscript] [--no-wall] [--no-poster] [--poster-of N]
//                [--keep DIR] [individuals... | FILE.prn...]
//
// --keep DIR keeps the printer files and the PDFs there; printer files named are
// converted instead of the families' (text printer files of the default
// printer commands).
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "family_files.h"
#include "formats/printer_settings.h"
#include "grvpdf/grvpdf_options.h"
#include "grvpdf/postscript/ghostscript.h"
#include "grvpdf/postscript/pdf_job.h"
#include "grvpdf/text/text_stream.h"
#include "support/scratch_dir.h"
#include "synthetic_family.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Measured {
  bool ok = false;
  double seconds = 0, peakMb = 0;
};

// Runs the action in a child process: its time and its peak memory, or
// that of a program it waited for when larger. The child starts as large
// as this process is (and the kernel counts that for a program it starts),
// so what this process no longer uses is given back first.
Measured inChild(const std::function<int()>& action) {
  ::malloc_trim(0);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = ::fork();
  if (pid == 0) std::_Exit(action());
  int status = 0;
  rusage usage{};
  if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) return {};
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return {WIFEXITED(status) && WEXITSTATUS(status) == 0, seconds,
          static_cast<double>(usage.ru_maxrss) / 1024};
}

int runProgram(std::vector<std::string> args, bool quiet = true) {
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quiet) posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (error != 0 || ::waitpid(pid, &status, 0) != pid) return 1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text pages as grvpdf made them before it wrote PDF itself.
int ghostscriptPath(const fs::path& printerFile, const fs::path& pdf) {
  std::string stream = readAll(printerFile);
  auto pages = grv::layoutTextStream(stream, grv::printerCommandsOf(grv::PrinterSettings{}));
  std::string job = grv::textPagesJob(readAll(DOSFONT_FILE), pages, grv::kLetter);
  grv::Ghostscript gs;
  gs.timeLimit = std::chrono::hours(1);
  return grv::writePdf(job, pdf, gs).ok ? 0 : 1;
}

int pdfPages(const fs::path& printerFile, const grv::TextForm& form) {
  int pages = 0;
  grv::TextContentLayout layout(grv::printerCommandsOf(grv::PrinterSettings{}), form, {},
                                [&](grv::PageContent&) { ++pages; });
  std::ifstream in(printerFile, std::ios::binary);
  std::vector<char> piece(1 << 20);
  while (in) {
    in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
    layout.feed(std::string_view(piece.data(), static_cast<std::size_t>(in.gcount())));
  }
  layout.finish();
  return pages;
}

void report(const char* how, const Measured& m, const fs::path& pdf) {
  std::error_code ec;
  double mb = static_cast<double>(fs::file_size(pdf, ec)) / 1e6;
  if (!m.ok) {
    std::printf("    %-12s failed\n", how);
    return;
  }
  std::printf("    %-12s %9.2f s %9.1f MB peak, PDF %8.1f MB\n", how, m.seconds, m.peakMb, mb);
}

// The pages a PostScript printer's file shows.
int postScriptPages(const fs::path& printerFile) {
  std::ifstream in(printerFile, std::ios::binary);
  std::error_code ec;
  return grv::shownExtent(in, 0, fs::file_size(printerFile, ec)).pages;
}

void convert(const char* what, const fs::path& printerFile, const fs::path& dir, bool ghostscript,
             const std::string& keep, bool fit = false, bool postScript = false) {
  std::error_code ec;
  if (!keep.empty())
    fs::copy_file(printerFile, fs::path(keep) / printerFile.filename(), fs::copy_options::overwrite_existing,
                  ec);
  int pages = postScript
                  ? postScriptPages(printerFile)
                  : pdfPages(printerFile, fit ? grv::TextForm{0, grv::kDefaultFormLines} : grv::TextForm{});
  std::printf("%s%s: %d pages, printer file %.1f MB\n", what, postScript ? ", PostScript" : "", pages,
              static_cast<double>(fs::file_size(printerFile, ec)) / 1e6);
  fs::path pdf = dir / "new.pdf";
  std::vector<std::string> args{GRVPDF_PROGRAM, printerFile.string(), pdf.string()};
  if (fit) args.insert(args.begin() + 1, {"--paper", "fit"});
  report(fit ? "grvpdf fit" : "grvpdf", inChild([&] { return runProgram(args); }), pdf);
  if (fit) {
    fs::path tiles = dir / "tiles.pdf";
    std::vector<std::string> tiled{GRVPDF_PROGRAM, "--tile", "letter", printerFile.string(), tiles.string()};
    report("grvpdf tiles", inChild([&] { return runProgram(tiled); }), tiles);
  }
  if (ghostscript) {
    fs::path old = dir / "old.pdf";
    if (postScript) {
      std::vector<std::string> before{GRVPDF_PROGRAM, "--ghostscript", printerFile.string(), old.string()};
      if (fit) before.insert(before.begin() + 1, {"--paper", "fit"});
      report("Ghostscript", inChild([&] { return runProgram(before); }), old);
    } else {
      report("Ghostscript", inChild([&] { return ghostscriptPath(printerFile, old); }), old);
    }
    if (!keep.empty())
      fs::copy_file(old, fs::path(keep) / printerFile.filename().replace_extension(".gs.pdf"),
                    fs::copy_options::overwrite_existing, ec);
  }
  if (!keep.empty())
    fs::copy_file(pdf, fs::path(keep) / printerFile.filename().replace_extension(".pdf"),
                  fs::copy_options::overwrite_existing, ec);
  std::fflush(stdout);
}

bool familyIn(const fs::path& dir, int individuals) {
  return grv::bench::writeConverted(grv::bench::syntheticFamily(individuals), dir).empty();
}

}  // namespace

// A print through grv's own print menu: its keys after the title screen.
bool printed(const fs::path& dir, const fs::path& prn, bool postScript, std::vector<std::string> keys) {
  std::vector<std::string> args{PRINT_BY_KEYS_PROGRAM, dir.string(), prn.string()};
  if (postScript) args.push_back("--postscript");
  args.push_back("x");
  args.insert(args.end(), keys.begin(), keys.end());
  return runProgram(args) == 0;
}

int main(int argc, char** argv) {
  bool ghostscript = false, wall = true, poster = true, postScript = false;
  int posterIndividuals = 2157;
  std::string keep;
  std::vector<int> families;
  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--ghostscript") ghostscript = true;
    else if (arg == "--postscript") postScript = true;
    else if (arg == "--no-wall") wall = false;
    else if (arg == "--no-poster") poster = false;
    else if (arg == "--poster-of" && i + 1 < argc) posterIndividuals = std::atoi(argv[++i]);
    else if (arg == "--keep" && i + 1 < argc) keep = argv[++i];
    else if (arg.ends_with(".prn")) files.emplace_back(arg);
    else families.push_back(std::atoi(argv[i]));
  }
  if (!files.empty()) {
    grv::fixtures::ScratchDir dir;
    for (const auto& file : files) convert(file.filename().c_str(), file, dir.path(), ghostscript, keep);
    return 0;
  }
  if (families.empty()) families = {2157, 3000, 30000};

  for (int individuals : families) {
    grv::fixtures::ScratchDir dir;
    if (!familyIn(dir.path(), individuals)) return 1;
    for (bool ps : {false, true}) {
      if (ps && !postScript) continue;
      fs::path prn = dir / ("charts-" + std::to_string(individuals) + (ps ? "-ps" : "") + ".prn");
      if (!printed(dir.path(), prn, ps, {"P", "T", "C"})) {
        std::fprintf(stderr, "grvpdf_bench: the charts of %d individuals could not be printed\n",
                     individuals);
        return 1;
      }
      convert(("all charts, " + std::to_string(individuals) + " individuals").c_str(), prn, dir.path(),
              ghostscript, keep, false, ps);
    }
  }
  if (poster) {
    // The wall chart in one piece ("S"), All People from record 1, the
    // collision messages skipped ("A"), made one page with --paper fit.
    grv::fixtures::ScratchDir dir;
    if (!familyIn(dir.path(), posterIndividuals)) return 1;
    for (bool ps : {false, true}) {
      if (ps && !postScript) continue;
      fs::path prn = dir / ("poster-" + std::to_string(posterIndividuals) + (ps ? "-ps" : "") + ".prn");
      if (!printed(dir.path(), prn, ps, {"P", "W", "G", "A", "x", "S"})) {
        std::fprintf(stderr, "grvpdf_bench: the poster could not be printed\n");
        return 1;
      }
      convert(("wall chart poster, " + std::to_string(posterIndividuals) + " individuals").c_str(), prn,
              dir.path(), ps && ghostscript, keep, true, ps);
    }
  }
  if (wall) {
    grv::fixtures::ScratchDir dir;
    fs::path prn = dir / "wallchart.prn";
    if (runProgram({WALLPRINT_BENCH_PROGRAM, "30000", "1", prn.string()}) != 0) {
      std::fprintf(stderr, "grvpdf_bench: the wall chart could not be printed\n");
      return 1;
    }
    convert("All People wall chart, 30,000 individuals", prn, dir.path(), ghostscript, keep);
    if (postScript) {
      // The same chart in strips through grv's own print menu ("W").
      fs::path ps = dir / "wallchart-ps.prn";
      if (!familyIn(dir.path(), 30000) || !printed(dir.path(), ps, true, {"P", "W", "G", "A", "x", "W"})) {
        std::fprintf(stderr, "grvpdf_bench: the PostScript wall chart could not be printed\n");
        return 1;
      }
      convert("All People wall chart, 30,000 individuals", ps, dir.path(), ghostscript, keep, false, true);
    }
  }
  return 0;
}
