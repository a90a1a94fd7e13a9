// Writes a double-sided PostScript print of all charts, made by keys from
// the main screen, for the Ghostscript check: PostScript switched on in the
// printer configuration, then "T", "D", "C" and a key at the turning window.
#include "charts/chart_print_reference.h"
#include "harness/postscript_run.h"
#include "harness/session_fixture.h"

int main(int argc, char** argv) {
  const char* path = grv::test::outputArgument(argc, argv);
  if (path == nullptr) return 2;
  grv::test::SessionFixture f;
  grv::test::fourPageFamily().write(f.dir.path());
  const std::string esc = grv::keys::kEsc;
  f.h.keys.press({" ", "P", "C", "O", esc, "T", "D", "C", " ", esc});
  f.run();
  return grv::test::writePrinterBytes(path, f.h.printer.bytes);
}
