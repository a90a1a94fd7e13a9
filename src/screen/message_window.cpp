/*
 * Breaks a message into lines, fits a centred window around the longest of them or the prompt, and
 * keeps it open until a key comes.
 */
#include "screen/message_window.h"

#include <algorithm>

namespace grv {

std::vector<std::string> messageLines(std::string_view message) {
  std::vector<std::string> lines;
  std::string line;
  // An empty line is never stored, so a message that is empty or all blanks gives no lines.
  auto flush = [&] {
    if (!line.empty()) lines.push_back(line);
    line.clear();
  };
  std::size_t pos = 0;
  while (pos < message.size()) {
    std::size_t end = message.find(' ', pos);
    if (end == std::string_view::npos) end = message.size();
    std::string_view word = message.substr(pos, end - pos);
    pos = end + 1;
    if (word.empty()) continue;
    // The 1 is the joining blank: after 70 characters a word of 3 still fits, a word of 4 starts a
    // new line.
    if (!line.empty() && line.size() + 1 + word.size() > kMessageWidth) flush();
    // A word of 160 characters gives two full lines, and its last 12 start a line that later words
    // can join.
    while (word.size() > kMessageWidth) {
      flush();
      lines.emplace_back(word.substr(0, kMessageWidth));
      word.remove_prefix(kMessageWidth);
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  flush();
  return lines;
}

void showMessageWindow(Screen& screen, const ColorSettings& colors, std::string_view message) {
  static constexpr std::string_view kPressAnyKey = "Press any key";
  std::vector<std::string> lines = messageLines(message);
  int textWidth = static_cast<int>(kPressAnyKey.size());
  for (const auto& l : lines) textWidth = std::max(textWidth, static_cast<int>(l.size()));

  // Frame, a blank column each side, the text; a blank row around the text
  // and between the text and the prompt.
  int width = textWidth + 4;
  // Six rows besides the text: two of frame, three blank and the prompt.
  int height = static_cast<int>(lines.size()) + 6;
  int top = (kScreenRows - height) / 2 + 1;
  int left = (kScreenCols - width) / 2 + 1;
  int attr = attribute(colors.bar());

  screen.openWindow(top, left, top + height - 1, left + width - 1, 1, colors.bar(), 0);
  for (std::size_t i = 0; i < lines.size(); ++i)
    screen.writeDirect(lines[i], top + 2 + static_cast<int>(i), left + 2, attr);
  int promptColumn = left + 2 + (textWidth - static_cast<int>(kPressAnyKey.size())) / 2;
  screen.writeDirect(kPressAnyKey, top + height - 3, promptColumn, attr);
  screen.waitKey();
  screen.closeWindow();
}

}  // namespace grv
