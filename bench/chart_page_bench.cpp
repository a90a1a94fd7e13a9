// Times drawing chart pages one after another, as N pressed again and again
// does, on a sound family of 16,000 couples and on the same family damaged
// so that one children chain runs in a ring through every record (each
// couple's first child is in the ring, so every page lists every record).
//
//   chart_page_bench [couples] [pages]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "charts/chart_page.h"
#include "formats/name_file.h"
#include "harness/family_file.h"
#include "harness/harness.h"
#include "person/person_store.h"
#include "screen/colors.h"
#include "support/scratch_dir.h"
#include "timing.h"

namespace {

grv::test::FamilyFile couples(int count, bool ring) {
  grv::test::FamilyFile family;
  for (int c = 0; c < count; ++c) {
    int husband = 2 * c + 1, wife = 2 * c + 2;
    family.person(husband, "John", "Henry", "Surname" + std::to_string(c % 500), 'M', 1850 + c % 100);
    family.person(wife, "Mary", "Ann", "Other" + std::to_string(c % 400), 'F', 1852 + c % 100);
    family.marry(husband, wife);
  }
  const int records = 2 * count;
  for (int c = 0; c < count; ++c) {
    // Sound: the next couple's husband is this couple's only child.
    int child = 2 * c + 3;
    if (!ring && child > records) child = 0;
    if (ring && child > records) child = 1;
    family.at(2 * c + 1).firstChild = family.at(2 * c + 2).firstChild = static_cast<std::int16_t>(child);
  }
  if (ring)
    for (int n = 1; n <= records; ++n) family.at(n).nextSibling = static_cast<std::int16_t>(n % records + 1);
  return family;
}

void run(const char* what, int count, int pages, bool ring) {
  grv::fixtures::ScratchDir dir;
  couples(count, ring).write(dir.path());
  grv::test::Harness h(dir.path());
  grv::PersonStore persons;
  grv::NameFile names;
  persons.open(dir.path() / "INDIV2.GRV");
  names.open(dir.path() / "NAME2.DAT");
  persons.loadPersons();
  grv::ColorSettings colors;
  grv::ChartPages chart(h.screen, persons, names, colors);
  chart.drawChartFrame(true);
  int page = 0;
  auto t = grv::bench::timed(3, [&] {
    for (int i = 0; i < pages; ++i) chart.drawChartPage(page++ % persons.lastPage() + 1);
  });
  std::printf("%-44s %6d pages in %9.1f ms (median %9.1f), %7.2f ms a page, %d children listed\n", what,
              pages, t.best, t.median, t.best / pages, chart.childCount);
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 16000;
  const int pages = argc > 2 ? std::atoi(argv[2]) : 200;
  run("sound family", count, pages, false);
  run("children chain in a ring through every record", count, pages, true);
  return 0;
}
