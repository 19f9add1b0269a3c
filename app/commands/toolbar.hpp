#pragma once
// The toolbar row over the plan (and over the Quote and Work order
// views): it works out the view on show, the marks of the view tabs and
// the one next-step button that names what the job needs next, lets the
// view row draw them with the numbers switch and Fit plan, and then does
// what was clicked: the next step, a view tab (ShowView), the switch
// (SetPlanNumbers) or Fit plan (FitPlan), in that order.
//
// The next-step table and the marks are pure; the row runs on the
// interface thread, inside the frame.
#include <array>
#include <cstdint>
#include <optional>

#include "app/commands/command.hpp"
#include "app/commands/command_host.hpp"
#include "app/commands/view_tabs.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/store/work/job_progress.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::commands {

// What the next-step table reads besides the job's progress.
struct NextStepFacts {
  JobView view = JobView::plan;
  bool job_opened = true;
  bool plan_has_groups = false;
  bool drawing_room = false;  // a room is being drawn by wall or as a box
  // Of the quote's copy rows, how many are ticked off and how many have a
  // value; none while the job has no quote numbers.
  std::optional<QuoteRowsCount> quote_rows;
};

NextStep next_step_for(const store::JobProgress& progress, const NextStepFacts& facts);

// The marks of the five tabs: Plan counts what stops the plan, else what
// needs a look, else ticks a job drawn and laid out; Quote and Work order
// tick the quoted and handed-off marks.
std::array<TabMark, 5> tab_marks(const store::JobProgress& progress);

void toolbar_next_step(screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                       const ui::Theme& theme, const ui::ThemeColors& colors, const ui::Rect& area,
                       CommandHost& host);

// The width the toolbar's tabs and the "Quote it" button want, with 28 to
// spare, rounded up: what the measure sheet's panel leaves beside it.
float toolbar_tab_row_width(const ui::UiLook& look, const ui::Theme& theme,
                            const store::JobProgress& progress);

}  // namespace plyfold::app::commands
