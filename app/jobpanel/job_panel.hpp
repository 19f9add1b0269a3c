#pragma once
// The job panel: what Properties shows about the job as a whole while
// nothing is picked. Top to bottom: the customer section, a rule, carpet to
// order when it matters here, the Product section (a card per product,
// rules between them, or the product form), a rule, and "Notes for the
// installer" with its multi-line field. A job whose numbers give no plan
// shows only "Needs a look" and the problems box.
//
// It never changes the job itself: the notes' typing is held in the job
// screen (`notes_text`, `notes_snapshot`, `notes_typing`) and committed
// through the host's commit_panel_edits when the field lets go of the
// keyboard or "Done" closes it. The pieces that live above this library
// (the pick's properties, the product editor and cards, carpet to order)
// are the host's entries.
//
// Interface thread only, once per frame, inside the side panel's area.
#include <functional>
#include <string>
#include <string_view>

#include "app/commands/command_host.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::jobpanel {

// With `properties_instead` only the pick's properties are drawn (the
// room's carpet panel in the Seams or Cuts view); with `properties_above`
// they are drawn first and the job follows.
void job_panel(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
               commands::CommandHost& host, bool properties_instead, bool properties_above);

// Between two sections: `space-3`, a line across the area's width in
// `row-border`, `stroke-rule` thick, then `space-2`.
void section_rule(ui::FrameContext& ctx, const ui::Theme& theme, const ui::ThemeColors& colors);

// The title in `strong` and `ink` with the form button at the row's right
// end, then `space-1`; whether the button was clicked.
bool form_section_heading(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                          const ui::ThemeColors& colors, std::string_view title,
                          std::string_view caption, std::string_view key);

// The frame the open job summary runs the needs-a-look list in: no fill or
// edge, `margin` points in on the left, right and bottom and 10 on top,
// from the top of the summary's area. Gives the height the area then
// holds, which the summary sizes itself by.
float job_summary_body(float margin, const std::function<void()>& list);

// "<n> typing note<s> (UNKNOWN, doc pointers) stay<t> in the job file, off
// the printout."; empty for none.
std::string typing_notes_line(std::size_t count);

inline constexpr std::string_view notes_hint =
    "Gate code, pets, furniture to move, what's under the carpet\u2026";

}  // namespace plyfold::app::jobpanel
