// Times Find on the synthetic family of 30,000 individuals: making the list
// when the window first opens, and the new list drawn after each key typed,
// measured from the key's arrival to the next wait for a key, as the user
// sees it.
//
//   find_bench [individuals] [repetitions]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "family_files.h"
#include "find/find_window.h"
#include "formats/name_file.h"
#include "host/dos_files.h"
#include "host/keyboard.h"
#include "host/speaker.h"
#include "host/video_memory.h"
#include "person/person_store.h"
#include "screen/colors.h"
#include "screen/screen.h"
#include "support/scratch_dir.h"
#include "synthetic_family.h"
#include "timing.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Gives the keys one by one and notes how long the program took with each.
class TimedKeyboard : public grv::Keyboard {
 public:
  explicit TimedKeyboard(std::vector<std::string> keys) : keys_(std::move(keys)) {}
  std::string waitKey() override {
    const auto now = Clock::now();
    if (given_ > 0) took.push_back(std::chrono::duration<double, std::milli>(now - handed_).count());
    handed_ = Clock::now();
    return given_ < keys_.size() ? keys_[given_++] : grv::keys::kEsc;
  }
  std::optional<std::string> pollKey() override { return std::nullopt; }
  std::vector<double> took;  // per key, milliseconds

 private:
  std::vector<std::string> keys_;
  std::size_t given_ = 0;
  Clock::time_point handed_;
};

struct NullSpeaker : grv::Speaker {
  void tone(int, double) override {}
};

struct Typing {
  const char* what;
  std::vector<std::string> keys;
};

std::vector<std::string> letters(const std::string& text) {
  std::vector<std::string> keys;
  for (char c : text) keys.emplace_back(1, c);
  return keys;
}

}  // namespace

int main(int argc, char** argv) {
  const int individuals = argc > 1 ? std::atoi(argv[1]) : 30000;
  const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;

  grv::fixtures::ScratchDir dir;
  grv::PersonStore persons;
  grv::NameFile names;
  std::string error = grv::bench::readSyntheticFamily(individuals, dir.path(), persons, names);
  if (!error.empty()) return std::fprintf(stderr, "find_bench: %s\n", error.c_str()), 1;

  grv::VideoMemory video;
  grv::DosFiles files(dir.path(), [](char) { return std::optional<std::string>{}; });
  NullSpeaker speaker;
  grv::ColorSettings colors;

  // The list is made once, when Find first opens.
  std::size_t people = 0;
  const grv::bench::Timing build = grv::bench::timed(repetitions, [&] {
    grv::FindList list(persons, names);
    people = list.rows().size();
  });
  std::printf("%d individuals, %d records: %zu people listed\n", individuals, persons.personCount(), people);
  std::printf("%-58s %7.1f ms (median %.1f)\n", "making the list (the first F of a run)", build.best,
              build.median);

  const std::vector<Typing> typings = {
      {"\"wolstenholme ash 18\" letter by letter", letters("wolstenholme ash 18")},
      {"\"a\": the longest list after one letter", letters("a")},
      {"\"edgar thornbury\", then Backspace to nothing",
       [] {
         auto k = letters("edgar thornbury");
         k.insert(k.end(), 15, grv::keys::kBackspace);
         return k;
       }()},
      {"\"1850\" (a year), then End and Home",
       [] {
         auto k = letters("1850");
         k.push_back(grv::keys::extended(grv::keys::kScanEnd));
         k.push_back(grv::keys::extended(grv::keys::kScanHome));
         return k;
       }()},
  };
  for (const Typing& t : typings) {
    std::vector<double> worst, all;
    for (int r = 0; r < repetitions; ++r) {
      TimedKeyboard keyboard(t.keys);
      grv::Screen screen(video, keyboard, speaker);
      grv::FindWindow window(screen, persons, names, colors);
      window.list().rows();  // made before the window opens, as on any F but the first
      window.findPerson();
      worst.push_back(*std::max_element(keyboard.took.begin(), keyboard.took.end()));
      all.insert(all.end(), keyboard.took.begin(), keyboard.took.end());
    }
    std::sort(worst.begin(), worst.end());
    std::sort(all.begin(), all.end());
    std::printf("%-58s each key %5.2f ms median, slowest %5.2f ms (median of runs %5.2f)\n", t.what,
                all[all.size() / 2], worst.back(), worst[worst.size() / 2]);
  }
  return 0;
}
