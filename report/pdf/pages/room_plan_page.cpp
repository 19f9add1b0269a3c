/*
 * Draws the room plan pages one after another. draw_room_plan_pages words the title and footer of
 * a page and hands its spec to room_plan_page, which opens the page, paints header, clipped plan,
 * compass, table and frame, closes it and builds the record. Layout and scale arrive already
 * decided in the spec. Legend keys noted while painting live in shared page state, so they are
 * read back after the drawing and before the next page starts. The column, label and ring helpers
 * work from their arguments alone.
 */
#include "report/pdf/pages/room_plan_page.hpp"

#include <algorithm>
#include <cmath>

#include "base/text.hpp"
#include "job/derived/details_words.hpp"
#include "report/pdf/doc/page_frame.hpp"
#include "report/pdf/doc/page_legend.hpp"
#include "report/pdf/doc/page_lists.hpp"
#include "report/pdf/doc/page_shapes.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

namespace {

namespace draw = plan::draw;

// Which hatch batch an item belongs to; `none` ends the batch.
struct BatchKey {
  bool none = true;
  std::uint8_t cls = 0;
  // Stays 0 for classes 1 to 3, so those batch by class alone, while picked floors of different
  // shades are kept apart.
  std::uint8_t shade = 0;
  bool operator==(const BatchKey&) const = default;
};

// One floor fill's hatching, held back until its batch ends. The outline is already mapped to the
// page, so flushing needs no transform.
struct PendingHatch {
  std::vector<PagePoint> outline;
  ProductFill fill;
};

// Paints the list in order, laying a batch's hatching over its own fills but under whatever ends
// the batch. Two floors of shade 2 with a window light between them form one batch; a line item
// after them gets the default key, so both are hatched before that line is drawn.
void draw_items_with_hatches(PaperContext& paper, PdfDocument& page, const PlanPageSpec& spec) {
  const PlanTransform& t = spec.transform;
  const std::vector<BoxF> holes = label_clear_boxes(spec.items, t.scale, t.offset_x, t.offset_y);
  const auto first_text = static_cast<std::size_t>(
      std::ranges::find_if(spec.items, [](const auto& i) { return draw::is_label(i); }) -
      spec.items.begin());
  std::vector<PendingHatch> pending;
  const auto flush = [&] {
    for (const PendingHatch& h : pending) draw_fill_hatch(page, h.outline, holes, h.fill);
    pending.clear();
  };
  BatchKey current;
  for (std::size_t i = 0; i < spec.items.size(); ++i) {
    const draw::PlanDrawItem& item = spec.items[i];
    const auto* fill = std::get_if<draw::FillItem>(&item);
    BatchKey key;
    if (fill && fill->draw_class == draw::class_window_light) {
      // Taking over the running key, whatever it is, keeps a window light from splitting the batch
      // around it.
      key = current;
    } else if (fill && fill->draw_class >= 1 && fill->draw_class <= 3) {
      key = {false, fill->draw_class, 0};
    } else if (fill && fill->draw_class == draw::class_picked_floor) {
      key = {false, fill->draw_class, fill->shade};
    }
    // The flush has to come before the item is drawn; otherwise the old batch's hatching would
    // cover the item that ended it.
    if (!(key == current)) {
      flush();
      current = key;
    }
    draw_plan_item(paper, page, t, item, 1);
    if (!fill || fill->draw_class != draw::class_picked_floor) continue;
    // As it is written: the position counted from 1 against the first
    // text's index counted from 0, so the fill just before it goes unhatched.
    const auto& fills = paper.theme.product_fills;
    if (i + 1 < first_text && fill->shade < fills.size() && fills[fill->shade].hatch != no_hatch) {
      std::vector<PagePoint> outline;
      for (const geom::PlanPoint& p : fill->points) outline.push_back(map_plan_point(t, p));
      pending.push_back({std::move(outline), fills[fill->shade]});
    }
  }
  // The last batch has no following item to end it, so a list that finishes on a floor fill
  // depends on this flush.
  flush();
}

// Rows are centred 18 apart: the heads at y0 + 9, row r at y0 + 27 + 18r. With three rows the last
// sits at y0 + 63, the lower rule at y0 + 74 and the totals at y0 + 85.
void draw_room_table(PaperContext& paper, PdfDocument& page, const RoomPlanLayout& layout,
                     const RoomTotals& totals) {
  const PaperTheme& th = paper.theme;
  const auto columns = table_columns(layout.column_widths, layout.table_x);
  const float x0 = layout.table_x;
  const float y0 = layout.table_y;
  const char* heads[4] = {"Room", "SF", "Perimeter", "Less doors"};
  for (std::size_t c = 0; c < 4; ++c) {
    draw_table_cell(paper.fonts, columns, page, c, y0 + 9,
                    style_run(th.paper_label, heads[c], th.ink(2), false));
  }
  draw_polyline(page, {{x0, y0 + 18}, {x0 + layout.table_width, y0 + 18}},
                StrokeStyle{0, 0, 0, 1, th.ink(3)});
  // With no rows this stays on the heads' line, which puts the lower rule at y0 + 20 and the
  // totals at y0 + 31.
  float last = y0 + 9;
  for (std::size_t r = 0; r < totals.rows.size(); ++r) {
    last = y0 + 27 + 18 * static_cast<float>(r);
    for (std::size_t c = 0; c < 4; ++c) {
      const std::string& text = totals.rows[r][c];
      // A cell of nothing but blanks shows a dash. The view points at a literal or at the totals'
      // own string, so it stays valid through the draw call.
      const std::string_view shown = base::trim(text).empty() ? "\u2013" : std::string_view(text);
      draw_table_cell(paper.fonts, columns, page, c, last,
                      style_run(th.paper_small, shown, th.ink(1), true));
    }
  }
  const float rule = static_cast<float>(totals.rows.size() + 1) * 18 + y0 + 2;
  draw_polyline(page, {{x0, rule}, {x0 + layout.table_width, rule}},
                StrokeStyle{0, 0, 0, 1, th.ink(10)});
  for (std::size_t c = 0; c < 4; ++c) {
    draw_table_cell(paper.fonts, columns, page, c, last + 22,
                    style_run(th.mark, totals.totals[c], th.ink(1), true));
  }
}

// Kind 0, the carpet keys drawn on the page in ascending product order,
// then kinds 2 to 9.
std::vector<LegendKey> room_plan_keys(const std::vector<LegendKey>& drawn) {
  // Carpet products drawn as 5, 2, 5 give {0, 0}, {1, 2}, {1, 5} and then {2, 0} to {9, 0}.
  std::vector<LegendKey> keys = {{0, 0}};
  std::vector<std::uint8_t> products;
  for (const LegendKey& k : drawn) {
    if (k.kind == 1) products.push_back(k.product);
  }
  std::ranges::sort(products);
  // Only neighbouring repeats are dropped, which is why the sort comes first.
  const auto [first, last] = std::ranges::unique(products);
  products.erase(first, last);
  for (const std::uint8_t p : products) keys.push_back({1, p});
  for (std::uint8_t k = 2; k <= 9; ++k) keys.push_back({k, 0});
  return keys;
}

}  // namespace

// The empty result also serves as a flag: room_plan_page tells the header whether there is a note
// by testing it.
std::string running_numbers_note(std::uint64_t n) {
  if (n == 0) return {};
  if (n == 1) return "1 running number not shown.";
  return std::to_string(n) + " running numbers not shown.";
}

// Widths 100 and 50 from x = 20 give {20, 120} and {136, 186}.
std::vector<std::pair<float, float>> table_columns(std::span<const float> widths, float x) {
  std::vector<std::pair<float, float>> columns;
  float left = x;
  for (const float w : widths) {
    columns.push_back({left, left + w});
    left = left + w + 16;
  }
  return columns;
}

// A column out of range draws nothing. Flush-right text starts at the column's right edge less its
// measured width: 30 wide in {136, 186} starts at 156, and text wider than its column runs out to
// the left.
void draw_table_cell(PdfFonts& fonts, std::span<const std::pair<float, float>> columns,
                     PdfDocument& page, std::size_t column, float y, const TextRun& run) {
  if (column >= columns.size()) return;
  const LineMetrics m = measure_text_runs(fonts, std::span(&run, 1));
  const float x = column == 0 ? columns[0].first : columns[column].second - m.width;
  draw_text_runs(fonts, page, x, y - m.height / 2, std::span(&run, 1));
}

std::string room_size_text(units::Length first, units::Length second) {
  return units::length_text_whole_inches(first) + " x " + units::length_text_whole_inches(second);
}

// The word sought comes first and the text searched second; an empty word is found in any text.
bool contains_text(std::string_view word, std::string_view text) {
  return text.find(word) != std::string_view::npos;
}

std::optional<std::string> wall_base_line(const job::RoomDetails& details) {
  if (!details.wall_base) return std::nullopt;
  return "Wall base: " + job::wall_base_label(*details.wall_base) + ".";
}

// Both ends of an edge wrap, so the range may run past the last point: with four points, first 3
// and end 5 give (p3, p0) and (p0, p1). The empty check keeps the remainder from dividing by zero.
std::vector<std::pair<geom::PlanPoint, geom::PlanPoint>> ring_edges(
    std::span<const geom::PlanPoint> ring, std::size_t first, std::size_t end) {
  std::vector<std::pair<geom::PlanPoint, geom::PlanPoint>> edges;
  if (ring.empty()) return edges;
  for (std::size_t i = first; i < end; ++i) {
    edges.push_back({ring[i % ring.size()], ring[(i + 1) % ring.size()]});
  }
  return edges;
}

std::expected<PageRecord, std::string> room_plan_page(PageContext& context, PdfDocument& document,
                                                      const RoomPlanPagesFacts& facts,
                                                      const PlanPageSpec& spec,
                                                      std::string_view title_line,
                                                      std::string_view footer) {
  const RoomPlanLayout& layout = spec.layout;
  if (!new_pdf_page(document, layout.page_width, layout.page_height)) {
    return std::unexpected(std::string("page size won't do"));
  }
  // Pushed only once the page exists and popped before finish_page, so neither error return leaves
  // the scale in force.
  document.push_scale(0.75f);
  PaperContext& paper = context.paper;
  const std::string dates = measured_printed_text(facts.job, facts.printed_date, true);
  const std::string note = running_numbers_note(spec.running_numbers_left);
  draw_page_header(context, document, layout.page_width, facts.big_title, title_line, dates,
                   HeaderFigure{"Total", facts.plan.total_sf_text, note}, paper.theme.ink(2),
                   !note.empty());
  const PageRect box{layout.drawing_x, layout.drawing_y, layout.drawing_width,
                     layout.drawing_height};
  // If the area can't be filled or the clip can't be set, the plan is left out and the rest of the
  // page is still drawn. The two pops belong to a successful clip, so they stay inside its branch;
  // compass and table come after them and are not cut by the box.
  if (fill_drawing_area(document, box, pack_rgb(paper.theme.ink(5)))) {
    if (push_clip_rect(document, box)) {
      draw_items_with_hatches(paper, document, spec);
      document.pop();
      pop_clip_record();
    }
  }
  if (facts.job.north) draw_compass(paper, document, box, *facts.job.north);
  if (spec.totals) draw_room_table(paper, document, layout, *spec.totals);
  draw_page_frame(context, document, layout.page_width, layout.page_height, layout.block_top,
                  layout.block_top + 8, layout.notes, layout.legend, std::nullopt, spec.scale.scale,
                  footer);
  document.pop();
  if (!document.finish_page()) {
    return std::unexpected(std::string(pdf_failure_text));
  }
  const std::vector<LegendKey> drawn = page_state_copy().drawn_keys;
  PageRecord record =
      finish_page_record(paper.fonts, "Room plan", layout.page_width, layout.page_height);
  record.drawn_keys = recorded_legend_kinds(room_plan_keys(drawn), drawn);
  record.landscape = spec.scale.landscape != 0;
  return record;
}

std::expected<std::vector<PageRecord>, std::string> draw_room_plan_pages(
    const std::vector<PlanPageSpec>& specs, PageContext& context, PdfDocument& document,
    const RoomPlanPagesFacts& facts) {
  std::vector<PageRecord> records;
  for (std::size_t i = 0; i < specs.size(); ++i) {
    // Page numbers run over the whole document, plan numbers over the specs: with first_page 3,
    // page_count 7 and two specs, the second is titled "Room plan 2 of 2, page 4" and footed "Page
    // 4 of 7".
    const std::uint64_t n = facts.first_page + i;
    const std::string footer =
        "Page " + std::to_string(n) + " of " + std::to_string(facts.page_count);
    const std::string title = specs.size() <= 1 ? "Room plan"
                                                : "Room plan " + std::to_string(i + 1) + " of " +
                                                      std::to_string(specs.size());
    auto page = room_plan_page(context, document, facts, specs[i],
                               title + ", page " + std::to_string(n), footer);
    if (!page) return std::unexpected(page.error());
    records.push_back(std::move(*page));
  }
  return records;
}

std::optional<RoomLabelLayout> choose_room_label_layout(std::string_view room_name, float width,
                                                        float height,
                                                        const LabelLinesSize& measure) {
  using Lines = std::vector<std::uint8_t>;
  const Lines all = {0, 1, 2};
  // Without the separator this equals `all`, so the split entries then merely try the same lines
  // again.
  const Lines split = contains_text(" \u00B7 ", room_name) ? Lines{0, 3, 4, 2} : all;
  const Lines name_and_area = {0, 2};
  const Lines name = {0};
  // The order is the preference: name and area at 0.85 beats the name alone at full size, which in
  // turn beats all lines at 0.7.
  const std::pair<const Lines*, float> layouts[] = {
      {&all, 1.0f},           {&all, 0.85f},           {&split, 1.0f},          {&split, 0.85f},
      {&name_and_area, 1.0f}, {&name_and_area, 0.85f}, {&name, 1.0f},           {&all, 0.7f},
      {&split, 0.7f},         {&name_and_area, 0.7f},  {&name_and_area, 0.55f}, {&name, 0.7f},
  };
  constexpr float margin = 3;
  for (const auto& [lines, scale] : layouts) {
    const auto [w, h] = measure(*lines, scale);
    for (const bool turned : {false, true}) {
      const float across = turned ? h : w;
      const float down = turned ? w : h;
      if (width - 2 * margin >= across && height - 2 * margin >= down) {
        return RoomLabelLayout{*lines, scale, turned};
      }
    }
  }
  return std::nullopt;
}

}  // namespace pages
}  // namespace plyfold::report::pdf
