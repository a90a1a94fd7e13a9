/*
 * Opens a PDF with poppler through its file URI and reads the page count from the document, giving
 * nothing when either fails.
 */
#include "grvpdf/tiles/pdf_page_count.h"

#include "grvpdf/tiles/poppler_handles.h"

namespace grv {

std::optional<int> pdfPageCount(const std::filesystem::path& pdf) {
  std::error_code ec;
  GError* failure = nullptr;
  GText uri(g_filename_to_uri(std::filesystem::absolute(pdf, ec).c_str(), nullptr, &failure));
  PopplerDocumentHandle document(uri ? poppler_document_new_from_file(uri.get(), nullptr, &failure)
                                     : nullptr);
  // Takes the error over, so both returns free it.
  GErrorHandle why(failure);
  if (!document) return std::nullopt;
  return poppler_document_get_n_pages(document.get());
}

}  // namespace grv
