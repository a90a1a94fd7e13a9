// Times grvprep on a synthetic PAF database of 30,000 individuals next to a
// plain copy of the same input files, in the same run.
//
//   grvprep_bench [individuals] [repetitions]
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/paf_data.h"
#include "grvprep/conversion.h"
#include "grvprep/grvprep_run.h"
#include "support/paf_builder.h"
#include "support/scratch_dir.h"
#include "synthetic_family.h"
#include "timing.h"

namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& p) {
  std::string q = "'";
  q += p.string();
  q += '\'';
  return q;
}

using grv::bench::timed;
using grv::bench::Timing;

// A pipeline's status is that of its last command, so the printf lines below fail here when
// grvprep does.
void runOrDie(const std::string& command) {
  int status = std::system(command.c_str());
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "grvprep_bench: failed: %s\n", command.c_str());
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int individuals = argc > 1 ? std::atoi(argv[1]) : 30000;
  const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;

  // Input and grvprep's own output share paf; copy takes what cp and the in-process conversion
  // write, so neither touches the files being measured.
  grv::fixtures::ScratchDir dir;
  const fs::path paf = dir / "paf", copy = dir / "copy";
  fs::create_directories(paf);
  fs::create_directories(copy);
  grv::bench::syntheticFamily(individuals).write(paf);

  // Read and counted outside the timed runs; the counts serve only the report.
  const grv::paf::PafData data(grv::fixtures::readBytes(paf / "INDIV2.DAT"),
                               grv::fixtures::readBytes(paf / "MARR2.DAT"));
  const auto counts = grv::prep::countRecords(data);
  const auto inputBytes = fs::file_size(paf / "INDIV2.DAT") + fs::file_size(paf / "MARR2.DAT");

  // The baseline goes through the shell just as grvprep does, so the ratio below compares two
  // commands that both pay for starting processes.
  const std::string copyCommand =
      "cp " + quoted(paf / "INDIV2.DAT") + " " + quoted(paf / "MARR2.DAT") + " " + quoted(copy);
  const std::string grvprepCommand =
      "printf '%s\\n' " + quoted(paf) + " | " + quoted(GRVPREP_PROGRAM) + " >/dev/null";
  runOrDie(grvprepCommand);  // once to warm the file cache

  const Timing cp = timed(repetitions, [&] { runOrDie(copyCommand); });
  const Timing prep = timed(repetitions, [&] { runOrDie(grvprepCommand); });
  // Leaves out the shell and the program's start, which the figure for grvprep includes. The
  // result goes to copy, so paf keeps the person file grvprep wrote, whose size is printed below.
  const Timing inProcess = timed(repetitions, [&] {
    std::string error =
        grv::prep::convertPafFiles({paf / "INDIV2.DAT", paf / "MARR2.DAT", copy / "INDIV2.GRV"});
    if (!error.empty()) std::fprintf(stderr, "grvprep_bench: %s\n", error.c_str()), std::exit(1);
  });

  // file_size returns an integer type that differs between platforms, hence the casts to match
  // %llu.
  std::printf(
      "grvprep on %d individuals, %d marriages -> %d person records (%llu input bytes, %llu output bytes)\n",
      counts.individuals, counts.marriages, counts.lastRecord, static_cast<unsigned long long>(inputBytes),
      static_cast<unsigned long long>(fs::file_size(paf / "INDIV2.GRV")));
  std::printf("best of %d runs (median in brackets):\n", repetitions);
  std::printf("  cp of INDIV2.DAT and MARR2.DAT     %8.2f ms  (%.2f)\n", cp.best, cp.median);
  std::printf("  printf DIR | grvprep               %8.2f ms  (%.2f)\n", prep.best, prep.median);
  std::printf("  ratio grvprep / cp                 %8.1f x   (%.1f)\n", prep.best / cp.best,
              prep.median / cp.median);
  std::printf("  conversion inside one process      %8.2f ms  (%.2f)\n", inProcess.best, inProcess.median);

  // The hardest input within PAF's limits for the marriage chains: one
  // couple married 16,000 times, each marriage two more records.
  const fs::path many = dir / "many";
  fs::create_directories(many);
  // add returns the number that marry takes, so both individuals must exist before the loop. All
  // 16,000 marriages name the same two, which makes each partner's chain as long as the whole
  // marriage file.
  grv::fixtures::PafBuilder couple;
  const int husband = couple.add({.given1 = "Often", .sex = 'M'});
  const int wife = couple.add({.given1 = "Again", .sex = 'F'});
  for (int m = 0; m < 16000; ++m) couple.marry({.husband = husband, .wife = wife});
  couple.write(many);
  const std::string manyCommand =
      "printf '%s\\n' " + quoted(many) + " | " + quoted(GRVPREP_PROGRAM) + " >/dev/null";
  // No untimed run goes first here, so with one repetition the figure includes the first reading
  // of these files by grvprep.
  const Timing married = timed(repetitions, [&] { runOrDie(manyCommand); });
  // The size is read after the timed runs, since grvprep creates the file in them.
  std::printf("one couple married 16,000 times -> %llu output bytes:\n",
              static_cast<unsigned long long>(fs::file_size(many / "INDIV2.GRV")));
  std::printf("  printf DIR | grvprep               %8.2f ms  (%.2f)\n", married.best, married.median);
  return 0;
}
