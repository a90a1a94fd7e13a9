// A printer file cut into its prints of each kind, by offsets into it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "grvpdf/postscript/print_pieces.h"

namespace grv {
namespace {

// A PostScript print as grv sends it: a page, then the next page's set-up
// and the Initialize command shown on the page that is never put out.
const std::string kPostScript =
    "/DOSfont findfont\r\n 12  scalefont setfont\r\n18  762  moveto\r\n(Smith) show\r\n18  750  moveto\r\n"
    "showpage\r\n/DOSfont findfont\r\n 12  scalefont setfont\r\n18  762  moveto\r\n(\x1b@) show\r\n";
// A poster print's page of its own size.
const std::string kPoster =
    "<< /PageSize [3000 2000] >> setpagedevice\r\n18  1990  moveto\r\n(Smith) show\r\nshowpage\r\n";
// A text print: its mode command, a page and the Initialize command.
const std::string kText = "\x12  Jones\r\n\r\n\f\x1b@";

struct Cut {
  PrintKind kind;
  std::string bytes;
};

std::vector<Cut> cut(const std::string& file) {
  std::vector<Cut> out;
  for (const auto& piece : splitPrints(file)) out.push_back({piece.kind, std::string(piece.in(file))});
  return out;
}

void expectCut(const std::string& what, const std::vector<Cut>& expected) {
  std::string file;
  for (const auto& piece : expected) file += piece.bytes;
  auto got = cut(file);
  ASSERT_EQ(got.size(), expected.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].kind, expected[i].kind) << what << ", print " << i + 1;
    EXPECT_EQ(got[i].bytes, expected[i].bytes) << what << ", print " << i + 1;
  }
}

constexpr PrintKind kPs = PrintKind::postScript, kTx = PrintKind::text;

TEST(PrintPieces, PrintsOfEachKindInTheirOrder) {
  expectCut("PostScript alone", {{kPs, kPostScript}});
  expectCut("text alone", {{kTx, kText}});
  expectCut("two PostScript prints are one", {{kPs, kPostScript + kPostScript}});
  expectCut("two text prints are one", {{kTx, kText + kText}});
  expectCut("PostScript, then text", {{kPs, kPostScript}, {kTx, kText}});
  expectCut("text, then PostScript: the Initialize command stays with the text",
            {{kTx, kText}, {kPs, kPostScript}});
  expectCut("text, PostScript, text", {{kTx, kText}, {kPs, kPostScript}, {kTx, kText}});
  expectCut("PostScript, text, PostScript", {{kPs, kPostScript}, {kTx, kText}, {kPs, kPostScript}});
  expectCut("the blank lines a text print starts with are its own",
            {{kPs, kPostScript}, {kTx, "\r\n\r\n  Jones\r\n\f"}});
  expectCut("a text print without a mode command", {{kPs, kPostScript}, {kTx, "Jones\r\n\f"}});
  expectCut("a PostScript print with a header",
            {{kTx, kText}, {kPs, "%!PS-Adobe-3.0\n/x 1 def\n" + kPostScript}});
  expectCut("a text print whose last page has no form feed", {{kPs, kPostScript}, {kTx, "Jones\r\n"}});
  expectCut("a poster print that starts with its page size", {{kTx, kText}, {kPs, kPoster}, {kTx, kText}});
  expectCut("a poster print after the font, back to letter at its end",
            {{kTx, kText},
             {kPs, "/DOSfont findfont\r\n 12  scalefont setfont\r\n" + kPoster +
                       "<< /PageSize [612 792] >> setpagedevice\r\n"},
             {kTx, kText}});
}

TEST(PrintPieces, PostScriptStaysWhole) {
  expectCut("code after a showpage, then another page",
            {{kPs,
              "%!PS\n/Courier findfont 12 scalefont setfont\n72 700 moveto (A) show\nshowpage\n"
              "gsave 1 0 0 setrgbcolor grestore\n72 700 moveto (B) show\nshowpage\n"}});
  expectCut("comments and blank lines after the last showpage",
            {{kPs, "%!PS\n72 700 moveto (A) show\nshowpage\n\n%%Trailer\n%%EOF\n"}});
  expectCut("a PostScript print that finishes no page", {{kPs, "/DOSfont findfont\r\n(Smith) show\r\n"}});
  expectCut("/DOSfont inside a text line starts nothing", {{kTx, "Name /DOSfont findfont\r\n\f"}});
  expectCut("a page size without setpagedevice after a showpage",
            {{kPs, kPostScript + "<< /PageSize [1 2]\r\n" + kPostScript}});
}

// A file read in pieces is found to be text alone exactly when it is one
// text print when cut; a long line's start decides it as the whole line
// does, and a PostScript print behind a long text print is found too.
TEST(PrintPieces, TextAloneReadInPieces) {
  const std::string longLine(10000, 'x'), many = std::string(200000, 'y') + "\r\n";
  const std::vector<std::pair<std::string, std::string>> files = {
      {"text alone", kText},
      {"blanks alone", "  \r\n\t"},
      {"PostScript alone", kPostScript},
      {"PostScript after blank lines", "\r\n  " + kPostScript},
      {"text then PostScript", kText + kPostScript},
      {"PostScript after printer commands", "Jones\r\n\x12\x1b@" + kPostScript},
      {"PostScript then text", kPostScript + "showpage\r\n" + kText},
      {"a long line", kText + longLine + "\r\n" + kText},
      {"a long line of commands", "\x12" + std::string(5000, '\x0f') + "%!PS\r\n"},
      {"PostScript behind a long print", many + many + kPostScript},
      {"a mention of PostScript within a line", "Jones %!PS /DOSfont\r\n"},
  };
  for (const auto& [what, file] : files) {
    std::istringstream stream(file);
    auto pieces = splitPrints(file);
    bool oneText = pieces.size() <= 1 && (pieces.empty() || pieces[0].kind == kTx);
    bool longCommands = what == "a long line of commands";  // undecided from its start: read whole
    EXPECT_EQ(holdsOnlyText(stream), oneText && !longCommands) << what;
  }
}

}  // namespace
}  // namespace grv
