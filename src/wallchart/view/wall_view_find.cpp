/*
 * Builds the scope that limits Find to people on the wall chart. Its filter, cell text and choice
 * all go through recordOnChart(), so the cell listed is the one Enter leads to.
 */
#include "wallchart/view/wall_view_find.h"

namespace grv {

int recordOnChart(PersonStore& persons, const FindRow& row) {
  for (int record : row.records)
    if (persons.wallRow(record) != 0) return record;
  return 0;
}

std::string cellText(PersonStore& persons, const FindRow& row, std::size_t width) {
  const int record = recordOnChart(persons, row);
  if (record == 0) return "";
  std::string text = "row " + std::to_string(persons.wallRow(record)) + ", column " +
                     std::to_string(persons.wallCol(record));
  // Counts records on the chart, so two of them at one cell also earn the " +".
  int cells = 0;
  for (int other : row.records) cells += persons.wallRow(other) != 0;
  if (cells > 1) text += " +";
  // Cut last, so a narrow column loses the " +" first.
  if (text.size() > width) text.resize(width);
  return text;
}

FindScope wallChartFindScope(PersonStore& persons) {
  FindScope scope;
  scope.title = "Find a Person on the Wall Chart";
  scope.whereHeading = "Cell";
  scope.enterAction = "Show the cell";
  // The callbacks hold persons by reference, so the store must outlive the scope.
  scope.keep = [&persons](const FindRow& row) { return recordOnChart(persons, row) != 0; };
  scope.where = [&persons](const FindRow& row, std::size_t width) { return cellText(persons, row, width); };
  scope.choose = [&persons](const FindRow& row) { return recordOnChart(persons, row); };
  return scope;
}

}  // namespace grv
