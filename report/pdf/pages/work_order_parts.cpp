/*
 * Measures and draws the fixed parts of a work order: the customer column, the shop's block, the
 * asbestos band, the notes box and the signature lines. The customer column and the shop's block
 * are first worked out as plain data and drawn later, because the shop's text width depends on the
 * customer's and the caller needs both before it draws its header. Long texts are cut to their
 * room before the widths used to place them are measured.
 */
#include "report/pdf/pages/work_order_parts.hpp"

#include <algorithm>
#include <span>

#include "base/text.hpp"
#include "report/pdf/doc/page_shapes.hpp"
#include "report/pdf/doc/text_fit.hpp"
#include "report/pdf/pages/sheet_page.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

namespace {

// The room limits the text alone. The lead is not counted in it, yet line.width covers both, so a
// line with a lead can come out wider than room.
CustomerLine fitted_line(const PaperContext& paper, std::string lead, const TextRun& lead_style,
                         std::string_view text, const TextRun& style, float room) {
  CustomerLine line{std::move(lead), lead_style, fit_text_to_width(paper, text, style, room),
                    style,           0,          0};
  // The line's width and height start at 0 and are filled from the same runs that
  // draw_customer_column later draws, which keeps its right edge true.
  const std::vector<TextRun> runs = customer_line_runs(line);
  const LineMetrics m = measure_text_runs(paper.fonts, runs);
  line.width = m.width;
  line.height = m.height;
  return line;
}

}  // namespace

// The line keeps its strings apart from its styles, and they are joined only here. The runs refer
// to the line's own strings, so the line must outlive them.
std::vector<TextRun> customer_line_runs(const CustomerLine& line) {
  std::vector<TextRun> runs;
  if (!line.lead.empty()) {
    runs.push_back(line.lead_style);
    runs.back().text = line.lead;
  }
  runs.push_back(line.style);
  runs.back().text = line.text;
  return runs;
}

CustomerColumn customer_column_lines(const PaperContext& paper, const JobSummary& summary) {
  const PaperTheme& t = paper.theme;
  const TextRun body = style_run(t.paper_body, "", t.ink(1), true);
  const TextRun bold{2, t.paper_body.size, t.paper_body.spacing, "", t.ink(1), 1};
  const TextRun big = scaled_style_run(t.paper_body, 2, 18, "", t.ink(1), true);
  CustomerColumn column;
  if (summary.customer_name) {
    column.lines.push_back(fitted_line(paper, "", body, *summary.customer_name, body, 300));
  }
  if (summary.customer_address) {
    column.lines.push_back(fitted_line(paper, "", body, *summary.customer_address, bold, 300));
  }
  if (summary.entry_code) {
    const TextRun lead = style_run(t.paper_body, "", t.ink(1), false);
    column.lines.push_back(fitted_line(paper, "Entry code ", lead, *summary.entry_code, big, 200));
  }
  // The widest line sets the column's width; with no lines it stays 0 until the label below is
  // counted.
  for (const CustomerLine& line : column.lines) column.width = std::max(column.width, line.width);
  column.no_address = !summary.customer_address;
  if (column.no_address) {
    // This label must keep the style of the one in draw_customer_column, or the width reserved
    // here won't match the box drawn there. The 20 is the box's padding, 10 a side.
    TextRun label = bold;
    label.text = no_address_text;
    label.tabular = 0;
    const float boxed = measure_text_runs(paper.fonts, std::span(&label, 1)).width + 20;
    column.width = std::max(column.width, boxed);
  }
  return column;
}

float draw_customer_column(PaperContext& paper, PdfDocument& page, const CustomerColumn& column,
                           float right) {
  const PaperTheme& t = paper.theme;
  float y = 42;
  if (column.no_address) {
    const TextRun label{2, t.paper_body.size, t.paper_body.spacing, no_address_text, t.ink(1), 0};
    const LineMetrics m = measure_text_runs(paper.fonts, std::span(&label, 1));
    const PageRect box{right - (m.width + 20), y, m.width + 20, m.height + 10};
    draw_rounded_rect(page, box, pack_rgb(t.ink(5)) << 8 | 1, pack_rgb(t.ink(1)), 0, 1.5f);
    draw_text_runs(paper.fonts, page, box.x + 10, y + 5, std::span(&label, 1));
    // The lines move down by the box and a gap of 4: a label 19 high makes a box of 29, so the
    // first line is at 75 instead of 42.
    y += box.height + 4;
  }
  for (const CustomerLine& line : column.lines) {
    const std::vector<TextRun> runs = customer_line_runs(line);
    draw_text_runs(paper.fonts, page, right - line.width, y, runs);
    // A line takes at least 19 plus 2 of space, so small text keeps an even step while the large
    // entry code can take more.
    y += std::max(line.height, 19.0f) + 2;
  }
  return y;
}

void draw_asbestos_band(PaperContext& paper, PdfDocument& page, std::string_view warning,
                        float content_x, float content_width) {
  const PaperTheme& t = paper.theme;
  draw_rounded_rect(page, PageRect{content_x, 146, content_width, 36}, pack_rgb(t.ink(6)) << 8 | 1,
                    pack_rgb(t.ink(1)), 0, 2.5f);
  TextRun run{2, t.paper_body.size, t.paper_body.spacing, "", t.ink(1), 1};
  // 18 is left free at each side. The fitted string is named because the run refers to it until it
  // is drawn.
  const std::string fitted = fit_text_to_width(paper, warning, run, content_width - 36);
  run.text = fitted;
  const LineMetrics m = measure_text_runs(paper.fonts, std::span(&run, 1));
  // 164 is the middle of the band, 146 plus half of 36, so a text 20 high starts at 154.
  draw_text_runs(paper.fonts, page, content_x + 18, 164 - m.height / 2, std::span(&run, 1));
}

LogoBox logo_box(float pixel_width, float pixel_height) {
  // Sides are held at 1 or more so that neither division below can be by 0.
  const float w = std::max(pixel_width, 1.0f);
  const float h = std::max(pixel_height, 1.0f);
  // Compares the shapes by cross-multiplying. 400 by 100 gives 23,040 against 12,000, so the width
  // rules and the box is 120 by 30; 100 by 100 gives 5,760 and becomes 57.6 by 57.6. Small logos
  // are scaled up too.
  if (w * 57.6f >= h * 120.0f) return LogoBox{120.0f, h * 120.0f / w};
  return LogoBox{w * 57.6f / h, 57.6f};
}

ShopBlock shop_block_layout(const PaperContext& paper, const std::optional<ShopHeader>& shop,
                            float page_width, float customer_width, std::string_view caption,
                            std::string_view job_title, std::string_view date_lines) {
  if (!shop) return {};
  const PaperTheme& t = paper.theme;
  ShopBlock block;
  float text_x = 50;
  if (shop->logo) {
    const LogoBox b =
        logo_box(static_cast<float>(shop->logo->width), static_cast<float>(shop->logo->height));
    // Centres the logo in the 72 high band that starts at 42, so one 30 high sits at 63.
    block.logo = PageRect{50, 42 + (72 - b.height) / 2, b.width, b.height};
    text_x = 50 + b.width + 10;
  }
  const auto measure = [&](const TextRun& style, std::string_view text) {
    TextRun run = style;
    run.text = text;
    return measure_text_runs(paper.fonts, std::span(&run, 1));
  };
  const std::string name(base::trim(shop->shop_name));
  const std::vector<std::string> lines =
      trimmed_texts({shop->shop_phone, shop->shop_address, shop->shop_web});
  const TextRun line_style = style_run(t.paper_small, "", t.ink(17), true);
  TextRun name_style{1, t.paper_body.size, t.paper_body.spacing, "", t.ink(1), 1};
  float lines_height = 0;
  float widest = 0;
  for (const std::string& line : lines) {
    const LineMetrics m = measure(line_style, line);
    lines_height += m.height;
    widest = std::max(widest, m.width);
  }
  // If the name and lines together pass 72, only the name shrinks, to the small text's size. This
  // has to come before the name's width joins widest, which must be that of the final style.
  if (measure(name_style, name).height + lines_height > 72) {
    name_style.size = t.paper_small.size;
    name_style.tracking = t.paper_small.spacing;
  }
  widest = std::max(widest, measure(name_style, name).width);
  const TextRun caption_style{1, t.paper_small.size, t.paper_small.spacing, "", t.ink(1), 0};
  const float band_texts =
      std::max({measure(style_run(t.paper_small, "", t.ink(1), false), date_lines).width,
                measure(TextRun{5, 20, 0, "", t.ink(1), 0}, job_title).width,
                measure(caption_style, caption).width});
  // What the page leaves after the customer, the wider band text, the logo and the fixed gaps.
  // With a page of 816, a customer of 200, band texts of 250 and text_x at 180, room is 104.
  const float room = page_width - 72 - 28 - customer_width - 32 - band_texts - (text_x - 50);
  // Even a negative room gives 72, but the cap never passes the widest text: a room of 104 with a
  // widest of 90 gives 90.
  block.cap = std::min(std::clamp(room, 72.0f, 180.0f), widest);
  float y = 42;
  const auto place = [&](std::string_view text, const TextRun& style) {
    // Fits first and measures after, so each text starts under the height of what is really
    // printed above it.
    std::string fitted = fit_text_to_width(paper, text, style, block.cap);
    const float h = measure(style, fitted).height;
    block.texts.push_back(ShopText{std::move(fitted), style, text_x, y});
    y += h;
  };
  place(name, name_style);
  for (const std::string& line : lines) place(line, line_style);
  block.extent = (text_x - 50) + block.cap + 16;
  return block;
}

float draw_installer_notes(PaperContext& paper, PdfDocument& page, float x, float width,
                           float content_bottom, float blocks_bottom) {
  const PaperTheme& t = paper.theme;
  float y = blocks_bottom + 20;
  // Below 140 the heading and box are left out, but the signature lines are still drawn. At
  // exactly 140 the box gets 60: 140 less 28 for the heading, 12 for the gap and 40 for the
  // signatures.
  if (content_bottom - y >= 140) {
    const TextRun heading =
        scaled_style_run(t.paper_body, 2, 16, "Notes for the installer", t.ink(1), false);
    draw_text_runs(paper.fonts, page, x, y, std::span(&heading, 1));
    const float box_top = y + 28;
    const float h = std::min(content_bottom - box_top - 12 - 40, 150.0f);
    draw_rounded_rect(page, PageRect{x, box_top, width, h}, 0, pack_rgb(t.ink(1)), 0, 1.25f);
    y = box_top + h + 12;
  }
  // The signature line lies 22 below y, which leaves 18 of the reserved 40 for the labels when the
  // box fills its room.
  const float s = y + 22;
  // The installer's line gets 55 percent of the width less a gap of 24. With x at 50 and width
  // 700, it ends at 411 and the date's line starts at 435.
  const float split = x + 0.55f * width;
  const StrokeStyle line{0, 0, 0, 1.0f, t.ink(1)};
  draw_polyline(page, {{x, s}, {split - 24, s}}, line);
  const TextRun installer = style_run(t.paper_small, "Installer", t.ink(2), false);
  draw_text_runs(paper.fonts, page, x, s + 3, std::span(&installer, 1));
  draw_polyline(page, {{split, s}, {x + width, s}}, line);
  const TextRun date = style_run(t.paper_small, "Date", t.ink(2), false);
  draw_text_runs(paper.fonts, page, split, s + 3, std::span(&date, 1));
  return s;
}

}  // namespace pages
}  // namespace plyfold::report::pdf
