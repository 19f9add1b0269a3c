/*
 * Stands every group of a freshly solved plan in its place and returns the plan's centre, from
 * which saved positions are measured. Without a placement the groups go in rows; with one, the
 * anchor fixes the centre, placed groups follow their saved origins, and unplaced groups go where
 * a row layout of untouched copies would have them, or in rows beside the rest if that fails.
 * Groups of several rooms are then split into one group per room. Order matters throughout, since
 * splitting replaces the group list and later steps read boxes that earlier steps have moved. The
 * centre of the job without its overrides is remembered per thread.
 */
#include "plan/rebuild/placing.hpp"

#include <algorithm>
#include <utility>

#include "base/arith.hpp"
#include "geom/box.hpp"
#include "plan/model/copies.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rebuild/rows.hpp"
#include "plan/rebuild/section_groups.hpp"
#include "plan/rebuild/solve_cache.hpp"
#include "plan/rooms/drawn_room.hpp"
#include "plan/rooms/hard_surface.hpp"
#include "plan/rooms/mark_place.hpp"
#include "plan/rooms/overlap_cache.hpp"
#include "plan/rooms/place_group.hpp"
#include "plan/rooms/stairs.hpp"
#include "solve/solve_job.hpp"

namespace plyfold::plan {
inline namespace rebuild {

namespace {

using base::saturating_add;
using base::saturating_sub;
using geom::PlanBox;
using geom::PlanPoint;

// The last answer and the job and settings it belongs to. No key means nothing is remembered; a
// key without a centre means the solve failed, which is remembered too.
struct CentreMemo {
  std::optional<SolveCacheKey> key;
  std::optional<PlanPoint> centre;
};

// Each thread has its own memo, so no locking is needed, and clearing it affects the calling
// thread alone.
CentreMemo& centre_memo() {
  thread_local CentreMemo memo;
  return memo;
}

// The move that brings the box's low corner to (0, 0): a box starting at (-30, -20) gives (30,
// 20).
PlanPoint negated_corner(const PlanBox& box) {
  return PlanPoint{saturating_sub(0, box.min_x), saturating_sub(0, box.min_y)};
}

PlanPoint box_corner(const PlanBox& box) { return PlanPoint{box.min_x, box.min_y}; }

PlanPoint point_minus(PlanPoint a, PlanPoint b) {
  return PlanPoint{saturating_sub(a.x, b.x), saturating_sub(a.y, b.y)};
}

PlanPoint point_plus(PlanPoint a, PlanPoint b) {
  return PlanPoint{saturating_add(a.x, b.x), saturating_add(a.y, b.y)};
}

PlanBox moved_box(const PlanBox& box, PlanPoint d) {
  return PlanBox{saturating_add(box.min_x, d.x), saturating_add(box.min_y, d.y),
                 saturating_add(box.max_x, d.x), saturating_add(box.max_y, d.y)};
}

// Boxes that share more than an edge.
bool boxes_meet(const PlanBox& a, const PlanBox& b) {
  return a.min_x < b.max_x && b.min_x < a.max_x && a.min_y < b.max_y && b.min_y < a.max_y;
}

// The pointer looks into the caller's list, so it must not be used after groups are added or
// split.
const PlanGroup* first_anchor(std::span<const PlanGroup> groups) {
  for (const PlanGroup& group : groups) {
    if (group.kind == PlanGroupKind::anchor) return &group;
  }
  return nullptr;
}

// The first entry for an id wins when there are several.
std::optional<job::UsableRoom> placed_room_of(std::span<const job::UsableRoom> placed,
                                              std::string_view id) {
  for (const job::UsableRoom& room : placed) {
    if (room.room == id) return room;
  }
  return std::nullopt;
}

// The room whose outline has the group's start point as a corner, else the
// first room.
std::size_t start_room_of(const PlanGroup& group) {
  // When several rooms share that corner, the earliest in the list is taken.
  for (std::size_t r = 0; r < group.rooms.size(); ++r) {
    if (std::ranges::find(group.rooms[r].outline, group.start_point.at) !=
        group.rooms[r].outline.end())
      return r;
  }
  return 0;
}

// Appends one group per room, in room order. The room of each mark and the start room are looked
// up first, while the group still holds its rooms; after the lists are taken out, those lookups
// would find nothing.
void split_group(PlanGroup&& group, std::span<const job::UsableRoom> placed,
                 std::vector<PlanGroup>& out) {
  // Runs parallel to the marks: found[k] is the room of marks[k], or empty when it has none.
  std::vector<std::optional<std::size_t>> found;
  found.reserve(group.marks.size());
  const PlanItemIndex index = plan_item_index(group);
  for (const PlanMark& mark : group.marks) {
    found.push_back(place_mark_in_group(group, index, mark).room);
  }
  const std::size_t start_room = start_room_of(group);

  std::vector<PlanRoom> rooms = std::move(group.rooms);
  std::vector<PlanMark> marks = std::move(group.marks);
  std::vector<StartMarkRecord> start_marks = std::move(group.start_marks);
  // A moved-from vector has no promised content, so the lists are cleared explicitly. What remains
  // is a shell with the group's own fields, cloned once per room.
  group.rooms.clear();
  group.marks.clear();
  group.start_marks.clear();

  for (std::size_t r = 0; r < rooms.size(); ++r) {
    const std::optional<job::UsableRoom> saved = placed_room_of(placed, rooms[r].id);
    PlanGroup copy = clone_plan_group(group);
    // Every mark is offered to every room, and mark_for_split_room decides which copy keeps it and
    // in what form. The mark is therefore not moved out of the list here.
    for (std::size_t k = 0; k < marks.size(); ++k) {
      std::optional<PlanMark> kept =
          mark_for_split_room(marks[k], found[k], r, start_room, saved.has_value());
      if (kept) copy.marks.push_back(std::move(*kept));
    }
    for (const StartMarkRecord& record : start_marks) {
      if (record.room_index != r) continue;
      copy.start_marks.push_back(record);
      // The copy holds a single room, so a record that pointed at room 3, say, must now point at
      // room 0.
      copy.start_marks.back().room_index = 0;
    }
    // One of the new groups shows the start point; without this, each copy would show the same
    // one.
    copy.start_hidden = r != start_room;
    // Copied out before the room is moved away, because placing the copy needs the id afterwards.
    const std::string id = rooms[r].id;
    copy.rooms.push_back(std::move(rooms[r]));
    place_plan_group(copy, id, saved);
    out.push_back(std::move(copy));
  }
}

// A standing group's floor with its bounding box, kept together so that the cheap box test can
// come before the shape test.
struct PlacedFloor {
  PlanBox box;
  std::vector<geom::Shape> floor;
};

// Covers every kind except unplaced, drawn rooms included. Groups without a box have no floor to
// hit and are left out.
std::vector<PlacedFloor> placed_group_floors(std::span<const PlanGroup> groups) {
  std::vector<PlacedFloor> floors;
  for (const PlanGroup& group : groups) {
    if (group.kind == PlanGroupKind::unplaced) continue;
    const std::optional<PlanBox> box = group_box(group);
    if (!box) continue;
    floors.push_back(PlacedFloor{*box, moved_group_floor(group, PlanPoint{})});
  }
  return floors;
}

// The offset that puts each unplaced group where its reference copy stands
// (plus the anchor's shift); nothing when one of them has no copy or
// would land on a placed room's floor.
std::optional<std::vector<PlanPoint>> reference_moves(std::span<const PlanGroup> groups,
                                                      std::span<const PlanGroup> reference,
                                                      PlanPoint shift) {
  // Indexed like the groups, so the caller can use the same i. Entries of groups that are not
  // unplaced stay zero.
  std::vector<PlanPoint> moves(groups.size());
  // Built when the first unplaced group needs it and then reused, as the standing groups do not
  // change during the loop.
  std::optional<std::vector<PlacedFloor>> floors;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const PlanGroup& group = groups[i];
    if (group.kind != PlanGroupKind::unplaced) continue;
    const auto copy = std::ranges::find_if(reference, [&](const PlanGroup& g) {
      return g.section_id == group.section_id && g.source_id == group.source_id;
    });
    if (copy == reference.end()) return std::nullopt;
    const std::optional<PlanBox> own = group_box(group);
    const std::optional<PlanBox> there = group_box(*copy);
    if (!own || !there) return std::nullopt;
    // Corner to corner: with the reference copy at (50, 0), a shift of (30, 20) and the group's
    // own corner at (-5, 0), the offset is (85, 20).
    const PlanPoint offset = point_minus(point_plus(box_corner(*there), shift), box_corner(*own));
    const PlanBox landed = moved_box(*own, offset);
    if (!floors) floors = placed_group_floors(groups);
    std::optional<std::vector<geom::Shape>> moved;
    // Only groups already standing are tested, not the other unplaced ones. One overlap rejects
    // the moves of all the unplaced groups, so the reference layout is used whole or not at all.
    for (const PlacedFloor& placed : *floors) {
      if (!boxes_meet(placed.box, landed)) continue;
      if (!moved) moved = moved_group_floor(group, offset);
      if (shapes_overlap(*moved, placed.floor)) return std::nullopt;
    }
    moves[i] = offset;
  }
  return moves;
}

// Every unplaced group in rows to the right of the placed ones, level with
// their top.
void unplaced_groups_in_rows(std::vector<PlanGroup>& groups) {
  // The joint box of everything already standing; it stays empty when all the groups are unplaced,
  // and the rows then start at (0, 0).
  std::optional<PlanBox> placed;
  std::vector<std::size_t> unplaced;
  std::vector<BoxSize> sizes;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].kind == PlanGroupKind::unplaced) {
      unplaced.push_back(i);
      sizes.push_back(group_sizes(std::span<const PlanGroup>(&groups[i], 1)).front());
    } else if (const std::optional<PlanBox> box = group_box(groups[i])) {
      geom::widen_box(placed, box_corner(*box));
      geom::widen_box(placed, PlanPoint{box->max_x, box->max_y});
    }
  }
  const PlanPoint start =
      placed ? PlanPoint{saturating_add(placed->max_x, row_gap_across), placed->min_y}
             : PlanPoint{};
  const auto positions = arrange_in_rows(sizes, start, RowRatio{4, 3});
  // Without positions the groups stay where they are.
  if (!positions) return;
  for (std::size_t k = 0; k < unplaced.size(); ++k) {
    PlanGroup& group = groups[unplaced[k]];
    // A group without rooms to measure counts as an empty box at (0, 0), so its position is used
    // directly as the move.
    const PlanBox box = group_box(group).value_or(PlanBox{});
    const PlanPoint move = point_minus((*positions)[k], box_corner(box));
    turn_and_move_group(group, 0, move.x, move.y);
  }
}

// The rows decide everything here, and the centre is simply where the anchor's start point ended
// up, or (0, 0) without an anchor.
PlanPoint place_without_placement(std::vector<PlanGroup>& groups, const PlacingInputs& in) {
  arrange_groups_in_rows(groups);
  const PlanGroup* anchor = first_anchor(groups);
  // Read before the split, which replaces the list and leaves the anchor pointer dangling.
  const PlanPoint centre = anchor ? anchor->start_point.at : PlanPoint{};
  split_placed_rooms(groups, in.placed_rooms, [](const PlanGroup&) { return true; });
  for (const solve::SolvedDrawnRoom& drawn : in.drawn) {
    groups.push_back(plan_room_from_drawn(in.job, drawn, centre.x, centre.y));
  }
  return centre;
}

// Runs in a fixed order: centre, untouched reference copies, anchor and placed groups, first
// split, drawn rooms and flights, unplaced groups, second split. Each step relies on positions
// settled by the ones before it.
PlanPoint place_with_placement(std::vector<PlanGroup>& groups, const PlacingInputs& in) {
  PlanPoint centre{};
  if (const PlanGroup* anchor = first_anchor(groups)) {
    // The anchor is moved by this amount below, which puts its box's low corner at (0, 0) unless
    // the overrides change the centre.
    if (const std::optional<PlanBox> box = group_box(*anchor)) centre = negated_corner(*box);
  }
  // A changed number must not move the whole plan: the centre comes from
  // the numbers as measured.
  if (in.job_as_given.overrides) {
    // If the job without overrides cannot be solved, the centre from the current numbers stays.
    if (const std::optional<PlanPoint> unchanged =
            centre_without_changes(in.job_as_given, in.settings))
      centre = *unchanged;
  }

  // Where the unplaced groups would stand beside the anchor in rows.
  std::vector<PlanGroup> reference;
  const std::size_t sections = std::min(in.section_groups, groups.size());
  reference.reserve(sections + in.flights.size());
  // Cloned before anything moves, since the reference rows must be built from the groups as
  // solved.
  for (std::size_t i = 0; i < sections; ++i) reference.push_back(clone_plan_group(groups[i]));
  for (const solve::SolvedFlight& flight : in.flights) {
    reference.push_back(measured_stairs_room(in.job, flight, std::nullopt, PlanPoint{}));
  }
  arrange_groups_in_rows(reference);

  // Unplaced groups are passed over here and wait until everything else is standing.
  for (std::size_t i = 0; i < sections; ++i) {
    PlanGroup& group = groups[i];
    if (group.kind == PlanGroupKind::anchor) {
      turn_and_move_group(group, 0, centre.x, centre.y);
    } else if (group.kind == PlanGroupKind::placed) {
      // A placed group with no matching origin stands at the centre itself. Otherwise the saved y
      // is subtracted, undoing the flip made when it was written: centre (100, 200) and origin
      // (30, 50) give (130, 150).
      PlanPoint offset = centre;
      for (const job::UsableOrigin& origin : in.placed_origins) {
        if (origin.section == group.section_id && origin.origin == group.source_id) {
          offset =
              PlanPoint{saturating_add(centre.x, origin.x), saturating_sub(centre.y, origin.y)};
          break;
        }
      }
      turn_and_move_group(group, static_cast<unsigned>(group.turn), offset.x, offset.y);
    }
  }

  // How far the real anchor stands from its copy in the reference rows, so that unplaced groups
  // keep their position relative to it. It is measured before the split, after which the anchor's
  // box would cover a single room. It stays zero when either anchor or box is absent.
  PlanPoint shift{};
  const PlanGroup* placed_anchor = first_anchor(groups);
  const PlanGroup* reference_anchor = first_anchor(reference);
  if (placed_anchor && reference_anchor) {
    const std::optional<PlanBox> now = group_box(*placed_anchor);
    const std::optional<PlanBox> then = group_box(*reference_anchor);
    if (now && then) shift = point_minus(box_corner(*now), box_corner(*then));
  }

  // Unplaced groups stay whole for now: they are matched to whole reference copies by section and
  // source, and a split group's box would no longer correspond to its copy's.
  split_placed_rooms(groups, in.placed_rooms,
                     [](const PlanGroup& g) { return g.kind != PlanGroupKind::unplaced; });
  for (const solve::SolvedDrawnRoom& drawn : in.drawn) {
    groups.push_back(plan_room_from_drawn(in.job, drawn, centre.x, centre.y));
  }
  // Drawn rooms and saved flights join before the unplaced groups are moved, so their floors take
  // part in the overlap test.
  for (const solve::SolvedFlight& flight : in.flights) {
    if (const std::optional<job::UsableRoom> saved = placed_room_of(in.placed_rooms, flight.id)) {
      groups.push_back(measured_stairs_room(in.job, flight, saved, centre));
    }
  }

  if (const auto moves = reference_moves(groups, reference, shift)) {
    for (std::size_t i = 0; i < groups.size(); ++i) {
      if (groups[i].kind != PlanGroupKind::unplaced) continue;
      turn_and_move_group(groups[i], 0, (*moves)[i].x, (*moves)[i].y);
    }
  } else {
    unplaced_groups_in_rows(groups);
  }
  // Only now do the unplaced groups have their final position, so their rooms can be split off
  // from where they stand.
  split_placed_rooms(groups, in.placed_rooms,
                     [](const PlanGroup& g) { return g.kind == PlanGroupKind::unplaced; });
  return centre;
}

}  // namespace

// The presence of a placement decides, not its content: an empty one still takes the placement
// route.
geom::PlanPoint place_plan_groups(std::vector<PlanGroup>& groups, const PlacingInputs& in) {
  return in.job.placement ? place_with_placement(groups, in) : place_without_placement(groups, in);
}

// Rebuilds the list in its old order, with a group of several rooms replaced by its one-room
// groups. Groups that are drawn, merged, without rooms or turned down by the test pass through
// unchanged. Pointers and references into the old list are invalid afterwards.
void split_placed_rooms(std::vector<PlanGroup>& groups, std::span<const job::UsableRoom> placed,
                        const GroupTest& test) {
  std::vector<PlanGroup> out;
  out.reserve(groups.size());
  for (PlanGroup& group : groups) {
    const bool never_split =
        group.kind == PlanGroupKind::drawn || group.kind == PlanGroupKind::merged;
    if (never_split || group.rooms.empty() || !test(group)) {
      out.push_back(std::move(group));
      continue;
    }
    if (group.rooms.size() > 1) {
      split_group(std::move(group), placed, out);
      continue;
    }
    // A single room needs no split but may still have a saved place to apply. The id is copied
    // because place_plan_group is given the whole group to change.
    const std::string id = group.rooms.front().id;
    const std::optional<job::UsableRoom> saved = placed_room_of(placed, id);
    // An anchor of one room always records where it stands.
    if (group.kind == PlanGroupKind::anchor || saved) place_plan_group(group, id, saved);
    out.push_back(std::move(group));
  }
  groups = std::move(out);
}

std::optional<std::size_t> mark_room_of(const PlanGroup& group, const PlanMark& mark) {
  return place_mark_in_group(group, mark).room;
}

// Outlines and holes with fewer than three points enclose no area and are dropped; dropping an
// outline takes its holes with it.
std::vector<geom::Shape> moved_group_floor(const PlanGroup& group, geom::PlanPoint offset) {
  std::vector<geom::Shape> floor;
  for (const PlanRoom& room : group.rooms) {
    for (geom::Shape& shape : moved_room_floor_shapes(room, offset.x, offset.y)) {
      if (shape.outline.size() < 3) continue;
      std::erase_if(shape.holes, [](const Ring& hole) { return hole.size() < 3; });
      floor.push_back(std::move(shape));
    }
  }
  return floor;
}

// Solves a copy of the job with its overrides removed and derives the centre from that, so the
// caller's job is untouched. Nothing comes back when the solve fails; a solved job without an
// anchor gives (0, 0).
std::optional<geom::PlanPoint> centre_without_changes(const job::Job& job,
                                                      const job::ResolvedSettings& settings) {
  CentreMemo& memo = centre_memo();
  // Returns the remembered answer even when it is empty, so a job that failed to solve is not
  // solved again on each call.
  if (memo.key && solve_cache_matches(*memo.key, job, settings)) return memo.centre;

  job::Job measured = job::clone_job(job);
  measured.overrides.reset();
  const solve::SolvedJob solved = solve::solve_job(measured, settings);
  std::optional<PlanPoint> answer;
  if (const solve::SolveSuccess* ok = solved.success()) {
    const std::optional<job::AnchorOrigin> anchor = job::anchor_origin(measured);
    if (!anchor) {
      answer = PlanPoint{};
    } else {
      std::vector<PlanGroup> groups;
      add_section_rooms(groups, measured, ok->rooms, job::placed_doors(measured));
      std::optional<PlanBox> box;
      // Seeding the box with (0, 0) counts the start point as part of the anchor and guarantees a
      // value to read below, even if no group matches. Rooms spanning x -30 to 50 and y 10 to 40
      // give a low corner of (-30, 0), hence a centre of (30, 0).
      geom::widen_box(box, PlanPoint{});
      for (const PlanGroup& group : groups) {
        if (group.section_id == anchor->section && group.source_id == anchor->origin)
          box = bounds_of_rooms(box, group.rooms, std::nullopt);
      }
      answer = negated_corner(*box);
    }
  }
  // The key is taken from the job as passed in, overrides included, because the check at the top
  // compares against that job and not the stripped copy.
  memo.key = solve_cache_key(job, settings);
  memo.centre = answer;
  return answer;
}

// Frees the remembered key and answer, so this thread's next call solves afresh.
void clear_centre_memo() { centre_memo() = CentreMemo{}; }

}  // namespace rebuild
}  // namespace plyfold::plan
