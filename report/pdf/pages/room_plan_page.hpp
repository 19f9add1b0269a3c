#pragma once
// The "Room plan" pages: the header band with the job's total square feet
// (and how many running numbers the drawing left out), the plan in its box
// with each product's hatching batched around its fills, the compass, the
// room table with its "Total" row, and the page frame with notes, legend,
// scale and footer. Also the small routines other pages share: the table's
// cell and columns, a room's size text, the wall-base line and a ring's
// edges.
//
// The page's drawing is the plan renderer's draw list at the page's scale;
// what decides that scale and arrangement is scale_search.hpp.
//
// Threads: the document's.
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "job/details.hpp"
#include "job/job.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/model/plan.hpp"
#include "report/pdf/doc/page_context.hpp"
#include "report/pdf/doc/page_layout.hpp"
#include "report/pdf/doc/plan_items.hpp"
#include "report/pdf/doc/scale_search.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

// One room plan page as the page builder decided it.
struct PlanPageSpec {
  plan::draw::DrawList items;              // the drawing, in paint order
  std::uint64_t running_numbers_left = 0;  // the renderer's three counts summed
  ScaleChoice scale;
  RoomPlanLayout layout;
  plan::Plan plan;  // as drawn on this page
  std::optional<RoomTotals> totals;
  PlanTransform transform;
};

// What every room plan page of a document shares.
struct RoomPlanPagesFacts {
  const job::Job& job;
  const plan::Plan& plan;  // for its total square feet
  std::uint64_t first_page = 1;
  std::uint64_t page_count = 1;
  std::string big_title;  // the job's name for documents
  std::string printed_date;
};

// Each spec drawn in order, numbered from the first page; the first error
// stops them.
std::expected<std::vector<PageRecord>, std::string> draw_room_plan_pages(
    const std::vector<PlanPageSpec>& specs, PageContext& context, PdfDocument& document,
    const RoomPlanPagesFacts& facts);

std::expected<PageRecord, std::string> room_plan_page(PageContext& context, PdfDocument& document,
                                                      const RoomPlanPagesFacts& facts,
                                                      const PlanPageSpec& spec,
                                                      std::string_view title_line,
                                                      std::string_view footer);

// The header's note: "1 running number not shown." or "<n> running
// numbers not shown."; empty for none.
std::string running_numbers_note(std::uint64_t left_out);

// Column 0 from x, each further one 16 after the one before.
std::vector<std::pair<float, float>> table_columns(std::span<const float> widths, float x);
// Column 0 flush left, the others flush right, centred on y.
void draw_table_cell(PdfFonts& fonts, std::span<const std::pair<float, float>> columns,
                     PdfDocument& page, std::size_t column, float y, const TextRun& run);

// "<a> x <b>", each rounded to whole inches.
std::string room_size_text(units::Length first, units::Length second);
bool contains_text(std::string_view word, std::string_view text);

// A room label's plan: which of the label maker's lines (0 to 4) it shows,
// at what share of their size, and whether it reads up the page.
struct RoomLabelLayout {
  std::vector<std::uint8_t> lines;
  float scale = 1;
  bool turned = false;
  bool operator==(const RoomLabelLayout&) const = default;
};

// The width and height of those label lines at that scale, upright.
using LabelLinesSize =
    std::function<std::pair<float, float>(std::span<const std::uint8_t> lines, float scale)>;

// The first of the twelve layouts that fits the box with 3 to spare on
// every side, each tried upright and then turned; lines 3 and 4 are tried
// only for a name split by " · ". None when nothing fits.
std::optional<RoomLabelLayout> choose_room_label_layout(std::string_view room_name, float width,
                                                        float height,
                                                        const LabelLinesSize& measure);
// "Wall base: <words>." when the room has one.
std::optional<std::string> wall_base_line(const job::RoomDetails& details);
// (points[i], points[(i + 1) mod n]) for i from first to end − 1.
std::vector<std::pair<geom::PlanPoint, geom::PlanPoint>> ring_edges(
    std::span<const geom::PlanPoint> ring, std::size_t first, std::size_t end);

}  // namespace pages
}  // namespace plyfold::report::pdf
