/*
 * Builds the small lists and strings that page drawing starts from, such as cut list lines, clear
 * boxes round labels, line stretches and heading runs. Each function makes its result from its
 * arguments alone, keeps the input order and calls none of the others. Heading runs borrow the
 * caller's text, so that text must outlive them.
 */
#include "report/pdf/doc/page_lists.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/arith.hpp"
#include "layout/drafts/queries.hpp"
#include "report/roll_rows.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

std::vector<std::string> cut_lines(const layout::LaidRoom& room,
                                   const std::vector<layout::LaidPiece>& cuts) {
  const std::string label = laid_room_label(room);
  std::vector<std::string> lines;
  lines.reserve(cuts.size());
  for (const layout::LaidPiece& cut : cuts) {
    const std::string size = layout::cut_size_text(cut);
    if (const auto steps = layout::cut_steps_text(cut)) {
      lines.push_back(cut.name + " " + label + " (" + *steps + ") " + size);
    } else {
      lines.push_back(cut.name + " " + label + " " + size);
    }
  }
  return lines;
}

std::vector<BoxF> label_clear_boxes(const plan::draw::DrawList& items, float scale, float ox,
                                    float oy) {
  using base::saturating_add;
  using base::saturating_sub;
  std::vector<BoxF> boxes;
  for (const plan::draw::PlanDrawItem& item : items) {
    const auto* l = std::get_if<plan::draw::LabelItem>(&item);
    if (!l) continue;
    const float x0 = ox + scale * static_cast<float>(saturating_sub(l->centre.x, l->half_width));
    const float y0 = oy + scale * static_cast<float>(saturating_sub(l->centre.y, l->half_height));
    const float x1 = ox + scale * static_cast<float>(saturating_add(l->centre.x, l->half_width));
    const float y1 = oy + scale * static_cast<float>(saturating_add(l->centre.y, l->half_height));
    // Ordering the corners keeps left at or below right even when the scale is negative. With
    // scale 2 and ox 10, a label centred at x 50 with half width 20 spans 70 to 150, so its box
    // runs from 68.5 to 151.5.
    boxes.push_back({std::fmin(x0, x1) - 1.5f, std::fmin(y0, y1) - 1.5f, std::fmax(x0, x1) + 1.5f,
                     std::fmax(y0, y1) + 1.5f});
  }
  return boxes;
}

std::vector<LineSpan> cut_gap_from_spans(const std::vector<LineSpan>& spans, LineSpan gap) {
  std::vector<LineSpan> out;
  for (const auto& [a, b] : spans) {
    // Span (0, 10) with gap (4, 6) gives (0, 4) and (6, 10); with gap (20, 30) it gives (0, 10)
    // and a backward (20, 10), which is dropped. The gap must run forward, since (6, 4) would give
    // two overlapping pieces. An empty or backward span leaves nothing.
    const LineSpan before{a, std::min(b, gap.first)};
    const LineSpan after{std::max(a, gap.second), b};
    if (before.second > before.first) out.push_back(before);
    if (after.second > after.first) out.push_back(after);
  }
  return out;
}

std::vector<LegendKey> product_legend_kinds(const std::vector<LegendKey>& keys) {
  std::vector<LegendKey> out;
  for (const LegendKey& k : keys) {
    if (k.kind == 1) out.push_back(k);
  }
  return out;
}

std::vector<std::string> texts_not_listed(const std::vector<std::string>& texts,
                                          const std::vector<std::string>& listed) {
  std::vector<std::string> out;
  for (const std::string& t : texts) {
    // Only `listed` is searched, not `out`, so a text that occurs twice in `texts` is kept twice.
    if (std::ranges::find(listed, t) == listed.end()) out.push_back(t);
  }
  return out;
}

std::vector<TextRun> heading_lines_as_runs(std::string_view text, const PaperTheme& theme,
                                           job::Rgb colour) {
  std::vector<TextRun> runs;
  std::size_t at = 0;
  while (true) {
    const std::size_t end = text.find('\n', at);
    const std::string_view line =
        text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    runs.push_back(style_run(theme.paper_small, line, colour, true));
    if (end == std::string_view::npos) break;
    // After a trailing break this equals the text's size, which `find` and `substr` both accept,
    // so the last pass adds an empty line and ends.
    at = end + 1;
  }
  return runs;
}

std::string replace_missing_glyphs(const PdfFonts& fonts, std::string_view text,
                                   std::uint64_t font) {
  const TextRun run{font, 1, 0, text, {}, 0};
  return run_text_for_font(fonts, run, false);
}

}  // namespace doc
}  // namespace plyfold::report::pdf
