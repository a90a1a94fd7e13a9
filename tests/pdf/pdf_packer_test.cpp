// The packer that makes cairo's PDF compact: PDFs laid out as cairo lays
// them out (each object on lines of its own, stream lengths as objects
// written after their streams, a plain cross-reference table) come out as
// object streams and a cross-reference stream that poppler and Ghostscript
// read, the same whatever pieces they come in, and anything else is refused.
#include <gtest/gtest.h>

#include <map>

#include "grvpdf/text/pdf_packer.h"
#include "pdf_tools.h"

namespace grv::test {
namespace {

namespace fs = std::filesystem;

// A PDF written the way cairo writes one: for each page its contents (a
// stream whose length is an object of its own, after it), its resources
// and the page; then the font, the page tree, the document's information,
// the catalogue, the table and the trailer. Page k shows "Page k" and the
// texts of extra[k] below it (PDF strings, which may hold line ends).
std::string cairoLikePdf(int pages, const std::map<int, std::string>& extra = {}) {
  std::string pdf = "%PDF-1.5\n%\xb5\xed\xae\xfb\n";
  std::vector<std::size_t> offsets(1);
  int next = 1;
  auto object = [&](int number, const std::string& body) {
    if (offsets.size() <= static_cast<std::size_t>(number))
      offsets.resize(static_cast<std::size_t>(number) + 1);
    offsets[static_cast<std::size_t>(number)] = pdf.size();
    pdf += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
  };
  const int tree = next++, font = next++;
  std::string kids;
  for (int k = 1; k <= pages; ++k) {
    int contents = next++, length = next++, resources = next++, page = next++;
    std::string data = "BT\n/f-0-0 12 Tf\n72 700 Td\n(Page " + std::to_string(k) + ")Tj\n";
    if (auto it = extra.find(k); it != extra.end()) data += "0 -14 Td\n(" + it->second + ")Tj\n";
    data += "ET\n";
    object(contents, "<< /Length " + std::to_string(length) + " 0 R\n>>\nstream\n" + data + "\nendstream");
    object(length, "   " + std::to_string(data.size()));
    object(resources, "<<\n   /ExtGState <<\n      /a0 << /CA 1 /ca 1 >>\n   >>\n   /Font <<\n      /f-0-0 " +
                          std::to_string(font) + " 0 R\n   >>\n>>");
    object(page, "<< /Type /Page % " + std::to_string(k) + "\n   /Parent " + std::to_string(tree) +
                     " 0 R\n   /MediaBox [ 0 0 612 792 ]\n   /Contents " + std::to_string(contents) +
                     " 0 R\n   /Resources " + std::to_string(resources) + " 0 R\n>>");
    kids += " " + std::to_string(page) + " 0 R";
  }
  object(font, "<< /Type /Font\n   /Subtype /Type1\n   /BaseFont /Courier\n>>");
  object(tree, "<< /Type /Pages\n   /Kids [" + kids + " ]\n   /Count " + std::to_string(pages) + "\n>>");
  const int info = next++, catalog = next++;
  object(info, "<< /Producer (cairo 1.16.0 (https://cairographics.org))\n   /Title (packed)\n>>");
  object(catalog, "<< /Type /Catalog\n   /Pages " + std::to_string(tree) + " 0 R\n>>");
  std::size_t table = pdf.size();
  pdf += "xref\n0 " + std::to_string(next) + "\n0000000000 65535 f \n";
  for (int n = 1; n < next; ++n) {
    char line[32];
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", offsets[static_cast<std::size_t>(n)]);
    pdf += line;
  }
  pdf += "trailer\n<< /Size " + std::to_string(next) + "\n   /Root " + std::to_string(catalog) +
         " 0 R\n   /Info " + std::to_string(info) + " 0 R\n>>\nstartxref\n" + std::to_string(table) +
         "\n%%EOF\n";
  return pdf;
}

// A PDF of count small objects and nothing else.
std::string manySmallObjects(int count) {
  std::string pdf = "%PDF-1.5\n%\xb5\xed\xae\xfb\n";
  for (int n = 1; n <= count; ++n) pdf += std::to_string(n) + " 0 obj\n<< /Type /Annot >>\nendobj\n";
  return pdf + "xref\n0 " + std::to_string(count + 1) + "\ntrailer\n<< /Size " + std::to_string(count + 1) +
         "\n   /Root 1 0 R\n>>\nstartxref\n9\n%%EOF\n";
}

struct Packed {
  bool ok = false;
  std::string pdf, error;
};

Packed pack(const std::string& in, std::size_t piece = 1 << 30) {
  Packed out;
  PdfPacker packer([&](std::string_view bytes) {
    out.pdf.append(bytes);
    return true;
  });
  bool fed = true;
  for (std::size_t at = 0; fed && at < in.size(); at += piece)
    fed = packer.feed(std::string_view(in).substr(at, piece));
  out.ok = fed && packer.finish();
  out.error = packer.error();
  return out;
}

std::string textOf(const fs::path& pdf) { return commandOutput("pdftotext " + quoted(pdf) + " - 2>&1"); }

TEST(PdfPacker, SmallObjectsGoIntoObjectStreams) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  const std::string plain = cairoLikePdf(450);
  Packed packed = pack(plain);
  ASSERT_TRUE(packed.ok) << packed.error;
  writeText(dir / "packed.pdf", packed.pdf);
  EXPECT_EQ(pdfPages(dir / "packed.pdf"), 450);
  std::string text = textOf(dir / "packed.pdf");
  for (int k : {1, 2, 199, 200, 201, 450})
    EXPECT_NE(text.find("Page " + std::to_string(k) + "\n"), std::string::npos) << k;
  EXPECT_EQ(text.find("Error"), std::string::npos) << text.substr(0, 400);
  EXPECT_NE(commandOutput("pdfinfo " + quoted(dir / "packed.pdf")).find("Title:           packed"),
            std::string::npos);
  // Ghostscript takes it too (it joins prints of both kinds).
  EXPECT_EQ(std::system(("gs -q -dBATCH -dNOPAUSE -dPDFSTOPONERROR -sDEVICE=nullpage " +
                         quoted(dir / "packed.pdf") + " >/dev/null 2>&1")
                            .c_str()),
            0);
  // Only the streams are left in the clear: no page objects, no table.
  EXPECT_EQ(packed.pdf.find("/Type /Page"), std::string::npos);
  EXPECT_EQ(packed.pdf.find("\nxref\n"), std::string::npos);
  EXPECT_NE(packed.pdf.find("/Type /XRef"), std::string::npos);
  EXPECT_LT(packed.pdf.size(), plain.size() / 2);
}

// The page tree of 30,000 pages is larger than a batch of small objects.
TEST(PdfPacker, ALongPrintsPageTree) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  Packed packed = pack(cairoLikePdf(30000), 4096);
  ASSERT_TRUE(packed.ok) << packed.error;
  writeText(dir / "long.pdf", packed.pdf);
  EXPECT_EQ(pdfPages(dir / "long.pdf"), 30000);
  std::string last = commandOutput("pdftotext -f 29999 -l 30000 " + quoted(dir / "long.pdf") + " - 2>&1");
  EXPECT_NE(last.find("Page 29999"), std::string::npos) << last;
  EXPECT_NE(last.find("Page 30000"), std::string::npos) << last;
  EXPECT_NE(packed.pdf.find("/Type /ObjStm /N 1 /First"), std::string::npos);  // the tree alone
}

TEST(PdfPacker, PiecesOfAnySizeGiveTheSameFile) {
  const std::string plain = cairoLikePdf(300, {{7, "a\nendstream\nendobj\n29 0 obj\n   3\nendobj\nb"}});
  Packed whole = pack(plain);
  ASSERT_TRUE(whole.ok) << whole.error;
  for (std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, std::size_t{65537}}) {
    Packed inPieces = pack(plain, piece);
    ASSERT_TRUE(inPieces.ok) << piece << ": " << inPieces.error;
    EXPECT_EQ(inPieces.pdf, whole.pdf) << piece;
  }
}

// Within a stream's data the words that end it mean nothing unless the
// length object that follows them holds the data's length.
TEST(PdfPacker, AStreamEndsWhereItsLengthSays) {
  GRV_NEED_PDF_TOOLS();
  // Page 1's length is object 4, page 2's object 8.
  const std::map<int, std::string> traps = {
      {1, "wrong length\nendstream\nendobj\n4 0 obj\n   3\nendobj\nafter it"},
      {2, "other object\nendstream\nendobj\n9 0 obj\n   3\nendobj\nafter that"},
      {3, "no object\nendstream\nendobj\nand on"},
  };
  ScratchDir dir;
  Packed packed = pack(cairoLikePdf(3, traps), 5);
  ASSERT_TRUE(packed.ok) << packed.error;
  writeText(dir / "traps.pdf", packed.pdf);
  std::string text = textOf(dir / "traps.pdf");
  for (const char* words : {"after it", "after that", "and on", "Page 3"})
    EXPECT_NE(text.find(words), std::string::npos) << words << " in " << text;
}

TEST(PdfPacker, RefusesWhatItDoesNotKnow) {
  const std::string good = cairoLikePdf(2);
  struct Case {
    std::string input, error;
  } cases[] = {
      {"", "cairo's PDF ended before its trailer"},
      {"hello\n", "cairo's PDF has no header"},
      {"%!PS-Adobe\n", "cairo's output is not a PDF"},
      {"%PDF-1.5\nfour 0 obj\n<< >>\nendobj\n", "cairo wrote an object header the packer does not know"},
      {"%PDF-1.5\n1 0 obj\n<< /Filter /FlateDecode >>\nstream\nxx\nendstream\nendobj\n",
       "cairo wrote a stream without a length"},
      {good.substr(0, good.size() / 2), "cairo's PDF ended before its trailer"},
      {good.substr(0, good.find("trailer")) + "trailer\n<< /Root 3 0 R >>\n%%EOF\n",
       "cairo's trailer has no size"},
      {good + "5 0 obj\n", "cairo wrote past the end of its PDF"},
      // Numbers no PDF reaches would only take memory (eight bytes each).
      {"%PDF-1.5\n8388607 0 obj\n<< >>\nendobj\n", "cairo wrote more objects than a PDF holds"},
      {"%PDF-1.5\n1 0 obj\n<< /Length 4294967298 0 R\n>>\nstream\nxx\nendstream\nendobj\n",
       "cairo wrote more objects than a PDF holds"},
      {good.substr(0, good.find("/Size ")) + "/Size 1000000000" +
           good.substr(good.find("\n", good.find("/Size "))),
       "cairo wrote more objects than a PDF holds"},
      // Without streams, whose lengths' numbers the object streams take, the
      // small objects could only go on into one object stream.
      {manySmallObjects(65537), "cairo wrote more small objects in a row than an object stream holds"},
  };
  for (const auto& c : cases) {
    Packed packed = pack(c.input);
    EXPECT_FALSE(packed.ok) << c.error;
    EXPECT_EQ(packed.error, c.error);
  }
  EXPECT_TRUE(pack(manySmallObjects(65536)).ok);
  for (std::size_t cut = 0; cut < good.size(); cut += 37) EXPECT_FALSE(pack(good.substr(0, cut)).ok) << cut;

  PdfPacker full([](std::string_view) { return false; });
  EXPECT_FALSE(full.feed(good) && full.finish());
  EXPECT_EQ(full.error(), "the PDF cannot be written");
}

}  // namespace
}  // namespace grv::test
