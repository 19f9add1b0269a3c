#pragma once
// The Quote step: at the left, in a framed card, the rows to copy into
// the shop's quoting program; at the right, in the "quote-side" scroll
// area, the cards "Done so far", "With the customer", "The plan" and
// "Needs a look". The panel carries out what they report: a row copied is
// ticked and named on the message strip, a fix opens where the value is
// typed in, an item is shown on the plan, Save as PDF saves the work
// order, the Quoted mark comes off, Back to the plan leaves the step.
//
// Also here, shared with the ribbon and the menus: the cached quote rows,
// the Quoted mark, and the ribbon's next-step button.
//
// The rows are never made by laying carpet out on this thread: while no
// background layout fits the plan, the last rows stay and are marked as
// being made again. Interface thread only, inside a frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands/command_host.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/store/work/review_items.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/views/quote_action.hpp"
#include "app/views/quote_ticks.hpp"
#include "app/views/quote_view.hpp"
#include "geom/point.hpp"
#include "plan/draw/composed/outline_list.hpp"

namespace plyfold::app::views {

// The right column's width for the view's width: 28% of it, held to 300
// to 360.
float quote_side_width(float available);

// The open job's rows, rebuilt only when the editor's change count or the
// settings in force moved (or while they are being made again); none when
// the job file didn't open, or before the first rows exist.
screen::SharedQuoteRows quote_numbers_cached(screen::JobScreen& screen);

// The Quoted mark put on (dated `today`, of which the first ten
// characters are kept) or taken off, as one undo step; the strip says so
// only when the job changed.
void set_quoted_mark_on(screen::JobScreen& screen, bool on, std::string_view today);
// The same dated by the computer's clock.
void set_quoted_mark(screen::JobScreen& screen, bool on);

// The words, a full stop unless they end in one, then " Its room is
// picked on the plan.".
std::string picked_room_sentence(std::string_view words);

// The ribbon's next-step button: 0 Draw a box, 1 the first open item,
// 2 and 3 the Quote step, 4 and 5 print the work order. A kind past 5
// comes from an unchecked command payload and does nothing.
void job_summary_action(screen::JobScreen& screen, commands::CommandHost& host, std::uint8_t kind);

struct QuoteSideCardsInputs {
  QuoteRowsTicked ticked;
  std::optional<std::string> quoted;  // the job's quoted mark, as stored
  std::vector<store::ReviewItem> items;
  // The plan's rooms with their holes and closets, as the Jobs screen's
  // preview draws them: each outline, whether it is a hole, its room's fill.
  std::vector<std::vector<geom::PlanPoint>> room_outlines;
  std::vector<bool> room_holes;
  std::vector<plan::draw::FillClass> room_fills;
};

// The plan's rooms for the plan card (plan_outlines).
void take_plan_rooms(QuoteSideCardsInputs& cards, const plan::Plan& plan);

// "Done so far": the ticked count big, "of <n> entered", and a bar of one
// segment per counted row (none when no row counts), the ticked ones in
// `ok-ink`.
// The bar's segments from its left edge in a bar `width` wide: each
// (W − 3 × (m − 1)) / m wide, 3 apart.
struct DoneSegment {
  float left = 0, right = 0;
  bool ticked = false;
};
std::vector<DoneSegment> done_so_far_segments(float width, QuoteRowsTicked ticked);
void done_so_far_section(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                         const ui::ThemeColors& colors, QuoteRowsTicked ticked);

// The four cards at the cursor, each in a `side_section_card`: "Done so
// far", "With the customer", "The plan" and "Needs a look"; a report goes
// into `action`. A review row takes clicks only when it has something to
// show, on the plan or on the sheet photo.
void quote_side_cards(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, const QuoteSideCardsInputs& in,
                      QuoteViewAction& action);

// Carries out one report of the list or the cards.
// A copy's tick is kept in `memory` under the job file's path.
void apply_quote_view_action(screen::JobScreen& screen, commands::CommandHost& host,
                             ui::UiMemory& memory, const QuoteViewAction& action);

// The left column in `list`: a framed card, clipped 1 point inside its
// edge, holding the "quote-rows" scroll area with the header and the rows
// (or, before any rows exist, "Updating: laying out the carpet.").
void quote_rows_area(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                     const ui::ThemeColors& colors, const ui::Rect& list, const QuoteListInputs& in,
                     QuoteViewAction& action);

// The whole step in the panel's rectangle.
void quote_side_panel(screen::JobScreen& screen, ui::FrameContext& ctx,
                      const screen::PanelArgs& args, commands::CommandHost& host);

}  // namespace plyfold::app::views
