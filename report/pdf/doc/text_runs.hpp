#pragma once
// Paper text: a line is a list of runs, each in one built-in font, size,
// tracking and colour, set one after another on a common baseline. Lines
// are measured from the fonts' own advances (no shaping), drawn glyph by
// glyph, recorded in the page's display list and the document's font
// lists, and wrapped to a width.
//
// Characters the fonts cannot show are drawn and recorded as "?", after
// the circled and bracketed numbers are spelled out as "(n)"; ordinary
// text is measured and drawn without being copied. All lengths are page
// units; every width is summed in single floats, glyph by glyph.
//
// Threads: the document's thread; drawing appends to its page state and
// to its `PdfFonts`.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "job/derived/palette.hpp"
#include "plan/draw/basics/painter.hpp"
#include "report/pdf/doc/paper_theme.hpp"
#include "report/pdf/doc/pdf_fonts.hpp"
#include "report/pdf/doc/pdf_writer.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

struct TextRun {
  std::uint64_t font = 0;  // 0 to 5; any other index stops the program
  float size = 0;
  float tracking = 0;     // added after every character
  std::string_view text;  // borrowed from the caller
  job::Rgb colour;
  std::uint8_t tabular = 0;  // 1: digits at the font's digit width, centred
};

struct LineMetrics {
  float width = 0;
  float ascent = 0;
  float height = 0;
  bool operator==(const LineMetrics&) const = default;
};

// The document's paper look and its fonts: what every paper painter needs.
struct PaperContext {
  PaperTheme theme;
  PdfFonts fonts;
};

// The plan renderer's label style (size in hundredths of a page unit
// replacing the style's, tabular flag, italics, and the label kind: 0
// mark, 1 room name, 2 room area, 3 small, 4 dimension, 5 start; any other
// kind is taken as 0).
using TextStyleRef = plan::draw::TextStyle;

// A run of the text in a paper style: the style's upright font, its size
// and tracking.
TextRun style_run(const PaperStyle& style, std::string_view text, job::Rgb colour, bool tabular);
// A run in font `font` at `size`, the style's tracking scaled to that size.
TextRun scaled_style_run(const PaperStyle& style, std::uint64_t font, float size,
                         std::string_view text, job::Rgb colour, bool tabular);
// The line of that one run, measured.
LineMetrics measure_style_text(const PdfFonts& fonts, const PaperStyle& style,
                               std::string_view text, bool tabular);

LineMetrics measure_text_runs(const PdfFonts& fonts, std::span<const TextRun> runs);

// Draws the line whose box has its top-left corner at (x, y).
void draw_text_runs(PdfFonts& fonts, PdfDocument& surface, float x, float y,
                    std::span<const TextRun> runs);

bool run_needs_rewrite(const PdfFonts& fonts, const TextRun& run);

// Every circled or bracketed number of the text written "(n)".
std::string spell_circled_numbers(std::string_view text);

// The run's text as its font can draw it: circled numbers spelled out
// (unless `spell` is false) and every printable character the font has no
// glyph for, or a byte that is no character, made "?".
std::string run_text_for_font(const PdfFonts& fonts, const TextRun& run, bool spell = true);
std::vector<std::string> run_texts_for_fonts(const PdfFonts& fonts, std::span<const TextRun> runs);

struct PlacedGlyphs {
  std::vector<RunGlyph> glyphs;
  float width = 0;  // a fraction of the size
};
PlacedGlyphs place_run_glyphs(const PdfFont& font, const TextRun& run, float tracking_per_size);

// The run a plan label is set in: its kind's style (the mark's in Bold),
// the label's own size when it has one with the tracking scaled to it, the
// italic font when asked; tabular when its flag is 1.
TextRun label_text_run(const PaperTheme& theme, std::string_view text, const TextStyleRef& style,
                       job::Rgb colour);
// A label's size on paper in whole page units, measured in its kind's style.
plan::draw::DrawSize paper_text_box_size(const PaperContext& context, std::string_view text,
                                         const TextStyleRef& style);

// The plan renderer's painter on paper: labels measured as they print.
// Borrows the context, which must outlive it.
class PaperPlanPainter final : public plan::draw::PlanPainter {
 public:
  explicit PaperPlanPainter(const PaperContext& context) : context_(context) {}
  plan::draw::DrawSize measure_text(std::string_view text,
                                    const plan::draw::TextStyle& style) const override {
    return paper_text_box_size(context_, text, style);
  }
  std::optional<std::int64_t> fixed_dimension_size() const override { return std::nullopt; }

 private:
  const PaperContext& context_;
};

// The text in lines no wider than the width, broken at single spaces; a
// word wider than the width stands alone.
std::vector<std::string> wrap_text_lines(const PaperContext& context, std::string_view text,
                                         const PaperStyle& style, float width);
// Each text wrapped in `paper_small`, the lines one after the other: to the
// width less 16, to the width, and to the width for the page's notes.
std::vector<std::string> wrap_each_text_indented(const PaperContext& context,
                                                 const std::vector<std::string>& texts,
                                                 float width);
std::vector<std::string> wrap_each_text(const PaperContext& context,
                                        const std::vector<std::string>& texts, float width);
std::vector<std::string> wrap_each_footer_text(const PaperContext& context,
                                               const std::vector<std::string>& texts, float width);

// One sentence per text that is not blank: trimmed, numbers spelled out,
// and a full stop added unless it ends in ".", "!", "?" or ")".
std::vector<std::string> sentence_lines(const std::vector<std::string>& texts);

}  // namespace doc
}  // namespace plyfold::report::pdf
