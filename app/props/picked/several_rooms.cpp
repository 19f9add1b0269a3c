/*
 * Sums up a pick of several rooms, lists them and offers what can be done with them together. The
 * text and id helpers work from references into the plan's groups, and several_rooms_sections
 * joins their results with the shared floor and merge rows. The references are used as indexes
 * without a test, so they must belong to the same plan that is passed along with them.
 */
#include "app/props/picked/several_rooms.hpp"

#include <cstdint>
#include <cstdio>

#include "app/props/picked/room_floor_rows.hpp"
#include "app/props/rows/item_texts.hpp"
#include "app/props/rows/merge_rows.hpp"
#include "app/store/files/title_text.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "base/arith.hpp"
#include "job/checks/lookup.hpp"
#include "plan/edit/facts/room_records.hpp"

namespace plyfold::app::props {
inline namespace picked {
namespace {

// The result refers into the plan and is good only while the plan's groups and rooms stay
// unchanged.
const plan::PlanRoom& room_at(const plan::Plan& plan, plan::RoomRef at) {
  return plan.groups[at.group].rooms[at.room];
}

std::string counted(std::size_t n, std::string_view one, std::string_view many) {
  // Only exactly 1 takes the singular, so none reads "0 rooms".
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// Hundredths as "412.07"; the sign kept for a negative sum.
std::string hundredths_text(std::int64_t h) {
  const bool negative = h < 0;
  // Worked unsigned: the most negative sum has no positive.
  const std::uint64_t magnitude =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(h) : static_cast<std::uint64_t>(h);
  char cents[3];
  // Two digits with a leading zero, plus the terminator, fill the three chars. For -41207 the
  // magnitude gives 412 and 07, so the text is "-412.07"; for 5 it is "0.05".
  std::snprintf(cents, sizeof cents, "%02u", static_cast<unsigned>(magnitude % 100));
  return (negative ? "-" : "") + std::to_string(magnitude / 100) + "." + cents;
}

}  // namespace

std::vector<std::string> picked_room_ids(const plan::Plan& plan,
                                         std::span<const plan::RoomRef> picked) {
  std::vector<std::string> ids;
  ids.reserve(picked.size());
  for (const plan::RoomRef at : picked) ids.push_back(room_at(plan, at).id);
  return ids;
}

std::string picked_summary_text(const plan::Plan& plan, std::span<const plan::RoomRef> picked) {
  std::size_t flights = 0;
  std::int64_t sum = 0;
  for (const plan::RoomRef at : picked) {
    const plan::PlanRoom& room = room_at(plan, at);
    // Stairs are counted apart as flights, but their area goes into the same sum as the rooms'.
    if (room.stairs) ++flights;
    sum = base::saturating_add(sum, room.area_hundredths);
  }
  const std::size_t rooms = picked.size() - flights;
  std::string count;
  // This test comes first, so an empty pick reads "0 rooms" with an area of 0.00. Two rooms and
  // one flight reach the last case and read "2 rooms and 1 flight".
  if (flights == 0) {
    count = counted(rooms, "room", "rooms");
  } else if (rooms == 0) {
    count = counted(flights, "flight", "flights");
  } else {
    count = counted(rooms, "room", "rooms") + " and " + counted(flights, "flight", "flights");
  }
  return count + " \u00b7 " + hundredths_text(sum) + " SF";
}

bool bigger_one_is_measured(const plan::Plan& plan, const job::Job& job,
                            std::span<const plan::RoomRef> picked) {
  if (picked.size() != 2) return false;
  const plan::PlanRoom& bigger = room_at(plan, plan::edit::larger_room(plan, picked[0], picked[1]));
  // A merged room is judged by its parts and never reaches the drawn-room lookup below, where
  // finding no record counts as measured.
  if (bigger.merge) return bigger.merge->has_measured_part;
  return !job::find_drawn_room(job, bigger.id).has_value();
}

// Needs an editor, since its plan and job are read directly.
void several_rooms_sections(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                            std::span<const plan::RoomRef> picked, PanelRequests& requests) {
  const plan::Plan& plan = js.editor->plan;
  const screen::PanelArgs& args = place.args;
  const ui::ThemeColors& colors = args.theme.colors(args.kind);
  item_label(ctx, args.look, args.theme, colors.ink, ui::StyleName::title,
             place.area.with("picked summary"),
             store::middle_dots_to_commas(picked_summary_text(plan, picked)));
  const std::vector<std::string> ids = picked_room_ids(plan, picked);
  picked_rooms_floor_rows(js, ctx, place, ids, requests);
  ui::properties_heading(ctx, args.look, args.theme, colors, place.area, "Selected");
  for (const plan::RoomRef at : picked) {
    const plan::PlanRoom& room = room_at(plan, at);
    ui::properties_value_row(ctx, args.look, args.theme, colors, place.area, room.name,
                             room.area_text);
  }
  // With three or more rooms both flags are false, as bigger_one_is_measured answers only for a
  // pair.
  merge_and_cut_out_row(ctx, args.look, args.theme, place.area, requests.pick_action,
                        picked.size() == 2, bigger_one_is_measured(plan, js.editor->job, picked));
  move_together_hint_row(ctx, args.look, args.theme, colors, place.area);
}

}  // namespace picked
}  // namespace plyfold::app::props
