// The DOSfont file: every character of code page 437 from 32 up prints as
// itself (pdftotext reads back the same Unicode text), in DOSfont and
// DOSfont-Bold, over Ghostscript's Courier and over a Courier with only the
// Latin-1 letters of a printer's own; the codes below 32 leave no mark and
// take no room.
#include <gtest/gtest.h>

#include "grvpdf/postscript/ghostscript.h"
#include "grvpdf/postscript/pdf_job.h"
#include "host/cp437.h"
#include "pdf_tools.h"

namespace grv::test {
namespace {

namespace fs = std::filesystem;

bool printable(int code) { return code > 32 && code != 127 && code != 255; }

// A page that shows every code from 32 to 255, 32 to a line, in a font.
std::string everyCharacter(const std::string& font, int firstLine) {
  std::string page = "/" + font + " findfont 12 scalefont setfont\n";
  for (int row = 0; row < 7; ++row) {
    std::string text;
    for (int code = 32 + row * 32; code < 64 + row * 32; ++code) text += static_cast<char>(code);
    page += "18 " + std::to_string(720 - 14 * (firstLine + row)) + " moveto " + postScriptString(text) +
            " show\n";
  }
  return page;
}

std::string expectedText() {
  std::string cp;
  for (int code = 32; code < 256; ++code)
    if (printable(code)) cp += static_cast<char>(code);
  return toUtf8(cp);
}

// The PDF's text without blanks, line ends and the command codes, which
// pdftotext reports as they are though they print nothing.
std::string withoutControls(const std::string& text) {
  std::string out;
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 32 && c != 127) out += c;
  return out;
}
std::string inkText(const fs::path& pdf) {
  std::string ink;
  for (char c : withoutControls(pdfText(pdf)))
    if (c != ' ') ink += c;
  return ink;
}

// Ghostscript's Courier and Courier-Bold cut down to the Latin-1 glyphs a
// printer's Courier has: DOSfont then takes Greek and mathematical signs from
// Symbol and makes the rest.
const char* kPrinterCourier = R"(
/latin1Only {
  dup findfont dup length dict begin
    { 1 index /FID ne { def } { pop pop } ifelse } forall
    /allGlyphs CharStrings def
    /CharStrings 400 dict def
    [ ISOLatin1Encoding StandardEncoding [ /.notdef ] ] {
      { dup allGlyphs exch known { dup allGlyphs exch get CharStrings 3 1 roll put } { pop } ifelse } forall
    } forall
    currentdict
  end
  definefont pop
} def
/Courier latin1Only /Courier-Bold latin1Only
/Courier findfont /CharStrings get /alpha known { (Courier still has alpha) = quit } if
)";

class DosFontGlyphs : public ::testing::TestWithParam<bool> {};

TEST_P(DosFontGlyphs, EveryCharacterPrintsAsItself) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path pdf = dir.path() / "glyphs.pdf";
  std::string job = GetParam() ? kPrinterCourier : "";
  job += readText(kDosFont) + everyCharacter("DOSfont", 0) + everyCharacter("DOSfont-Bold", 8) +
         "/DOSfont findfont 12 scalefont setfont 18 500 moveto (A\022\017\033B) show showpage\n";
  PdfResult result = writePdf(job, pdf);
  ASSERT_TRUE(result.ok) << result.message;
  std::string want = expectedText();
  EXPECT_EQ(inkText(pdf), want + want + "AB");
  // The four command codes between A and B took no room.
  EXPECT_NE(withoutControls(pdfText(pdf)).find("AB"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Courier, DosFontGlyphs, ::testing::Values(false, true), [](const auto& info) {
  return info.param ? "PrintersCourier" : "GhostscriptsCourier";
});

}  // namespace
}  // namespace grv::test
