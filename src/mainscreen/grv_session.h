// Everything grv keeps for a whole run, over the host services it is given:
// the screen toolkit, the settings, the person data and the chart page.
#pragma once

#include "charts/chart_page.h"
#include "charts/chart_print_options.h"
#include "charts/title_names_window.h"
#include "find/find_window.h"
#include "formats/name_file.h"
#include "formats/printer_settings.h"
#include "host/clock.h"
#include "host/dos_files.h"
#include "host/printer_port.h"
#include "index/index_printing.h"
#include "mainscreen/main_screen.h"
#include "mainscreen/print_menu.h"
#include "mainscreen/startup.h"
#include "person/person_store.h"
#include "printer/printer_config_menu.h"
#include "printer/printer_output.h"
#include "screen/colors.h"
#include "screen/screen.h"
#include "wallchart/placement/wall_generation.h"
#include "wallchart/printing/wall_chart_menu.h"
#include "wallchart/view/wall_view.h"
#include "wallchart/view/wall_view_find.h"
#include "wallchart/wall_grid.h"

namespace grv {

// Members are built in the order they are declared, and the later ones are handed the earlier
// ones, so a member has to stay below everything its initialiser names: printMenu comes last
// because it needs mainScreen, chartPrintOptions and printerConfigMenu. Calls that go the other
// way, from an earlier member to a later one, run through the function hooks set in the
// constructor body.
struct GrvSession {
  GrvSession(Screen& screen, Clock& clock, const DosFiles& files, PrinterPort& printer)
      : screen(screen), clock(clock), files(files), printer(printer) {
    // What a run printed is all on its way before the program waits again.
    screen.beforeKeyWait = [this] { output.flush(); };
    // MainScreen exists before PrintMenu, which takes a reference to it, so the way back is a
    // hook. It is set here because by now both are built. The lambdas hold this, which ties them
    // to the session's address.
    mainScreen.printMenu = [this] { printMenu.printMenu(); };
    mainScreen.findPerson = [this] { return find.findPerson(); };
    chartPrintOptions.printChartIndex = [this] { index.printIndex(IndexKind::chart); };
    chartPrintOptions.editTitleNames = [this] { titleWindow.editTitleNames(); };
    printMenu.wallChart = [this] { return wallChart.wallChartMenu(); };
    wallChart.generateWallChart = [this] { return wallGeneration.generateWallChart(); };
    wallChart.countPeople = [this] { return wallGeneration.headcount(); };
    wallChart.viewWallChart = [this] { return wallView.showWallChart(); };
    // The find window is the same one the main screen uses; the scope passed to findIn is made
    // from persons afresh at each call.
    wallView.findOnChart = [this] { return find.findIn(wallChartFindScope(persons)); };
    wallChart.printWallIndex = [this](std::string_view date, std::string_view time) {
      index.printIndex(IndexKind::wall, date, time);
    };
  }
  // The screen belongs to the caller and outlives the session. With the hook left in place, a
  // later key wait would flush an output that has been destroyed.
  ~GrvSession() { screen.beforeKeyWait = nullptr; }
  // A copy would carry hooks that still point at the first session, so copying is ruled out.
  GrvSession(const GrvSession&) = delete;
  GrvSession& operator=(const GrvSession&) = delete;

  // Start-up, the main screen, and the quit path. False when an orderly
  // stop ended the program before the main screen.
  bool run(std::string_view commandLine, bool displayHasColor) {
    // On false neither the title file nor the main screen is reached. In main the return value is
    // not used; the hint on stderr depends on foldersWithoutFamily instead.
    if (!startUp.startUp(commandLine, displayHasColor)) return false;
    // This has to follow start-up, which opens the name file and sets titleName for the next line.
    output.familyLetters = names.familyMarked();
    titleWindow.loadTitleFile(startUp.titleName);
    mainScreen.mainScreen();
    return true;
  }

  Screen& screen;
  Clock& clock;
  const DosFiles& files;
  PrinterPort& printer;

  ColorSettings colors;
  PrinterSettings settings;
  PersonStore persons;
  NameFile names;
  StartUp startUp{screen, clock, files, settings, colors, persons, names};
  ChartPages chart{screen, persons, names, colors};
  PrinterOutput output{printer, screen, settings, colors};
  IndexPrinter index{screen, persons, names, colors, settings, output};
  MainScreen mainScreen{screen, chart, persons, colors, startUp};
  FindWindow find{screen, persons, names, colors};
  // Stands above titleWindow and chartPrintOptions because both are initialised from it.
  TitleNamesState title;
  TitleNamesWindow titleWindow{screen, colors, files, title};
  ChartPrintOptions chartPrintOptions{
      ChartPrintContext{screen, chart, persons, output, settings, colors, clock, title.names}};
  PrinterConfigMenu printerConfigMenu{screen, settings, colors, files};
  // One grid is named in the set-up of the generation, the menu and the view, so it must be
  // declared before the three of them.
  WallGrid wallGrid;
  WallGeneration wallGeneration{screen, persons, names, settings, colors, files, wallGrid, clock};
  WallChart wallChart{
      WallChartContext{screen, clock, files, colors, settings, output, persons, names, wallGrid}};
  WallChartView wallView{
      WallChartContext{screen, clock, files, colors, settings, output, persons, names, wallGrid}};
  PrintMenu printMenu{screen, mainScreen, chart, persons, output, chartPrintOptions, printerConfigMenu,
                      colors};
};

}  // namespace grv
