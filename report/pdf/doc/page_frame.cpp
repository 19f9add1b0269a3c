/*
 * Draws what surrounds a page's own content: the grey header band with titles, dates and a figure,
 * then the heading cells, notes, legend or scale, and the footer. draw_dated_page_header words the
 * dates and goes through draw_page_header to draw_header_band; draw_page_heading sets its cells
 * and hands the y it reached to draw_page_frame. Text set right or centred is measured first, and
 * those widths decide how far the titles and dates are shortened. The legend keeps only what the
 * page really drew, so the frame comes after the content.
 */
#include "report/pdf/doc/page_frame.hpp"

#include <algorithm>
#include <cmath>
#include <variant>

#include "base/join.hpp"
#include "base/text.hpp"
#include "job/checks/lookup.hpp"
#include "plan/model/date.hpp"
#include "report/notices.hpp"
#include "report/pdf/doc/page_legend.hpp"
#include "report/pdf/doc/page_lists.hpp"
#include "report/pdf/doc/page_shapes.hpp"
#include "report/pdf/doc/text_fit.hpp"
#include "report/plan_notes.hpp"

namespace plyfold::report::pdf {
inline namespace doc {
namespace {

constexpr job::Rgb black{0, 0, 0};
constexpr job::Rgb white{255, 255, 255};
constexpr job::Rgb grey_33{0x33, 0x33, 0x33};

void draw_run(PageContext& context, PdfDocument& page, const TextRun& run, float x, float y) {
  draw_text_runs(context.paper.fonts, page, x, y, std::span(&run, 1));
}

LineMetrics measure_run(const PageContext& context, const TextRun& run) {
  return measure_text_runs(context.paper.fonts, std::span(&run, 1));
}

// A run in font 1 (semibold) at `paper_small`'s size and tracking.
TextRun semibold_small(const PaperTheme& t, std::string_view text) {
  return TextRun{1, t.paper_small.size, t.paper_small.spacing, text, black, 0};
}

std::vector<PagePoint> circle(float cx, float cy, float r) {
  std::vector<PagePoint> points;
  // 32 steps of 11.25 degrees make the full 360, and 0.0174533 turns degrees into radians. The
  // first point is not repeated, so an outline needs the closed polyline.
  for (int k = 0; k < 32; ++k) {
    const float a = static_cast<float>(k) * 11.25f * 0.0174533f;
    points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return points;
}

void draw_product_mark(PdfDocument& page, float t) {
  const StrokeStyle stroke{0, 0, 0, 0.5f, black};
  draw_polyline(page,
                {{39.9f, t + 4.3875f},
                 {48.025f, t + 4.3875f},
                 {48.025f, t + 11.8625f},
                 {39.9f, t + 11.8625f}},
                stroke);
  const float cy = t + 8.125f;
  const auto end = circle(39.9f, cy, 3.7375f);
  // The rectangle above is left open at x 39.9, and this white disc hides its line ends. It must
  // therefore be filled after the rectangle and before the circles and the dot.
  fill_polygon(page, end, 0xFFFFFF);
  draw_closed_polyline(page, end, stroke);
  draw_closed_polyline(page, circle(39.9f, cy, 2.275f), stroke);
  fill_polygon(page, circle(39.9f, cy, 0.715f), 0x000000);
  draw_polyline(page, {{46.075f, t + 4.63125f}, {46.075f, t + 11.61875f}},
                StrokeStyle{1, 0.9425f, 0.56875f, 0.5f, black});
  draw_polyline(page, {{39.9f, t + 13.975f}, {48.025f, t + 13.975f}}, stroke);
  for (const float x : {39.9f, 48.025f}) {
    draw_polyline(page, {{x, t + 13.24375f}, {x, t + 14.70625f}}, stroke);
  }
}

}  // namespace

bool shop_name_has_word(std::string_view name) {
  for (std::size_t at = 0; at < name.size();) {
    const base::Decoded d = base::decode_utf8_at(name, at);
    // Moving on by the decoded size judges a multi-byte character once; bytes that decode to no
    // character are skipped.
    at += d.size;
    if (!d.cp) continue;
    const char32_t c = *d.cp;
    if (c < 0x80 &&
        ((c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))) {
      return true;
    }
    // ASCII is settled above by range. U+00AA is the first letter beyond it and U+00B2 the first
    // numeric character, so lower code points need no look-up.
    if (c >= 0xAA && base::is_alphabetic(c)) return true;
    if (c >= 0xB2 && base::is_numeric(c)) return true;
  }
  return false;
}

void draw_page_heading(PageContext& context, PdfDocument& page, const PageLayout& layout,
                       const std::optional<Scale>& scale, const std::optional<std::string>& caption,
                       std::string_view footer) {
  const PaperTheme& t = context.paper.theme;
  const float lh = frame_line_height(context.paper);
  float y = layout.block_top + 8;
  // At least one column, or i += n would never advance. Five cells in 2 columns make rows of 2, 2
  // and 1, and y moves down three lines plus 5.
  const std::size_t n = static_cast<std::size_t>(std::max<std::uint64_t>(layout.columns, 1));
  for (std::size_t i = 0; i < layout.cells.size(); i += n) {
    for (std::size_t j = 0; j < n && i + j < layout.cells.size(); ++j) {
      draw_run(context, page, semibold_small(t, layout.cells[i + j]),
               36 + static_cast<float>(j) * layout.column_width, y);
    }
    y += lh;
  }
  if (!layout.cells.empty()) y += 5;
  draw_page_frame(context, page, layout.page_width, layout.page_height, layout.block_top, y,
                  layout.notes, layout.legend, caption, scale, footer);
}

void draw_page_frame(PageContext& context, PdfDocument& page, float width, float height, float top,
                     float y, const std::vector<std::string>& notes,
                     const std::vector<LegendEntry>& legend,
                     const std::optional<std::string>& caption, const std::optional<Scale>& scale,
                     std::string_view footer) {
  const PaperTheme& t = context.paper.theme;
  const float lh = frame_line_height(context.paper);
  draw_polyline(page, {{36, top}, {width - 36, top}}, StrokeStyle{0, 0, 0, 1, {0x8C, 0x8C, 0x8C}});
  for (const std::string& note : notes) {
    draw_run(context, page, style_run(t.paper_small, note, black, false), 36, y);
    y += lh;
  }
  // Anything drawn after this call comes too late to count for the legend.
  const std::vector<LegendEntry> shown = shown_legend(legend);
  if (!shown.empty()) {
    LegendCaption trailing;
    // The scale wins over the caption. When no entry is shown, the scale gets its own block near
    // the page's foot and a caption is not drawn.
    if (scale) {
      trailing = *scale;
    } else if (caption) {
      trailing = *caption;
    }
    draw_legend_box(context, page, y + 4, width - 72, shown, trailing);
  } else if (scale) {
    draw_scale_block(context.paper, page, 36, height - 63, *scale);
  }
  // These are the keys shown, not the ones asked for, and an empty list is passed on as well.
  std::vector<LegendKey> keys;
  for (const LegendEntry& e : shown) keys.push_back({e.kind, e.product});
  set_page_legend_keys(keys);

  const float footer_y = height - 45;
  draw_product_mark(page, footer_y - 9.2625f);
  const TextRun edition = semibold_small(t, edition_name);
  draw_run(context, page, edition, 54, footer_y - measure_run(context, edition).height / 2);
  const TextRun page_text = style_run(t.paper_small, footer, black, true);
  const LineMetrics pm = measure_run(context, page_text);
  // 36 + (width - 72) / 2 is the middle of the page: at width 612 it is 306, so a footer 100 wide
  // starts at 256.
  draw_run(context, page, page_text, 36 + (width - 72) / 2 - pm.width / 2,
           footer_y - pm.height / 2);
  const std::string rights = copyright_line(context.printed_date);
  const TextRun notice = style_run(t.paper_small, rights, t.ink(2), true);
  const LineMetrics nm = measure_run(context, notice);
  draw_run(context, page, notice, width - 36 - nm.width, footer_y - nm.height / 2);
}

PageRect draw_header_band(PageContext& context, PdfDocument& page, float page_width,
                          std::string_view title_line, std::string_view big_title,
                          std::string_view date_lines, float figure_width, float widest_figure,
                          float reserve) {
  const PaperContext& paper = context.paper;
  const PaperTheme& t = paper.theme;
  const float w = page_width;
  fill_polygon(page, {{36, 36}, {w - 36, 36}, {w - 36, 120}, {36, 120}}, 0xEBEBEB);
  draw_polyline(page, {{36, 121}, {w - 36, 121}}, StrokeStyle{0, 0, 0, 2, black});
  // 100 is the inset of 50 on both sides, and 16 the space before the figure. At width 612, with a
  // figure 120 wide and no reserve, 376 remains; a very wide figure leaves 0, not a negative
  // width.
  const float room = std::max(0.0f, w - 100 - reserve - figure_width - 16);
  const std::string title = fit_text_to_width(paper, title_line, semibold_small(t, ""), room);
  const LineMetrics title_m = measure_run(context, semibold_small(t, title));
  const float h3 = measure_run(context, style_run(t.paper_small, date_lines, grey_33, true)).height;
  const TextRun ag{5, 32, 0, "Ag", black, 0};
  // Line height per unit of size. The big title gets what the title and date lines leave of the
  // 72: at 20 each and 1.2 per unit, 32 / 1.2 is about 26.7, while a larger result stops at 32.
  const float per_size = measure_run(context, ag).height / 32;
  // Growing token sizes must not turn the big title upside down.
  float size = std::max(1.0f, std::min(32.0f, (72 - title_m.height - h3) / per_size));
  if (reserve > 0) {
    const float big = measure_run(context, TextRun{5, size, 0, big_title, black, 0}).width;
    // Only with a reserve does a wide title shrink before it is shortened. At size 30 and room
    // 400, a title 500 wide goes to 24; one 800 wide would need 15, stops at 20 and is then cut by
    // fit_text_to_width. The outer min keeps that floor of 20 from enlarging a smaller size.
    if (big > room && big > 0) size = std::min(size, std::max(20.0f, room * size / big));
  }
  draw_run(context, page, semibold_small(t, title), 50 + reserve, 42);
  if (reserve == 0 && context.shop) {
    const std::string_view name = base::trim(context.shop->shop_name);
    if (!name.empty()) {
      const float name_room = std::max(0.0f, room - title_m.width - 16);
      const std::string shown =
          fit_text_to_width(paper, name, style_run(t.paper_small, "", grey_33, false), name_room);
      // The shortened name is tested, not the full one, since cutting can leave nothing but
      // punctuation.
      if (name_room >= 40 && shop_name_has_word(shown)) {
        draw_run(context, page, style_run(t.paper_small, shown, grey_33, false),
                 50 + title_m.width + 16, 42);
      }
    }
  }
  const std::string big =
      fit_text_to_width(paper, big_title, TextRun{5, size, 0, "", black, 0}, room);
  draw_run(context, page, TextRun{5, size, 0, big, black, 0}, 50 + reserve, 42 + title_m.height);
  // The dates sit at the bottom, level with the figure's last note, so they keep clear of
  // widest_figure where the titles use figure_width.
  const std::string dates =
      fit_text_to_width(paper, date_lines, style_run(t.paper_small, "", grey_33, true),
                        std::max(0.0f, w - 100 - widest_figure - 16));
  const TextRun date_run = style_run(t.paper_small, dates, grey_33, true);
  draw_run(context, page, date_run, 50 + reserve, 114 - measure_run(context, date_run).height);
  return PageRect{50, 42, w - 100, 72};
}

void draw_page_header(PageContext& context, PdfDocument& page, float page_width,
                      std::string_view big_title, std::string_view title_line,
                      std::string_view date_lines, const HeaderFigure& figure, job::Rgb note_colour,
                      bool note_flag) {
  const PaperTheme& t = context.paper.theme;
  // No note at all takes no line; a note's empty lines do. The header sets
  // its note lines as plain text, not in digit cells.
  std::vector<TextRun> notes = figure.note.empty()
                                   ? std::vector<TextRun>{}
                                   : heading_lines_as_runs(figure.note, t, note_colour);
  for (TextRun& run : notes) run.tabular = 0;
  std::vector<LineMetrics> note_m;
  float total = 0;
  for (const TextRun& run : notes) {
    note_m.push_back(measure_run(context, run));
    total += note_m.back().height;
  }
  const TextRun label = style_run(t.paper_small, figure.label, t.ink(2), false);
  const LineMetrics label_m = measure_run(context, label);
  // Height per unit of size again, with the smallest normal float below standing in for a zero
  // divisor. With a label of 15, notes of 30 in total and 1.2 per unit, the value gets 27 / 1.2 =
  // 22.5.
  const float zero = measure_run(context, TextRun{2, 28, 0, "0", black, 0}).height / 28;
  const float value_size =
      std::min(28.0f, (72 - label_m.height - total) / std::max(zero, 1.1754944e-38f));
  // Tracking is kept in proportion, so a value set smaller than the title style is also spaced
  // tighter.
  const float spacing = t.paper_title.spacing / t.paper_title.size;
  const TextRun value{2, value_size, spacing * value_size, figure.value, t.ink(1), 1};
  const LineMetrics value_m = measure_run(context, value);
  float widest = std::fmax(value_m.width, label_m.width);
  float figure_width = widest;
  for (std::size_t i = 0; i < note_m.size(); ++i) {
    widest = std::fmax(widest, note_m[i].width);
    // With note_flag the last note counts for widest but not for figure_width. Value 90, label 60
    // and notes of 80 and 140 give 140 and 90: the titles may run on above the last note, while
    // the dates stop short of it.
    if (!note_flag || i + 1 < note_m.size())
      figure_width = std::fmax(figure_width, note_m[i].width);
  }
  if (!note_flag) figure_width = widest;
  // The band fills its whole area, so it must come before the figure's text or it would paint over
  // it.
  draw_header_band(context, page, page_width, title_line, big_title, date_lines, figure_width,
                   widest, 0);
  const float right = page_width - 50;
  draw_run(context, page, label, right - label_m.width, 42);
  draw_run(context, page, value, right - value_m.width, 42 + label_m.height);
  // Stacked upwards: the last line's bottom at 114.
  float top = 114 - total;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    draw_run(context, page, notes[i], right - note_m[i].width, top);
    top += note_m[i].height;
  }
}

std::string measured_printed_text(const job::Job& job, std::string_view printed_date,
                                  bool name_customer) {
  std::vector<std::string> parts;
  if (name_customer && job.customer) {
    std::vector<std::string> said;
    if (auto name = job::customer_name_text(*job.customer)) said.push_back(std::move(*name));
    if (auto address = job::customer_address_text(*job.customer)) {
      said.push_back(std::move(*address));
    }
    if (!said.empty()) parts.push_back(base::joined(said, ", ") + ".");
  }
  if (const auto measured = measured_by_text(job)) {
    constexpr std::string_view by = "Measured by ";
    const std::size_t underscore = job.case_text.find('_');
    // Both tests guard the cutting below. "Measured by N" with a case_text of "D_rest" becomes
    // "Measured D by N.", D going through display_date; without an underscore, or with another
    // opening, the text is kept whole and gets a full stop. What stands before the first
    // underscore is not checked to be a date.
    if (measured->starts_with(by) && underscore != std::string::npos) {
      parts.push_back("Measured " + plan::display_date(job.case_text.substr(0, underscore)) +
                      " by " + measured->substr(by.size()) + ".");
    } else {
      parts.push_back(*measured + ".");
    }
  }
  parts.push_back("Printed " + plan::display_date(printed_date) + ".");
  return base::joined(parts, " ");
}

void draw_dated_page_header(PageContext& context, PdfDocument& page, float page_width,
                            std::string_view title_line, const PageHeadingFacts& facts,
                            const HeaderFigure& figure) {
  const std::string dates = measured_printed_text(facts.job, facts.printed_date, true);
  draw_page_header(context, page, page_width, facts.big_title, title_line, dates, figure,
                   context.paper.theme.ink(2), false);
}

}  // namespace doc
}  // namespace plyfold::report::pdf
