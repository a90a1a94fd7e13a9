// poppler's and GLib's objects, each held by one owner that lets go of it:
// the document and its pages (GObjects), an error, a string GLib made.
#pragma once

#include <poppler.h>

#include <memory>

namespace grv {

struct GObjectFree {
  void operator()(gpointer object) const { g_object_unref(object); }
};
struct GErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};
struct GFree {
  void operator()(gpointer memory) const { g_free(memory); }
};

using PopplerDocumentHandle = std::unique_ptr<PopplerDocument, GObjectFree>;
using PopplerPageHandle = std::unique_ptr<PopplerPage, GObjectFree>;
using GErrorHandle = std::unique_ptr<GError, GErrorFree>;
using GText = std::unique_ptr<gchar, GFree>;

}  // namespace grv
