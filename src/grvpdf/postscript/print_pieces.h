// A printer file that grv appended several prints to, cut into its prints
// of each kind: a text printer's bytes, or PostScript. Prints of one kind
// that follow each other stay together, as a printer would take them.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string_view>
#include <vector>

namespace grv {

enum class PrintKind { text, postScript };

// Where a print lies in the file.
struct PrintPiece {
  PrintKind kind = PrintKind::text;
  std::size_t offset = 0, length = 0;
  std::string_view in(std::string_view file) const { return file.substr(offset, length); }
};

// The prints, in the order of the file, together the whole file.
//
// A PostScript print starts with %!, /DOSfont, /Courier-Bold or its page size
// (<< /PageSize) at the start of a line (after the printer commands that ended the print before it). It
// ends at the end of the file, or where a text print follows it: after one of
// its showpage lines, its page set-up and the Initialize command shown,
// where the lines stop being PostScript statements for good (no further
// showpage before the next PostScript print).
std::vector<PrintPiece> splitPrints(std::string_view file);
// The same for the file from the stream's place to its end, read in pieces
// of pieceBytes (it is gone over forward, and back over a stretch only where
// a print may or may not end), without ever holding more than a few pieces;
// offsets from that place. Empty when it cannot be read.
std::vector<PrintPiece> splitPrints(std::istream& file, std::size_t pieceBytes = std::size_t{1} << 20);

// Whether the file is one text print and nothing else, as splitPrints would
// find it, read in pieces from the stream's current place to its end
// without holding more than a line's start: false when a PostScript print
// may start somewhere (then the whole file is split), or it cannot be read.
bool holdsOnlyText(std::istream& file);

}  // namespace grv
