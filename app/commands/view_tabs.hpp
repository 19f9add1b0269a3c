#pragma once
// The view row over the plan: the five view tabs (Plan, Seams, Cuts, Quote,
// Work order) with their tick or count marks, the next-step button at the
// row's right end (or, for a job whose file didn't open, the notice's
// button in its place), and the Running / Wall lengths switch with Fit plan
// beside it. The row decides what fits: the next step and the notice only
// when the tabs keep their 10-point margins, the switch only when it
// leaves those too; when the switch can't fit it says so through the
// crowded flag, which the caller keeps for the status bar, and asks for
// one more frame at once. The tabs' margins drop from 18 to 10, then
// shrink toward 4 as the row narrows.
//
// The row reports what was clicked and does nothing itself; the placing
// rules are pure. Interface thread only, inside the frame.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/commands/command.hpp"
#include "app/store/work/job_progress.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::commands {

// The mark after a tab's caption: none, a tick for a step done, or a count
// in a pill.
enum class TabMarkKind : std::uint8_t { none = 0, done = 1, count = 2 };
struct TabMark {
  TabMarkKind kind = TabMarkKind::none;
  std::uint64_t count = 0;
  friend bool operator==(const TabMark&, const TabMark&) = default;
};

// The room a mark takes after the caption: none 0, a tick 18, a count
// 7 points per digit and 20.
float tab_mark_room(const TabMark& mark);

// A tab's caption in the body style, its mark's room and its margin on
// each side.
float view_tab_width(const ui::UiLook& look, const ui::Theme& theme, JobView view,
                     const TabMark& mark, float margin);

struct ViewTab {
  JobView view = JobView::plan;
  bool selected = false;
  bool enabled = true;
  bool right_neighbour_selected = false;
  TabMark mark;
  float margin = 18;
};

// One tab at the cursor, view_tab_width by 34 points; a disabled tab takes
// no click. Its hover text says where the job stands on its step (Plan,
// Quote, Work order) or what the view shows (Seams, Cuts).
ui::Response view_tab(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, const ViewTab& tab,
                      const store::JobProgress& progress);

// The next-step button: its caption, hover text, action (0 Draw a box,
// 1 show what needs a look, 2 and 3 the Quote view, 4 to 6 print the work
// order, 7 mark quoted), whether it is quiet (a plain button, not the
// accent one) and whether it can be clicked.
struct NextStep {
  std::string caption;
  std::string hover;
  std::uint8_t action = 0;
  bool quiet = false;
  bool enabled = true;
  friend bool operator==(const NextStep&, const NextStep&) = default;
};

// The notice of a job whose file didn't open: its words and its button.
struct ViewBarNotice {
  std::string words;
  std::string button;
};

// The widths the row is placed from.
struct ViewBarSizes {
  float tabs_at_18 = 0, tabs_at_10 = 0, tabs_at_4 = 0;
  std::optional<float> notice;             // its button's width, when there is one
  std::optional<float> next_step;          // the button's width, when there is one
  float numbers_switch = 0, fit_plan = 0;  // a switch not shown is 0 wide
  bool numbers_apply = false;              // a plan is shown and the view is Plan, Seams or Cuts
};

struct BarSpan {
  float left = 0, right = 0;
  friend bool operator==(const BarSpan&, const BarSpan&) = default;
};

struct ViewBarPlace {
  std::optional<BarSpan> notice;
  std::optional<BarSpan> next_step;
  std::optional<BarSpan> numbers_switch;
  std::optional<BarSpan> fit_plan;
  bool crowded = false;  // the switch applies and doesn't fit
  float tabs_left = 0;
  float margin = 18;
};

// The tabs' side margin for the width left for them.
float view_tab_margin(float available, float at_18, float at_10, float at_4);

// Where everything of a row from `left` to `right` goes.
ViewBarPlace place_view_bar(float left, float right, const ViewBarSizes& sizes);

struct ViewBarInputs {
  ui::Rect rect;
  std::optional<ViewBarNotice> notice;
  std::optional<NextStep> next_step;
  std::array<TabMark, 5> marks{};
  store::JobProgress progress;
  bool plan_shown = false;
  JobView view = JobView::plan;
  bool has_carpet = true;
  std::uint8_t numbers_mode = 0;
  std::string fit_hint;
};

struct ViewBarClicks {
  bool go_back = false;
  bool next_step = false;
  std::optional<std::uint8_t> numbers;  // 0 Running, 1 Wall lengths
  bool fit_plan = false;
  std::optional<JobView> view;
  friend bool operator==(const ViewBarClicks&, const ViewBarClicks&) = default;
};

// The row in `inputs.rect` (34 points tall); `crowded` is the caller's
// flag, stored here when it changes.
ViewBarClicks view_bar(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                       const ui::ThemeColors& colors, const ViewBarInputs& inputs, bool& crowded);

// The hover texts of the switch's two options and of Fit plan.
std::string running_numbers_hint();
std::string wall_lengths_hint();
std::string fit_plan_hint();

}  // namespace plyfold::app::commands
