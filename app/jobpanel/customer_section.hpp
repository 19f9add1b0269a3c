#pragma once
// The customer section of the job panel and of Properties' foot: one row
// naming the customer with "Add" or "Edit", or, while open, the customer
// form with its notes and "Done". What is typed is held in the job
// screen's form and committed as one undo step when a field gives up the
// keyboard (Escape throws it away), when "Done" closes the form, and
// before anything that needs the job as shown (commit_customer_edit).
//
// A new last name that clashes with another job of that day in the job's
// folder moves the job to the next free day number in the same step. The
// folder is listed once, when the form opens, through the bounded file
// check, never while typing.
//
// Interface thread only. Nothing is drawn, and nothing committed, while
// the screen holds no plan editor.
#include <string_view>

#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::jobpanel {

void customer_section(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                      const ui::ThemeColors& colors);

// The section's pieces, each a row the whole width at the cursor.
// The customer's summary `line` in `body` and `ink` (or "No customer yet."
// in `muted` when it is empty), cut to `room`; a clickable label with the
// hover `help`.
ui::Response customer_line(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                           const ui::ThemeColors& colors, std::string_view line,
                           std::string_view help, float room);
// The form's toggle button (`caption`, its tip by `key`: "Add the
// customer", "Edit customer") at the row's right end and the customer line
// at its left. True when either was clicked: one toggle.
bool customer_toggle_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                         const ui::ThemeColors& colors, std::string_view line,
                         std::string_view caption, std::string_view key, std::string_view help);
// "Done" at the row's right end, with the tip of "Done with the customer".
bool customer_done_toggle(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                          const ui::ThemeColors& colors);

// The form's typing, when there is any, as one undoable change of the
// job's customer; "Customer changed." or the day number's sentence on
// the message strip. Typing over a customer that changed underneath (an
// undo) is dropped without a word.
void commit_customer_edit(screen::JobScreen& js);

// The jobs of the job's folder, listed for the form's day-number look-up
// (at most a second's wait; none when the folder doesn't answer).
void list_jobs_for_customer_form(screen::JobScreen& js);

}  // namespace plyfold::app::jobpanel
