// A marked family's chart page, printed by grv in both printer kinds and
// made into a PDF by grvpdf: the family's own letters come out of the PDF
// as themselves (pdftotext gives "Thérèse"), and a text printer's plain
// letters as plain ones.
#include <gtest/gtest.h>

#include "harness/marked_family.h"
#include "harness/session_fixture.h"
#include "pdf_tools.h"

namespace grv::test {
namespace {

namespace fs = std::filesystem;

// The printer file of the chart page with its details, printed from the
// print menu ("P", "T", "T") by the session.
std::string printedChartPage(bool postScript, bool plainLetters) {
  SessionFixture f;
  PrinterSettings settings;
  settings.postScript = postScript ? 1 : 0;
  EXPECT_TRUE(saveSettings(settings, f.h.files));
  f.session.output.plainLetters = plainLetters;
  markedFamily().write(f.dir.path());
  f.h.keys.press({" ", "P", "T", "T"});
  EXPECT_FALSE(f.run());
  return f.h.printer.bytes;
}

std::string pdfTextOf(const std::string& printerFile) {
  ScratchDir dir;
  const fs::path stream = dir.path() / "lpt1.prn", pdf = dir.path() / "chart.pdf";
  writeText(stream, printerFile);
  const GrvpdfRun run = grvpdf(optionsFor(stream, pdf));
  EXPECT_EQ(run.status, 0) << run.err;
  return pdfText(pdf);
}

TEST(MarkedLettersPdf, BothPrinterKindsGiveTheFamilysLetters) {
  GRV_NEED_PDF_TOOLS();
  for (bool postScript : {false, true}) {
    SCOPED_TRACE(postScript ? "PostScript" : "text printer");
    const std::string text = pdfTextOf(printedChartPage(postScript, false));
    for (const char* word : {"Thérèse", "Marie-Thérèse", "Théodore", "MÜLLER", "Ægidius", "ÖBERG", "Köln",
                             "Zoë", "abt    1501", "bef Mar 1560", "b 742"})
      EXPECT_NE(text.find(word), std::string::npos) << word << " in\n" << text;
  }
}

TEST(MarkedLettersPdf, ATextPrintersPlainLettersStayPlainAndPostScriptsDoNot) {
  GRV_NEED_PDF_TOOLS();
  const std::string plain = pdfTextOf(printedChartPage(false, true));
  EXPECT_NE(plain.find("Marie-Therese"), std::string::npos) << plain;
  EXPECT_EQ(plain.find("Thérèse"), std::string::npos) << plain;
  const std::string postScript = pdfTextOf(printedChartPage(true, true));
  EXPECT_NE(postScript.find("Thérèse"), std::string::npos) << postScript;
}

}  // namespace
}  // namespace grv::test
