/*
 * Resolves DOS paths, with drive letters, either slash and names in any case, against the host's
 * file system. splitAndResolveDir does the common work: it picks a base directory, walks the
 * path's folders from there and leaves the last name unresolved. find, pathForCreate and
 * findFirstFile each treat that last name in their own way, and an empty dir tells them that the
 * folder does not exist.
 */
#include "host/dos_files.h"

#include "host/upper_case.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace grv {
namespace fs = std::filesystem;
namespace {

bool equalsIgnoreCase(std::string_view a, std::string_view b) { return upperCase(a) == upperCase(b); }

std::vector<std::string> components(std::string_view path) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : path) {
    if (c == '/' || c == '\\') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

// The entry of dir whose name equals name in any case; the exact name wins.
std::optional<fs::path> entryIgnoringCase(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  if (name == "." || name == "..") return dir / name;
  if (fs::exists(dir / name, ec)) return dir / name;
  std::optional<fs::path> found;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    std::string n = e.path().filename().string();
    // Of several names that differ only in case the smallest in byte order is taken, so the result
    // does not hang on the order of the directory listing: Paf.dat wins over paf.dat.
    if (equalsIgnoreCase(n, name) && (!found || n < found->filename().string())) found = e.path();
  }
  return found;
}

// Matches one dot-free part of a DOS name: * takes the rest, ? one character or none at the end.
bool partMatches(std::string_view pat, std::string_view s) {
  std::size_t i = 0;
  for (std::size_t p = 0; p < pat.size(); ++p) {
    char c = pat[p];
    if (c == '*') return true;
    if (c == '?') {
      if (i < s.size()) ++i;
      continue;
    }
    if (i >= s.size() || c != s[i]) return false;
    ++i;
  }
  return i == s.size();
}

// Splits at the last dot, so A.B.C gives A.B and C. A name whose only dot comes first, as
// .profile, has no extension.
std::pair<std::string, std::string> nameAndExtension(const std::string& s) {
  auto dot = s.rfind('.');
  if (dot == std::string::npos || dot == 0) return {s, ""};
  return {s.substr(0, dot), s.substr(dot + 1)};
}

}  // namespace

bool dosNameMatches(std::string_view pattern, std::string_view name) {
  auto [pn, pe] = nameAndExtension(upperCase(pattern));
  auto [nn, ne] = nameAndExtension(upperCase(name));
  // A pattern with a star and no dot is held against the whole name, so FOO* matches FOOBAR.TXT.
  // With a dot the parts are matched separately: *. takes README but not README.TXT, and *.* takes
  // both.
  if (pe.empty() && pattern.find('.') == std::string_view::npos && pn.find('*') != std::string::npos)
    return partMatches(pn, upperCase(name));  // "*" alone matches every name, dotted or not
  return partMatches(pn, nn) && partMatches(pe, ne);
}

std::optional<std::string> DosFiles::environmentDrives(char letter) {
  std::string var = "GRV_DRIVE_";
  var += upperCase(letter);
  const char* v = std::getenv(var.c_str());
  // A variable set to nothing counts as unset, so the drive has no directory.
  if (v == nullptr || *v == '\0') return std::nullopt;
  return std::string(v);
}

DosFiles::DosFiles(fs::path currentDir, DriveLookup drives)
    : currentDir_(std::move(currentDir)), drives_(std::move(drives)) {}

// For C:\PAF\INDIV2.DAT the base is drive C's directory, dir becomes its PAF folder and last is
// INDIV2.DAT. With a trailing separator last stays empty and PAF itself is meant. dir is set only
// after every folder was found, so callers must test it before using last.
DosFiles::Split DosFiles::splitAndResolveDir(std::string_view dosPath) const {
  Split out;
  fs::path base = currentDir_;
  std::string_view rest = dosPath;
  if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
    auto dir = drives_ ? drives_(upperCase(rest[0])) : std::nullopt;
    if (!dir) {
      out.last = std::string(rest.substr(2));
      return out;  // a drive without a directory holds nothing
    }
    base = *dir;
    rest.remove_prefix(2);
  } else if (!rest.empty() && (rest[0] == '/' || rest[0] == '\\')) {
    base = "/";
  }
  auto parts = components(rest);
  bool endsWithSeparator = !rest.empty() && (rest.back() == '/' || rest.back() == '\\');
  if (!endsWithSeparator && !parts.empty()) {
    out.last = parts.back();
    parts.pop_back();
  }
  std::error_code ec;
  fs::path dir = base;
  if (!fs::is_directory(dir, ec)) return out;
  for (const auto& p : parts) {
    auto next = entryIgnoringCase(dir, p);
    if (!next || !fs::is_directory(*next, ec)) return out;
    dir = *next;
  }
  out.dir = dir;
  return out;
}

std::optional<fs::path> DosFiles::find(std::string_view dosPath) const {
  auto s = splitAndResolveDir(dosPath);
  if (!s.dir) return std::nullopt;
  if (s.last.empty()) return s.dir;
  return entryIgnoringCase(*s.dir, s.last);
}

std::optional<fs::path> DosFiles::pathForCreate(std::string_view dosPath) const {
  auto s = splitAndResolveDir(dosPath);
  if (!s.dir || s.last.empty()) return std::nullopt;
  // An existing file is reused under its own spelling; otherwise INDIV2.GRV would be made beside
  // an indiv2.grv.
  if (auto existing = entryIgnoringCase(*s.dir, s.last)) return existing;
  return *s.dir / s.last;
}

FoundFile DosFiles::findFirstFile(std::string_view pattern, int attributes) const {
  FoundFile result;
  if (pattern.size() >= 80) {
    result.error = kPatternTooLong;
    return result;
  }
  auto s = splitAndResolveDir(pattern);
  if (!s.dir) {
    result.error = kDosPathNotFound;
    return result;
  }
  bool wild = s.last.find_first_of("*?") != std::string::npos;
  std::string wanted = s.last.empty() ? "*.*" : s.last;
  std::vector<std::string> matches;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(*s.dir, ec)) {
    bool isDir = e.is_directory(ec);
    // Bit 0x10 asks for directories as well; without it they are passed over, while regular files
    // are listed either way.
    if (isDir && (attributes & 0x10) == 0) continue;
    if (!isDir && !e.is_regular_file(ec)) continue;
    std::string n = e.path().filename().string();
    if (dosNameMatches(wanted, n)) matches.push_back(n);
  }
  if (matches.empty()) {
    result.error = wild ? kDosNoMoreFiles : kDosFileNotFound;
    return result;
  }
  // Directory iteration has no fixed order, so sorting makes the first match the same each time.
  // The sort must precede upperCase, because the attribute lookup below needs the name as the host
  // spells it.
  std::sort(matches.begin(), matches.end());
  result.name = upperCase(matches.front());
  result.attributes = fs::is_directory(*s.dir / matches.front(), ec) ? 0x10 : 0x20;
  return result;
}

char DosFiles::currentDrive() const {
  std::error_code ec;
  fs::path here = fs::weakly_canonical(currentDir_, ec);
  for (char d = 'A'; d <= 'Z'; ++d) {
    auto dir = drives_ ? drives_(d) : std::nullopt;
    if (!dir) continue;
    fs::path root = fs::weakly_canonical(*dir, ec);
    // Compared folder by folder, not by character: a drive at /data/paf holds /data/paf/smith but
    // not /data/pafold. If several drives hold the current directory, the earliest letter wins.
    auto [r, h] = std::mismatch(root.begin(), root.end(), here.begin(), here.end());
    if (r == root.end()) return d;
  }
  return 'C';
}

}  // namespace grv
