// Headless stand-ins for the keyboard, speaker, clock and printer, so that
// every screen, key sequence and printed byte can be checked by a test.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/clock.h"
#include "host/keyboard.h"
#include "host/printer_port.h"
#include "host/speaker.h"

namespace grv {

// Thrown when the program asks for a key and the script has none left, so
// a test that expects fewer keys fails at once instead of hanging.
struct KeysExhausted : std::runtime_error {
  KeysExhausted() : std::runtime_error("the program asked for a key and the script had none left") {}
};

class ScriptedKeyboard : public Keyboard {
 public:
  // Each string is one key string ("A", keys::kEsc, keys::extended(72)).
  void press(std::initializer_list<std::string> keys);
  void press(const std::string& key) { queue_.push_back(key); }
  // Every character of text as one key.
  void type(const std::string& text);
  // Keys that pollKey() reports after that many polls found nothing.
  void pressDuringPolls(int pollsFirst, const std::string& key);

  std::string waitKey() override;
  std::optional<std::string> pollKey() override;

  std::size_t remaining() const { return queue_.size(); }
  int polls() const { return polls_; }
  // Called each time the program waits for a key, with the number of keys
  // taken so far, so a test can look at the screen at that moment.
  std::function<void(std::size_t taken)> beforeEachKey;

 private:
  std::deque<std::string> queue_;
  std::size_t taken_ = 0;
  int polls_ = 0;
  int pollDelay_ = 0;
  std::string delayedKey_;
};

struct Tone {
  int frequencyHz;
  double seconds;
};

class ToneRecorder : public Speaker {
 public:
  void tone(int frequencyHz, double seconds) override { tones.push_back({frequencyHz, seconds}); }
  // Number of errorBeep sounds heard (five tones each).
  std::size_t beeps() const { return tones.size() / 5; }
  std::vector<Tone> tones;
};

class FakeClock : public Clock {
 public:
  DateTime now() override { return time; }
  void wait(double seconds) override { waited += seconds; }
  DateTime time{1991, 3, 15, 10, 0, 0};
  double waited = 0;
};

class CapturedPrinter : public PrinterPort {
 public:
  bool write(std::string_view b) override {
    if (failing) return false;
    bytes.append(b);
    return true;
  }
  std::string destination() const override { return "captured"; }
  void beginRun(const PrintRun& run) override { runs.push_back(run); }
  std::string bytes;
  bool failing = false;
  std::vector<PrintRun> runs;  // every run begun, in turn
};

}  // namespace grv
