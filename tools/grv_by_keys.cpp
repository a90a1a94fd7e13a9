#include "grv_by_keys.h"

#include "formats/printer_settings.h"
#include "host/clock.h"
#include "host/dos_files.h"
#include "host/headless.h"
#include "host/keyboard.h"
#include "mainscreen/grv_session.h"
#include "screen/screen.h"

namespace grv::tools {

namespace {

// The keys named in capitals on the command line.
struct NamedKey {
  std::string_view name;
  int scanCode;  // 0: the key is one character
};
// clang-format off
constexpr NamedKey kNamedKeys[] = {
    {"ESC", 0},    // Esc
    {"ENTER", 0},  // Enter
    {"UP", keys::kScanUp},       {"DOWN", keys::kScanDown},  // the cursor keys
    {"LEFT", keys::kScanLeft},   {"RIGHT", keys::kScanRight},
    {"PGUP", keys::kScanPgUp},   {"PGDN", keys::kScanPgDn},  // a screen at a time
    {"HOME", keys::kScanHome},   {"END", keys::kScanEnd},
};
// clang-format on

std::string keyOf(std::string_view argument) {
  for (const NamedKey& named : kNamedKeys) {
    if (argument != named.name) continue;
    if (named.scanCode != 0) return keys::extended(named.scanCode);
    return named.name == "ESC" ? keys::kEsc : keys::kEnter;
  }
  return std::string(argument);
}

}  // namespace

std::vector<std::string> keysFromArguments(int argc, char** argv, int first) {
  std::vector<std::string> keys;
  for (int i = first; i < argc; ++i) keys.push_back(keyOf(argv[i]));
  return keys;
}

bool runGrvOnKeys(const std::filesystem::path& dir, const std::vector<std::string>& keys, bool postScript,
                  PrinterPort& printer, VideoMemory& video, std::string& error) {
  PrinterSettings settings;
  settings.postScript = postScript ? 1 : 0;
  DosFiles files(dir);
  if (!saveSettings(settings, files)) {
    error = "cannot write prtopt.grv in " + dir.string();
    return false;
  }
  ScriptedKeyboard keyboard;
  for (const std::string& key : keys) keyboard.press(key);
  ToneRecorder speaker;
  FakeClock clock;  // the date of today, and no waiting
  clock.time = SystemClock().now();
  Screen screen(video, keyboard, speaker);
  GrvSession session(screen, clock, files, printer);
  try {
    session.run("", true);
  } catch (const KeysExhausted&) {
    // The keys are done: the screen and the printer hold what they made.
  }
  return true;
}

}  // namespace grv::tools
