#pragma once
// Small list steps the document builders and page drawers take on the way:
// the lines of a cut list, the page boxes labels must keep clear, a line's
// stretches with a gap left out, legend kinds filtered, texts not listed
// yet, a heading text's lines as runs, and a text made safe for one font.
//
// Pure; the runs borrow the caller's text. Any thread (the glyph look-up
// reads the document's fonts without changing them).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "layout/nesting/records.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "report/pdf/doc/page_record.hpp"
#include "report/pdf/doc/text_runs.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

// One line per piece of the laid room: "<cut name> <room label> <size>",
// with "(<steps>)" before the size for a stair cut.
std::vector<std::string> cut_lines(const layout::LaidRoom& room,
                                   const std::vector<layout::LaidPiece>& cuts);

// For each label, in order, its box on the page (centre ∓ half sizes,
// saturating, mapped as (ox + s × x, oy + s × y), corners ordered) grown
// by 1.5 on every side; nothing for other items.
std::vector<BoxF> label_clear_boxes(const plan::draw::DrawList& items, float scale, float ox,
                                    float oy);

// A stretch (start, end) along one line.
using LineSpan = std::pair<float, float>;
// Each span less the gap: the piece before it and the piece after it,
// each kept only when its end is past its start.
std::vector<LineSpan> cut_gap_from_spans(const std::vector<LineSpan>& spans, LineSpan gap);

// The numbered-product keys (kind 1) among the keys, in order.
std::vector<LegendKey> product_legend_kinds(const std::vector<LegendKey>& keys);

// Copies of the texts that equal no listed text byte for byte, in order.
std::vector<std::string> texts_not_listed(const std::vector<std::string>& texts,
                                          const std::vector<std::string>& listed);

// One `paper_small` run per line of the text (split at "\n"; an empty text
// and a trailing break each give an empty line), tabular, in the colour.
std::vector<TextRun> heading_lines_as_runs(std::string_view text, const PaperTheme& theme,
                                           job::Rgb colour);

// The text with every printable character the font lacks made "?";
// control characters kept, the character count unchanged.
std::string replace_missing_glyphs(const PdfFonts& fonts, std::string_view text,
                                   std::uint64_t font);

}  // namespace doc
}  // namespace plyfold::report::pdf
