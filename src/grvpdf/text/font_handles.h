// FreeType's and fontconfig's objects, each held by one owner that lets go
// of it: FreeType's library (shared by the faces made from it, which need it
// as long as they live), a face, and a fontconfig pattern.
#pragma once

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

namespace grv {

struct FreeTypeLibraryFree {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FreeTypeFaceFree {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
struct FontPatternFree {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};

// Made with FreeTypeLibraryFree as its deleter.
using FreeTypeLibrary = std::shared_ptr<FT_LibraryRec_>;
using FreeTypeFace = std::unique_ptr<FT_FaceRec_, FreeTypeFaceFree>;
using FontPattern = std::unique_ptr<FcPattern, FontPatternFree>;

}  // namespace grv
