// grv run end to end over the headless harness, in a directory of its own.
#pragma once

#include "harness/chart_fixture.h"
#include "harness/family_file.h"
#include "harness/harness.h"
#include "harness/scratch_dir.h"
#include "mainscreen/grv_session.h"

namespace grv::test {

struct SessionFixture {
  explicit SessionFixture(DosFiles::DriveLookup drives = [](char) { return std::optional<std::string>{}; })
      : h(dir.path(), std::move(drives)) {}

  // Runs grv on the keys pressed so far; true when it ended by itself
  // (quit or an orderly stop), false when it asked for one key more.
  bool run(std::string_view commandLine = "", bool displayHasColor = true) {
    try {
      session.run(commandLine, displayHasColor);
      return true;
    } catch (const KeysExhausted&) {
      return false;
    }
  }

  // Writes the family, presses " " past the title screen and then the keys;
  // the program is left waiting for one key more.
  void startWith(const FamilyFile& family, std::initializer_list<std::string> keys) {
    family.write(dir.path());
    h.keys.press(" ");
    h.keys.press(keys);
    EXPECT_FALSE(run());
  }

  ScratchDir dir;
  Harness h;
  GrvSession session{h.screen, h.clock, h.files, h.printer};
};

}  // namespace grv::test
