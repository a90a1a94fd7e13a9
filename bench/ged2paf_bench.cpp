// Times ged2paf on a GEDCOM file of 30,000 individuals next to grvprep on
// the same family as PAF 2.1 files, in the same run.
//
//   ged2paf_bench [individuals] [repetitions]
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gedcom/paf/gedcom_import.h"
#include "support/paf_builder.h"
#include "support/scratch_dir.h"
#include "synthetic_family.h"
#include "timing.h"

namespace {

namespace fs = std::filesystem;
using grv::bench::timed;
using grv::fixtures::PafBuilder;

// Single quotes make the shell take the path as one word, spaces and dollar signs included.
std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// system returns a wait status, not an exit code, so WEXITSTATUS counts only once WIFEXITED holds.
// A command ended by a signal stops the benchmark as well, since its time would mean nothing.
void runOrDie(const std::string& command) {
  int status = std::system(command.c_str());
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "ged2paf_bench: failed: %s\n", command.c_str());
    std::exit(1);
  }
}

// The family the PAF builder describes, as a genealogy program would export it.
class GedcomWriter {
 public:
  explicit GedcomWriter(PafBuilder& paf) : paf_(paf) {}

  // Marriages name their partners and children, but an individual's record must name its
  // marriages, so a first pass turns the links round. Couple 3 with husband 5, wife 6 and child 9
  // puts 3 into spouseOf[5] and spouseOf[6] and sets childOf[9] to 3, which become FAMS @F3@ under
  // 5 and 6 and FAMC @F3@ under 9.
  std::string write() {
    const int n = paf_.individualCount(), m = paf_.marriageCount();
    // One element more than n, so that record numbers, which start at 1, index directly; 0 in
    // childOf means no parents.
    std::vector<std::vector<int>> spouseOf(static_cast<std::size_t>(n) + 1);
    std::vector<int> childOf(static_cast<std::size_t>(n) + 1, 0);
    for (int k = 1; k <= m; ++k) {
      const auto& c = paf_.couple(k);
      if (c.deleted) continue;
      for (int partner : {c.husband, c.wife})
        if (partner >= 1 && partner <= n) spouseOf[partner].push_back(k);
      // A child listed by two marriages keeps the later one, as each individual gets at most one
      // FAMC line.
      for (int child : c.children)
        if (child >= 1 && child <= n) childOf[child] = k;
    }
    out_ = "0 HEAD\n1 SOUR GRV_BENCH\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n";
    for (int h = 1; h <= n; ++h) individual(h, spouseOf[h], childOf[h]);
    for (int k = 1; k <= m; ++k) family(k);
    out_ += "0 TRLR\n";
    // Moving hands the text over without copying it; write assigns out_ afresh before it appends
    // anything.
    return std::move(out_);
  }

 private:
  // An event needs a year or a place; a day or month without a year is not written. Day 4, month
  // 3, year 1850 gives "2 DATE 4 MAR 1850", and without the day "2 DATE MAR 1850".
  void event(const char* tag, const grv::fixtures::PafEvent& e) {
    if (e.date.year == 0 && e.place.empty()) return;
    out_ += std::string("1 ") + tag + "\n";
    if (e.date.year) {
      // The empty first entry lets months 1 to 12 index directly; a month above 12 would read past
      // the end.
      static constexpr std::array<const char*, 13> kMonths = {"",    "JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                              "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
      out_ += "2 DATE ";
      if (e.date.day) out_ += std::to_string(e.date.day) + " ";
      if (e.date.month) out_ += std::string(kMonths[e.date.month]) + " ";
      out_ += std::to_string(e.date.year) + "\n";
    }
    if (!e.place.empty()) {
      out_ += "2 PLAC ";
      for (std::size_t k = 0; k < e.place.size(); ++k) out_ += (k ? ", " : "") + e.place[k];
      out_ += "\n";
    }
  }

  void individual(int h, const std::vector<int>& marriages, int parents) {
    const auto& p = paf_.person(h);
    out_ += "0 @I" + std::to_string(h) + "@ INDI\n";
    // A deleted individual keeps its bare level 0 line, so a HUSB, WIFE or CHIL line naming it
    // still finds a record.
    if (p.deleted) return;
    out_ += "1 NAME " + p.given1 + (p.given2.empty() ? "" : " " + p.given2) + " /" + p.surname + "/\n";
    out_ += std::string("1 SEX ") + p.sex + "\n";
    event("BIRT", p.birth);
    event("CHR", p.christening);
    event("DEAT", p.death);
    event("BURI", p.burial);
    for (int k : marriages) out_ += "1 FAMS @F" + std::to_string(k) + "@\n";
    if (parents) out_ += "1 FAMC @F" + std::to_string(parents) + "@\n";
  }

  // A deleted couple is left out entirely. Nothing refers to it, because write skips the same
  // couples when it collects the links.
  void family(int k) {
    const auto& c = paf_.couple(k);
    if (c.deleted) return;
    out_ += "0 @F" + std::to_string(k) + "@ FAM\n";
    if (c.husband) out_ += "1 HUSB @I" + std::to_string(c.husband) + "@\n";
    if (c.wife) out_ += "1 WIFE @I" + std::to_string(c.wife) + "@\n";
    for (int child : c.children) out_ += "1 CHIL @I" + std::to_string(child) + "@\n";
    event("MARR", c.marriage);
  }

  // Held by reference, so the builder must outlive the writer.
  PafBuilder& paf_;
  std::string out_;
};

}  // namespace

int main(int argc, char** argv) {
  const int individuals = argc > 1 ? std::atoi(argv[1]) : 30000;
  const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;

  grv::fixtures::ScratchDir dir;
  const fs::path paf = dir / "paf";
  fs::create_directories(paf);
  PafBuilder family = grv::bench::syntheticFamily(individuals);
  family.write(paf);
  const std::string gedcom = GedcomWriter(family).write();
  const fs::path gedcomFile = dir / "family.ged";
  grv::fixtures::writeBytes(gedcomFile, std::vector<std::uint8_t>(gedcom.begin(), gedcom.end()));

  // The cd comes first, so family.ged and imported are names inside the scratch directory, and the
  // program's path must still hold from there.
  const std::string ged2pafCommand =
      "cd " + quoted(dir.path()) + " && " + quoted(GED2PAF_PROGRAM) + " family.ged imported >/dev/null 2>&1";
  const std::string grvprepCommand =
      "printf '%s\\n' " + quoted(paf) + " | " + quoted(GRVPREP_PROGRAM) + " >/dev/null";
  runOrDie(ged2pafCommand);  // once to warm the file cache
  runOrDie(grvprepCommand);

  const grv::bench::Timing ged2paf = timed(repetitions, [&] { runOrDie(ged2pafCommand); });
  const grv::bench::Timing grvprep = timed(repetitions, [&] { runOrDie(grvprepCommand); });
  // Copied before the clock starts, so the in-process figure covers the import alone, without
  // reading a file or starting a shell.
  const std::vector<std::uint8_t> bytes(gedcom.begin(), gedcom.end());
  grv::gedcom::GedcomImport last;
  const grv::bench::Timing inProcess = timed(repetitions, [&] { last = grv::gedcom::importGedcom(bytes); });
  // Every repetition imports the same bytes, so the last result stands for them all.
  if (!last.failure.empty()) std::fprintf(stderr, "ged2paf_bench: %s\n", last.failure.c_str()), std::exit(1);

  std::printf(
      "ged2paf on %d individuals, %d families -> %d person records (%zu GEDCOM bytes, %zu person file bytes)\n",
      last.individuals, last.families, last.personRecords, gedcom.size(), last.personFile.size());
  std::printf("best of %d runs (median in brackets):\n", repetitions);
  std::printf("  ged2paf family.ged DIR             %8.2f ms  (%.2f)\n", ged2paf.best, ged2paf.median);
  std::printf("  printf DIR | grvprep, same family  %8.2f ms  (%.2f)\n", grvprep.best, grvprep.median);
  std::printf("  ratio ged2paf / grvprep            %8.1f x   (%.1f)\n", ged2paf.best / grvprep.best,
              ged2paf.median / grvprep.median);
  std::printf("  import inside one process          %8.2f ms  (%.2f)\n", inProcess.best, inProcess.median);
  return 0;
}
