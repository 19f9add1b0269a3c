/*
 * Gathers what the plan knows about the floor of one room or flight, draws the product rows and
 * the pattern row from it, and passes the user's choice on through `requests`. The editor is only
 * read here.
 */
#include "app/props/room_floor_rows.hpp"

#include <string>
#include <vector>

#include "app/props/floor_section.hpp"
#include "job/room_product.hpp"
#include "plan/room_counts.hpp"
#include "plan/room_lookups.hpp"

namespace plyfold::app::props {

void room_floor_rows(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                     std::string_view id, std::string_view noun, PanelRequests& requests) {
  if (!js.editor) return;
  const plan::PlanEditor& editor = *js.editor;
  const std::optional<job::Layout>& layout = editor.job.layout;
  RoomCarpetState state;
  state.noun = std::string(noun);
  const bool hard = plan::room_hard_surface(editor.plan, id).has_value();
  const bool left = layout && job::room_left_without_product(*layout, id);
  // 2 means the carpet switch does not apply, for a hard floor or an item left without a product;
  // floor_view then offers no "No carpet" entry. Otherwise 1 is carpet on for the job and 0 is
  // off.
  state.job_carpet = hard || left ? 2 : (editor.plan.carpet_on ? 1 : 0);
  state.carpet_not_off = plan::room_carpet_not_off(editor.plan, id);

  const std::vector<std::string> picked{std::string(id)};
  const plan::PickedRoomsSummary summary = plan::picked_rooms_summary(editor, picked);
  const std::vector<plan::RoomsAndFlights> counts = plan::counted_rooms_per_product(editor);
  const screen::PanelArgs& args = place.args;
  const ui::ThemeColors& colors = args.theme.colors(args.kind);
  const FloorAnswer answer = floor_properties(ctx, args.look, args.theme, colors, place.area,
                                              layout, picked, summary, state, counts);
  // Written only when there is an answer, so a frame without a click leaves earlier requests as
  // they were.
  if (answer.action) requests.floor_action = answer.action;
  if (!std::holds_alternative<std::monostate>(answer.carpet))
    requests.carpet_switch = answer.carpet;
  if (auto pattern = pattern_line_up_choice(ctx, args.look, args.theme, colors, place.area, layout,
                                            js.applied_pattern_plan, picked)) {
    requests.floor_action = std::move(pattern);
  }
}

}  // namespace plyfold::app::props
