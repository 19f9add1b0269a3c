/*
 * Turns rooms given as ids, plan references, pointers or a run of rooms into names, ids, areas or
 * floor shapes, and takes records keyed by a room out of job lists. Results follow the order of
 * the input, and repeats stay unless dedup_ids is called. Pointers and views returned here point
 * into the rooms they were made from, so they last only while those rooms stay in place.
 */
#include "plan/merge/room_lists.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "plan/rebuild/room_floor.hpp"
#include "plan/rooms/overlap_cache.hpp"
#include "plan/rooms/sort_orders.hpp"

namespace plyfold::plan::merge {

namespace {

const PlanRoom* first_room_with_id(const Plan& plan, std::string_view id) {
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      if (room.id == id) return &room;
    }
  }
  return nullptr;
}

// Has no range check, so the reference must belong to this very plan; rooms_of_refs checks before
// it calls this.
const PlanRoom& room_at(const Plan& plan, RoomRef ref) {
  return plan.groups[ref.group].rooms[ref.room];
}

void append_floor(std::vector<geom::Shape>& out, const PlanRoom& room) {
  for (geom::Shape& shape : room_floor_shapes(room)) out.push_back(std::move(shape));
}

// Takes out every record whose key field equals the text, not just the first, and keeps the rest
// in order. The text must not view a string inside the list, since erasing moves the records about
// while the text is still being compared.
template <typename T, typename Key>
void remove_keyed(std::vector<T>& list, Key key, std::string_view text) {
  std::erase_if(list, [&](const T& item) { return item.*key == text; });
}

}  // namespace

// Ids on no room are skipped, so the names can be fewer than the ids and must not be matched to
// them by index.
std::vector<std::string> picked_room_names(std::span<const std::string> ids, const Plan& plan) {
  std::vector<std::string> names;
  for (const std::string& id : ids) {
    if (const PlanRoom* room = first_room_with_id(plan, id)) names.push_back(room->name);
  }
  return names;
}

void sort_ids_in_plan_order(std::vector<std::string>& ids, const Plan& plan) {
  sort_by_plan_position(ids, plan);
}

// The first of each id stays where it stood: b, a, b, c, a becomes b, a, c. The search runs over
// the kept ids because those already passed may have been moved from.
void dedup_ids(std::vector<std::string>& ids) {
  std::vector<std::string> kept;
  for (std::string& id : ids) {
    if (std::ranges::find(kept, id) == kept.end()) kept.push_back(std::move(id));
  }
  ids = std::move(kept);
}

std::vector<std::string> names_of_refs(std::span<const RoomRef> refs, const Plan& plan) {
  std::vector<std::string> out;
  for (const RoomRef& ref : refs) out.push_back(room_at(plan, ref).name);
  return out;
}

std::vector<std::string> ids_of_refs(std::span<const RoomRef> refs, const Plan& plan) {
  std::vector<std::string> out;
  for (const RoomRef& ref : refs) out.push_back(room_at(plan, ref).id);
  return out;
}

std::vector<std::string> ids_of_rooms(std::span<const PlanRoom* const> rooms) {
  std::vector<std::string> out;
  for (const PlanRoom* room : rooms) out.push_back(room->id);
  return out;
}

// The views read the rooms' own id strings; copy them if they must outlive the rooms or a change
// to them.
std::vector<std::string_view> ids_of_room_run(std::span<const PlanRoom> rooms) {
  std::vector<std::string_view> out;
  for (const PlanRoom& room : rooms) out.emplace_back(room.id);
  return out;
}

std::vector<const PlanRoom*> rooms_of_refs(std::span<const RoomRef> refs, const Plan& plan) {
  std::vector<const PlanRoom*> out;
  for (const RoomRef& ref : refs) {
    // The picking queries hand this refs kept from an older plan too.
    if (ref.group < plan.groups.size() && ref.room < plan.groups[ref.group].rooms.size()) {
      out.push_back(&room_at(plan, ref));
    }
  }
  return out;
}

// One area per room at the same index, so the areas can be read side by side with the rooms.
std::vector<base::i128> floor_areas_of_rooms(std::span<const PlanRoom* const> rooms) {
  std::vector<base::i128> out;
  for (const PlanRoom* room : rooms) out.push_back(room_floor_area(*room));
  return out;
}

// Shapes are strung together room by room and not united. A room may add several, so an index here
// is not a room's index, and overlapping floors stay overlapping.
std::vector<geom::Shape> floor_shapes_of_refs(std::span<const RoomRef> refs, const Plan& plan) {
  std::vector<geom::Shape> out;
  for (const RoomRef& ref : refs) append_floor(out, room_at(plan, ref));
  return out;
}

std::vector<geom::Shape> floor_shapes_of_room_run(std::span<const PlanRoom> rooms) {
  std::vector<geom::Shape> out;
  for (const PlanRoom& room : rooms) append_floor(out, room);
  return out;
}

std::vector<geom::Shape> floor_shapes_of_rooms(std::span<const PlanRoom* const> rooms) {
  std::vector<geom::Shape> out;
  for (const PlanRoom* room : rooms) append_floor(out, *room);
  return out;
}

std::vector<std::string> gather_notes(const std::optional<std::string>& first,
                                      const std::optional<std::string>& second,
                                      const std::optional<std::string>& third) {
  return gather_notes(first, second, third, std::nullopt);
}

std::vector<std::string> gather_notes(const std::optional<std::string>& first,
                                      const std::optional<std::string>& second,
                                      const std::optional<std::string>& third,
                                      const std::optional<std::string>& fourth) {
  std::vector<std::string> out;
  // Pointers to the slots spare copying the optional texts. Absent notes are skipped and the rest
  // keep the argument order; a note that is present but empty is kept.
  for (const auto* slot : {&first, &second, &third, &fourth}) {
    if (*slot) out.push_back(**slot);
  }
  return out;
}

// Like the three functions below, this touches only the list it is handed. A room's records in the
// other lists stay until their own function is called, and a room with no record changes nothing.
void remove_room_windows(std::vector<job::PlacedWindow>& windows, std::string_view room) {
  remove_keyed(windows, &job::PlacedWindow::room, room);
}

void remove_merge_record(std::vector<job::Merge>& merges, std::string_view id) {
  remove_keyed(merges, &job::Merge::id, id);
}

void remove_room_start(std::vector<job::Start>& starts, std::string_view room) {
  remove_keyed(starts, &job::Start::room, room);
}

// Drawn rooms and merge records are keyed by their own id, where windows and starts name the room
// they belong to.
void remove_drawn_room_record(std::vector<job::DrawnRoom>& drawn, std::string_view id) {
  remove_keyed(drawn, &job::DrawnRoom::id, id);
}

}  // namespace plyfold::plan::merge
