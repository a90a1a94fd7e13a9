/*
 * Feeds scripted keys two ways: waitKey() drains a queue in order, while pollKey() hands out one
 * separately held key.
 */
#include "host/headless.h"

namespace grv {

void ScriptedKeyboard::press(std::initializer_list<std::string> keys) {
  for (const auto& k : keys) queue_.push_back(k);
}

void ScriptedKeyboard::type(const std::string& text) {
  for (char c : text) queue_.push_back(std::string(1, c));
}

void ScriptedKeyboard::pressDuringPolls(int pollsFirst, const std::string& key) {
  pollDelay_ = pollsFirst;
  delayedKey_ = key;
}

std::string ScriptedKeyboard::waitKey() {
  // Runs before the empty check, so it also sees the wait that throws.
  if (beforeEachKey) beforeEachKey(taken_);
  if (queue_.empty()) throw KeysExhausted();
  ++taken_;
  std::string k = queue_.front();
  queue_.pop_front();
  return k;
}

std::optional<std::string> ScriptedKeyboard::pollKey() {
  ++polls_;
  if (!delayedKey_.empty()) {
    // With a delay of 2, two polls find nothing and the third returns the key.
    if (pollDelay_ > 0) {
      --pollDelay_;
      return std::nullopt;
    }
    std::string k = delayedKey_;
    delayedKey_.clear();
    return k;
  }
  return std::nullopt;
}

}  // namespace grv
