/*
 * Draws the floor rows for one room or flight, or for several rooms together, and puts what was
 * chosen into the slots of PanelRequests. One room and several share the same path: a
 * RoomCarpetState is filled in, floor_section_of draws the Product row from the plan's summary of
 * the ids, and room_pattern_choice follows. The two steps write the same floor_action slot, so
 * their order decides which choice stands when both give one.
 */
#include "app/props/picked/room_floor_rows.hpp"

#include <string>
#include <vector>

#include "app/props/rows/floor_section.hpp"
#include "job/derived/room_product.hpp"
#include "plan/model/room_lookups.hpp"
#include "plan/rebuild/room_counts.hpp"

namespace plyfold::app::props {
inline namespace picked {
namespace {

// The Product row for the ids: its floor action lands in the slot; the
// carpet switch is the caller's.
screen::CarpetSwitch floor_section_of(screen::JobScreen& js, ui::FrameContext& ctx,
                                      const PanelPlace& place, std::span<const std::string> ids,
                                      const RoomCarpetState& state, PanelRequests& requests) {
  const plan::PlanEditor& editor = *js.editor;
  const plan::PickedRoomsSummary summary = plan::picked_rooms_summary(editor, ids);
  const std::vector<plan::RoomsAndFlights> counts = plan::counted_rooms_per_product(editor);
  const screen::PanelArgs& args = place.args;
  const ui::ThemeColors& colors = args.theme.colors(args.kind);
  // The ids, their summary and the counts per product are gathered anew for each call, so the row
  // follows the editor as it is in this frame.
  const FloorAnswer answer = floor_properties(ctx, args.look, args.theme, colors, place.area,
                                              editor.job.layout, ids, summary, state, counts);
  // Without an action the slot keeps what it held, so drawing this row cannot wipe out an earlier
  // request.
  if (answer.action) requests.floor_action = answer.action;
  return answer.carpet;
}

RoomCarpetState one_room_state(const plan::PlanEditor& editor, std::string_view id,
                               std::string_view noun) {
  const std::optional<job::Layout>& layout = editor.job.layout;
  RoomCarpetState state;
  state.noun = std::string(noun);
  const bool hard = plan::room_hard_surface(editor.plan, id).has_value();
  // A job with no layout yet has no room left without a product, so only a hard surface can then
  // take the switch away.
  const bool left = layout && job::room_left_without_product(*layout, id);
  // 2 means no carpet switch, 1 carpet on and 0 carpet off. The room's own state comes first: a
  // hard-surface room gives 2 even while the plan has carpet on.
  state.job_carpet = hard || left ? 2 : (editor.plan.carpet_on ? 1 : 0);
  state.carpet_not_off = plan::room_carpet_not_off(editor.plan, id);
  return state;
}

}  // namespace

void room_floor_section(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                        std::string_view id, std::string_view noun, PanelRequests& requests) {
  if (!js.editor) return;
  // The shared row takes a list, so the single id is copied into a list of one that lives until
  // the drawing is done.
  const std::vector<std::string> picked{std::string(id)};
  const screen::CarpetSwitch carpet =
      floor_section_of(js, ctx, place, picked, one_room_state(*js.editor, id, noun), requests);
  // monostate means the switch was not used in this frame; the request is then left as it was.
  if (!std::holds_alternative<std::monostate>(carpet)) requests.carpet_switch = carpet;
}

void room_pattern_choice(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                         std::span<const std::string> ids, PanelRequests& requests) {
  if (!js.editor) return;
  const screen::PanelArgs& args = place.args;
  if (auto pattern =
          pattern_line_up_choice(ctx, args.look, args.theme, args.theme.colors(args.kind),
                                 place.area, js.editor->job.layout, js.applied_pattern_plan, ids)) {
    requests.floor_action = std::move(pattern);
  }
}

void room_floor_rows(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                     std::string_view id, std::string_view noun, PanelRequests& requests) {
  if (!js.editor) return;
  room_floor_section(js, ctx, place, id, noun, requests);
  const std::vector<std::string> picked{std::string(id)};
  room_pattern_choice(js, ctx, place, picked, requests);
}

void picked_rooms_floor_rows(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                             std::span<const std::string> ids, PanelRequests& requests) {
  if (!js.editor || ids.empty()) return;
  RoomCarpetState state;
  state.job_carpet = 2;  // several rooms have no carpet switch here
  // The carpet answer is dropped on purpose, as state 2 offers no switch to answer for.
  floor_section_of(js, ctx, place, ids, state, requests);
  room_pattern_choice(js, ctx, place, ids, requests);
}

}  // namespace picked
}  // namespace plyfold::app::props
