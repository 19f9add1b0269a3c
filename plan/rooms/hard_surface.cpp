#include "plan/rooms/hard_surface.hpp"

#include <cstdint>
#include <string_view>

#include "job/checks/lookup.hpp"
#include "job/derived/palette.hpp"
#include "job/derived/room_product.hpp"
#include "job/details.hpp"

namespace plyfold::plan {
inline namespace rooms {

namespace {

// A drawn room keeps its details in its own record; every other room in
// the job's list by id. Which list to read follows the plan's room, so a
// measured room whose name a skipped drawn room also uses reads its own.
std::optional<job::RoomDetails> details_for_plan_room(const job::Job& job, const PlanRoom& room) {
  if (room_kind(room) == RoomKind::drawn) {
    const auto index = job::find_drawn_room(job, room.id);
    if (!index) return std::nullopt;
    return (*job.drawn)[*index].details;
  }
  if (const job::PlacedDetails* placed = job::find_room_details(job, room.id)) {
    return job::details_from_placed(*placed);
  }
  return std::nullopt;
}

}  // namespace

std::optional<HardSurfaceEntry> hard_surface_room_entry(const std::optional<job::Layout>& layout,
                                                        const job::Job& job, const PlanRoom& room) {
  if (!layout) return std::nullopt;
  const auto product = job::room_product_index(*layout, room.id);
  if (!product || *product >= layout->products.size()) return std::nullopt;
  if (!job::is_hard_surface(layout->products[*product])) return std::nullopt;

  const bool flight = room.stairs.has_value();
  const job::RoomLayout* entry = job::find_room_layout(layout->rooms, room.id);
  std::optional<job::Axis> lay = entry ? entry->lay : std::nullopt;
  bool planks_along = false;
  EntryJoists joists;
  std::uint8_t install = hard_surface_none;

  // Nailed and stapled planks run across the joists unless the details say
  // otherwise, so the joists decide the lay and the layout's own lay gives way.
  const auto nailed = flight ? std::nullopt : job::room_nailed_install(*layout, room.id);
  if (nailed) {
    const std::optional<job::RoomDetails> details = details_for_plan_room(job, room);
    planks_along = details && details->planks == job::Planks::along;
    const std::optional<job::Joists> joist_axis = details ? details->joists : std::nullopt;
    if (details) joists.emplace(joist_axis);
    if (joist_axis == job::Joists::x) {
      lay = planks_along ? job::Axis::x : job::Axis::y;
    } else if (joist_axis == job::Joists::y) {
      lay = planks_along ? job::Axis::y : job::Axis::x;
    } else {
      lay = std::nullopt;
    }
    install = static_cast<std::uint8_t>(*nailed);
  }

  return HardSurfaceEntry{
      .room_id = room.id,
      .room_name = room.name,
      .is_flight = flight,
      .steps = flight ? room.stairs->flight.steps : 0,
      .product = *product,
      .area_hundredths = flight ? 0 : room.area_hundredths,
      .area = flight ? 0 : room.area,
      .planks_along = planks_along,
      .lay_direction = lay,
      .joists = joists,
      .install = install,
  };
}

std::optional<HardSurfaceEntry> hard_surface_flight_entry(const std::optional<job::Layout>& layout,
                                                          const solve::SolvedFlight& flight) {
  if (!layout) return std::nullopt;
  const auto product = job::room_product_index(*layout, flight.id);
  if (!product || *product >= layout->products.size()) return std::nullopt;
  if (!job::is_hard_surface(layout->products[*product])) return std::nullopt;
  const job::RoomLayout* entry = job::find_room_layout(layout->rooms, flight.id);
  return HardSurfaceEntry{
      .room_id = flight.id,
      .room_name = flight.id,
      .is_flight = true,
      .steps = flight.steps,
      .product = *product,
      .area_hundredths = 0,
      .area = 0,
      .planks_along = false,
      .lay_direction = entry ? entry->lay : std::nullopt,
      .joists = std::nullopt,
      .install = hard_surface_none,
  };
}

std::optional<PlanMark> mark_for_split_room(const PlanMark& mark,
                                            std::optional<std::size_t> found_room, std::size_t room,
                                            std::size_t start_room, bool room_placed) {
  if (mark.room_index) {
    if (*mark.room_index != room) return std::nullopt;
    PlanMark moved = mark;
    moved.room_index = 0;  // the room is the only one of its new group
    return moved;
  }
  const bool belongs = found_room ? *found_room == room : room == start_room;
  if (belongs) return mark;
  if (!room_placed) return std::nullopt;
  PlanMark moved = mark;
  moved.own_start_skip = true;
  return moved;
}

}  // namespace rooms
}  // namespace plyfold::plan
