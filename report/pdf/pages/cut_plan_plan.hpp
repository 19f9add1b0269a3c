#pragma once
// A roll's cut plan planned before any page is drawn: the notes under its
// heading (the pattern's repeats and half-drop offset, then the sizes of
// pieces whose labels cannot show them), the head-trim notes, the legend
// the roll needs, the scale, and the roll split into parts that stand side
// by side and run on over pages.
//
// The split is made at most four times: once, then again while the sizes
// note changes it, three passes at most; the third pass's result stands.
//
// Never fails. Measures with the document's fonts; its thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "report/pdf/doc/page_context.hpp"
#include "report/pdf/doc/page_layout.hpp"
#include "report/pdf/pages/cut_rows.hpp"
#include "report/roll_summary.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

// A stretch of the roll drawn as one part, over the whole roll from 0.
struct CutPlanPart {
  std::uint64_t index = 0;
  units::Length from = 0;
  units::Length to = 0;
  bool operator==(const CutPlanPart&) const = default;
};
using CutPlanPage = std::vector<CutPlanPart>;

struct RollCutPlan {
  std::int64_t scale_kind = 2;    // one inch of paper is N inches of carpet
  std::int64_t scale_number = 1;  // N
  PageLayout heading;             // the notes, head-trim notes, legend, paper and drawing area
  std::vector<CutPlanPage> pages;
  std::string heading_line;  // "<carpet line> · <scale text>"
  std::optional<std::string> carpet_name;
  std::int64_t parts_total = 0;
  float scale = 1;  // page units a sixteenth
  float label_column_width = 0;
  float label_bottom_allowance = 0;
  std::size_t splits = 0;  // how many times the roll was split
  bool operator==(const RollCutPlan&) const = default;
};

// "Pattern: every cut is whole <r> repeats, …" with the half-drop sentence
// after it when the flag is set; none without a length repeat.
std::optional<std::string> pattern_note(units::Length repeat, bool half_drop);
// "Trim <t> off the head of <id>" for each piece trimmed more than 7
// sixteenths at its head, rows in order.
std::vector<std::string> head_trim_notes(std::span<const CutRow> rows);
// 12 and 13 always; 14 with trim; 15 with a gap either way; 16 with a
// fill cut.
std::vector<LegendKey> cut_plan_legend_kinds(const CarpetRollSummary& summary,
                                             std::span<const CutRow> rows);
// "Sizes: <id> <size> · … ." of the pieces whose label at that scale
// cannot show their size; none when every label can.
std::optional<std::string> sizes_note(const PaperContext& paper, std::span<const CutRow> rows,
                                      float scale);
// The sizes note settled over at most three passes: each asks `sizes` for
// the note at the latest split, stops when the notes already end with it
// (or neither has one), else puts it in place of the old one (the notes
// past the first `fixed`) and splits again. Gives the splits made.
std::size_t settle_sizes_note(std::vector<std::string>& notes, std::size_t fixed,
                              const std::function<std::optional<std::string>()>& sizes,
                              const std::function<void()>& split_again);
// The paper's scale for N: 96 / (16 × max(N, 1)) page units a sixteenth.
float cut_plan_scale(std::int64_t n);
std::string cut_plan_scale_text(const RollCutPlan& plan);

RollCutPlan plan_roll_cut_plan(const PageContext& context, const CarpetRollSummary& summary,
                               const std::optional<std::string>& carpet_name);

}  // namespace pages
}  // namespace plyfold::report::pdf
