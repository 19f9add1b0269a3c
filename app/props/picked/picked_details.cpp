/*
 * Fills the details area for whatever is picked. Control runs from the child window to the body,
 * which hands over to the room carpet panel in the seams view and otherwise to the properties
 * panel. That panel asks for the current pick, draws the matching sections, and lets them write
 * their clicks and edits into one request set. The set is carried out once, after the drawing. A
 * door pick also uses a preview kept on the job screen, which must be refreshed before its section
 * is drawn.
 */
#include "app/props/picked/picked_details.hpp"

#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/props/picked/flight_sections.hpp"
#include "app/props/picked/more_fold.hpp"
#include "app/props/picked/picked_room.hpp"
#include "app/props/picked/room_floor_rows.hpp"
#include "app/props/picked/several_rooms.hpp"
#include "app/props/rows/furniture_section.hpp"
#include "app/props/rows/merge_rows.hpp"
#include "app/props/rows/panel_pick.hpp"
#include "app/props/rows/panel_requests.hpp"
#include "app/props/sections/door_section.hpp"
#include "app/props/sections/leftover_wall_panel.hpp"
#include "app/props/sections/window_panel.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "job/checks/lookup.hpp"
#include "plan/edit/facts/doorway_transitions.hpp"
#include "plan/edit/facts/room_checks.hpp"
#include "plan/edit/shapes/opening_join.hpp"

namespace plyfold::app::props {
inline namespace picked {
namespace {

// One id shared by the sections here, so the ids of rows and buttons are all derived from the same
// parent.
ui::UiId panel_area() { return ui::id("picked details"); }

void draw_problems(ui::FrameContext& ctx, const screen::PanelArgs& args, std::size_t count) {
  const ui::ThemeColors& colors = args.theme.colors(args.kind);
  ui::properties_heading(ctx, args.look, args.theme, colors, panel_area(), "Problems");
  const std::string line = problems_line(count);
  // Taken before the text is drawn, because drawing moves the cursor; it becomes the top left
  // corner of the logged box.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImFont* font = ui::style_font(args.look, args.theme, ui::StyleName::body);
  // The font may be null, so the push and the pop test the same pointer and ImGui's font stack
  // stays balanced.
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colors.ink));
  // In ImGui a wrap position of 0 wraps at the window's right edge, so the line folds in a narrow
  // panel.
  ImGui::PushTextWrapPos(0);
  ui::text_unformatted(line.data(), line.data() + line.size());
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
  // Refers to the last item submitted, so it must be read before anything else is drawn. With
  // wrapped text it is the bottom right of the whole block.
  const ImVec2 end = ImGui::GetItemRectMax();
  ctx.log_node(panel_area().with("problems line"), ui::AccessRole::label, line,
               {at.x, at.y, end.x, end.y});
}

// Gives the stored preview only if it belongs to this room and door. It does not compare the
// change count, so refresh_door_panel_cache has to run first for the preview to be current. The
// result is a reference into the cache, good until the cache is next replaced; the static empty
// value gives the "none" case something lasting to refer to.
const std::optional<plan::walls::OpeningBetweenRooms>& cached_preview(const screen::JobScreen& js,
                                                                      const plan::PlanRoom& room,
                                                                      std::size_t door) {
  static const std::optional<plan::walls::OpeningBetweenRooms> none;
  const auto& cache = js.door_panel_cache;
  if (!cache || cache->room_id != room.id || cache->door != door) return none;
  return cache->preview;
}

void picked_door_section(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                         const canvas::DoorAt& at, PanelRequests& requests) {
  const plan::PlanEditor& editor = *js.editor;
  const plan::Plan& plan = editor.plan;
  const plan::PlanRoom& room = plan.groups[at.group].rooms[at.room];
  const plan::PlanDoor& door = room.doors[at.door];
  // Stays empty for a door without a source, as the lookup needs the source's room id and opening.
  // The list lives until door_properties has returned.
  std::vector<plan::walls::TransitionAcross> offers;
  if (door.source) {
    offers = plan::edit::transitions_across_opening(editor.job, editor.solved.rooms,
                                                    door.source->room_id, door.source->opening);
  }
  const DoorSectionInputs in{plan,
                             at,
                             js.door_typing,
                             cached_preview(js, room, at.door),
                             offers,
                             editor.job,
                             plan::editor_settings_in_force(editor).thickness_unit};
  const screen::PanelArgs& args = place.args;
  // The section's action comes back as the result, while panel changes and height changes go
  // through the two slots passed last.
  requests.door_section_action =
      door_properties(ctx, args.look, args.theme, args.theme.colors(args.kind), place.area, in,
                      {requests.door_panel_changes, requests.heights_change});
}

// Either lock is enough: the flag on the plan's room or the job's own record.
bool room_locked(const job::Job& job, const plan::PlanRoom& room) {
  return room.locked || job::is_locked(job, room.id);
}

void picked_furniture_section(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                              const plan::PlanFurniture& piece, PanelRequests& requests) {
  const plan::Plan& plan = js.editor->plan;
  // The piece is looked up again by its ref, and the fields are drawn from the plan's entry rather
  // than from the picked copy. A piece no longer in the plan draws nothing and leaves the answer
  // slot alone.
  const auto at = plan::edit::find_plan_furniture(plan, piece.ref);
  if (!at) return;
  const plan::PlanRoom& room = plan.groups[at->room.group].rooms[at->room.room];
  const screen::PanelArgs& args = place.args;
  requests.furniture_answer =
      furniture_fields(ctx, args.look, args.theme, args.theme.colors(args.kind), place.area, room,
                       room.furniture[at->index]);
}

void picked_window_panel(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                         const canvas::WindowAt& at, PanelRequests& requests) {
  const plan::PlanEditor& editor = *js.editor;
  const plan::PlanRoom& room = editor.plan.groups[at.group].rooms[at.room];
  // The panel gets the owning room's id, name and lock as plain facts, so it need not search the
  // plan for them.
  const WindowRoom owner{room.id, room.name, room_locked(editor.job, room)};
  const screen::PanelArgs& args = place.args;
  requests.window_action = window_panel(ctx, args.look, args.theme, args.theme.colors(args.kind),
                                        place.area, owner, room.windows[at.window]);
}

void picked_leftover_wall_panel(screen::JobScreen& js, ui::FrameContext& ctx,
                                const PanelPlace& place, const plan::walls::LeftoverWall& wall,
                                PanelRequests& requests) {
  const plan::PlanEditor& editor = *js.editor;
  const plan::PlanRoom& room = editor.plan.groups[wall.room_ref.group].rooms[wall.room_ref.room];
  // Besides the lock, the panel is told whether the room is merged and whether the job lists it as
  // drawn.
  const LeftoverWallRoom owner{room.id, room.name, room_locked(editor.job, room),
                               room.merge.has_value(),
                               job::find_drawn_room(editor.job, room.id).has_value()};
  const screen::PanelArgs& args = place.args;
  requests.leftover_wall_action = leftover_wall_panel(
      ctx, args.look, args.theme, args.theme.colors(args.kind), place.area, owner, wall);
}

}  // namespace

// Only a count of 1 takes the singular; 3 gives "3 problems stop the plan.", and 0 would take the
// plural too.
std::string problems_line(std::size_t count) {
  if (count == 1) return "1 problem stops the plan. It's shown in the plan pane.";
  return std::to_string(count) + " problems stop the plan. They're listed in the plan pane.";
}

// Keeps one preview, keyed by change count, room id and door, so it is worked out again only when
// one of them differs. Say door 2 was stored at change count 7: drawing it again at 7 returns
// early, while an edit that moves the count to 8, or picking door 3, builds a new one.
void refresh_door_panel_cache(screen::JobScreen& js, std::size_t group, std::size_t room,
                              std::size_t door) {
  if (!js.editor) return;
  const plan::Plan& plan = js.editor->plan;
  // A place read before an undo may be stale for a frame: out of range,
  // nothing is made.
  if (group >= plan.groups.size() || room >= plan.groups[group].rooms.size()) return;
  const plan::PlanRoom& at = plan.groups[group].rooms[room];
  if (door >= at.doors.size()) return;
  const std::uint64_t count = js.editor->change_count;
  if (js.door_panel_cache && js.door_panel_cache->change_count == count &&
      js.door_panel_cache->room_id == at.id && js.door_panel_cache->door == door) {
    return;
  }
  // Replaces the whole entry, which ends any reference cached_preview gave out earlier.
  js.door_panel_cache =
      screen::DoorPanelCache{count, at.id, door,
                             plan::walls::opening_between_rooms(
                                 *js.editor, at.id, door, plan::edit::merge_join_preview("Alt"))};
}

void properties_panel(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                      commands::CommandHost& host) {
  const PanelPick pick = decide_panel_pick(js);
  // Problems take the whole panel and return before any request set exists, so nothing is carried
  // out in such a frame.
  if (pick.kind == PickKind::problems) {
    draw_problems(ctx, args, js.solver_problem_count);
    return;
  }
  // Starts empty each frame, so a request lasts for one pass only.
  PanelRequests requests;
  const PanelPlace place{args, panel_area()};
  // While a merged room's parts are edited its card heads the panel.
  if (js.editor && js.editor->plan.focus_merge) {
    edit_parts_card(ctx, args.look, args.theme, args.theme.colors(args.kind), place.area,
                    *js.editor->plan.focus_merge, requests.done_editing_parts,
                    requests.pending_unmerge);
    ImGui::Dummy({0, ui::take_back_step(args.theme.length(ui::LengthName::space_3))});
  }
  switch (pick.kind) {
    case PickKind::one_room:
      picked_room_sections(js, ctx, place, pick.rooms.front(), requests);
      // The panel form goes between the room's sections and the fold; more_fold tests the opposite
      // condition, so just one form is drawn per frame.
      if (js.plan_tool == static_cast<std::uint8_t>(commands::PlanTool::split)) {
        if (const auto code = host.split_room_panel(js, ctx, args, true)) {
          requests.room_command = PickedRoomAction{*code, 0};
        }
      }
      more_fold(js, ctx, place, host, pick.rooms.front(), requests);
      break;
    case PickKind::one_flight:
      flight_sections(js, ctx, place, host, pick.rooms.front(), requests);
      break;
    case PickKind::measured_flight:
      // The pick holds an index into the solved flights, so it is checked against the current
      // list; an index past the end draws no section.
      if (pick.flight && *pick.flight < js.editor->solved.flights.size()) {
        picked_flight_sections(js, ctx, place, host, js.editor->solved.flights[*pick.flight],
                               requests);
      }
      break;
    case PickKind::several_rooms:
      several_rooms_sections(js, ctx, place, pick.rooms, requests);
      break;
    case PickKind::furniture:
      picked_furniture_section(js, ctx, place, pick.furniture->furniture, requests);
      break;
    case PickKind::window:
      picked_window_panel(js, ctx, place, *pick.window, requests);
      break;
    case PickKind::leftover_wall:
      picked_leftover_wall_panel(js, ctx, place, *pick.leftover_wall, requests);
      break;
    case PickKind::door:
      // Must come before the section, which reads the preview without checking its age.
      refresh_door_panel_cache(js, pick.door->group, pick.door->room, pick.door->door);
      picked_door_section(js, ctx, place, *pick.door, requests);
      break;
    default:
      // The other kinds' sections come with their own panels.
      break;
  }
  // Runs after the switch, once the sections have finished with their references into the plan.
  // Every kind reaches it, even one without a section, so a click on the merge card above is still
  // passed on.
  carry_out_panel_requests(js, ctx, host, requests);
}

void picked_details_body(screen::JobScreen& js, ui::FrameContext& ctx,
                         const screen::PanelArgs& args, commands::CommandHost& host) {
  // The seams view replaces the properties altogether: no pick is decided and no requests are
  // gathered here.
  if (js.seams_view) {
    host.room_carpet_panel(js, ctx, args);
    return;
  }
  properties_panel(js, ctx, args, host);
}

void picked_details_area(screen::JobScreen& js, ui::FrameContext& ctx,
                         const screen::PanelArgs& args, commands::CommandHost& host) {
  const ImVec2 size = ImGui::GetContentRegionAvail();
  // ImGui gives a child size of 0 or less a special meaning, filling or measuring from the space
  // left, so each side is held at 1 or more; a width of -4 becomes 1. EndChild is called whatever
  // BeginChild returns, as ImGui requires.
  ImGui::BeginChild("picked details", {std::max(size.x, 1.0f), std::max(size.y, 1.0f)}, false);
  picked_details_body(js, ctx, args, host);
  ImGui::EndChild();
}

}  // namespace picked
}  // namespace plyfold::app::props
