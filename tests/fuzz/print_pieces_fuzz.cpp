// A printer file cut into its prints: the prints lie one after the other and
// together make the whole file, none of them empty, the kinds alternating,
// and each PostScript print starts as PostScript does; a file read in pieces
// and found to be text alone is one text print when cut.
#include <sstream>

#include "fuzz_input.h"
#include "grvpdf/postscript/pdf_job.h"
#include "grvpdf/postscript/print_pieces.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grv;
  fuzz::FuzzInput in(data, size);
  const std::string file = in.rest();
  const auto pieces = splitPrints(file);
  std::size_t at = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    fuzz::require(pieces[i].offset == at, "a print does not start where the one before it ends");
    fuzz::require(pieces[i].length > 0, "an empty print");
    if (i > 0) fuzz::require(pieces[i].kind != pieces[i - 1].kind, "two prints of one kind in a row");
    if (pieces[i].kind == PrintKind::postScript)
      fuzz::require(looksLikePostScript(pieces[i].in(file)), "a PostScript print that does not start as one");
    at += pieces[i].length;
  }
  fuzz::require(at == file.size(), "the prints do not make the whole file");
  std::istringstream stream(file);
  if (holdsOnlyText(stream))
    fuzz::require(pieces.size() <= 1 && (pieces.empty() || pieces[0].kind == PrintKind::text),
                  "a file read as text alone holds PostScript");
  return 0;
}
