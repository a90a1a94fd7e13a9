// The name index over a family written in the test, on the headless
// printing machine: the person store, the name file and the index printer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/name_file.h"
#include "harness/family_file.h"
#include "harness/scratch_dir.h"
#include "index/index_printing.h"
#include "person/person_store.h"
#include "printer/printer_rig.h"

namespace grv::test {

struct IndexFixture {
  void load(const FamilyFile& family) {
    family.write(dir.path());
    ASSERT_TRUE(persons.open(dir.path() / "INDIV2.GRV"));
    persons.loadPersons();
    ASSERT_TRUE(names.open(dir.path() / "NAME2.DAT"));
  }

  // Presses "I" on the options screen and prints; the keys pressed before
  // come first, the later keys after it.
  const std::string& print(IndexKind kind = IndexKind::chart,
                           std::initializer_list<std::string> laterKeys = {}, std::string_view date = {},
                           std::string_view time = {}) {
    rig.keys.script.press("I");
    rig.keys.script.press(laterKeys);
    index.printIndex(kind, date, time);
    return rig.printer.bytes;
  }

  // The printed lines: the stream split at every line end.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    const std::string& b = rig.printer.bytes;
    std::size_t start = 0;
    for (std::size_t i; (i = b.find(kCrLf, start)) != std::string::npos; start = i + 2)
      out.push_back(b.substr(start, i - start));
    out.push_back(b.substr(start));
    return out;
  }

  // The printed pages: the stream split at every form feed (the form feed
  // itself dropped), each page split into its lines.
  std::vector<std::vector<std::string>> pages() const {
    std::vector<std::vector<std::string>> out;
    const std::string& b = rig.printer.bytes;
    std::size_t start = 0;
    for (std::size_t i; (i = b.find('\f', start)) != std::string::npos; start = i + 1) {
      std::vector<std::string> page;
      std::string text = b.substr(start, i - start);
      std::size_t from = 0;
      for (std::size_t j; (j = text.find(kCrLf, from)) != std::string::npos; from = j + 2)
        page.push_back(text.substr(from, j - from));
      page.push_back(text.substr(from));
      out.push_back(page);
    }
    return out;
  }

  ScratchDir dir;
  PrinterRig rig{dir.path()};
  PersonStore persons;
  NameFile names;
  IndexPrinter index{rig.screen, persons, names, rig.colors, rig.settings, rig.output};
};

// The expected lines of an index page (CP437, each with its line end).
struct IndexLines {
  int offset = 16, width = 60;
  std::string heading(const std::string& surname) const;
  std::string continued(const std::string& surname) const;
  std::string entry(const std::string& name, const std::string& figures) const;
  std::string columnHeads(IndexKind kind = IndexKind::chart) const;
  std::string footer(int page) const;
};

// n blanks, n middle dots, n light horizontal lines (CP437).
inline std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
inline std::string dots(int n) { return repeated(cp437("·"), n); }
inline std::string rule(int n) { return repeated(cp437("─"), n); }

}  // namespace grv::test

namespace grv::test {

inline std::string IndexLines::heading(const std::string& surname) const {
  // clang-format off
  return sp(offset) + "\x1b" "E" + surname + "\x1b" "F" + " " + rule(width - static_cast<int>(surname.size()) - 1) +
         kCrLf;
  // clang-format on
}
inline std::string IndexLines::continued(const std::string& surname) const {
  // clang-format off
  return sp(offset) + "\x1b" "E" + surname + "\x1b" "F" + " (continued) " +
         rule(width - static_cast<int>(surname.size()) - 13) + kCrLf;
  // clang-format on
}
inline std::string IndexLines::entry(const std::string& name, const std::string& figures) const {
  const int nameWidth = width - 18;
  std::string fitted = name.size() >= static_cast<std::size_t>(nameWidth)
                           ? name.substr(0, static_cast<std::size_t>(nameWidth))
                           : name + " " + dots(nameWidth - static_cast<int>(name.size()) - 1);
  return sp(offset + 1) + fitted + figures + kCrLf;
}
inline std::string IndexLines::columnHeads(IndexKind kind) const {
  std::string labels = kind == IndexKind::chart ? " Self   Par" : "  Row   Col";
  return sp(offset) + rule(width) + kCrLf + sp(offset) + "Name" + sp(width - 20) + "Born " + labels + kCrLf +
         sp(offset) + rule(width) + kCrLf + kCrLf;
}
inline std::string IndexLines::footer(int page) const {
  std::string digits = std::to_string(page);
  return sp(offset + width / 2 - (static_cast<int>(digits.size()) + 1) / 2) + "I" + digits;
}

}  // namespace grv::test
