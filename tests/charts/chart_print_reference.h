// The chart print runs written out step by step, on a machine of their own:
// the byte stream a run must send, built from the pieces in the order the
// runs lay them out (mode command, title page, pages with their margins,
// Initialize).
#pragma once

#include <string>

#include "charts/printed_page.h"
#include "charts/title_page.h"
#include "formats/printer_settings.h"
#include "harness/chart_fixture.h"
#include "printer/printer_output.h"

namespace grv::test {

// smithFamily with Jane married to Peter HALL: four chart pages.
inline FamilyFile fourPageFamily() {
  FamilyFile f = smithFamily();
  f.person(9, "Peter", "", "Hall", 'M', 1925);
  f.marry(7, 9);
  return f;
}

struct ReferenceRun : ChartFixture {
  ReferenceRun(const FamilyFile& family, const PrinterSettings& with) {
    settings = with;
    load(family);
  }
  ReferenceRun& start() {
    output.pageSetup();
    output.printText(settings.chartModeCommand, 0);
    return *this;
  }
  ReferenceRun& title() {
    printTitlePage(output, settings, h.clock, kDefaultTitleName);
    return *this;
  }
  ReferenceRun& page(int p, int margin) {
    chart.drawChartPage(p);
    printChartPage(chart, h.screen, output, colors, margin);
    return *this;
  }
  ReferenceRun& init() {
    output.printText(settings.initCommand, 0);
    return *this;
  }
  const std::string& bytes() const { return h.printer.bytes; }

  PrinterSettings settings;
  PrinterOutput output{h.printer, h.screen, settings, colors};
};

}  // namespace grv::test
