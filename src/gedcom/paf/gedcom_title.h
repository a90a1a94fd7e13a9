// The title page's names for a family converted from GEDCOM: the family
// name from the surname most people bear, the credit lines from the
// submitter of the file.
#pragma once

#include "formats/title_names.h"
#include "gedcom/paf/paf_import.h"
#include "gedcom/paf/paf_text.h"
#include "gedcom/reading/gedcom_lines.h"

namespace grv::gedcom {

// The surname of the most individuals (the same letters in any case count
// as one; of equal counts the first met wins), in the spelling most of them
// have; "" when nobody has a surname. The credit lines: the submitter's
// name, address and e-mail, when the file names a submitter.
TitleNames gedcomTitleNames(const GedcomTree& tree, const PafRecords& records, AsciiTransliterator& ascii);

// The submitter's lines alone: name, the address in up to two lines (three
// without an e-mail), e-mail; each cut to a credit line's length.
CreditLines submitterLines(const GedcomTree& tree, AsciiTransliterator& ascii);

}  // namespace grv::gedcom
