#include "host/terminal_keys.h"

#include <curses.h>

#include "host/cp437.h"
#include "host/keyboard.h"

namespace grv::term {
namespace {

struct FunctionKey {
  int curses;
  int scan;
};

// The keypad's own corner keys (A1, A3, C1, C3) and the Find/Select pair
// some terminals send for Home and End count as those keys.
constexpr FunctionKey kFunctionKeys[] = {
    {KEY_UP, keys::kScanUp},       {KEY_DOWN, keys::kScanDown},    {KEY_LEFT, keys::kScanLeft},
    {KEY_RIGHT, keys::kScanRight}, {KEY_HOME, keys::kScanHome},    {KEY_END, keys::kScanEnd},
    {KEY_PPAGE, keys::kScanPgUp},  {KEY_NPAGE, keys::kScanPgDn},   {KEY_IC, keys::kScanIns},
    {KEY_DC, keys::kScanDel},      {KEY_A1, keys::kScanHome},      {KEY_A3, keys::kScanPgUp},
    {KEY_C1, keys::kScanEnd},      {KEY_C3, keys::kScanPgDn},      {KEY_FIND, keys::kScanHome},
    {KEY_SELECT, keys::kScanEnd},  {KEY_BTAB, 15 /* Shift-Tab */},
};

std::string utf8Of(char32_t cp) {
  std::string out;
  if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (cp & 0x3F));
  return out;
}

std::optional<std::string> functionKeyOf(int code) {
  if (code == KEY_ENTER) return keys::kEnter;
  if (code == KEY_BACKSPACE) return keys::kBackspace;
  if (code >= KEY_F(1) && code <= KEY_F(10)) return keys::extended(keys::kScanF1 + code - KEY_F(1));
  for (const auto& k : kFunctionKeys) {
    if (k.curses == code) return keys::extended(k.scan);
  }
  return std::nullopt;
}

// A character beyond ASCII is the key of the CP437 letter it stands for, if
// the PC has that letter; characters that would land on the control codes'
// glyphs (a typed smiley would read as Ctrl-A) are no keys.
std::optional<std::string> characterKeyOf(char32_t cp) {
  if (cp == '\n' || cp == '\r') return keys::kEnter;
  if (cp == 127) return keys::kBackspace;
  if (cp == 0) return std::nullopt;  // Ctrl-Space: a lone code 0 would read as half an extended key
  if (cp < 0x80) return std::string(1, static_cast<char>(cp));
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  std::string b = cp437(utf8Of(cp));
  if (b.size() != 1 || static_cast<unsigned char>(b[0]) < 0x80) return std::nullopt;
  return b;
}

}  // namespace

std::optional<std::string> keyOf(int code, bool functionKey) {
  if (functionKey) return functionKeyOf(code);
  if (code < 0) return std::nullopt;
  return characterKeyOf(static_cast<char32_t>(code));
}

}  // namespace grv::term
