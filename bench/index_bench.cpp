// Times the chart index on a synthetic family of 30,000 individuals: the
// preparation (collecting and ranking the surnames) and the whole run from
// the options screen's "I" to the last byte in the printer file, headless
// and with a keyboard that compares the screen at every poll as the
// terminal does before it paints. With --terminal the whole run goes
// through the real terminal as well (run it in a terminal of 80 x 25 or
// more; the figures are printed when it is closed again).
//
//   index_bench [individuals] [repetitions] [--terminal]
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "family_files.h"
#include "formats/name_file.h"
#include "formats/printer_settings.h"
#include "host/dos_files.h"
#include "host/headless.h"
#include "host/printer_port.h"
#include "host/terminal.h"
#include "host/video_memory.h"
#include "index/index_entries.h"
#include "index/index_printing.h"
#include "person/person_store.h"
#include "printer/printer_output.h"
#include "screen/colors.h"
#include "screen/screen.h"
#include "support/scratch_dir.h"
#include "synthetic_family.h"
#include "timing.h"

namespace {

namespace fs = std::filesystem;

using grv::bench::timed;
using grv::bench::Timing;

// "I" on the options screen; no key while printing. With paintCheck every
// poll compares the screen with the one last painted and copies it when
// it changed, the work the terminal does before it paints; with a
// terminal the poll is the terminal's own.
class BenchKeyboard : public grv::Keyboard {
 public:
  BenchKeyboard(const grv::VideoMemory& video, bool paintCheck, grv::Keyboard* terminal = nullptr)
      : video_(video), paintCheck_(paintCheck), terminal_(terminal) {}
  std::string waitKey() override { return "I"; }
  std::optional<std::string> pollKey() override {
    ++polls;
    if (terminal_ != nullptr) return terminal_->pollKey();
    if (paintCheck_ && std::memcmp(video_.cells().data(), shown_.data(), sizeof shown_) != 0) {
      shown_ = video_.cells();
      ++paints;
    }
    return std::nullopt;
  }
  long polls = 0, paints = 0;

 private:
  const grv::VideoMemory& video_;
  bool paintCheck_;
  grv::Keyboard* terminal_;
  std::array<grv::Cell, grv::kScreenRows * grv::kScreenCols> shown_{};
};

struct NullSpeaker : grv::Speaker {
  void tone(int, double) override {}
};

struct Family {
  grv::PersonStore persons;
  grv::NameFile names;
};

// The screen and settings of one kind of run over the family.
struct Machine {
  Machine(Family& family, const fs::path& dir, grv::VideoMemory& video, bool paintCheck,
          grv::Keyboard* terminal = nullptr)
      : family(family), printerFile(dir / "index.prn"),
        files(dir, [](char) { return std::optional<std::string>{}; }), keyboard(video, paintCheck, terminal),
        screen(video, keyboard, speaker) {}

  // One whole run from "I"; the printer file is written afresh.
  std::uintmax_t printIndex() {
    fs::remove(printerFile);
    {
      grv::FilePrinterPort port(printerFile.string());
      grv::PrinterOutput output(port, screen, settings, colors);
      grv::IndexPrinter index(screen, family.persons, family.names, colors, settings, output);
      index.printIndex(grv::IndexKind::chart);
    }
    return fs::file_size(printerFile);
  }

  Family& family;
  fs::path printerFile;
  grv::DosFiles files;
  BenchKeyboard keyboard;
  NullSpeaker speaker;
  grv::Screen screen;
  grv::ColorSettings colors;
  grv::PrinterSettings settings;
};

// marked: the name file carries the family mark, as ged2paf writes it, so the
// index orders without accents.
void prepareFamily(const fs::path& dir, int individuals, bool marked = false) {
  grv::fixtures::PafBuilder family = grv::bench::syntheticFamily(individuals);
  if (marked) family.markFamily();
  std::string error = grv::bench::writeConverted(std::move(family), dir);
  if (!error.empty()) std::fprintf(stderr, "index_bench: %s\n", error.c_str()), std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  const int individuals = argc > 1 ? std::atoi(argv[1]) : 30000;
  const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
  const bool underTerminal = argc > 3 && std::string(argv[3]) == "--terminal";

  grv::fixtures::ScratchDir dir;
  prepareFamily(dir.path(), individuals);
  Family family;
  if (!family.persons.open(dir / "INDIV2.GRV") || !family.names.open(dir / "NAME2.DAT")) {
    std::fprintf(stderr, "index_bench: the person file cannot be read\n");
    return 1;
  }
  family.persons.loadPersons();

  grv::VideoMemory video;
  Machine headless(family, dir.path(), video, false);
  grv::SurnameTable table;
  const grv::EscPoll noEsc = [&] { return headless.screen.pollKey().has_value(); };
  const Timing preparation = timed(repetitions, [&] {
    grv::collectSurnames(table, family.persons, family.names, grv::IndexKind::chart, noEsc);
    grv::rankSurnames(table, noEsc);
  });
  std::uintmax_t bytes = 0;
  const Timing whole = timed(repetitions, [&] { bytes = headless.printIndex(); });
  Machine checked(family, dir.path(), video, true);
  const Timing withPaintCheck = timed(repetitions, [&] { checked.printIndex(); });
  const long polls = checked.keyboard.polls / repetitions, paints = checked.keyboard.paints / repetitions;

  // The same family marked.
  grv::fixtures::ScratchDir markedDir;
  prepareFamily(markedDir.path(), individuals, true);
  Family markedFamily;
  if (!markedFamily.persons.open(markedDir / "INDIV2.GRV") ||
      !markedFamily.names.open(markedDir / "NAME2.DAT")) {
    std::fprintf(stderr, "index_bench: the marked person file cannot be read\n");
    return 1;
  }
  markedFamily.persons.loadPersons();
  Machine markedMachine(markedFamily, markedDir.path(), video, false);
  const Timing marked = timed(repetitions, [&] { markedMachine.printIndex(); });

  Timing terminal{}, terminalPreparation{};
  if (underTerminal) {
    std::string whyNot;
    auto term = grv::Terminal::open(video, whyNot);
    if (!term) {
      std::fprintf(stderr, "index_bench: %s\n", whyNot.c_str());
      return 1;
    }
    Machine painted(family, dir.path(), video, false, term.get());
    const grv::EscPoll terminalPoll = [&] { return painted.screen.pollKey().has_value(); };
    terminalPreparation = timed(repetitions, [&] {
      grv::collectSurnames(table, family.persons, family.names, grv::IndexKind::chart, terminalPoll);
      grv::rankSurnames(table, terminalPoll);
    });
    terminal = timed(repetitions, [&] { painted.printIndex(); });
    term->close();
  }

  // Under the terminal the figures go to stderr, which can be kept in a file.
  std::FILE* out = underTerminal ? stderr : stdout;
  std::fprintf(
      out, "chart index of %d individuals: %d person records, %d surnames, %ju bytes to the printer file\n",
      individuals, family.persons.personCount(), table.count(), bytes);
  std::fprintf(out, "best of %d runs (median in brackets):\n", repetitions);
  std::fprintf(out, "  preparation (collecting and ranking)     %8.2f ms  (%.2f)   goal < 250 ms\n",
               preparation.best, preparation.median);
  std::fprintf(out, "  whole run to the printer file            %8.2f ms  (%.2f)   goal < 500 ms\n",
               whole.best, whole.median);
  std::fprintf(
      out, "  whole run, screen compared at each poll  %8.2f ms  (%.2f)   %ld polls, %ld changed screens\n",
      withPaintCheck.best, withPaintCheck.median, polls, paints);
  std::fprintf(out, "  whole run, the family marked (ged2paf's) %8.2f ms  (%.2f)   ratio to unmarked %.2f\n",
               marked.best, marked.median, marked.best / whole.best);
  if (underTerminal && terminal.best > 0) {
    std::fprintf(out, "  preparation under the terminal           %8.2f ms  (%.2f)\n",
                 terminalPreparation.best, terminalPreparation.median);
    std::fprintf(out, "  whole run under the terminal             %8.2f ms  (%.2f)\n", terminal.best,
                 terminal.median);
  }
  return 0;
}
