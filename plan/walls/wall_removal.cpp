/*
 * Takes a leftover wall out of a drawn room by uniting its rectangle with the room's floor, and
 * carries the doors, windows and open walls over to the new outline. remove_wall first finds the
 * room and checks that the wall is still listed and the room may change; joined_room then builds
 * the changed room in memory. That result goes into a copy of the job, which replaces the editor's
 * job in one undoable step. Until that step a refusal alters only the editor's message. Openings
 * are matched by where their ends stand on the plan, because wall numbers and first corners may
 * differ on the new outline.
 */
#include "plan/walls/wall_removal.hpp"

#include <algorithm>
#include <expected>
#include <utility>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "base/join.hpp"
#include "geom/boolean.hpp"
#include "geom/predicates.hpp"
#include "job/checks/lookup.hpp"
#include "job/derived/lookup_words.hpp"
#include "plan/model/transforms.hpp"
#include "plan/rebuild/merged_holes.hpp"
#include "plan/rebuild/room_floor.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/rooms/box_start.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/rooms/overlap_cache.hpp"
#include "plan/rooms/sort_orders.hpp"
#include "solve/solve_drawn.hpp"

namespace plyfold::plan::walls {

namespace {

// Points on a slanted wall are rounded to whole units, so there each coordinate may be off by 1.
// The difference is taken in 128 bits because it may not fit in 64.
bool near(geom::PlanPoint a, geom::PlanPoint b, bool exact) {
  if (exact) return a == b;
  const auto close = [](units::Length u, units::Length v) {
    return base::magnitude128(base::i128{u} - v) <= 1;
  };
  return close(a.x, b.x) && close(a.y, b.y);
}

}  // namespace

std::optional<std::string> wall_not_removed_text(RefusalCode code, std::string_view room) {
  const std::string name(room);
  switch (code) {
    case RefusalCode::nothing_to_do:
      return "Wall not removed: that wall isn't there any more.";
    case RefusalCode::walls_would_cross:
      return "Wall not removed: without it the room's outline would touch or cross itself.";
    case RefusalCode::locked:
      return "Wall not removed: " + name + " is locked. Unlock it first.";
    case RefusalCode::measured_room:
      return "Wall not removed: " + name +
             " is a measured room, and its measured numbers would no longer describe it.";
    case RefusalCode::merged_room:
      return "Wall not removed: " + name +
             " is a merged room that keeps its parts, and this wall is the space between two of "
             "them. Draw a box over the wall, pick it with " +
             name + " and merge.";
    // Codes without a text of their own give nothing, and remove_wall's refuse then clears the
    // editor's message.
    default:
      return std::nullopt;
  }
}

// Collects the corners that lie on a straight run, so that joined_room can restore them after the
// union.
std::vector<geom::PlanPoint> straight_run_corners(std::span<const geom::PlanPoint> outline) {
  std::vector<geom::PlanPoint> corners;
  for (std::size_t i = 0; i < outline.size(); ++i)
    if (corner_is_straight(outline, outline.size(), i)) corners.push_back(outline[i]);
  return corners;
}

units::Length door_spot_on_new_wall(std::span<const geom::PlanPoint> outline, std::size_t wall,
                                    geom::PlanPoint old_a, geom::PlanPoint old_b,
                                    units::Length distance) {
  // An index past the end leaves the distance as it was; door_ends_unmoved refuses the same index,
  // so carried_spot drops the opening.
  if (wall >= outline.size()) return distance;
  const geom::PlanPoint a = outline[wall];
  const geom::PlanPoint b = outline[(wall + 1) % outline.size()];
  // The two walls run the same way when their directions' dot product is
  // not negative; one past 128 bits is taken as the same way.
  const auto dx = base::checked_mul128(base::i128{b.x} - a.x, base::i128{old_b.x} - old_a.x);
  const auto dy = base::checked_mul128(base::i128{b.y} - a.y, base::i128{old_b.y} - old_a.y);
  const auto dot = dx && dy ? base::checked_add128(*dx, *dy) : std::nullopt;
  const bool same_way = !dot || *dot >= 0;
  // The old distance counts from old_a, which may now lie partway along a longer wall. If the old
  // wall ran from (100, 0) to (200, 0) and the new one runs from (0, 0) to (200, 0), an opening 30
  // from the old corner is 100 + 30 = 130 from the new one.
  const units::Length from_first =
      same_way ? distance_along_segment(a, b, old_a) : distance_along_segment(b, a, old_a);
  return base::saturating_add(distance, from_first);
}

bool door_ends_unmoved(std::span<const geom::PlanPoint> outline, std::size_t wall,
                       units::Length distance, units::Length width, PointPair old_ends) {
  if (wall >= outline.size()) return false;
  const geom::PlanPoint a = outline[wall];
  const geom::PlanPoint b = outline[(wall + 1) % outline.size()];
  // Along a horizontal or vertical wall the points come out whole, so the ends must match exactly.
  const bool exact = a.x == b.x || a.y == b.y;
  const geom::PlanPoint near_end = point_along_segment(a, b, distance);
  const geom::PlanPoint far_end = point_along_segment(a, b, base::saturating_add(distance, width));
  // The ends may match in either order, since which end is nearer the first corner depends on the
  // wall's direction.
  return (near(old_ends.start, near_end, exact) && near(old_ends.end, far_end, exact)) ||
         (near(old_ends.start, far_end, exact) && near(old_ends.end, near_end, exact));
}

std::vector<std::string> window_fit_notes(
    std::span<const std::pair<std::string, std::size_t>> counts) {
  std::vector<std::string> out;
  for (const auto& [room, count] : counts) {
    // A room that lost nothing gets no sentence, so a list of zero counts gives an empty result.
    if (count == 0) continue;
    out.push_back(count == 1 ? "A window on " + room + " no longer fits its wall after the merge."
                             : std::to_string(count) + " windows on " + room +
                                   " no longer fit their walls after the merge.");
  }
  return out;
}

std::optional<std::string> window_refit_note(
    std::span<const std::pair<std::string, std::size_t>> dropped) {
  const std::vector<std::string> sentences = window_fit_notes(dropped);
  // Gives nothing rather than an empty text, so the caller adds no stray space to its message.
  if (sentences.empty()) return std::nullopt;
  return base::joined(sentences, " ");
}

namespace {

using geom::PlanPoint;

// Where a door or window that stood from `near_end` to `far_end` along
// wall `old_wall` of the present outline lands on the new outline: the new
// wall and the distance from its first corner, when its ends stay put.
struct CarriedSpot {
  std::uint64_t wall = 0;
  units::Length distance = 0;
};
std::optional<CarriedSpot> carried_spot(std::span<const PlanPoint> present,
                                        std::span<const PlanPoint> outline, std::uint64_t old_wall,
                                        units::Length at, units::Length width, PlanPoint near_end,
                                        PlanPoint far_end) {
  if (old_wall >= present.size()) return std::nullopt;
  // The opening is fitted by itself, so the other openings of the room have no say in which wall
  // it gets.
  DoorOnOutline alone;
  alone.wall = old_wall;
  alone.at = at;
  alone.width = width;
  alone.near_end = near_end;
  alone.far_end = far_end;
  const FittedDoors fitted = doors_to_openings(outline, std::span(&alone, 1), false);
  if (fitted.doors.empty()) return std::nullopt;
  const std::uint64_t wall = fitted.doors.front().wall;
  const PlanPoint a = present[old_wall];
  const PlanPoint b = present[(old_wall + 1) % present.size()];
  // Only the wall number is taken from the fit. The distance is worked out again from the old
  // corner and then tested against the old ends, so an opening that would have shifted is dropped
  // instead of being moved.
  const units::Length distance = door_spot_on_new_wall(outline, wall, a, b, at);
  if (!door_ends_unmoved(outline, wall, distance, width, PointPair{near_end, far_end}))
    return std::nullopt;
  return CarriedSpot{wall, distance};
}

// The new outline with the straight-run corners put back where it still
// runs through them: each after the first edge that holds it inside.
Ring with_straight_run_corners(Ring outline, std::span<const PlanPoint> straight) {
  // Each corner put in splits its edge, and the next one is tested against the split edges, so two
  // corners on one edge both find their place.
  for (const PlanPoint p : straight) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const PlanPoint a = outline[i];
      const PlanPoint b = outline[(i + 1) % outline.size()];
      // A point that is already a corner needs no second copy, which would make a wall of zero
      // length.
      if (p == a || p == b || !geom::point_on_segment(a, b, p)) continue;
      // Inserting at i + 1 also works for the closing edge, where it appends to the ring. The loop
      // must stop here, or the point would be tried against the edges that follow.
      outline.insert(outline.begin() + static_cast<std::ptrdiff_t>(i + 1), p);
      break;
    }
  }
  return outline;
}

// Stores an empty list as absent, so a room whose last door was dropped reads like one that never
// had any.
template <typename T>
void set_or_absent(std::optional<std::vector<T>>& list, std::vector<T> items) {
  if (items.empty()) {
    list.reset();
  } else {
    list = std::move(items);
  }
}

// The changed room as it will be stored, with its outline still in plan points for set_room_start,
// and the counts of lost openings for the message.
struct JoinedRoom {
  job::DrawnRoom room;
  Ring outline;
  std::size_t dropped_doors = 0;
  std::size_t dropped_windows = 0;
};

// Steps up to the changed drawn room: the floor joined, corners kept, and
// doors, windows and open walls carried.
std::expected<JoinedRoom, RefusalCode> joined_room(const PlanEditor& editor, const PlanRoom& room,
                                                   const LeftoverWall& wall, std::size_t at) {
  // The caller must have checked that the drawn list exists and that `at` is inside it.
  const job::DrawnRoom& stored = (*editor.job.drawn)[at];
  const std::optional<std::vector<PlanPoint>> corners = job::drawn_corner_points(stored);
  if (!corners) return std::unexpected(RefusalCode::nothing_to_do);
  const Ring present =
      drawn_points_to_plan(std::span<const Ring>(&*corners, 1), editor.plan.centre).front();

  // The wall's rectangle joins the floor as one more shape. The union must come out as a single
  // outline, or the removal is refused.
  std::vector<geom::Shape> floor = room_floor_shapes(room);
  floor.push_back(wall_rectangle_shape(wall));
  geom::BooleanAnswer united = geom::union_shapes(floor);
  if (!united) return std::unexpected(RefusalCode::walls_would_cross);
  std::optional<geom::Shape> one = single_outline(std::move(*united));
  if (!one) return std::unexpected(RefusalCode::walls_would_cross);

  // Restored straight corners keep the room's walls divided as they were. Without them two walls
  // in line would run together, and an open wall, which is found by both its corners, would be
  // lost.
  const std::vector<PlanPoint> straight = straight_run_corners(present);
  const Ring outline =
      with_straight_run_corners(drop_straight_corners(one->outline, straight), straight);

  // Starts from the stored room, so whatever is not rewritten below stays as it was.
  JoinedRoom out{stored, outline, 0, 0};
  std::vector<job::DrawnDoor> doors;
  if (stored.doors) {
    for (std::size_t i = 0; i < stored.doors->size(); ++i) {
      const std::optional<DoorOnOutline> placed = door_on_outline_from_drawn(stored, present, i);
      const std::optional<CarriedSpot> spot =
          placed ? carried_spot(present, outline, placed->wall, placed->at, placed->width,
                                placed->near_end, placed->far_end)
                 : std::nullopt;
      // A door that cannot be read or would not keep its ends is left out and counted, and the
      // message mentions it.
      if (!spot) {
        ++out.dropped_doors;
        continue;
      }
      job::DrawnDoor door = (*stored.doors)[i];
      door.wall = spot->wall;
      // The text is rewritten only when the distance changed, so a length the user typed keeps its
      // own spelling where possible.
      if (spot->distance != placed->at) door.from_corner = units::length_text(spot->distance);
      doors.push_back(std::move(door));
    }
  }
  std::vector<job::Window> windows;
  if (stored.windows) {
    for (const job::Window& window : *stored.windows) {
      const auto from = units::parse_length(window.from_corner);
      const auto width = units::parse_length(window.width);
      std::optional<CarriedSpot> spot;
      // A window with an unreadable length or a wall number past the end has no spot and is
      // counted as dropped. The test also guards the reads of `present` below.
      if (from && width && window.wall < present.size()) {
        const PlanPoint a = present[window.wall];
        const PlanPoint b = present[(window.wall + 1) % present.size()];
        spot = carried_spot(present, outline, window.wall, *from, *width,
                            point_along_segment(a, b, *from),
                            point_along_segment(a, b, base::saturating_add(*from, *width)));
      }
      if (!spot) {
        ++out.dropped_windows;
        continue;
      }
      job::Window kept = window;
      kept.wall = spot->wall;
      if (spot->distance != *from) kept.from_corner = units::length_text(spot->distance);
      windows.push_back(std::move(kept));
    }
  }
  std::vector<job::OpenWall> open;
  if (stored.open) {
    std::vector<WallNumbered> numbered;
    for (const job::OpenWall& o : *stored.open) {
      // Open walls that no longer fit are left out without being counted, unlike doors and
      // windows.
      if (o.wall >= present.size()) continue;
      const PlanPoint a = present[o.wall];
      const PlanPoint b = present[(o.wall + 1) % present.size()];
      // Each room keeps at most one open wall: once a room's text has been placed, later entries
      // with the same text are passed over.
      const bool named =
          std::ranges::any_of(numbered, [&](const WallNumbered& w) { return w.text == o.room; });
      if (named) continue;
      for (std::size_t k = 0; k < outline.size(); ++k) {
        const PlanPoint c = outline[k];
        const PlanPoint d = outline[(k + 1) % outline.size()];
        // Both ends must be the same corners, in either direction; an open wall that only partly
        // survives does not count.
        if ((c == a && d == b) || (c == b && d == a)) {
          numbered.push_back(WallNumbered{o.room, k});
          break;
        }
      }
    }
    // The entries were gathered in their old order, and the new numbers may not rise in that
    // order.
    sort_by_wall_number(numbered);
    for (WallNumbered& w : numbered) open.push_back(job::OpenWall{w.wall, std::move(w.text)});
  }

  // The holes come from the union too, not from the stored room, since the added rectangle may
  // have changed them.
  DrawnCorners written = outline_to_drawn_corners(editor.plan, geom::Shape{outline, one->holes});
  out.room.corners = std::move(written.corners);
  out.room.holes = std::move(written.holes);
  set_or_absent(out.room.doors, std::move(doors));
  set_or_absent(out.room.windows, std::move(windows));
  set_or_absent(out.room.open, std::move(open));
  return out;
}

// Used only for the message, so saturating at the end of the range is enough.
units::Area rectangle_area(const LeftoverWall& wall) {
  return base::saturating_mul(base::saturating_sub(wall.high.x, wall.low.x),
                              base::saturating_sub(wall.high.y, wall.low.y));
}

}  // namespace

RefusalCode remove_wall(PlanEditor& editor, const LeftoverWall& wall) {
  // Sets the message and hands the code back, so a refusal reads as one return at each place.
  const auto refuse = [&](RefusalCode code, std::string_view name) {
    editor.message = wall_not_removed_text(code, name);
    return code;
  };
  const Plan& plan = editor.plan;
  std::optional<RoomRef> ref;
  for (std::size_t g = 0; g < plan.groups.size() && !ref; ++g) {
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
      if (plan.groups[g].rooms[r].id == wall.room_id) {
        ref = RoomRef{g, r};
        break;
      }
    }
  }
  if (!ref) return refuse(RefusalCode::nothing_to_do, wall.room_id);
  // The wall may come from an older state of the plan, so it is looked up in a fresh list and must
  // match exactly.
  const std::vector<LeftoverWall> listed = leftover_walls(plan, *ref);
  if (std::ranges::find(listed, wall) == listed.end())
    return refuse(RefusalCode::nothing_to_do, wall.room_id);
  // The plan is rebuilt by the commit: keep what is read of it.
  const PlanRoom room = plan.groups[ref->group].rooms[ref->room];
  const std::string name = room.name;
  if (room.locked) return refuse(RefusalCode::locked, name);
  if (room.merge || job::merge_of_part(editor.job, room.id))
    return refuse(RefusalCode::merged_room, name);
  const std::optional<std::size_t> at = job::find_drawn_room(editor.job, room.id);
  if (!room.measured_by || !at) return refuse(RefusalCode::measured_room, name);
  if (!editor.job.drawn || *at >= editor.job.drawn->size())
    return refuse(RefusalCode::nothing_to_do, name);

  std::expected<JoinedRoom, RefusalCode> joined = joined_room(editor, room, wall, *at);
  if (!joined) return refuse(joined.error(), name);
  // The changes go into a copy, so a refusal further down leaves the editor's job as it was.
  job::Job copy = job::clone_job(editor.job);
  if (!copy.drawn || *at >= copy.drawn->size()) return refuse(RefusalCode::nothing_to_do, name);
  // The changed room must solve before it is stored; the solution itself is not kept.
  if (!solve::solve_room_with_defaults(joined->room))
    return refuse(RefusalCode::walls_would_cross, name);
  (*copy.drawn)[*at] = std::move(joined->room);
  // The old start is removed first because it belonged to the old outline. The block below sets it
  // again from the spot it has on the plan, which is still the old plan here. An emptied list
  // becomes absent.
  if (copy.starts) {
    std::erase_if(*copy.starts, [&](const job::Start& s) { return s.room == room.id; });
    if (copy.starts->empty()) copy.starts.reset();
  }
  if (const std::optional<PlanStartSpot> spot = plan_start_spot(plan, room.id, true)) {
    std::optional<job::BoxCorner> box;
    // no_box_corner marks a start that is not tied to a corner of the box; it must not reach the
    // cast.
    if (spot->box_corner != no_box_corner) box = static_cast<job::BoxCorner>(spot->box_corner);
    set_room_start(copy, room.id, joined->outline, spot->point, box);
  }

  std::string message = wall_removed_text(rectangle_area(wall), name);
  if (const auto note = dropped_doors_note(joined->dropped_doors)) message += " " + *note;
  const std::pair<std::string, std::size_t> windows[] = {{name, joined->dropped_windows}};
  if (const auto note = window_refit_note(windows)) message += " " + *note;

  // `plan` refers to the editor's own plan, which the commit rebuilds, so the figures for the
  // other rooms have to be taken before it.
  const std::vector<OtherRoomLessDoors> before = other_rooms_less_doors(plan, room.id);
  edit_job_with_undo(editor, "remove a wall in " + name,
                     [&](job::Job& job) { job = std::move(copy); });
  const std::vector<OtherRoomLessDoors> after = other_rooms_less_doors(editor.plan, room.id);
  for (const OtherRoomLessDoors& was : before) {
    const auto now =
        std::ranges::find_if(after, [&](const OtherRoomLessDoors& o) { return o.id == was.id; });
    // Rooms that are gone or unchanged are passed over, and the break below stops after the first
    // changed one, so the message gains at most one such sentence.
    if (now == after.end() || now->less_doors == was.less_doors) continue;
    message += " " + job::possessive(was.name) + " Less doors went from " + was.less_doors_text +
               " to " + now->less_doors_text + ".";
    break;
  }
  // Set only now because the text includes figures from the rebuilt plan.
  editor.message = std::move(message);
  return RefusalCode::done;
}

}  // namespace plyfold::plan::walls
