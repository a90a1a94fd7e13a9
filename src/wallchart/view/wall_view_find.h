// Find narrowed to the people on the wall chart: each listed with the cell
// they stand in, and Enter giving the record of that cell.
#pragma once

#include "find/find_window.h"
#include "person/person_store.h"

namespace grv {

// The first of the person's records that stands on the chart, 0 for none.
int recordOnChart(PersonStore& persons, const FindRow& row);
// "row 304, column 336", with " +" when the person stands in more cells.
std::string cellText(PersonStore& persons, const FindRow& row, std::size_t width);

FindScope wallChartFindScope(PersonStore& persons);

}  // namespace grv
