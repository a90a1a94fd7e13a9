/*
 * Builds extended keys by length, since their first character is NUL.
 */
#include "host/keyboard.h"

namespace grv::keys {

std::string extended(int scanCode) {
  std::string k(2, '\0');
  k[1] = static_cast<char>(scanCode);
  return k;
}

}  // namespace grv::keys
