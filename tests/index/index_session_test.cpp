// The index printer as grv holds it for the whole run: over the loaded
// family, the session's settings and printer, above the chart page.
#include <gtest/gtest.h>

#include "harness/session_fixture.h"

namespace grv::test {
namespace {

TEST(IndexInTheSession, PrintsTheLoadedFamilyWithTheSessionsSettingsAndRestoresThePage) {
  SessionFixture f;
  smithFamily().write(f.dir.path());
  f.h.keys.press(" ");
  ASSERT_FALSE(f.run());  // on the main screen, waiting for a key
  const auto page = f.h.snapshot();

  f.h.keys.press("T");
  f.h.keys.type("0\r");
  f.h.keys.press("I");
  f.session.index.printIndex(IndexKind::chart);
  EXPECT_EQ(f.session.settings.indexTopMargin, 0);  // changed in memory only
  const std::string& bytes = f.h.printer.bytes;
  EXPECT_EQ(bytes.substr(0, 1 + 16 + 5 + 2), commandOf({15}) + std::string(16, ' ') + "INDEX\r\n");
  for (const char* name : {"BROWN", "GREEN", "JONES", "SMITH", "John Henry", "Elizabeth", "Thomas", "Jane"})
    EXPECT_NE(bytes.find(name), std::string::npos) << name;
  EXPECT_EQ(bytes.substr(bytes.size() - 2), commandOf({27, 64}));
  EXPECT_EQ(f.session.output.printCancelled, 0);
  EXPECT_EQ(f.h.snapshot(), page);
  EXPECT_EQ(f.h.screen.depth(), 0);
}

}  // namespace
}  // namespace grv::test
