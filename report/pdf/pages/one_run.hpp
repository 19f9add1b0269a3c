#pragma once
// The size of one run of text on its own line. Only measures; draws
// nothing. Any thread; the fonts are only read.
#include <span>

#include "report/pdf/doc/pdf_fonts.hpp"
#include "report/pdf/doc/text_runs.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

inline LineMetrics measure_one(const PdfFonts& fonts, const TextRun& run) {
  return measure_text_runs(fonts, std::span(&run, 1));
}

}  // namespace pages
}  // namespace plyfold::report::pdf
