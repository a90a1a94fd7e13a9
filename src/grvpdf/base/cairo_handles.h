// cairo's objects, each held by one owner that lets go of it: a surface, a
// drawing context, a font face. cairo counts its own references, so an
// object another one still uses lives on until that one lets go too.
#pragma once

#include <cairo.h>

#include <memory>

namespace grv {

struct CairoSurfaceFree {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoContextFree {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
struct CairoFontFaceFree {
  void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};

using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceFree>;
using CairoContext = std::unique_ptr<cairo_t, CairoContextFree>;
using CairoFontFace = std::unique_ptr<cairo_font_face_t, CairoFontFaceFree>;

}  // namespace grv
