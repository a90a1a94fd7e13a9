// grv run headless in a family's folder on a list of keys, as the user types
// them, until the keys run out: what print_by_keys and screen_picture share.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/printer_port.h"
#include "host/video_memory.h"

namespace grv::tools {

// Command-line arguments as keys: each one key as typed, "ESC" for Esc,
// "ENTER" for Enter, and "UP", "DOWN", "LEFT", "RIGHT", "PGUP", "PGDN",
// "HOME", "END" for those keys.
std::vector<std::string> keysFromArguments(int argc, char** argv, int first);

// Writes prtopt.grv in dir with the default settings (for a PostScript
// printer when asked), so every run starts from the same options, then
// runs grv there on the keys, printing to printer. Afterwards video holds
// the screen at the moment the keys ran out. False, with the reason in
// error, when prtopt.grv cannot be written.
bool runGrvOnKeys(const std::filesystem::path& dir, const std::vector<std::string>& keys, bool postScript,
                  PrinterPort& printer, VideoMemory& video, std::string& error);

}  // namespace grv::tools
