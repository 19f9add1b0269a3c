#pragma once
// Two pieces of the side panels' chrome that panels of several libraries
// draw: the label–value rows (the Contents panel's totals under its rooms
// table) and the Job summary's fold bar at the foot of Properties, which
// reads the carpet to order and what needs a look while it is folded.
//
// Outside text (room names, product names) is drawn as typed, never as a
// format. Interface thread only, inside one frame and one ImGui window; both
// draw at the window's cursor across the width left to it.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

// One row of a label–value table, as the Contents panel's totals are.
struct TotalRow {
  std::string label;
  std::string value;
  friend bool operator==(const TotalRow&, const TotalRow&) = default;
};

inline constexpr float label_value_row_height = 26;

// Each row 26 high with a rule along its top, the label 12 in from the
// left and the value ending 12 plus `right_margin` in from the right (the
// margin keeps the values over a scrolling table's numbers). Nothing for
// no rows.
void label_value_rows(FrameContext& ctx, const UiLook& look, const Theme& theme,
                      const ThemeColors& colors, std::span<const TotalRow> rows,
                      float right_margin);

// What the folded Job summary says at its right end: the main figure, a
// warning after it, and whether the figure is being worked out again or
// its carpet couldn't be laid out ("Not laid out" in `warn-ink` after it).
struct JobSummaryLine {
  std::string main;
  std::optional<std::string> warning;
  bool updating = false;
  bool not_laid_out = false;
  friend bool operator==(const JobSummaryLine&, const JobSummaryLine&) = default;
};

inline constexpr float job_summary_fold_height = 32;

// The 32-high "Job summary" bar with its chevron (down while open), and the
// line's texts when one is given; true when it was clicked (the caller
// flips the open state).
bool job_summary_fold(FrameContext& ctx, const UiLook& look, const Theme& theme,
                      const ThemeColors& colors, bool open,
                      const std::optional<JobSummaryLine>& line);

}  // namespace widgets
}  // namespace plyfold::app::ui
