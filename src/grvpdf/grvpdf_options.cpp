/*
 * Turns the argument list into a GrvpdfOptions, or into the reason it cannot be used. One pass
 * over the arguments sets the options and gathers the file names. What depends on the whole line
 * is settled after it: the page fitting that tiling implies, and the printer file and PDF names.
 * The first argument that cannot be used ends the parse, and its message comes back without
 * options.
 */
#include "grvpdf/grvpdf_options.h"

#include <charconv>
#include <filesystem>

#include "host/printer_port.h"

namespace grv {
namespace {

// Changes only A to Z, whatever the locale; other bytes stay as they are.
std::string lowerCase(const std::string& text) {
  std::string lower;
  for (char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower;
}

// Takes the name in either case, so "A4" matches as "a4". "fit" is no paper here; the caller
// handles it first.
std::optional<Paper> paperNamed(const std::string& name) {
  std::string lower = lowerCase(name);
  if (lower == kLetter.name) return kLetter;
  if (lower == kA4.name) return kA4;
  return std::nullopt;
}

// The whole text must be a number within least and most, both included: "12x", "+5" and an empty
// text give nothing, as does a number too large for long.
std::optional<long> numberIn(const std::string& text, long least, long most) {
  long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value < least || value > most)
    return std::nullopt;
  return value;
}

// Only the last extension is replaced: "lpt1.prn" gives "lpt1.pdf", and "job" gives "job.pdf".
std::string pdfNameFor(const std::string& printerFile) {
  std::filesystem::path path(printerFile);
  path.replace_extension(".pdf");
  return path.string();
}

}  // namespace

ParsedOptions parseGrvpdfOptions(const std::vector<std::string>& args,
                                 const std::string& printerDestination) {
  GrvpdfOptions options;
  bool paperGiven = false;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--blank-ok") {
      options.blankOk = true;
      continue;
    }
    bool takesValue = arg == "--paper" || arg == "--settings" || arg == "--lines" || arg == "--time-limit" ||
                      arg == "--memory" || arg == "--tile";
    // Checked before any branch steps i on to the value, so that args[++i] below stays within the
    // list.
    if (takesValue && i + 1 == args.size()) return {std::nullopt, arg + " needs a value"};
    if (arg == "--help" || arg == "-h") {
      // Returns at once, so later arguments and the file names go unchecked; a wrong argument
      // before it has already ended the parse.
      options.help = true;
      return {options, {}};
    } else if (arg == "--version") {
      options.version = true;
      return {options, {}};
    } else if (arg == "--ghostscript") {
      options.ghostscriptOnly = true;
    } else if (arg == "--paper") {
      paperGiven = true;
      // Set anew by each --paper, so the last one counts: "fit" and then "a4" turns fitting off
      // again. With fit, the paper itself stays letter.
      options.fitPages = lowerCase(args[++i]) == "fit";
      auto paper = options.fitPages ? kLetter : paperNamed(args[i]);
      if (!paper) return {std::nullopt, "the paper is letter, a4 or fit, not " + args[i]};
      options.paper = *paper;
    } else if (arg == "--tile") {
      options.tileSheets = paperNamed(args[++i]);
      if (!options.tileSheets)
        return {std::nullopt, "the sheets to tile on are letter or a4, not " + args[i]};
    } else if (arg == "--settings") {
      options.settingsFile = args[++i];
    } else if (arg == "--lines") {
      auto lines = numberIn(args[++i], 1, 1000);
      if (!lines) return {std::nullopt, "--lines takes a number of lines from 1 to 1000, not " + args[i]};
      options.formLines = static_cast<int>(*lines);
      options.linesGiven = true;
    } else if (arg == "--time-limit") {
      // Up to a year: far beyond any print, and no overflow of the clock.
      auto seconds = numberIn(args[++i], 1, 366L * 24 * 3600);
      if (!seconds)
        return {std::nullopt,
                "--time-limit takes a number of seconds from 1 to 31622400 (a year), not " + args[i]};
      options.timeLimit = std::chrono::seconds(*seconds);
    } else if (arg == "--memory") {
      auto megabytes = numberIn(args[++i], 64, 1024L * 1024);
      if (!megabytes)
        return {std::nullopt,
                "--memory takes a number of megabytes from 64 to 1048576 (a terabyte), not " + args[i]};
      options.memoryMegabytes = static_cast<unsigned>(*megabytes);
    } else if (arg.size() > 1 && arg[0] == '-' && arg != "--") {
      // A lone "-" is not caught here and counts as a file name.
      return {std::nullopt, "unknown option " + arg};
    } else {
      if (arg == "--") {
        // Everything after "--" is a file name, even when it starts with a dash.
        files.insert(files.end(), args.begin() + static_cast<long>(i) + 1, args.end());
        break;
      }
      files.push_back(arg);
    }
  }
  // Tiles are cut from the pages at their own size.
  if (options.tileSheets && !paperGiven) options.fitPages = true;
  if (files.empty()) {
    // Without a file named, the print destination serves as input, unless prints sent there become
    // PDFs already.
    if (printsToPdf(printerDestination))
      return {std::nullopt, "grv makes PDFs of its prints itself in " + printerDestination +
                                " (GRV_PRINTER); name the printer file to convert"};
    files.push_back(printerDestination);
    options.printerFileDefaulted = true;
  }
  if (files.size() > 2) return {std::nullopt, "too many files given"};
  options.printerFile = files[0];
  options.pdfFile = files.size() == 2 ? files[1] : pdfNameFor(files[0]);
  return {options, {}};
}

}  // namespace grv
