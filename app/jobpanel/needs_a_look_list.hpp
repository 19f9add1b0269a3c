#pragma once
// The needs-a-look list under the job summary's fold: the open review
// items in their warning frame (the first three, or all of them), each
// with "Show" or a photo button and "Mark looked at"; then the "Looked at"
// section, folded until opened, whose items can be put back with "Look
// again". A mark is one undo step of the job's looked list, offered back
// in the message strip.
//
// The list reads its items through the one cached fetch
// (needs_a_look_items) and changes the job only through mark_looked_edit.
//
// Interface thread only, once per frame, inside the summary's area.
#include <functional>
#include <string>
#include <vector>

#include "app/screen/session/job_screen.hpp"
#include "app/store/work/review_items.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::jobpanel {

// Draws the list and acts on its clicks.
void needs_a_look_list(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                       const ui::ThemeColors& colors);

// Brings the item to view: the carpet view for a layout note while the
// job's carpet is on, then the item's room picked and brought into view,
// or its measured flight picked. Nothing for a job with no editor.
void show_review_item(screen::JobScreen& js, const store::ReviewItem& item);

// A fold header 24 high across the area: a triangle, turned down while
// open, and the text; whether it was clicked.
bool list_toggle_header(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                        const ui::ThemeColors& colors, const std::string& text, bool open);

// The warning frame round what `body` draws: `warn-bg`, a `warn-ring`
// outline `stroke-rule` wide, `radius-card` corners and a 3-point
// `warn-bar` down its left edge. Logged as a group under the label.
void warning_frame(ui::FrameContext& ctx, const ui::Theme& theme, const ui::ThemeColors& colors,
                   const std::string& label, const std::function<void()>& body);

// The problems of a job whose numbers give no plan, in the warning frame:
// "1 problem stops the plan: …" or "<n> problems stop the plan: …" in
// `strong` and `warn-ink`, then each line of the list on its own in
// `warn-text`. The heading counts the solver's problems, `count`: the
// list may end in a sentence that is no problem of its own (that the job
// solves with the built-in settings).
std::string plan_problems_heading(std::size_t count);
void plan_problems_box(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                       const ui::ThemeColors& colors, const std::vector<std::string>& lines,
                       std::size_t count);

}  // namespace plyfold::app::jobpanel
