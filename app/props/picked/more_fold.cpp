/*
 * Draws the fold that closes a picked room's or flight's sections. Both entry points first run the
 * shared header and stop there when it reports shut, so a shut fold costs no plan lookups. Open,
 * they read the room from the editor's plan and job afresh and draw their rows from it. Clicks are
 * left in the caller's request slots for it to carry out after drawing. The two note functions
 * hold the wording rules apart from any drawing.
 */
#include "app/props/picked/more_fold.hpp"

#include <imgui.h>

#include "app/canvas/gestures/click_results.hpp"
#include "app/commands/command_notes.hpp"
#include "app/props/picked/panel_colors.hpp"
#include "app/props/rows/placement_rows.hpp"
#include "app/props/rows/room_command_rows.hpp"
#include "app/props/rows/typing_rows.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/ui/fields/clamped_label.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/controls.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "base/text.hpp"
#include "job/checks/lookup.hpp"
#include "plan/rooms/box_start.hpp"

namespace plyfold::app::props {
inline namespace picked {
namespace {

// The header, its click stored at once; whether the fold is open.
bool fold_header(ui::FrameContext& ctx, const PanelPlace& place, std::string_view accessible,
                 std::string_view shut_help) {
  const screen::PanelArgs& args = place.args;
  ui::settle_properties_row(ctx, place.area);
  ImGui::Dummy({0, ui::take_back_step(args.theme.length(ui::LengthName::space_3))});
  // Read from the frame's memory rather than kept here, as this function holds no state between
  // frames.
  bool open = ui::picked_more_open(ctx.memory);
  if (ui::fold_section_header(ctx, args.look, args.theme, colors_of(place), ui::id("picked-more"),
                              "More", std::nullopt, accessible, open,
                              {shut_help, "Hide these details"})) {
    // The local flag is flipped along with the stored one because the caller decides from the
    // returned value whether to draw the body now.
    open = !open;
    ui::store_panel_flag(ctx.memory, "picked-more", open);
  }
  return open;
}

// With no texts even the heading is left out, so it never stands over an empty list. The index
// goes into each label's id, so two identical texts still get different ids.
void assumptions(ui::FrameContext& ctx, const PanelPlace& place, const plan::PlanRoom& room) {
  if (room.assumption_texts.empty()) return;
  const screen::PanelArgs& args = place.args;
  ui::properties_heading(ctx, args.look, args.theme, colors_of(place), place.area, "Assumptions");
  for (std::size_t i = 0; i < room.assumption_texts.size(); ++i) {
    ui::clamped_label(ctx, args.look, args.theme, ui::StyleName::small, colors_of(place).ink,
                      place.area.with("assumption " + std::to_string(i)), room.assumption_texts[i]);
  }
}

void cut_hole_button(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                     PanelRequests& requests) {
  // Checked again on each draw, so the button follows the current state. The result must stay
  // alive to the end of the function, because the hover help below may view its text.
  const commands::HoleCheck check = commands::picked_hole_check(js);
  const bool refused = check.kind == commands::HoleCheck::Kind::Refused;
  // A refusal disables the button and puts its reason in the hover help in place of the
  // instructions.
  const ui::Response r =
      ui::text_button(ctx, place.args.look, place.area.with("cut hole"), "Cut hole", !refused);
  ui::with_hover_help(ctx, r,
                      refused ? std::string_view(check.text)
                              : "Put a hole in this room (a kitchen island, a hearth, a "
                                "crawlspace): type its size, drag it where it goes, then Cut "
                                "hole again",
                      ui::style_font(place.args.look, place.args.theme, ui::StyleName::small));
  if (r.clicked && !refused) requests.cut_hole = true;
}

}  // namespace

// The measured case is tested first and returns, so a room gets one note at most. The merge note
// needs three things: the job still lists the merge, that merge has a start set by the user, and
// the plan's merge did not find that start. If any is missing there is no note.
std::optional<std::string_view> start_corner_note(const job::Job& job, const plan::PlanRoom& room) {
  if (plan::room_kind(room) == plan::RoomKind::measured && job::start_corner_of(job, room.id)) {
    return "Counted from your corner, not the measured one.";
  }
  if (room.merge) {
    const auto at = job::find_merge(job, room.id);
    if (at && (*job.merges)[*at].start && !room.merge->start_found) {
      return "Your start corner isn't on the outline any more: counting from the nearest corner.";
    }
  }
  return std::nullopt;
}

// The name is trimmed before the test, so one made only of spaces counts as missing and gives
// "Drawn by you." instead of a sentence with a gap in it.
std::string drawn_flight_note(const std::optional<std::string>& measured_by) {
  if (measured_by) {
    const std::string_view by = base::trim(*measured_by);
    if (!by.empty()) return "Drawn by you. Measured by " + std::string(by) + ".";
  }
  return "Drawn by you.";
}

// Needs an open editor and an `at` that indexes its plan, since both are used unchecked once the
// fold is open.
void more_fold(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
               commands::CommandHost& host, plan::RoomRef at, PanelRequests& requests) {
  if (!fold_header(ctx, place, "More about this room",
                   "Show more: where the room sits, Split and Cut hole")) {
    return;
  }
  const plan::Plan& plan = js.editor->plan;
  const job::Job& job = js.editor->job;
  const plan::PlanRoom& room = plan.groups[at.group].rooms[at.room];
  const screen::PanelArgs& args = place.args;
  const ui::ThemeColors& colors = colors_of(place);
  if (placement_rows(ctx, args.look, args.theme, colors, place.area, plan_origin(plan),
                     plan.groups[at.group])) {
    requests.turn = true;
  }
  ui::properties_heading(ctx, args.look, args.theme, colors, place.area, "Start corner");
  // The box corner comes back as a plain number with one value reserved for "none". It is turned
  // into an empty optional here so that value is never taken for a real corner.
  const std::uint8_t box = plan::start_box_corner(plan, at);
  const std::optional<std::uint8_t> box_corner =
      box == plan::no_box_corner ? std::nullopt : std::optional(box);
  // The flag says whether the room has a start corner; the 0 only fills the argument when it has
  // none.
  ui::properties_value_row(ctx, args.look, args.theme, colors, place.area, "Numbers count from",
                           canvas::start_corner_text(room.start_corner.has_value(),
                                                     room.start_corner.value_or(0), box_corner));
  if (const auto note = start_corner_note(job, room)) {
    muted_hint(ctx, args.look, args.theme, colors, place.area.with("start note"), *note);
  }
  // A lock in either the plan's room or the job is enough to disable the start corner buttons.
  const bool locked = room.locked || job::is_locked(job, room.id);
  start_corner_buttons(ctx, args.look, args.theme, place.area, !locked, requests.room_command, room,
                       job::start_corner_of(job, room.id).has_value());
  assumptions(ctx, place, room);
  // While the split tool is on, properties_panel draws the panel's other form above this fold, so
  // the button form is left out to avoid showing both.
  if (js.plan_tool != static_cast<std::uint8_t>(commands::PlanTool::split)) {
    if (const auto code = host.split_room_panel(js, ctx, args, false)) {
      requests.room_command = PickedRoomAction{*code, 0};
    }
  }
  cut_hole_button(js, ctx, place, requests);
}

void flight_more_fold(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                      plan::RoomRef at, PanelRequests& requests) {
  if (!fold_header(ctx, place, "More about this flight",
                   "Show more: where the stairs sit, and who drew them")) {
    return;
  }
  const plan::Plan& plan = js.editor->plan;
  const plan::PlanRoom& room = plan.groups[at.group].rooms[at.room];
  const screen::PanelArgs& args = place.args;
  if (placement_rows(ctx, args.look, args.theme, colors_of(place), place.area, plan_origin(plan),
                     plan.groups[at.group])) {
    requests.turn = true;
  }
  // The fold serves measured flights too, so the note appears only when the job holds this room as
  // a drawn one.
  if (job::find_drawn_room(js.editor->job, room.id)) {
    muted_hint(ctx, args.look, args.theme, colors_of(place), place.area.with("drawn flight"),
               drawn_flight_note(room.measured_by));
  }
}

}  // namespace picked
}  // namespace plyfold::app::props
