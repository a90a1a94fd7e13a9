// Writes a PostScript chart index of two pages (a surname continued on the
// second) for the Ghostscript check.
#include "harness/postscript_run.h"
#include "index_family.h"
#include "index_fixture.h"

int main(int argc, char** argv) {
  const char* path = grv::test::outputArgument(argc, argv);
  if (path == nullptr) return 2;
  grv::test::IndexFixture f;
  f.load(grv::test::oneSurname("Smith", 60, 14, grv::test::indexFamily()));
  f.rig.settings.postScript = 1;
  f.print();
  return grv::test::writePrinterBytes(path, f.rig.printer.bytes);
}
