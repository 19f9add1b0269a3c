/*
 * Measures, draws and wraps lines of styled text over one shared layout. Measuring and drawing
 * both start by swapping in rewritten copies of the texts when a run holds something its font
 * can't show, then pass the runs to a plain version that relies on this. Glyph placement works in
 * fractions of the font size and its callers multiply back to page units, so a line is drawn at
 * the width it was measured at. Wrapping measures candidate lines the same way but returns the
 * text as given, so the rewriting happens again when those lines are drawn.
 */
#include "report/pdf/doc/text_runs.hpp"

#include <algorithm>
#include <cmath>

#include "base/arith.hpp"
#include "base/text.hpp"
#include "base/word_cuts.hpp"
#include "base/word_runs.hpp"
#include "report/pdf/doc/page_record.hpp"
#include "report/pdf/doc/scale_floor.hpp"

namespace plyfold::report::pdf {
inline namespace doc {
namespace {

// The number a circled or bracketed numeral stands for.
std::optional<unsigned> circled_number(char32_t c) {
  struct Range {
    char32_t first;
    char32_t last;
    unsigned n;
  };
  static constexpr Range ranges[] = {
      {0x2460, 0x2473, 1},  {0x2474, 0x2487, 1},  {0x24EA, 0x24EA, 0}, {0x24FF, 0x24FF, 0},
      {0x24EB, 0x24F4, 11}, {0x24F5, 0x24FE, 1},  {0x2776, 0x277F, 1}, {0x2780, 0x2789, 1},
      {0x278A, 0x2793, 1},  {0x3251, 0x325F, 21}, {0x32B1, 0x32BF, 36}};
  for (const Range& r : ranges) {
    // The distance from the range's first character is added to its number: U+3253 is 2 past
    // U+3251, so 21 + 2 gives 23. Zero is a real result (U+24EA), so callers must test the
    // optional and not the number.
    if (c >= r.first && c <= r.last) return r.n + static_cast<unsigned>(c - r.first);
  }
  return std::nullopt;
}

// Control characters (below U+0020, and U+007F to U+009F) are not printable here, so the lack of a
// glyph never turns them into "?"; they reach the layout unchanged.
bool printable(char32_t c) { return c >= 0x20 && !(c >= 0x7F && c <= 0x9F); }

// Glyph 0 counts as missing, just like a character the font's map doesn't hold.
bool has_glyph(const PdfFont& font, char32_t c) {
  const auto g = cmap_glyph(font, c);
  return g && *g != 0;
}

// The runs with their texts rewritten, the texts kept alive beside them.
struct Rewritten {
  // The views in `runs` point into these strings. Moving the struct keeps them valid, because the
  // vector hands over its buffer; a copy's views would still point at the source's strings, and
  // growing this vector could leave them dangling.
  std::vector<std::string> texts;
  std::vector<TextRun> runs;
};

// One run in need is enough for all of them to be copied, so index i is the same run in both
// vectors. An empty result tells the caller to go on with its own runs.
std::optional<Rewritten> rewritten(const PdfFonts& fonts, std::span<const TextRun> runs) {
  const bool needed = std::any_of(runs.begin(), runs.end(),
                                  [&](const TextRun& r) { return run_needs_rewrite(fonts, r); });
  if (!needed) return std::nullopt;
  Rewritten out;
  out.texts = run_texts_for_fonts(fonts, runs);
  out.runs.assign(runs.begin(), runs.end());
  // The views are taken only now that `texts` has its final length, since a later reallocation
  // would move the strings.
  for (std::size_t i = 0; i < out.runs.size(); ++i) out.runs[i].text = out.texts[i];
  return out;
}

// For use as a divisor: tracking is divided by the size, and a size of 0 must not get there as it
// is.
float floored_size(float size) { return std::max(size, smallest_normal); }

LineMetrics measure_plain(const PdfFonts& fonts, std::span<const TextRun> runs) {
  LineMetrics m;
  float descent = 0;
  for (const TextRun& run : runs) {
    const PdfFont& font = fonts.font(run.font);
    const float s = floored_size(run.size);
    // Tracking is given in page units but placement wants it per unit of size: at size 10, a
    // tracking of 0.5 goes in as 0.05 and is 0.5 again once the width is multiplied by `s`.
    const PlacedGlyphs placed = place_run_glyphs(font, run, run.tracking / s);
    m.width += s * placed.width;
    // Ascent and descent don't depend on the text, so a run with empty text can still make the
    // line taller.
    const float a = run.size * font.ascent;
    const float d = run.size * font.descent;
    if (a > m.ascent) m.ascent = a;
    if (d > descent) descent = d;
  }
  // The two extremes may come from different runs: ascents 9 and 7 with descents 2 and 3 give 9 +
  // 3 = 12, more than either run alone.
  m.height = m.ascent + descent;
  return m;
}

TextBox outward(float left, float top, float right, float bottom) {
  // Rounds each edge away from the middle so the whole-unit box covers the text: 10.2 to 20.1
  // becomes 10 to 21.
  return TextBox{base::saturating_i64(std::floor(left)), base::saturating_i64(std::floor(top)),
                 base::saturating_i64(std::ceil(right)), base::saturating_i64(std::ceil(bottom))};
}

// Expects runs that are already rewritten, since their texts are recorded exactly as they stand.
// The whole line is measured before any run is drawn, because the runs share a baseline set by the
// tallest of them.
void draw_plain(PdfFonts& fonts, PdfDocument& surface, float x, float y,
                std::span<const TextRun> runs) {
  std::string joined;
  for (const TextRun& r : runs) joined += r.text;
  fonts.drawn_texts.borrow([&](std::vector<std::string>& texts) { texts.push_back(joined); });
  const LineMetrics m = measure_plain(fonts, runs);
  grow_content_box(x, y, x + m.width, y + m.height);
  const TextBox box = outward(x, y, x + m.width, y + m.height);
  fonts.text_boxes.borrow([&](std::vector<TextBox>& boxes) { boxes.push_back(box); });
  float pen = x;
  const float baseline = y + m.ascent;
  for (const TextRun& run : runs) {
    const PdfFont& font = fonts.font(run.font);
    const float s = floored_size(run.size);
    const float per_size = run.tracking / s;
    const PlacedGlyphs placed = place_run_glyphs(font, run, per_size);
    const auto font_byte = static_cast<std::uint8_t>(run.font);
    // A plain run is recorded as one item. A tabular run is recorded character by character,
    // because centred digits don't sit where the advances and tracking alone would put them.
    if (run.tabular != 1) {
      push_page_item(item::Text{std::string(run.text), pen, y, m.ascent, run.size, run.tracking,
                                s * placed.width, font_byte, run.colour});
    } else {
      float at = pen;
      for (const RunGlyph& g : placed.glyphs) {
        // No glyph and glyph 0 both take the first metric.
        const float own = glyph_advance(font, g.glyph);
        // The glyph's start and end are byte offsets into this same `run.text`, so the glyphs must
        // have been placed from it.
        const std::string_view ch = run.text.substr(g.start, g.end - g.start);
        const bool digit = ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
        const float used = digit ? font.digit_width : own;
        // Half the spare room goes to the left of the digit: with a digit width of 0.6, an own
        // advance of 0.4 and size 10, the digit starts 1 unit in while `at` moves on by 6 plus
        // tracking. This has to match the offset in `place_run_glyphs`, or the record and the
        // drawing would disagree.
        const float left = digit ? at + (font.digit_width - own) * 0.5f * run.size : at;
        push_page_item(item::Text{std::string(ch), left, y, m.ascent, run.size, 0, own * run.size,
                                  font_byte, run.colour});
        at += (used + per_size) * run.size;
      }
    }
    surface.set_stroke(std::nullopt);
    surface.set_fill(Fill{paint_of(run.colour), 1});
    surface.draw_glyphs(font.pdf_font, run.size, pen, baseline, placed.glyphs, run.text);
    // Moves by the width that measuring added for this run, so the next run begins exactly where
    // this one ends, its last tracking included.
    pen += s * placed.width;
  }
}

}  // namespace

// Places one glyph per decoded character, with advances and offsets as fractions of the size.
// Tracking follows the last character too, so a run of n characters holds n trackings. An empty
// text gives no glyphs and width 0.
PlacedGlyphs place_run_glyphs(const PdfFont& font, const TextRun& run, float tracking_per_size) {
  PlacedGlyphs out;
  const std::string_view text = run.text;
  for (std::size_t at = 0; at < text.size();) {
    const base::Decoded d = base::decode_utf8_at(text, at);
    const std::optional<std::uint16_t> glyph =
        d.cp ? cmap_glyph(font, *d.cp) : std::optional<std::uint16_t>();
    float advance = glyph_advance(font, glyph);
    float offset = 0;
    // The digit is shifted, then its advance replaced; the offset needs the digit's own advance,
    // so the order matters. Only ASCII digits are treated this way.
    if (run.tabular == 1 && d.cp && *d.cp >= U'0' && *d.cp <= U'9') {
      offset = (font.digit_width - advance) * 0.5f;
      advance = font.digit_width;
    }
    const float x_advance = advance + tracking_per_size;
    // A character without a glyph still gets an entry, as glyph 0, so that the byte ranges cover
    // the text without gaps.
    out.glyphs.push_back({at, at + d.size, glyph.value_or(0), x_advance, offset, 0, 0});
    out.width += x_advance;
    at += d.size;
  }
  return out;
}

// Stops at the first character that calls for a change. Its tests must match what
// `run_text_for_font` changes: a case missed here would reach the page unrewritten.
bool run_needs_rewrite(const PdfFonts& fonts, const TextRun& run) {
  const PdfFont& font = fonts.font(run.font);
  for (std::size_t at = 0; at < run.text.size();) {
    const base::Decoded d = base::decode_utf8_at(run.text, at);
    at += d.size;
    if (!d.cp) return true;
    // Circled numbers are spelled out even when the font has a glyph for them.
    if (circled_number(*d.cp)) return true;
    if (printable(*d.cp) && !has_glyph(font, *d.cp)) return true;
  }
  return false;
}

std::string spell_circled_numbers(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const base::Decoded d = base::decode_utf8_at(text, at);
    const auto n = d.cp ? circled_number(*d.cp) : std::nullopt;
    if (n) {
      out += "(" + std::to_string(*n) + ")";
    } else {
      // Bytes that don't decode are copied as they are; turning them into "?" is left to
      // `run_text_for_font`.
      out.append(text.substr(at, d.size));
    }
    at += d.size;
  }
  return out;
}

std::string run_text_for_font(const PdfFonts& fonts, const TextRun& run, bool spell) {
  const PdfFont& font = fonts.font(run.font);
  // Spelling comes before the glyph test; the other way round, a circled number the font lacks
  // would become "?" instead of "(3)". With `spell` false that is what happens to it, while one
  // the font has is kept.
  const std::string spelled = spell ? spell_circled_numbers(run.text) : std::string(run.text);
  std::string out;
  out.reserve(spelled.size());
  for (std::size_t at = 0; at < spelled.size();) {
    const base::Decoded d = base::decode_utf8_at(spelled, at);
    if (!d.cp || (printable(*d.cp) && !has_glyph(font, *d.cp))) {
      out += '?';
    } else {
      out.append(spelled, at, d.size);
    }
    at += d.size;
  }
  return out;
}

// Gives one text per run in the same order, which `rewritten` relies on when it pairs them by
// index.
std::vector<std::string> run_texts_for_fonts(const PdfFonts& fonts, std::span<const TextRun> runs) {
  std::vector<std::string> out;
  out.reserve(runs.size());
  for (const TextRun& r : runs) out.push_back(run_text_for_font(fonts, r));
  return out;
}

// The run only borrows `text`, so the caller's string must outlive it.
TextRun style_run(const PaperStyle& style, std::string_view text, job::Rgb colour, bool tabular) {
  return TextRun{style.weight_class,
                 style.size,
                 style.spacing,
                 text,
                 colour,
                 static_cast<std::uint8_t>(tabular)};
}

TextRun scaled_style_run(const PaperStyle& style, std::uint64_t font, float size,
                         std::string_view text, job::Rgb colour, bool tabular) {
  // Tracking keeps its proportion to the size: 0.5 at a style size of 10 becomes 1 at size 20.
  return TextRun{font, size,   style.spacing * size / floored_size(style.size),
                 text, colour, static_cast<std::uint8_t>(tabular)};
}

LineMetrics measure_style_text(const PdfFonts& fonts, const PaperStyle& style,
                               std::string_view text, bool tabular) {
  // The colour is only there to fill the run; it has no effect on the measurements.
  const TextRun run = style_run(style, text, paper_inks()[0], tabular);
  return measure_text_runs(fonts, std::span(&run, 1));
}

LineMetrics measure_text_runs(const PdfFonts& fonts, std::span<const TextRun> runs) {
  if (runs.empty()) return {};
  // The copy lives until the end of this statement, so the views in its runs stay valid while they
  // are measured.
  if (const auto copy = rewritten(fonts, runs)) return measure_plain(fonts, copy->runs);
  return measure_plain(fonts, runs);
}

void draw_text_runs(PdfFonts& fonts, PdfDocument& surface, float x, float y,
                    std::span<const TextRun> runs) {
  // The same rewriting as in `measure_text_runs`, so the drawn line has the measured width. Unlike
  // there, an empty list is not turned away: nothing is drawn, but an empty text and a box without
  // width or height are still recorded.
  if (const auto copy = rewritten(fonts, runs)) {
    draw_plain(fonts, surface, x, y, copy->runs);
    return;
  }
  draw_plain(fonts, surface, x, y, runs);
}

TextRun label_text_run(const PaperTheme& t, std::string_view text, const TextStyleRef& ref,
                       job::Rgb colour) {
  const std::uint8_t kind = ref.style <= 5 ? ref.style : 0;
  // The order is the numbering of the label kinds, since `kind` is the index.
  const PaperStyle* styles[6] = {&t.mark,        &t.room_name, &t.room_sf,
                                 &t.paper_small, &t.dimension, &t.start};
  const PaperStyle& style = *styles[kind];
  std::uint64_t font = kind == 0 ? 2 : style.weight_class;
  float tracking = style.spacing;
  // Tightened by 3% of the style's size before scaling, so the cut scales with the label: at style
  // size 20, spacing 0.4 becomes -0.2, and a label at size 10 gets -0.1.
  if (kind == 0 || kind == 2) tracking = style.spacing - 0.03f * style.size;
  const float size = ref.size ? static_cast<float>(*ref.size) / 100.0f : style.size;
  tracking = tracking * (size / std::max(style.size, smallest_normal));
  // Comes last, so that the italic is that of the font already chosen for the kind.
  if (ref.italic != 0) font = italic_font(font);
  return TextRun{font, size, tracking, text, colour, static_cast<std::uint8_t>(ref.flag == 1)};
}

plan::draw::DrawSize paper_text_box_size(const PaperContext& context, std::string_view text,
                                         const TextStyleRef& ref) {
  const TextRun run = label_text_run(context.theme, text, ref, context.theme.ink(1));
  const LineMetrics m = measure_text_runs(context.fonts, std::span(&run, 1));
  // An italic label's box is an eighth of its size wider than its advances: 2 units more at size
  // 16.
  const float width = ref.italic != 0 ? m.width + 0.125f * run.size : m.width;
  return plan::draw::DrawSize{base::saturating_i64(std::ceil(width)),
                              base::saturating_i64(std::ceil(m.height))};
}

std::vector<std::string> wrap_text_lines(const PaperContext& context, std::string_view text,
                                         const PaperStyle& style, float width) {
  std::vector<std::string> lines;
  std::string current;
  auto width_of = [&](std::string_view text) {
    const TextRun run{style.weight_class, style.size, style.spacing, text, context.theme.ink(1), 0};
    return measure_text_runs(context.fonts, std::span(&run, 1)).width;
  };
  // Written as "not wider", so a width that is not a number counts as fitting and causes no break.
  auto fits = [&](const std::string& candidate) { return !(width_of(candidate) > width); };
  // The words between single blanks (two blanks in a row give an empty
  // one, so a line keeps both), each glued to the one before where no line
  // may break between them (a number and its unit).
  std::vector<std::string> words;
  for (const base::WordRun& run : base::word_runs(text, base::DoubleBlanks::empty_word)) {
    words.push_back(base::run_words(text, run));
  }
  for (const std::string& word : words) {
    // A word too wide for any line is cut (base/word_cuts.hpp); a number
    // with its unit stays whole.
    if (word.find(' ') == std::string::npos && !fits(word)) {
      if (!current.empty()) lines.push_back(std::move(current));
      std::size_t at = 0;
      // Cuts are byte positions in rising order: 3 and 6 in an eight-letter word give two lines of
      // three letters, and the last two letters stay in `current`, where the next word can join
      // them.
      for (const std::size_t cut : base::wide_word_cuts(word, width, width_of)) {
        lines.push_back(word.substr(at, cut - at));
        at = cut;
      }
      current = word.substr(at);
      continue;
    }
    if (current.empty()) {
      current = word;
    } else {
      // An empty word adds just its blank, so "a", "" and "b" come back as "a  b".
      std::string candidate = current + " " + std::string(word);
      if (fits(candidate)) {
        current = std::move(candidate);
      } else {
        lines.push_back(std::move(current));
        current = word;
      }
    }
  }
  if (!current.empty()) lines.push_back(std::move(current));
  return lines;
}

namespace {

std::vector<std::string> wrap_each(const PaperContext& context,
                                   const std::vector<std::string>& texts, float width) {
  std::vector<std::string> lines;
  // Each text starts on a new line; a short last line is not filled up from the next text.
  for (const std::string& text : texts) {
    for (std::string& line : wrap_text_lines(context, text, context.theme.paper_small, width)) {
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

}  // namespace

std::vector<std::string> wrap_each_text_indented(const PaperContext& context,
                                                 const std::vector<std::string>& texts,
                                                 float width) {
  return wrap_each(context, texts, width - 16);
}

std::vector<std::string> wrap_each_text(const PaperContext& context,
                                        const std::vector<std::string>& texts, float width) {
  return wrap_each(context, texts, width);
}

std::vector<std::string> wrap_each_footer_text(const PaperContext& context,
                                               const std::vector<std::string>& texts, float width) {
  return wrap_each(context, texts, width);
}

std::vector<std::string> sentence_lines(const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  for (const std::string& text : texts) {
    const std::string_view trimmed = base::trim(text);
    if (trimmed.empty()) continue;
    // Spelled out before the last character is looked at, so a text ending in a circled 2 ends in
    // "(2)" and gets no full stop. The line can't be empty here, which `back()` needs.
    std::string line = spell_circled_numbers(trimmed);
    const char last = line.back();
    if (last != '.' && last != '!' && last != '?' && last != ')') line += '.';
    out.push_back(std::move(line));
  }
  return out;
}

}  // namespace doc
}  // namespace plyfold::report::pdf
