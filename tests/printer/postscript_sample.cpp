// Writes a PostScript print of every kind of statement the printer output
// sends, for the Ghostscript check: a portrait run of two pages (the first
// broken by the line count) and a landscape run of two pages.
#include <string>

#include "harness/postscript_run.h"
#include "host/cp437.h"

int main(int argc, char** argv) {
  const char* path = grv::test::outputArgument(argc, argv);
  if (path == nullptr) return 2;
  grv::test::PostScriptRun run;
  auto& out = run.out;
  const auto& settings = run.settings;

  out.pageSetup();
  out.printText(settings.chartModeCommand, 0);
  out.printText("A(B) C:\\GRV", -1);
  out.printText(grv::cp437("┌──┐ Müller ·"), -1);
  out.printText(settings.boldOnCommand, 0);
  out.printText("Bold", 0);
  out.printText(settings.boldOffCommand, -1);
  for (int i = 1; i <= 70; ++i) out.printText("portrait line " + std::to_string(i), -1);
  out.printText(grv::PrinterOutput::formFeed, 0);
  out.printText(settings.initCommand, 0);

  out.pageTop = grv::kLandscapePageTop;
  out.pageSetup();
  out.printText(settings.wallModeCommand, 0);
  out.printText("landscape", -1);
  for (int i = 1; i <= 50; ++i) out.printText("landscape line " + std::to_string(i), -1);
  out.printText(grv::PrinterOutput::formFeed, 0);
  out.printText(settings.initCommand, 0);

  return run.writeTo(path);
}
