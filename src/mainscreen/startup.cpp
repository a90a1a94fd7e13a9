/*
 * Takes the program from its command line to opened person data, and shows the title screen again
 * on quitting. startUp loads the settings, fixes the display mode, shows the title, then has the
 * two data files opened, asking for a drive when INDIV2.GRV is not in the current directory. Its
 * steps depend on their order, since messages need the colours and loading persons needs the open
 * files. When the files cannot be had, it returns false and foldersWithoutFamily keeps the places
 * searched for the caller's hint.
 */
#include "mainscreen/startup.h"

#include "host/cp437.h"
#include "host/upper_case.h"
#include "screen/message_window.h"

namespace grv {
DisplaySwitches readSwitches(std::string_view commandLine, bool displayHasColor) {
  const std::string line = upperCase(commandLine);
  // Switches are found as plain substrings, so they may stand anywhere in the line and need no
  // blanks between them.
  auto has = [&](const char* s) { return line.find(s) != std::string::npos; };
  DisplaySwitches d{};
  // /M is tested first and wins when both colour switches are given; either one overrides what the
  // display reports.
  if (has("/M")) {
    d.colorMode = 0;
  } else if (has("/C")) {
    d.colorMode = -1;
  } else {
    d.colorMode = displayHasColor ? -1 : 0;
  }
  // "/NOS" does not match here, because its slash is followed by N and not by S.
  if (has("/S")) {
    d.noSnow = 0;
  } else {
    d.noSnow = 1;  // "/NOS", or nothing said: a terminal shows no snow
  }
  return d;
}

std::string noFamilyHint(const std::vector<std::filesystem::path>& folders) {
  std::string where;
  // Two folders are joined as "first nor in second"; a single one stands alone.
  for (const auto& folder : folders) where += (where.empty() ? "" : " nor in ") + folder.string();
  return "grv: no family here: INDIV2.GRV is not in " + where +
         ". Make one from a GEDCOM file with ged2paf FAMILY.ged and start grv in the folder it names, "
         "or run grvprep in a folder of PAF 2.1 files.\n";
}

void showUnreadableSettingsMessage(Screen& screen, const ColorSettings& colors) {
  showMessageWindow(screen, colors, kUnreadableSettingsMessage);
}

StartUp::StartUp(Screen& screen, Clock& clock, const DosFiles& files, PrinterSettings& settings,
                 ColorSettings& colors, PersonStore& persons, NameFile& names)
    : screen_(screen), clock_(clock), files_(files), settings_(settings), colors_(colors), persons_(persons),
      names_(names) {}

bool StartUp::startUp(std::string_view commandLine, bool displayHasColor) {
  // The result is kept until the title is up and the colours are chosen, because the message about
  // unreadable settings is drawn in those colours over the title screen.
  SettingsLoad load = loadSettings(settings_, files_);
  DisplaySwitches d = readSwitches(commandLine, displayHasColor);
  colorMode = d.colorMode;
  screen_.noSnow = d.noSnow;
  showTitleScreen();
  colors_ = ColorSettings::forMode(colorMode);
  // Follows loadSettings, so a run begins with 0 whatever the loading left there.
  settings_.singleSheet = 0;
  if (load == SettingsLoad::unreadable) showUnreadableSettingsMessage(screen_, colors_);

  if (!openPersonFiles()) return false;
  persons_.loadPersons();

  screen_.writeDirect(" Press any key ", 25, 33, attribute(colors_.key()));
  screen_.waitKey();
  screen_.closeWindow();
  screen_.color(7, 0);
  screen_.cls();
  return true;
}

void StartUp::clearForDos() {
  screen_.color(colors_.text());
  screen_.cls();
}

void StartUp::endWithTerminationWindow(int top, int bottom, const std::vector<std::string>& lines,
                                       int textRow, int textColumn, int footRow) {
  const int bar = attribute(colors_.bar());
  screen_.openWindow(top, 21, bottom, 60, 0, colors_.bar(), 1);
  for (std::size_t k = 0; k < lines.size(); ++k)
    screen_.writeDirect(lines[k], textRow + static_cast<int>(k), textColumn, bar);
  // The closing text takes footRow and the row below it, so footRow must leave room for two rows:
  // in a window from 5 to 10, a footRow of 8 uses rows 8 and 9.
  screen_.writeDirect("Program terminated -  Press any key to", footRow, 22, bar);
  screen_.writeDirect("                       return to DOS", footRow + 1, 22, bar);
  screen_.waitKey();
  clearForDos();
}

// The drive window: A to D, or Esc. True with the chosen prefix.
bool StartUp::askForDrive(std::string& prefix) {
  const int bar = attribute(colors_.bar());
  const int key = attribute(colors_.key());
  screen_.openWindow(4, 11, 10, 70, 0, colors_.bar(), 1);
  screen_.writeDirect(
      std::string("The file INDIV2.GRV cannot be found on disk ") + files_.currentDrive() + ":", 5, 12, bar);
  screen_.writeDirect(cp437("┌─────────┐"), 4, 59, bar);
  screen_.writeDirect(cp437("│────█────│"), 5, 59, bar);
  screen_.writeDirect(cp437("└─────────┘"), 6, 59, bar);
  screen_.writeDirect("Specify drive where this file may be found   ", 6, 12, bar);
  screen_.writeDirect("[ESC]", 10, 53, key);
  screen_.writeDirect(" exit to DOS", 10, 58, bar);
  screen_.writeDirect(cp437("┌─────────┐    ┌─────────┐    ┌─────────┐    ┌─────────┐"), 7, 14, bar);
  screen_.writeDirect(cp437(":│────█────│   :│────█────│   :│────█────│   :│────█────│"), 8, 13, bar);
  screen_.writeDirect(cp437("└─────────┘    └─────────┘    └─────────┘    └─────────┘"), 9, 14, bar);
  const char* letters[] = {"A", "B", "C", "D"};
  const int columns[] = {12, 27, 42, 57};
  for (int k = 0; k < 4; ++k) screen_.writeDirect(letters[k], 8, columns[k], key);

  std::string k;
  for (;;) {
    k = upperCase(screen_.waitKey());
    // The length test keeps longer key strings out, even when they begin with one of the four
    // letters.
    if (k == keys::kEsc || (k.size() == 1 && k[0] >= 'A' && k[0] <= 'D')) break;
    screen_.errorBeep();
  }
  screen_.closeWindow();
  if (k == keys::kEsc) return false;
  // The prefix goes straight before a file name, as in "B:indiv2.grv". It is left alone on Esc.
  prefix = k + ":";
  return true;
}

bool StartUp::openPersonFiles() {
  std::string prefix;
  if (files_.findFirstFile("indiv2.grv").error != 0) {
    // Noted before the question, so that the hint can name this folder even when the user leaves
    // with Esc.
    foldersWithoutFamily = {files_.currentDir()};
    if (!askForDrive(prefix)) {
      clearForDos();
      return false;
    }
    if (files_.findFirstFile(prefix + "indiv2.grv").error != 0) {
      // The drive's folder is added if it is known and differs from the current one, which keeps
      // the hint from naming one folder twice.
      if (auto drive = files_.find(prefix); drive && *drive != files_.currentDir())
        foldersWithoutFamily.push_back(*drive);
      endWithTerminationWindow(5, 10, {std::string("The file INDIV2.GRV was not found")}, 6, 24, 8);
      return false;
    }
    // The caller prints its hint whenever this list is not empty, so it must be emptied once the
    // family is found.
    foldersWithoutFamily.clear();
  }
  titleName = "indiv2";

  auto personFile = files_.find(prefix + "indiv2.grv");
  auto nameFile = files_.find(prefix + "name2.dat");
  // Both files are tried before the result is judged, so one window can report both. The order
  // inside each test matters too: the path is checked before it is dereferenced for open.
  bool personsOpen =
      files_.findFirstFile(prefix + "indiv2.grv").error == 0 && personFile && persons_.open(*personFile);
  bool namesOpen =
      files_.findFirstFile(prefix + "name2.dat").error == 0 && nameFile && names_.open(*nameFile);
  if (personsOpen && namesOpen) return true;

  std::vector<std::string> missing;
  if (!personsOpen) missing.push_back("The file INDIV2.GRV was not found");
  if (!namesOpen) missing.push_back("The file NAME2.DAT was not found");
  // One or two lines start at row 6, clear of the closing text on rows 10 and 11.
  endWithTerminationWindow(5, 12, missing, 6, 23, 10);
  return false;
}

void StartUp::quitProgram() {
  screen_.cls();
  showTitleScreen();
}

}  // namespace grv
