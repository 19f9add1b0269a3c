/*
 * Turns a door or window of the plan into a key that doesn't depend on its indices, and finds the
 * place again from such a key. The way back walks groups, rooms and items in plan order, builds
 * each item's key with the same function used for the way out, and compares, so both directions
 * share one rule. A door without a source yields no key and therefore can't be found. Nothing is
 * cached: a search starts from the first group each time.
 */
#include "app/canvas/painters/door_refs.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

// 0x0001 and 0x0100 pass and 0x0000 does not; the high byte must be exactly 1, while any set bit
// of the low byte will do.
bool door_code_offers_ends(std::uint16_t code) { return (code & 0xff) != 0 || (code >> 8) == 1; }

std::optional<screen::OpeningRef> measured_opening_ref(std::span<const plan::PlanGroup> groups,
                                                       std::size_t group, std::size_t room,
                                                       std::size_t door) {
  if (group >= groups.size() || room >= groups[group].rooms.size()) return std::nullopt;
  const std::vector<plan::PlanDoor>& doors = groups[group].rooms[room].doors;
  if (door >= doors.size() || !doors[door].source) return std::nullopt;
  const plan::DoorSource& source = *doors[door].source;
  // Drawn is tested before yours, so a source with both flags set counts as a drawn room's door.
  const std::uint8_t kind = source.drawn   ? door_of_drawn_room
                            : source.yours ? door_added
                                           : door_measured;
  const auto code = static_cast<std::uint16_t>((source.drawn ? 1 : 0) | (source.yours ? 0x100 : 0));
  return screen::OpeningRef{source.room_id, {}, source.opening, kind, code};
}

std::optional<DoorAt> find_opening_by_ref(const plan::Plan& plan, const screen::OpeningRef& ref) {
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
      for (std::size_t d = 0; d < plan.groups[g].rooms[r].doors.size(); ++d) {
        const std::optional<screen::OpeningRef> here = measured_opening_ref(plan.groups, g, r, d);
        if (here && here->room_id == ref.room_id && here->opening_id == ref.opening_id &&
            here->number == ref.number && here->kind == ref.kind)
          return DoorAt{g, r, d};
      }
    }
  }
  return std::nullopt;
}

screen::WindowPick window_pick_of(const plan::PlacedSpan& window) {
  return {window.room, static_cast<std::int64_t>(window.number),
          static_cast<std::uint8_t>(window.of_drawn_room ? 1 : 0)};
}

std::optional<WindowAt> find_window_by_pick(const plan::Plan& plan,
                                            const screen::WindowPick& pick) {
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
      const std::vector<plan::PlacedSpan>& windows = plan.groups[g].rooms[r].windows;
      for (std::size_t w = 0; w < windows.size(); ++w) {
        if (window_pick_of(windows[w]) == pick) return WindowAt{g, r, w};
      }
    }
  }
  return std::nullopt;
}

}  // namespace painters
}  // namespace plyfold::app::canvas
