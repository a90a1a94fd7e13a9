// The PC keyboard as the program reads it: one key string per key press.
// An ordinary key is one character (its code); an extended key is code 0
// followed by the PC scan code.
#pragma once

#include <optional>
#include <string>

namespace grv {

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Waits for the next key press.
  virtual std::string waitKey() = 0;
  // The next key press if one is waiting; never waits.
  virtual std::optional<std::string> pollKey() = 0;
};

// Key strings of the keys the program names.
namespace keys {
inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1b";
inline const std::string kBackspace = "\b";
inline const std::string kTab = "\t";
std::string extended(int scanCode);
inline constexpr int kScanUp = 72, kScanDown = 80, kScanLeft = 75, kScanRight = 77;
inline constexpr int kScanHome = 71, kScanEnd = 79, kScanPgUp = 73, kScanPgDn = 81;
inline constexpr int kScanIns = 82, kScanDel = 83, kScanF1 = 59;  // F1-F10: 59-68
}  // namespace keys

}  // namespace grv
