// The PDF printer's PDFs made by grvpdf, run as a program of its own: a
// failure there is told to the user and never ends grv.
#pragma once

#include <filesystem>
#include <string>

#include "pdfprinter/pdf_printer_port.h"

namespace grv {

// GRV_GRVPDF when set; else grvpdf beside grv (the installed programs);
// else ../grvpdf/grvpdf (grv in a build tree); else grvpdf on PATH.
std::string grvpdfProgram(const std::filesystem::path& grvFolder);

// The paper of a PDF that is not one page of its own size: GRV_PAPER
// (letter or a4) when set, else the paper of the locale the user set
// (LC_ALL, LC_PAPER or LANG: A4 where it is 210 mm wide), else letter.
std::string pdfPaper();

PdfMaker grvpdfMaker(std::string program, std::string paper);

}  // namespace grv
