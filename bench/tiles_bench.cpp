// Times grvpdf --tile letter on the wall chart posters of synthetic
// families (All People from record 1, the collision messages skipped,
// printed in one piece through grv's own print menu) of 1,000, 3,000,
// 10,000 and 30,000 individuals (or those named), to a text printer and
// (with --postscript) to a PostScript printer: the time, the peak memory
// of the grvpdf process (or of what it waited for, when larger), the sheets
// and the time a sheet, which stays flat as the family grows because each
// sheet draws only what falls on it. With --cells N, the poster page of N
// boxed names in ten generation rows that the benchmark timed before (a
// PostScript page of its own making, which Ghostscript reads), fitted and
// tiled.
//
//   tiles_bench [--postscript] [--memory MB] [--keep DIR] [--cells N] [individuals...]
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
#include "support/scratch_dir.h"
#include "synthetic_family.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Measured {
  bool ok = false;
  double seconds = 0, peakMb = 0;
  std::string out;
};

// The program run as a child, its output kept: its time and its peak
// memory (or that of a program it waited for, when larger).
Measured run(std::vector<std::string> args) {
  ::malloc_trim(0);
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int ends[2];
  if (::pipe(ends) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  Measured m;
  char buffer[4096];
  for (ssize_t n; error == 0 && (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
    m.out.append(buffer, static_cast<std::size_t>(n));
  ::close(ends[0]);
  int status = 0;
  rusage usage{};
  if (error != 0 || ::wait4(pid, &status, 0, &usage) != pid) return {};
  m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  m.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  m.peakMb = static_cast<double>(usage.ru_maxrss) / 1024;
  return m;
}

// The sheets of a tiled run's report, "1 page on 7 sheets of letter (...)".
long sheetsIn(const std::string& out) {
  std::size_t on = out.find(" on ");
  return on == std::string::npos ? 0 : std::atol(out.c_str() + on + 4);
}

bool familyIn(const fs::path& dir, int individuals) {
  return grv::bench::writeConverted(grv::bench::syntheticFamily(individuals), dir).empty();
}

void tiles(const char* what, const fs::path& prn, const fs::path& dir, const std::string& memory) {
  std::vector<std::string> args{GRVPDF_PROGRAM, "--tile", "letter", prn.string(),
                                (dir / "tiles.pdf").string()};
  if (!memory.empty()) args.insert(args.begin() + 1, {"--memory", memory});
  Measured m = run(args);
  std::error_code ec;
  if (!m.ok) {
    std::printf("%-44s failed: %s\n", what, m.out.c_str());
    return;
  }
  long sheets = sheetsIn(m.out);
  std::printf("%-44s %8.1f MB %9.2f s %9.1f MB peak %8ld sheets %7.3f ms a sheet\n", what,
              static_cast<double>(fs::file_size(prn, ec)) / 1e6, m.seconds, m.peakMb, sheets,
              sheets > 0 ? 1000 * m.seconds / static_cast<double>(sheets) : 0.0);
  std::fflush(stdout);
}

// The poster page of the benchmark before: cells of box lines and names in
// generation rows, one page sized by setpagedevice, the lower rows holding
// only part of the columns, as a family tree thins out.
constexpr int kRows = 10;  // generations
constexpr int kCellColumns = 11;  // characters a cell takes across
constexpr double kPitch = 7.2, kLine = 12;

std::string cellLine(int line, int cell) {
  switch (line) {
    case 0: return "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF ";
    case 1: {
      char name[16];
      std::snprintf(name, sizeof name, "\xB3Smith%04d\xB3 ", cell % 10000);
      return name;
    }
    case 2: return "\xB3 1850-19\xB3 ";
    default: return "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9 ";
  }
}

std::string cellsPoster(int cells) {
  int columns = (cells + kRows - 1) / kRows;
  double width = columns * kCellColumns * kPitch + 36, height = kRows * 6 * kLine + 36;
  std::ostringstream out;
  out << "<< /PageSize [" << width << " " << height
      << "] >> setpagedevice\r\n/DOSfont findfont\r\n 12  scalefont setfont\r\n";
  double y = height - 18 - kLine;
  for (int row = 0; row < kRows; ++row) {
    int used = row < kRows / 2 ? columns : columns / (row - kRows / 2 + 2);
    for (int line = 0; line < 6; ++line, y -= kLine) {
      if (line >= 4) continue;
      out << "18  " << y << "  moveto\r\n(";
      for (int column = 0; column < used; ++column)
        for (char c : cellLine(line, row * columns + column)) {
          if (static_cast<unsigned char>(c) > 126) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned char>(c));
            out << octal;
          } else {
            out << c;
          }
        }
      out << ") show\r\n";
    }
  }
  out << "showpage\r\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  bool postScript = false;
  int cells = 0;
  std::string memory, keep;
  std::vector<int> families;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--postscript") postScript = true;
    else if (arg == "--memory" && i + 1 < argc) memory = argv[++i];
    else if (arg == "--keep" && i + 1 < argc) keep = argv[++i];
    else if (arg == "--cells" && i + 1 < argc) cells = std::atoi(argv[++i]);
    else families.push_back(std::atoi(argv[i]));
  }
  if (cells > 0) {
    grv::fixtures::ScratchDir dir;
    fs::path prn = dir.path() / "poster.prn";
    std::ofstream(prn, std::ios::binary) << cellsPoster(cells);
    Measured fit = run({GRVPDF_PROGRAM, "--paper", "fit", prn.string(), (dir.path() / "fit.pdf").string()});
    std::printf("poster of %d cells, --paper fit: %.2f s, %.1f MB peak\n", cells, fit.seconds, fit.peakMb);
    tiles(("poster of " + std::to_string(cells) + " cells").c_str(), prn, dir.path(), memory);
    return 0;
  }
  if (families.empty()) families = {1000, 3000, 10000, 30000};
  std::printf("%-44s %11s %11s %14s %14s %17s\n", "poster, --tile letter", "printer file", "time",
              "peak memory", "sheets", "time a sheet");
  for (int individuals : families) {
    grv::fixtures::ScratchDir dir;
    if (!familyIn(dir.path(), individuals)) {
      std::fprintf(stderr, "tiles_bench: the family of %d individuals could not be made\n", individuals);
      return 1;
    }
    for (bool ps : {false, true}) {
      if (ps && !postScript) continue;
      fs::path prn = dir / ("poster-" + std::to_string(individuals) + (ps ? "-ps" : "") + ".prn");
      std::vector<std::string> keys{PRINT_BY_KEYS_PROGRAM, dir.path().string(), prn.string()};
      if (ps) keys.push_back("--postscript");
      for (const char* key : {"x", "P", "W", "G", "A", "x", "S"}) keys.push_back(key);
      if (!run(keys).ok) {
        std::fprintf(stderr, "tiles_bench: the poster of %d individuals could not be printed\n", individuals);
        return 1;
      }
      if (!keep.empty()) {
        std::error_code ec;
        fs::copy_file(prn, fs::path(keep) / prn.filename(), fs::copy_options::overwrite_existing, ec);
      }
      std::string what =
          std::to_string(individuals) + " individuals, " + (ps ? "PostScript" : "text printer");
      tiles(what.c_str(), prn, dir.path(), memory);
    }
  }
  return 0;
}
