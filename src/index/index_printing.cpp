#include "index/index_printing.h"

#include "host/cp437.h"
#include "host/keyboard.h"
#include "index/index_run.h"

namespace grv {
namespace {

// The progress window, where the turn-over window also stands.
constexpr int kTop = 9, kLeft = 24, kBottom = 16, kRight = 54;
constexpr int kDoubleFrame = 2;

}  // namespace

IndexPrinter::IndexPrinter(Screen& screen, PersonStore& persons, const NameFile& names,
                           const ColorSettings& colors, PrinterSettings& settings, PrinterOutput& output)
    : screen_(screen), persons_(persons), names_(names), colors_(colors), settings_(settings),
      output_(output) {}

void IndexPrinter::printIndex(IndexKind kind, std::string_view stampDate, std::string_view stampTime) {
  output_.printCancelled = 0;
  if (!indexOptions()) return;
  // An Esc or a failed write while the alignment lines printed belongs to
  // that print, not to the index.
  output_.printCancelled = 0;
  output_.beginRun(kind == IndexKind::wall ? "wall-chart-index" : "index");

  SurnameTable table;
  if (!prepareIndex(kind, table)) {
    screen_.closeWindow();
    screen_.closeWindow();
    output_.printCancelled = -1;
    return;
  }
  showPrintingWindow();
  IndexRun run(screen_, colors_, settings_, output_, IndexSources{persons_, names_, table, kind});
  run.documentStart(stampDate, stampTime);
  bool cancelled = !run.pass(1);
  if (!cancelled && settings_.indexDoubleSided != 0) cancelled = !(turnOverPaper() && run.pass(2));
  finishRun(cancelled);
}

bool IndexPrinter::prepareIndex(IndexKind kind, SurnameTable& table) {
  screen_.openWindow(kTop, kLeft, kBottom, kRight, kDoubleFrame, colors_.bar(), 1);
  screen_.writeDirect("Preparing Index", 10, 32, barAttr());
  screen_.writeDirect("Please wait.....", 12, 31, barAttr());
  writeEscLine();
  const EscPoll escPressed = [this] {
    auto key = screen_.pollKey();
    return key && *key == keys::kEsc;
  };
  return collectSurnames(table, persons_, names_, kind, escPressed) && rankSurnames(table, escPressed);
}

void IndexPrinter::writeEscLine() { writePieces(15, 29, {{"Press "}, {"[ESC]", true}, {" to cancel"}}); }

void IndexPrinter::showPrintingWindow() {
  screen_.drawBox(kTop, kLeft, kBottom, kRight, kDoubleFrame, colors_.bar());
  screen_.writeDirect("Printing Index", 10, 32, barAttr());
  screen_.writeDirect("Current Page     % Complete", 12, 26, barAttr());
  writeEscLine();
}

// Between the passes of double-sided printing: false when Esc ends the run
// after the right-hand pages.
bool IndexPrinter::turnOverPaper() { return output_.paperTurnedOver(); }

// Closes the progress and the options windows and leaves the printer in its
// normal mode, also after Esc.
void IndexPrinter::finishRun(bool cancelled) {
  screen_.closeWindow();
  screen_.closeWindow();
  if (output_.printCancelled == 0) {
    output_.printText(settings_.initCommand, 0);
  } else if (!output_.writeFailed()) {
    output_.printCancelled = 0;
    output_.printText(settings_.initCommand, 0);
    output_.printCancelled = -1;
  }
  if (cancelled) output_.printCancelled = -1;
}

}  // namespace grv
