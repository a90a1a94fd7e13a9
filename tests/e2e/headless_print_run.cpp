// What the headless machine prints for a key sequence on a family: grv run
// over scripted keys in the family's directory, its printer bytes written to
// a file, for the end-to-end test to compare with the real terminal's run.
//
//   headless_print_run FAMILY_DIR MM-DD-YYYY OUTPUT KEY...
//
// The date is the one the title page is to carry; each KEY is one key
// ("esc" for Esc).
#include <cstdio>
#include <fstream>
#include <string>

#include "host/dos_files.h"
#include "host/headless.h"
#include "host/keyboard.h"
#include "host/video_memory.h"
#include "mainscreen/grv_session.h"

int main(int argc, char** argv) {
  int month = 0, day = 0, year = 0;
  if (argc < 4 || std::sscanf(argv[2], "%d-%d-%d", &month, &day, &year) != 3) {
    std::fprintf(stderr, "usage: %s FAMILY_DIR MM-DD-YYYY OUTPUT KEY...\n", argv[0]);
    return 2;
  }
  grv::VideoMemory video;
  grv::ScriptedKeyboard keys;
  grv::ToneRecorder speaker;
  grv::FakeClock clock;
  clock.time = grv::DateTime{year, month, day, 12, 0, 0};
  grv::CapturedPrinter printer;
  grv::DosFiles files(argv[1], [](char) { return std::optional<std::string>{}; });
  grv::Screen screen(video, keys, speaker);
  keys.press(" ");  // past the title screen
  for (int i = 4; i < argc; ++i)
    keys.press(std::string(argv[i]) == "esc" ? grv::keys::kEsc : std::string(argv[i]));

  grv::GrvSession session(screen, clock, files, printer);
  try {
    session.run("", true);
  } catch (const grv::KeysExhausted&) {
    // The keys ran out on the main screen, where the real run goes on to quit.
  }
  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  out << printer.bytes;
  return out.good() ? 0 : 1;
}
