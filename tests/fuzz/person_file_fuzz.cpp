// A person file and NAME2.DAT through loading, drawing every chart page with
// its children list and details chart, the name index's entries and Find's
// rows, and a run of main-screen keys. The children box keeps its frame and
// no entry runs past it. The top bit of the person file's length word puts
// the family mark in front of NAME2.DAT, so marked families (accented letters, the date mark's
// early years and qualifiers) are explored as much as PAF's: their texts
// hold nothing above 127 but the accented letters, and their dates keep
// their widths.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "find/find_list.h"
#include "fuzz_input.h"
#include "harness/harness.h"
#include "host/cp437.h"
#include "host/cp437_letters.h"
#include "index/index_entries.h"
#include "mainscreen/grv_session.h"
#include "person/names.h"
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

void requireTexts(const grv::NameFile& names, const std::string& text) {
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    grv::fuzz::require(c < 128 || (names.familyMarked() && grv::isCp437Letter(c)),
                       "a name text holds a byte above 127 that is no accented letter of a marked family");
  }
}

void requireDates(const grv::NameFile& names, const grv::PackedDate& date) {
  const bool marked = names.familyMarked();
  const std::size_t qualified = grv::qualifiedDateText(date, marked).size();
  grv::fuzz::require(grv::dateText(date, marked).size() == grv::kDateTextLength,
                     "a date text is not 11 long");
  grv::fuzz::require(qualified == grv::kDateTextLength || (marked && qualified == grv::kDateTextLength + 1),
                     "a qualified date text is neither 11 nor a marked family's 12 long");
  const std::size_t year = grv::markedYearText(date, marked).size();
  grv::fuzz::require(year == 4 || (marked && year == 5), "a year is neither 4 nor a marked family's 5 long");
}

// Every record's texts and dates, its index entry and the index's order,
// and Find's rows.
void readEveryRecord(grv::PersonStore& persons, const grv::NameFile& names) {
  grv::Person p;
  std::vector<std::string> entries;
  for (int n = 1; n <= persons.personCount() && n <= 2000; ++n) {
    persons.fetchPerson(n, p);
    for (int text : {p.surname, p.givenName1, p.givenName2}) requireTexts(names, names.nameText(text));
    requireTexts(names, names.placeText(p.birth.place));
    for (const grv::PackedDate* d :
         {&p.birth.date, &p.christening.date, &p.death.date, &p.burial.date, &p.marriageDate})
      requireDates(names, *d);
    entries.push_back(grv::indexEntry(n, p, grv::IndexKind::chart, persons, names));
    grv::fuzz::require(entries.back().size() >= grv::kEntryTail, "an index entry lost its figures");
  }
  grv::orderEntries(entries, names.familyMarked());
  grv::FindList find(persons, names);
  find.matches("a");
}

// Every page (the first few hundred), the More children steps and the
// details chart of each.
void drawEveryPage(grv::test::Harness& h) {
  grv::PersonStore persons;
  grv::NameFile names;
  if (!persons.open(workDir() / "INDIV2.GRV")) return;
  persons.loadPersons();
  names.open(workDir() / "NAME2.DAT");
  readEveryRecord(persons, names);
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
  const int personLength = in.word();
  const bool marked = (personLength & 0x8000) != 0;
  grv::fixtures::writeBytes(workDir() / "INDIV2.GRV",
                            in.bytes(static_cast<std::size_t>(personLength & 0x7FFF)));
  std::vector<std::uint8_t> names = in.bytes(static_cast<std::size_t>(in.word()));
  if (marked) names.insert(names.begin(), grv::kFamilyMark.begin(), grv::kFamilyMark.end());
  grv::fixtures::writeBytes(workDir() / "NAME2.DAT", names);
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
