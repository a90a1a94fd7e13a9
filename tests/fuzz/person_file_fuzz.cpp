// A person file and NAME2.DAT through loading, drawing every chart page with
// its children list and details chart, and a run of main-screen keys. The
// children box keeps its frame and no entry runs past it.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fuzz_input.h"
#include "harness/harness.h"
#include "host/cp437.h"
#include "mainscreen/grv_session.h"
#include "support/test_files.h"

namespace {

namespace fs = std::filesystem;

// One folder for the run, removed at its end; each input rewrites the files
// in it.
struct WorkDir {
  WorkDir() {
    std::string name = (fs::temp_directory_path() / "grv-fuzz-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) grv::fuzz::broken("no scratch folder");
    path = name;
  }
  ~WorkDir() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

const fs::path& workDir() {
  static const WorkDir dir;
  return dir.path;
}

void requireChildrenFrame(const grv::VideoMemory& video, const grv::ChartPages& chart) {
  const std::string side = grv::cp437("│");
  for (int row = 17; row <= 21; ++row) {
    grv::fuzz::require(video.rowText(row).substr(10, 1) == side, "the children box lost its left frame");
    grv::fuzz::require(video.rowText(row).substr(69, 1) == side, "the children box lost its right frame");
  }
  for (int k = 1; k <= chart.childCount; ++k)
    grv::fuzz::require(chart.childText[static_cast<std::size_t>(k)].size() <= 57,
                       "a children entry is too long");
}

// Every page (the first few hundred), the More children steps and the
// details chart of each.
void drawEveryPage(grv::test::Harness& h) {
  grv::PersonStore persons;
  grv::NameFile names;
  if (!persons.open(workDir() / "INDIV2.GRV")) return;
  persons.loadPersons();
  names.open(workDir() / "NAME2.DAT");
  const grv::ColorSettings colors = grv::ColorSettings::forMode(-1);
  grv::ChartPages chart(h.screen, persons, names, colors);
  chart.drawChartFrame(true);
  for (int page = 1; page <= persons.lastPage() && page <= 300; ++page) {
    chart.drawChartPage(page);
    requireChildrenFrame(h.video, chart);
    for (int shown = 6; shown <= chart.childCount && shown <= 100; shown += 5) {
      chart.firstChildShown = shown;
      chart.showChildEntries();
      requireChildrenFrame(h.video, chart);
    }
    h.screen.openWindow(1, 1, 24, 80, 0, colors.textColor, colors.textBack, 0);
    chart.drawDetailsChart();
    h.screen.closeWindow();
  }
}

// Each byte one key; a 0 byte and the next make an extended key.
void pressKeys(grv::ScriptedKeyboard& keys, const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size() && i < 200; ++i) {
    if (bytes[i] == '\0' && i + 1 < bytes.size()) {
      keys.press(bytes.substr(i, 2));
      ++i;
    } else if (bytes[i] != '\0') {
      keys.press(bytes.substr(i, 1));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  grv::fuzz::FuzzInput in(data, size);
  grv::fixtures::writeBytes(workDir() / "INDIV2.GRV", in.bytes(static_cast<std::size_t>(in.word())));
  grv::fixtures::writeBytes(workDir() / "NAME2.DAT", in.bytes(static_cast<std::size_t>(in.word())));
  {
    grv::test::Harness h(workDir());
    drawEveryPage(h);
  }
  grv::test::Harness h(workDir());
  grv::GrvSession session(h.screen, h.clock, h.files, h.printer);
  h.keys.press(" ");  // past the title screen
  pressKeys(h.keys, in.rest());
  try {
    session.run("", true);
  } catch (const grv::KeysExhausted&) {
  }
  return 0;
}
