/*
 * Decides which individuals count as living and can make a copy of the file without them.
 * livingIndividuals first marks everyone whose latest possible birth is less than 100 years ago,
 * then judges each person by death, own birth year or, lacking that, close relatives.
 * withoutIndividuals takes flags in the same order as the file's individuals and removes every
 * link to those left out.
 */
#include "gedcom/paf/living_people.h"

#include <optional>
#include <string>
#include <unordered_set>

#include "gedcom/reading/gedcom_dates.h"

namespace grv::gedcom {
namespace {

constexpr int kYearsOfTheLiving = 100;

bool isLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// month must be 1 to 12, as it indexes the table.
int daysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && isLeapYear(year)) return 29;
  return kDays[month - 1];
}

// Days compare as year, month, day.
long dayNumber(const CivilDay& d) { return (static_cast<long>(d.year) * 13 + d.month) * 32 + d.day; }

// The latest day a date may stand for; none without a year.
std::optional<CivilDay> latestDay(DateReader& dates, const GedcomEvent& event) {
  if (event.dateLine == 0) return std::nullopt;
  const DateParts parts = readDate(dates.read(event.date).date, true);
  if (parts.year == 0) return std::nullopt;
  // A missing or impossible month becomes December and such a day the month's last, so "1925"
  // gives 31 December 1925 and "FEB 1924" gives 29 February 1924. Taking the latest day counts a
  // person as living in doubt.
  CivilDay d{parts.year, parts.month >= 1 && parts.month <= 12 ? parts.month : 12, 0};
  d.day =
      parts.day >= 1 && parts.day <= daysInMonth(d.year, d.month) ? parts.day : daysInMonth(d.year, d.month);
  return d;
}

}  // namespace

std::vector<bool> livingIndividuals(const GedcomFile& file, const FamilyLinks& links, CivilDay today) {
  CivilDay cutoff{today.year - kYearsOfTheLiving, today.month, today.day};
  // 29 February 2000 less 100 years falls in 1900, which is no leap year, so the day becomes 28.
  if (cutoff.month == 2 && cutoff.day == 29 && !isLeapYear(cutoff.year)) cutoff.day = 28;
  const long cutoffNumber = dayNumber(cutoff);

  const std::size_t n = file.individuals.size();
  DateReader dates;
  // Filled for everyone before anyone is judged, because a relative may come later in the file.
  std::vector<bool> hasBirthYear(n, false), recent(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    const GedcomIndividual& g = file.individuals[i];
    std::optional<CivilDay> born = latestDay(dates, g.birth);
    if (!born) born = latestDay(dates, g.christening);
    hasBirthYear[i] = born.has_value();
    // With a cutoff of 10 May 1924, a birth on that day is not recent but one on 11 May is.
    recent[i] = born && dayNumber(*born) > cutoffNumber;
  }
  // An absent partner is -1 and counts as not recent.
  auto recentAt = [&](int individual) {
    return individual >= 0 && recent[static_cast<std::size_t>(individual)];
  };

  std::vector<bool> living(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    const GedcomIndividual& g = file.individuals[i];
    // The record of a death or burial is enough, even without a date.
    if (g.death.line != 0 || g.burial.line != 0) continue;
    // A person's own birth year settles the matter, whatever the relatives' dates are.
    if (hasBirthYear[i]) {
      living[i] = recent[i];
      continue;
    }
    bool relative = false;
    if (const int parents = links.parents[i]; parents >= 0) {
      const auto f = static_cast<std::size_t>(parents);
      relative = recentAt(links.husband[f]) || recentAt(links.wife[f]);
    }
    // Partners and children are looked at here, parents above. The test is their recent births,
    // not their living flags, so the result does not spread from relative to relative or depend on
    // file order.
    for (int family : links.marriages[i]) {
      const auto f = static_cast<std::size_t>(family);
      relative = relative || recentAt(links.husband[f]) || recentAt(links.wife[f]);
      for (int child : links.children[f]) relative = relative || recentAt(child);
    }
    living[i] = relative;
  }
  return living;
}

// Builds a new file and leaves the given one unchanged. Individuals beyond the end of leftOut are
// kept.
GedcomFile withoutIndividuals(const GedcomFile& file, const std::vector<bool>& leftOut) {
  GedcomFile out;
  out.version = file.version;
  out.placeForm = file.placeForm;
  out.homeTag = file.homeTag;
  // Links name people by xref, so the removal goes by xref too and not by index.
  std::unordered_set<std::string> gone;
  for (std::size_t i = 0; i < file.individuals.size(); ++i) {
    if (i < leftOut.size() && leftOut[i]) gone.insert(file.individuals[i].xref);
    else out.individuals.push_back(file.individuals[i]);
  }
  if (!gone.contains(file.homePerson.xref)) out.homePerson = file.homePerson;
  for (const GedcomFamily& family : file.families) {
    GedcomFamily kept = family;
    bool partnerGone = false;
    for (GedcomLink* partner : {&kept.husband, &kept.wife}) {
      if (partner->xref.empty() || !gone.contains(partner->xref)) continue;
      *partner = GedcomLink{};
      partnerGone = true;
    }
    std::erase_if(kept.children, [&](const GedcomLink& c) { return gone.contains(c.xref); });
    // The event belongs to both partners, so it goes with either one.
    if (partnerGone) kept.marriage = GedcomEvent{};
    // A family emptied by the removal is dropped, while one that had no members to begin with
    // stays.
    if (kept.husband.xref.empty() && kept.wife.xref.empty() && kept.children.empty() &&
        (!family.husband.xref.empty() || !family.wife.xref.empty() || !family.children.empty()))
      continue;
    out.families.push_back(std::move(kept));
  }
  return out;
}

}  // namespace grv::gedcom
