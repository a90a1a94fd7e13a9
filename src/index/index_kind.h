// Which name index is printed: the one for the chart pages or the one for
// the wall chart.
#pragma once

namespace grv {

// chart: page numbers of the person and the parents; wall: the person's
// row and column on the wall chart grid, people on the grid only.
enum class IndexKind { chart, wall };

}  // namespace grv
