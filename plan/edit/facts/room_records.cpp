/*
 * Builds and removes the job records that stand behind a room. A new room gets a free id, the
 * outline as drawn corners and the doors and windows that fit, and must solve before it is added
 * to the job. Removal goes by the record each id has and clears the lists that name it. Product
 * choices live in the old room's layout entry, so they have to be carried over before that room is
 * removed.
 */
#include "plan/edit/facts/room_records.hpp"

#include <algorithm>

#include "geom/boolean.hpp"
#include "job/checks/lookup.hpp"
#include "job/derived/room_product.hpp"
#include "job/product.hpp"
#include "plan/edit/facts/room_numbers.hpp"
#include "plan/model/transforms.hpp"
#include "plan/rebuild/room_floor.hpp"
#include "plan/rooms/box_start.hpp"
#include "plan/rooms/window_fit.hpp"
#include "solve/solve_drawn.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

namespace {

// The predicate picks the entries to remove, not those to keep. A list that was already empty
// becomes absent too.
template <typename T, typename Keep>
void erase_or_absent(std::optional<std::vector<T>>& list, Keep&& drop) {
  if (!list) return;
  std::erase_if(*list, drop);
  if (list->empty()) list.reset();
}

}  // namespace

FittingDoors doors_that_still_fit(std::span<const geom::PlanPoint> outline,
                                  std::span<const DoorOnOutline> doors) {
  FittingDoors out;
  for (std::size_t i = 0; i < doors.size(); ++i) {
    // The kept indexes count in the caller's list, not in the result: if doors 0 and 2 of three
    // fit, kept is {0, 2} while the result holds two doors.
    FittedDoors fitted = doors_to_openings(outline, doors.subspan(i, 1), false);
    if (fitted.doors.empty()) continue;
    if (!out.doors) out.doors.emplace();
    out.doors->push_back(std::move(fitted.doors.front()));
    out.kept.push_back(i);
  }
  return out;
}

std::expected<NewDrawnRoom, RefusalCode> drawn_room_from_outline(
    job::Job& job, const Plan& plan, std::string name, std::string measured_by,
    const geom::Shape& outline, std::span<const DoorOnOutline> doors,
    std::span<const DoorOnOutline> windows, std::span<const std::size_t> leave_out) {
  job::DrawnRoom room;
  // The number isn't reserved until the room is appended below, so two rooms made for one job must
  // be made one after the other or they would get the same id.
  room.id = "D" + std::to_string(next_drawn_room_number(job));
  room.name = std::move(name);
  room.measured_by = std::move(measured_by);
  DrawnCorners stored = outline_to_drawn_corners(plan, outline);
  room.corners = std::move(stored.corners);
  room.holes = std::move(stored.holes);
  FittingDoors fitted = doors_that_still_fit(outline.outline, doors);
  room.doors = std::move(fitted.doors);
  RefittedRecords fitted_windows = doors_each_to_openings(outline.outline, windows, leave_out);
  room.windows = std::move(fitted_windows.windows);
  // The solve serves only as a test here, and it comes before any write to the job so that a
  // refusal leaves the job unchanged.
  if (!solve::solve_room_with_defaults(room))
    return std::unexpected(RefusalCode::walls_would_cross);
  // The id is copied out now because the room is moved into the job's list below.
  NewDrawnRoom out{room.id, std::move(fitted.kept), std::move(fitted_windows.kept)};
  if (!job.drawn) job.drawn.emplace();
  job.drawn->push_back(std::move(room));
  return out;
}

void drop_layout_entry(job::Job& job, std::string_view id) {
  if (!job.layout) return;
  job::remove_room_layout(job.layout->rooms, id);
  if (job::layout_empty(*job.layout)) job.layout.reset();
}

void bake_measured_room(job::Job& job, std::string_view id) {
  drop_layout_entry(job, id);
  if (!job.baked) job.baked.emplace();
  if (std::find(job.baked->begin(), job.baked->end(), id) == job.baked->end())
    job.baked->push_back(std::string(id));
}

void remove_drawn_room_records(job::Job& job, std::string_view id) {
  drop_layout_entry(job, id);
  erase_or_absent(job.drawn, [&](const job::DrawnRoom& r) { return r.id == id; });
  erase_or_absent(job.starts, [&](const job::Start& s) { return s.room == id; });
  erase_or_absent(job.locked, [&](const std::string& s) { return s == id; });
}

void forget_room(job::Job& job, std::string_view id) {
  drop_layout_entry(job, id);
  erase_or_absent(job.merges, [&](const job::Merge& m) { return m.id == id; });
  erase_or_absent(job.windows, [&](const job::PlacedWindow& w) { return w.room == id; });
}

void remove_room_from_job(job::Job& job, const PlanRoom& room) {
  // Drawn stairs are drawn records too, whatever kind the plan shows them as.
  const auto remove_one = [&](std::string_view id) {
    // The job's records decide, not the plan. An id without a drawn record is baked with no
    // further test, so it must belong to a room of the job.
    if (job::find_drawn_room(job, id))
      remove_drawn_room_records(job, id);
    else
      bake_measured_room(job, id);
  };
  if (room.merge) {
    forget_room(job, room.id);
    // The parts are read from the plan's room, so they are still at hand after the merge record
    // has left the job.
    for (const std::string& part : room.merge->parts) remove_one(part);
    return;
  }
  remove_one(room.id);
}

void carry_layout_choices(job::Job& job, std::string_view old_id, std::string_view new_id) {
  if (!job.layout) return;
  const job::RoomLayout* old = job::find_room_layout(job.layout->rooms, old_id);
  if (!old) return;
  // The choices are copied out before anything is removed, because the old entry is a pointer into
  // the same list and removing from that list could leave it dangling.
  job::RoomLayout entry = job::new_room_layout(new_id);
  entry.product = old->product;
  entry.carpet = old->carpet;
  entry.no_product = old->no_product;
  job::remove_room_layout(job.layout->rooms, new_id);
  // An old entry with none of the three choices set adds nothing, yet the new room's earlier entry
  // has already gone by then.
  if (entry.product || entry.carpet || entry.no_product)
    job.layout->rooms.push_back(std::move(entry));
}

std::string room_measured_by(const PlanRoom& room) {
  if (room.merge) return room.merge->measured_by;
  return room.measured_by.value_or(std::string{});
}

std::string solved_room_name(const job::Job& job, const PlanRoom& room) {
  if (!room.merge) {
    if (const auto at = job::find_drawn_room(job, room.id)) return (*job.drawn)[*at].name;
  }
  return room.name;
}

RoomRef larger_room(const Plan& plan, RoomRef a, RoomRef b) {
  const PlanRoom& ra = plan.groups[a.group].rooms[a.room];
  const PlanRoom& rb = plan.groups[b.group].rooms[b.room];
  return room_floor_area(ra) < room_floor_area(rb) ? b : a;
}

base::i128 overlap_area(std::span<const geom::Shape> a, std::span<const geom::Shape> b) {
  const geom::BooleanAnswer pieces = geom::intersect_shapes(a, b);
  // A failed intersection also counts as 0, so that answer alone doesn't prove the shapes are
  // apart. Areas are doubled: two squares sharing a 4 by 10 strip give 80.
  if (!pieces) return 0;
  base::i128 sum = 0;
  for (const geom::Shape& piece : *pieces) sum += geom::shape_area(piece);
  return sum;
}

}  // namespace facts
}  // namespace plyfold::plan::edit
