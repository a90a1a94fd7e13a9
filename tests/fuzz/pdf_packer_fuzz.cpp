// cairo's PDF made compact on its way out: fed in pieces of any size the
// packer writes the same bytes or refuses alike, and what it writes whole
// is a PDF from its header to its end.
#include "fuzz_input.h"
#include "grvpdf/text/pdf_packer.h"

namespace {

struct Packed {
  bool ok = false;
  std::string pdf;
};

Packed pack(const std::string& in, std::size_t piece) {
  Packed out;
  grv::PdfPacker packer([&](std::string_view bytes) {
    out.pdf.append(bytes);
    return true;
  });
  bool fed = true;
  for (std::size_t at = 0; fed && at < in.size(); at += piece)
    fed = packer.feed(std::string_view(in).substr(at, piece));
  out.ok = fed && packer.finish();
  grv::fuzz::require(out.ok == packer.error().empty(),
                     "the packer fails without a reason, or gives one and goes on");
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  grv::fuzz::FuzzInput in(data, size);
  const std::size_t piece = 1 + static_cast<std::size_t>(in.word());
  const std::string input = in.rest();
  Packed whole = pack(input, input.size() + 1), pieces = pack(input, piece);
  grv::fuzz::require(whole.ok == pieces.ok, "fed in pieces, the packer decides otherwise");
  if (!whole.ok) return 0;
  grv::fuzz::require(whole.pdf == pieces.pdf, "fed in pieces, the packer writes other bytes");
  grv::fuzz::require(whole.pdf.starts_with("%PDF-1.") && whole.pdf.ends_with("%%EOF\n"),
                     "the packed PDF is not whole");
  return 0;
}
