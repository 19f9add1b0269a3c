#pragma once
// Texts with a fixed room on paper (names, addresses, shop lines, box
// titles) shortened with "…" until they fit.
//
// Pure measuring over the document's fonts; its thread.
#include <string>
#include <string_view>

#include "report/pdf/doc/text_runs.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

// The text itself when it is no wider than `width` in the style (the run's
// font, size and tracking; its own text is not read), else its longest
// prefix of whole characters followed by "…" that fits, else "". A width
// that is not a number never fits.
std::string fit_text_to_width(const PaperContext& paper, std::string_view text,
                              const TextRun& style, float width);

}  // namespace doc
}  // namespace plyfold::report::pdf
