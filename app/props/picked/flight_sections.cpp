/*
 * Draws the Properties panel for a picked flight of stairs, either one drawn as a room or a
 * measured one known by its numbers. flight_sections starts from a room and chooses between the
 * two, while picked_flight_sections starts from the measured flight itself. The rows are rebuilt
 * from the editor's current plan and solved values on each call. Clicks and typed values are not
 * applied to the plan by the code here: they go into slots and edit lists of PanelRequests, to be
 * carried out later.
 */
#include "app/props/picked/flight_sections.hpp"

#include <imgui.h>

#include <algorithm>

#include "app/props/picked/more_fold.hpp"
#include "app/props/picked/panel_colors.hpp"
#include "app/props/picked/room_floor_rows.hpp"
#include "app/props/rows/item_texts.hpp"
#include "app/props/rows/typing_rows.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/widgets/choice_grid.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "base/arith.hpp"
#include "job/checks/lookup.hpp"
#include "job/derived/makeup.hpp"
#include "job/derived/room_product.hpp"
#include "plan/edit/moves/stairs_edits.hpp"
#include "plan/model/room_details.hpp"
#include "plan/rooms/stairs.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::app::props {
// Being inline, the namespace lets callers name these functions directly in props.
inline namespace picked {
namespace {

using units::length_text_whole_inches;

constexpr std::string_view locked_help = "Locked: press L to unlock it.";

void title(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
           const ui::ThemeColors& colors, ui::UiId area, std::string_view name) {
  item_label(ctx, look, theme, colors.ink, ui::StyleName::title, area.with("flight title"), name);
}

ui::Response value_row(ui::FrameContext& ctx, const PanelPlace& place, std::string_view label,
                       std::string_view value, std::string_view help = {}) {
  const screen::PanelArgs& args = place.args;
  const ui::Response r = ui::properties_value_row(ctx, args.look, args.theme, colors_of(place),
                                                  place.area, label, value);
  // Without a help text the row gets no hover box.
  if (!help.empty())
    ui::with_hover_help(ctx, r, help, ui::style_font(args.look, args.theme, ui::StyleName::small));
  return r;
}

// A change is queued as an edit carrying the flight's id. The edit owns a copy of the id, so it
// does not depend on the caller's text staying alive.
void tread_thickness(const StairsInJob& in, ui::FrameContext& ctx, std::string_view id,
                     std::vector<PanelEdit>& edits) {
  const auto change =
      in.host.tread_thickness_row(ctx, in.args, id, plan::stair_tread_thickness(in.job, id),
                                  flight_on_hard_surface(in.job, id));
  if (change) edits.push_back(TreadThicknessEdit{std::string(id), *change});
}

// Needs js.editor and room.stairs to be set, as both are read without a check. The flight's
// numbers come from the room's stairs, while `drawn` is used for the style choice.
void drawn_flight_rows(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                       commands::CommandHost& host, const plan::PlanRoom& room,
                       const job::DrawnFlight& drawn, PanelRequests& requests) {
  const screen::PanelArgs& args = place.args;
  const ui::ThemeColors& colors = colors_of(place);
  const job::Job& job = js.editor->job;
  const plan::PlanStairs& stairs = *room.stairs;
  const solve::SolvedFlight& flight = stairs.flight;
  // Either lock is enough, the one on the plan room or the one the job holds for its id.
  const bool locked = room.locked || job::is_locked(job, room.id);
  title(ctx, args.look, args.theme, colors, place.area, room.name);
  room_floor_rows(js, ctx, place, room.id, "flight", requests);
  ui::properties_heading(ctx, args.look, args.theme, colors, place.area, "Stairs");
  std::optional<screen::TypedStairsValue> open;
  // Typing is taken up just when it belongs to this flight, so a half-typed value for another one
  // does not appear in these fields.
  if (js.stairs_typing && js.stairs_typing->stairs_id == room.id) open = js.stairs_typing;
  // The code identifies the field, not its place in the panel: Name has code 0 although it is
  // drawn after 1 to 4. Rows can be reordered, but a code has to stay with its field.
  const auto field = [&](std::uint8_t code, std::string_view label, const std::string& value) {
    stairs_field_row(ctx, args.look, args.theme, colors, place.area, open,
                     {code, label, value, locked}, requests.stairs_action);
  };
  field(1, "Steps", std::to_string(flight.steps));
  field(2, "Width", length_text_whole_inches(flight.width));
  field(3, "Tread", plan::short_length_text(stairs.tread));
  field(4, "Riser", plan::short_length_text(stairs.riser));
  tread_thickness({job, args, host, requests.panel_edits}, ctx, room.id, requests.panel_edits);
  field(0, "Name", room.name);
  stair_style_choice(ctx, args.look, args.theme, colors, place.area, locked, drawn,
                     requests.stairs_action);
  // Stairs left without a product have no cut to describe, so the cut rows are left out and the
  // heading becomes "Size". The two size rows further down are drawn in both cases and sit under
  // whichever heading was chosen.
  if (job.layout && job::room_left_without_product(*job.layout, room.id)) {
    ui::properties_heading(ctx, args.look, args.theme, colors, place.area, "Size");
  } else {
    ui::properties_heading(ctx, args.look, args.theme, colors, place.area, "Cut");
    value_row(ctx, place, "Each step", length_text_whole_inches(flight.step),
              plan::step_cut_text(stairs));
    value_row(ctx, place, "Cut", plan::step_cut_size_text(stairs),
              "Its length down the steps, the top riser on it when ticked; whole or in pieces "
              "(below).");
    value_row(ctx, place, "Cut SF", units::fmt_area(flight.area));
  }
  const std::string width = length_text_whole_inches(flight.width);
  const std::string steps = std::to_string(flight.steps);
  // Counts one foot for each step whatever the tread: by the rule in the help text, a flight 3'
  // wide with 13 steps counts 39.
  value_row(ctx, place, "Stairs SF", room.area_text,
            width + " wide x " + steps +
                " steps x 1' a step: what the totals count for these stairs. Not floor area.");
  // Unlike the area above, this size uses the real tread, so it agrees with what the plan shows.
  value_row(ctx, place, "On the plan",
            flight_plan_size_text(flight.width, flight.steps, stairs.tread),
            steps + " treads of " + plan::short_length_text(stairs.tread) +
                ". The arrow points down the steps. Drag it to move it (it snaps to walls).");
}

// The pointer leads into editor.solved.flights and holds only until that list changes. Null means
// no solved flight has this id.
const solve::SolvedFlight* measured_flight(const plan::PlanEditor& editor, std::string_view id) {
  const auto& flights = editor.solved.flights;
  const auto it = std::find_if(flights.begin(), flights.end(),
                               [&](const solve::SolvedFlight& f) { return f.id == id; });
  return it == flights.end() ? nullptr : &*it;
}

void measured_stairs(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                     commands::CommandHost& host, const solve::SolvedFlight& flight,
                     PanelRequests& requests) {
  const screen::PanelArgs& args = place.args;
  // Joins the job, the host and the edit list, so that stairs_properties can offer the tread
  // thickness row. `in` lives just for this call, and its address must not be kept.
  const StairsInJob in{js.editor->job, args, host, requests.panel_edits};
  stairs_properties(ctx, args.look, args.theme, colors_of(place), place.area, flight,
                    plan::editor_settings_in_force(*js.editor), &in);
}

}  // namespace

std::string stairs_cut_text(const solve::SolvedFlight& flight,
                            const job::ResolvedSettings& settings) {
  // The run is rounded up to the settings' step, as material is cut in such steps; the width is
  // shown without that rounding.
  return length_text_whole_inches(flight.width) + " x " +
         length_text_whole_inches(job::round_up_to_step(settings, flight.run));
}

std::string flight_plan_size_text(units::Length width, std::uint32_t steps, units::Length tread) {
  // 13 steps with a 10" tread are 130" long. The product stops at the limit of the type instead of
  // wrapping, so an absurd step count cannot show as a small or negative length.
  const units::Length length = base::saturating_mul(static_cast<std::int64_t>(steps), tread);
  return length_text_whole_inches(width) + " x " + length_text_whole_inches(length);
}

bool flight_on_hard_surface(const job::Job& job, std::string_view id) {
  const std::optional<job::Product> product = job::room_floor_stack(job.layout, id);
  // Boxed products count as hard. A flight with no product gives false.
  return product && product->kind == job::ProductKind::boxed;
}

// Shows a measured flight from its solved numbers, with its id as the title. `in_job` may be null:
// the tread thickness row is then left out and nothing here can queue an edit.
void stairs_properties(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                       const ui::ThemeColors& colors, ui::UiId area,
                       const solve::SolvedFlight& flight, const job::ResolvedSettings& settings,
                       const StairsInJob* in_job) {
  title(ctx, look, theme, colors, area, flight.id);
  ui::properties_heading(ctx, look, theme, colors, area, "Stairs");
  const auto row = [&](std::string_view label, const std::string& value) {
    ui::properties_value_row(ctx, look, theme, colors, area, label, value);
  };
  row("Width", length_text_whole_inches(flight.width));
  row("Steps", std::to_string(flight.steps));
  row("Each step", length_text_whole_inches(flight.step));
  row("Cut", stairs_cut_text(flight, settings));
  row("Stairs SF", units::fmt_area(flight.foot_area));
  // Besides the job, this row needs a list to put its edit in, and both come from `in_job`.
  if (in_job) tread_thickness(*in_job, ctx, flight.id, in_job->edits);
  item_label(ctx, look, theme, colors.muted, ui::StyleName::small, area.with("measured flight"),
             "Measured flight: drawn on the plan from its numbers; drag it to place it.");
}

// Draws the styles side by side and puts a pick into `slot`. A slot holds one action, so a pick
// replaces one left there by an earlier row in the same frame.
void stair_style_choice(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                        const ui::ThemeColors& colors, ui::UiId area, bool locked,
                        const job::DrawnFlight& flight, std::optional<StairsAction>& slot) {
  struct Choice {
    std::string_view label;
    job::StairStyle style;
  };
  constexpr Choice choices[] = {{"Hollywood", job::StairStyle::hollywood},
                                {"Waterfall", job::StairStyle::waterfall}};
  ImFont* small = ui::style_font(look, theme, ui::StyleName::small);
  // The bound has to match the number of entries in `choices`.
  for (std::size_t i = 0; i < 2; ++i) {
    const Choice& c = choices[i];
    if (i > 0) ImGui::SameLine(0, ui::choice_gap);
    const bool picked = flight.style == c.style;
    // Begin and End must pair up for each button. `locked` is fixed for the whole call, so both
    // tests agree.
    if (locked) ImGui::BeginDisabled();
    const ui::Response r =
        ui::choice_button(ctx, look, colors, area.with("stair style").with(c.label), picked,
                          c.label, "Stair style: " + std::string(c.label), 0, ui::choice_height);
    if (locked) ImGui::EndDisabled();
    // The hover box is drawn after the disabled block has ended, so the reason for the lock is not
    // itself drawn greyed out.
    ui::with_hover_help(ctx, r, locked ? locked_help : "Pick the stair style: both cut the same",
                        small);
    // A click on the style already in use asks for nothing, so it leads to no empty edit.
    if (r.clicked && !locked && !picked) {
      slot = StairsAction{StairsAction::Kind::set_style, 0, c.style};
    }
  }
}

// js.editor must be set and `at` must point at an existing room, since neither is checked.
void flight_sections(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                     commands::CommandHost& host, plan::RoomRef at, PanelRequests& requests) {
  const plan::Plan& plan = js.editor->plan;
  const plan::PlanRoom& room = plan.groups[at.group].rooms[at.room];
  const screen::PanelArgs& args = place.args;
  // A drawn flight comes first and brings its own floor rows. Otherwise a measured flight with the
  // room's id is shown, or just the room's name when there is none, and the floor rows follow.
  if (const auto drawn = plan::edit::drawn_flight_of(*js.editor, room.id)) {
    drawn_flight_rows(js, ctx, place, host, room, *drawn, requests);
  } else {
    if (const solve::SolvedFlight* flight = measured_flight(*js.editor, room.id)) {
      measured_stairs(js, ctx, place, host, *flight, requests);
    } else {
      title(ctx, args.look, args.theme, colors_of(place), place.area, room.name);
    }
    room_floor_rows(js, ctx, place, room.id, "flight", requests);
  }
  // The rows above may have been drawn for a room found again by id only.
  const std::string id = room.id;
  host.stairs_pieces_section(js, ctx, args, id);
  // The host was given the whole screen and may have changed the plan, which could leave `room`
  // and `at` pointing at the wrong place. The copied id is looked up afresh, and the fold is left
  // out when the room is gone.
  if (const auto again = plan::snap::room_ref_by_id(js.editor->plan, id)) {
    flight_more_fold(js, ctx, place, *again, requests);
  }
}

// For a flight picked without a room reference, so there is no fold at the end as in
// flight_sections. `flight` is read again after the rows are drawn and has to stay valid through
// the whole call.
void picked_flight_sections(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                            commands::CommandHost& host, const solve::SolvedFlight& flight,
                            PanelRequests& requests) {
  measured_stairs(js, ctx, place, host, flight, requests);
  room_floor_rows(js, ctx, place, flight.id, "flight", requests);
  host.stairs_pieces_section(js, ctx, place.args, flight.id);
}

}  // namespace picked
}  // namespace plyfold::app::props
