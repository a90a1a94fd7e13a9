// Person files for tests: written from records, read back whole, and
// records compared field by field with the names of the fields that differ.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "formats/person_record.h"

namespace grv::fixtures {

// records[n] is record n; records[0] is a blank record and is not written.
std::vector<Person> readPersonFile(const std::filesystem::path& file);
void writePersonFile(const std::filesystem::path& file, const std::vector<Person>& records);

// One line per field that differs ("spouse: 7 != 3"), empty when equal.
std::string personDifferences(const Person& expected, const Person& actual);
// Every field that is not zero, for failure messages.
std::string describePerson(const Person& person);

}  // namespace grv::fixtures

namespace grv {
// GoogleTest prints a Person through this.
void PrintTo(const Person& person, std::ostream* out);
}  // namespace grv
