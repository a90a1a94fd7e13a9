// An imported family loaded as grv loads it, and one of its chart pages
// drawn on the headless screen.
#pragma once

#include "charts/chart_page.h"
#include "gedcom_fixture.h"
#include "harness/harness.h"
#include "person/person_store.h"
#include "screen/colors.h"

namespace grv::gedcom::test {

struct ChartScreen {
  explicit ChartScreen(Imported& f) : h{f.dir.path()}, names(f.names) {
    loaded = persons.open(f.dir / "INDIV2.GRV");
    if (loaded) persons.loadPersons();
  }

  void draw(int page) {
    ChartPages chart{h.screen, persons, names, colors};
    chart.drawChartFrame(true);
    chart.drawChartPage(page);
  }

  grv::test::Harness h;
  NameFile& names;
  PersonStore persons;
  ColorSettings colors = ColorSettings::forMode(-1);
  bool loaded = false;
};

}  // namespace grv::gedcom::test
