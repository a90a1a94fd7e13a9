// The form of a name to read: a name written without Latin letters (in
// Japanese, Chinese, Arabic ...) is read from the romanised form the file
// gives beside it (ROMN, GEDCOM 7's TRAN, or FONE when it is in Latin
// letters), before any transliteration of our own.
#pragma once

#include "gedcom/reading/gedcom_records.h"

namespace grv::gedcom {

// The name itself, or the variant to read in its place.
const GedcomName& nameToRead(const GedcomName& name);

}  // namespace grv::gedcom
