// Starting grv: the switches, colour or monochrome, the title screen, finding
// and opening the person file and the name file, loading; and the way out.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "formats/name_file.h"
#include "formats/printer_settings.h"
#include "host/clock.h"
#include "host/dos_files.h"
#include "person/person_store.h"
#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

// The switches searched for anywhere in the command line, in either case.
struct DisplaySwitches {
  int colorMode;  // -1 colour, 0 monochrome
  int noSnow;  // 1 direct writes, 0 retrace waiting
};
DisplaySwitches readSwitches(std::string_view commandLine, bool displayHasColor);

// The line grv leaves in the shell when it found no person file: where it
// looked and how a family is made.
std::string noFamilyHint(const std::vector<std::filesystem::path>& folders);

// What the start-up shows when prtopt.grv could not be read in full.
inline constexpr std::string_view kUnreadableSettingsMessage =
    "The file PRTOPT.GRV could not be read; default printer settings are used.";
void showUnreadableSettingsMessage(Screen& screen, const ColorSettings& colors);

class StartUp {
 public:
  StartUp(Screen& screen, Clock& clock, const DosFiles& files, PrinterSettings& settings,
          ColorSettings& colors, PersonStore& persons, NameFile& names);

  // Everything up to the main screen. False when an orderly stop (a data file
  // missing, Esc in the drive window) has ended the program.
  bool startUp(std::string_view commandLine, bool displayHasColor);
  void showTitleScreen();
  bool openPersonFiles();
  // Leaves the title screen on display; the caller then ends the program.
  void quitProgram();

  int colorMode = -1;
  // The family's name on the title page of a printed set.
  std::string titleName;
  // When the start-up ended for want of a person file: the folders it looked
  // in, for a word to the shell once the screen is gone.
  std::vector<std::filesystem::path> foldersWithoutFamily;

 private:
  void endWithTerminationWindow(int top, int bottom, const std::vector<std::string>& lines, int textRow,
                                int textColumn, int footRow);
  void clearForDos();
  bool askForDrive(std::string& prefix);

  Screen& screen_;
  Clock& clock_;
  const DosFiles& files_;
  PrinterSettings& settings_;
  ColorSettings& colors_;
  PersonStore& persons_;
  NameFile& names_;
};

}  // namespace grv
