#include "gedcom/reading/place_levels.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace grv::gedcom {
namespace {

constexpr std::size_t kPafLevels = 4;

enum class Role { Town, County, State, Country, Minor, Unknown };

// The jurisdictions PAF's four levels hold, as genealogy programs name
// them in their place forms (in English and the common languages of the
// exports), and the smaller places that can go (a farm, a building, a
// street, a postal code, a parish, a hamlet). A level of another name is
// unknown.
Role roleOfWord(const std::string& w) {
  static constexpr std::array<const char*, 22> kTown = {
      "city",     "town",     "village", "commune",   "municipality", "municipalite", "municipio", "gemeinde",
      "stadt",    "ort",      "ville",   "locality",  "localite",     "comune",       "kommune",   "kommun",
      "gemeente", "township", "borough", "localidad", "cidade",       "ciudad"};
  static constexpr std::array<const char*, 12> kCounty = {"county", "district",  "departement", "department",
                                                          "kreis",  "landkreis", "shire",       "comte",
                                                          "contea", "lan",       "fylke",       "amt"};
  static constexpr std::array<const char*, 14> kState = {
      "state",      "province",  "provincia", "provinz",    "region",      "canton", "kanton",
      "bundesland", "territory", "estado",    "prefecture", "voivodeship", "oblast", "provincie"};
  static constexpr std::array<const char*, 5> kCountry = {"country", "nation", "pays", "pais", "paese"};
  static constexpr std::array<const char*, 17> kMinor = {
      "cemetery", "churchyard", "church", "parish", "address", "street", "farm",     "estate", "building",
      "house",    "hamlet",     "lieu",   "code",   "postal",  "zip",    "postcode", "insee"};
  auto in = [&](const auto& list) { return std::find(list.begin(), list.end(), w) != list.end(); };
  if (in(kTown)) return Role::Town;
  if (in(kCounty)) return Role::County;
  if (in(kState)) return Role::State;
  if (in(kCountry)) return Role::Country;
  if (in(kMinor)) return Role::Minor;
  return Role::Unknown;
}

// "City/Town", "State or Province", "Code INSEE": the first word that
// names a role.
Role roleOf(const std::string& name) {
  std::string w;
  for (std::size_t i = 0; i <= name.size(); ++i) {
    const auto c = i < name.size() ? static_cast<unsigned char>(name[i]) : ' ';
    if (std::isalpha(c)) {
      w += static_cast<char>(std::tolower(c));
      continue;
    }
    if (!w.empty() && roleOfWord(w) != Role::Unknown) return roleOfWord(w);
    w.clear();
  }
  return Role::Unknown;
}

// A postal or INSEE code: digits, perhaps in groups ("750 01").
bool isCode(const std::string& level) {
  bool digit = false;
  for (char c : level) {
    if (std::isdigit(static_cast<unsigned char>(c))) digit = true;
    else if (c != ' ') return false;
  }
  return digit;
}

bool worthKeeping(const std::string& level) { return !level.empty() && !isCode(level); }

// The town, county, state and country by the form's names, when the form
// has a name for every level, every name is known, no two name the same
// one of PAF's levels (a borough and a city) and the place's town is
// filled in. A form in a language we do not know ("Gård, Sogn, Kommune,
// Fylke, Land") is no reason to drop a level the general rule keeps.
std::vector<std::string> byForm(const std::vector<std::string>& levels, const std::string& form) {
  const std::vector<std::string> names = placeLevels(form);
  if (names.size() != levels.size()) return {};
  std::vector<Role> roles;
  std::array<bool, 4> seen{};
  for (const std::string& name : names) {
    const Role r = roleOf(name);
    if (r == Role::Unknown) return {};
    if (r != Role::Minor && std::exchange(seen[static_cast<std::size_t>(r)], true)) return {};
    roles.push_back(r);
  }
  std::vector<std::string> out;
  bool town = false;
  for (std::size_t k = 0; k < levels.size(); ++k) {
    const Role r = roles[k];
    if (r == Role::Minor || !worthKeeping(levels[k])) continue;
    town = town || r == Role::Town;
    out.push_back(levels[k]);
  }
  if (!town) return {};
  return out;
}

}  // namespace

std::vector<std::string> placeLevels(const std::string& place) {
  std::vector<std::string> levels;
  std::size_t at = 0;
  for (;;) {
    const std::size_t comma = place.find(',', at);
    std::string level = place.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    const auto first = level.find_first_not_of(" \t\n");
    level =
        first == std::string::npos ? "" : level.substr(first, level.find_last_not_of(" \t\n") - first + 1);
    levels.push_back(std::move(level));
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return levels;
}

std::vector<std::string> fourLevels(const std::vector<std::string>& levels, const std::string& form) {
  if (levels.size() <= kPafLevels) return levels;
  if (!form.empty())
    if (std::vector<std::string> kept = byForm(levels, form); !kept.empty()) return kept;
  std::vector<std::string> kept;
  for (const std::string& l : levels)
    if (worthKeeping(l)) kept.push_back(l);
  // A place of five or six levels nearly always starts with a building, a
  // farm, an estate or a cemetery and names the town second.
  if (kept.size() > kPafLevels) kept.erase(kept.begin(), kept.end() - kPafLevels);
  return kept;
}

}  // namespace grv::gedcom
