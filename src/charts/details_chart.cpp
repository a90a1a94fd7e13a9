// The family details chart: the full events of the shown couple.
#include "charts/chart_page.h"
#include "host/cp437.h"
#include "person/names.h"

namespace grv {
namespace {

// Places start at column 32; the box's inner edge is column 76.
constexpr std::size_t kPlaceWidth = 45;

// The date and the blanks before the place at column 32: three after the
// 11 characters of a date, two after a month's qualifier ("bef Mar 1501").
std::string dateColumn(const PackedDate& date, bool marked) {
  // The date is written at column 18 and padded to 14 characters, which puts the place at column
  // 32.
  std::string text = qualifiedDateText(date, marked);
  text.resize(kDateTextLength + 3, ' ');
  return text;
}

std::string placeColumn(const NameFile& names, const PlaceRef& place) {
  std::string text = names.placeText(place);
  // A longer place would run over the box's right edge at column 77.
  if (text.size() > kPlaceWidth) text.resize(kPlaceWidth);
  return text;
}

}  // namespace

void ChartPages::drawDetailsChart() {
  const int bar = attribute(colors_.bar());
  // During a run of pages row 25 shows the run's progress, which this message would overwrite.
  if (!quietDrawing) {
    screen_.writeDirect(std::string(80, ' '), 25, 1, bar);
    screen_.writeDirect(" Drawing details chart, please wait.....", 25, 1, bar);
  }
  const int label = attribute(colors_.text());
  const int bright = attribute(colors_.bright());
  // printChartPage reads back rows 1 to 17 of this drawing, so the box and the rows inside it have
  // to stay within them.
  screen_.drawBox(1, 4, 17, 77, 2, colors_.text());
  const std::string single = cp437("╟") + repeated(cp437("─"), 72) + cp437("╢");
  const std::string dbl = cp437("╠") + repeated(cp437("═"), 72) + cp437("╣");
  screen_.writeDirect(single, 3, 4, label);
  screen_.writeDirect(single, 12, 4, label);
  screen_.writeDirect(dbl, 8, 4, label);
  screen_.writeDirect(dbl, 10, 4, label);

  // Captions are padded to 12 characters, filling columns 6 to 17 up to the text at column 18.
  auto line = [&](int row, const char* caption, const std::string& text) {
    screen_.writeDirect(caption, row, 6, label);
    screen_.writeDirect(text, row, 18, bright);
  };
  auto event = [&](int row, const char* caption, const Event& e) {
    line(row, caption, dateColumn(e.date, marked()) + placeColumn(names_, e.place));
  };
  line(2, "Husband:    ", fullNameField(husband.givenName1, husband.givenName2, husband.surname, 57));
  event(4, "Born:       ", husband.birth);
  event(5, "Christened: ", husband.christening);
  event(6, "Died:       ", husband.death);
  event(7, "Buried:     ", husband.burial);
  // The marriage is split over two records: the date comes from the husband's, the place from the
  // wife's.
  line(9,
       "Married:    ", dateColumn(husband.marriageDate, marked()) + placeColumn(names_, wife.marriagePlace));
  line(11, "Wife:       ", fullNameField(wife.givenName1, wife.givenName2, wife.surname, 57));
  event(13, "Born:       ", wife.birth);
  event(14, "Christened: ", wife.christening);
  event(15, "Died:       ", wife.death);
  event(16, "Buried:     ", wife.burial);

  // Row 20 lies below the 17 rows that are printed, so the update date appears on the screen only.
  // It is taken from the husband's record, and a changeRef of 0 leaves the line out.
  if (husband.changeRef != 0) {
    screen_.writeDirect("Last update ", 20, 6, label);
    screen_.writeDirect(dateText(persons_.changeDatePacked(husband)), 20, 18, bright);
  }
}

}  // namespace grv
