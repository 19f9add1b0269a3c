#pragma once
// A page's layout before it is drawn: the drawing area at the top and the
// frame's block of cells, notes and legend anchored above the footer, its
// height measured the way the frame draws it; the room plan page's three
// table arrangements; a drawing scale with its caption and bar block; and
// the compass turned to the job's north.
//
// Page units (1/96 inch), y growing downward; margins 36; the drawing area
// always starts at (36, 134).
//
// Threads: the document's thread (drawing appends to its page state).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "report/pdf/doc/page_context.hpp"
#include "report/pdf/doc/page_record.hpp"
#include "report/pdf/doc/text_runs.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

// The frame's line height: 16, or the height of "Ag" in `paper_small`
// rounded up when that is more. The layout and the frame both use it.
float frame_line_height(const PaperContext& paper);

struct PageLayout {
  std::vector<std::string> notes;  // wrapped
  std::vector<std::string> cells;
  std::vector<LegendEntry> legend;
  float page_width = 816;
  float page_height = 1056;
  float drawing_x = 36;
  float drawing_y = 134;
  float drawing_width = 0;
  float drawing_height = 0;
  std::uint64_t columns = 1;
  float block_top = 0;
  float column_width = 0;
};

struct RoomTotals {
  std::vector<std::array<std::string, 4>> rows;  // room, SF, perimeter, less doors
  std::array<std::string, 4> totals;
};

struct RoomPlanLayout {
  std::vector<std::string> notes;
  std::vector<LegendEntry> legend;
  float page_width = 816;
  float page_height = 1056;
  float drawing_x = 36;
  float drawing_y = 134;
  float drawing_width = 0;
  float drawing_height = 0;
  float table_x = 36;
  float table_y = 0;
  float table_width = 0;
  float table_height = 0;
  std::array<float, 4> column_widths{};
  float block_top = 0;
};

// numerator/denominator inch on paper is one foot.
struct PerFoot {
  std::int64_t numerator = 1;
  std::int64_t denominator = 1;
  bool operator==(const PerFoot&) const = default;
};
struct NotToScale {
  bool operator==(const NotToScale&) const = default;
};
// One inch on paper is `inches` inches.
struct PerInch {
  std::int64_t inches = 1;
  bool operator==(const PerInch&) const = default;
};
using Scale = std::variant<PerFoot, NotToScale, PerInch>;

// Page units a foot: PerFoot (numerator × 192) / (denominator × 2), a
// denominator below 1 taken as 1 and the product held at the limit;
// PerInch 18432 / (16 × max(inches, 1)); NotToScale 0.
std::int64_t scale_units_per_foot(const Scale& scale);

// `Scale 1/4" = 1'0"`, `Scale 1" = 8'0"`, "Not to scale".
std::string scale_text(const Scale& scale);

struct LegendPlacement {
  std::uint64_t row = 0;
  float x = 0;
};
struct LegendRows {
  std::vector<LegendPlacement> placements;
  std::uint64_t trailing_row = 0;
};
LegendRows legend_rows(const PaperContext& paper, const std::vector<LegendEntry>& entries,
                       bool caption_trails, float caption_width, float available_width);

float frame_block_top(const PaperContext& paper, float page_height, float content_width,
                      float block, const std::vector<LegendEntry>& legend,
                      const std::optional<std::string>& caption, bool scale_shown);

PageLayout lay_out_page_blocks(const PageContext& context, bool landscape,
                               const std::vector<std::string>& notes,
                               const std::vector<std::string>& cells,
                               const std::vector<LegendEntry>& legend,
                               const std::optional<std::string>& caption, bool scale_shown);

RoomPlanLayout lay_out_room_plan_blocks(const PageContext& context, bool landscape,
                                        bool table_beside, const std::vector<std::string>& notes,
                                        const std::optional<RoomTotals>& totals,
                                        const std::vector<LegendEntry>& legend);

struct RoomPlanArrangement {
  bool landscape = false;
  bool table_beside = false;
};
std::array<RoomPlanLayout, 3> room_plan_layout_candidates(
    const PageContext& context, const std::array<RoomPlanArrangement, 3>& arrangements,
    const std::vector<std::string>& notes, const std::optional<RoomTotals>& totals,
    const std::vector<LegendEntry>& legend, float extra_height);

// The block's width for a scale, or for a caption text alone.
float scale_block_width(const PaperContext& paper, const Scale& scale);
float scale_block_width(const PaperContext& paper, std::string_view caption);

// The bar of a scale: its length in feet and its divisions.
struct ScaleBar {
  std::int64_t feet = 1;
  std::int64_t divisions = 1;
  float length = 0;  // page units
};
ScaleBar scale_bar(const Scale& scale);

// The caption, then (unless not to scale) "0", the bar and "<N>'", with its
// left at x and its middle at `middle_y`.
void draw_scale_block(PaperContext& paper, PdfDocument& page, float x, float middle_y,
                      const Scale& scale);

// The compass in the box's top right corner, north `north` degrees
// clockwise from straight up.
void draw_compass(PaperContext& paper, PdfDocument& page, const PageRect& box, std::int16_t north);

}  // namespace doc
}  // namespace plyfold::report::pdf
