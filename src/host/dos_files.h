// DOS file services over the Linux file system. DOS names are looked up
// case-insensitively, backslashes count as separators and a drive letter
// "X:" names the directory in the environment variable GRV_DRIVE_X.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace grv {

// DOS error codes the file services give.
inline constexpr int kDosFileNotFound = 2;
inline constexpr int kDosPathNotFound = 3;
inline constexpr int kDosNoMoreFiles = 18;
inline constexpr int kPatternTooLong = 256;  // a search name of 80 characters or more

struct FoundFile {
  std::string name;  // upper-cased as DOS gives it, no drive or path
  int attributes = 0;
  int error = 0;
};

class DosFiles {
 public:
  // The directory a drive letter (A-Z) stands for, if any.
  using DriveLookup = std::function<std::optional<std::string>(char)>;

  // Relative names are taken from currentDir.
  explicit DosFiles(std::filesystem::path currentDir = std::filesystem::current_path(),
                    DriveLookup drives = environmentDrives);

  // The host path of an existing file or directory named by a DOS path.
  std::optional<std::filesystem::path> find(std::string_view dosPath) const;
  // The host path under which to create the named file: an existing entry of
  // the same name in any case, else the name as given; nothing when its
  // directory does not exist.
  std::optional<std::filesystem::path> pathForCreate(std::string_view dosPath) const;
  // DOS find-first: the first entry matching the search name (wildcards
  // * and ? in the last part). Attributes 0 asks for normal files only.
  FoundFile findFirstFile(std::string_view pattern, int attributes = 0) const;
  // The drive whose directory holds the current directory, else C.
  char currentDrive() const;

  const std::filesystem::path& currentDir() const { return currentDir_; }

  static std::optional<std::string> environmentDrives(char letter);

 private:
  struct Split {
    std::optional<std::filesystem::path> dir;  // resolved directory, if it exists
    std::string last;  // last component as given
  };
  Split splitAndResolveDir(std::string_view dosPath) const;

  std::filesystem::path currentDir_;
  DriveLookup drives_;
};

// Case-insensitive DOS match of a name against a pattern with * and ?.
bool dosNameMatches(std::string_view pattern, std::string_view name);

}  // namespace grv
