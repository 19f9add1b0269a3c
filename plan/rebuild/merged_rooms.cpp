/*
 * Unites the floors of a merge's parts into one shape, builds a new plan group around it and takes
 * the parts out of the groups they stood in. The main pass names rooms by index pairs and holds
 * pointers into the group list, so finished groups wait in a side list and nothing is erased or
 * appended until the last merge has been tried. Only then are rooms removed, emptied drawn groups
 * dropped, new groups appended and the links from merged rooms to their source groups resolved, in
 * that order. The helpers shared with the focused outline and with other callers only read their
 * inputs.
 */
#include "plan/rebuild/merged_rooms.hpp"

#include <algorithm>
#include <utility>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "base/int128.hpp"
#include "base/text.hpp"
#include "geom/boolean.hpp"
#include "geom/shape.hpp"
#include "job/checks/lookup.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rebuild/merged_holes.hpp"
#include "plan/rebuild/room_floor.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/rooms/exact_products.hpp"
#include "plan/rooms/mark_place.hpp"
#include "plan/rooms/overlap_cache.hpp"
#include "plan/rooms/place_group.hpp"
#include "plan/rooms/window_fit.hpp"
#include "solve/exact_queries.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace rebuild {

namespace {

using base::i128;
using geom::PlanPoint;

// Groups and rooms are scanned in list order, so an id held twice resolves to the earliest room.
// The result is a pair of indices and goes stale once a room or group before it is erased.
std::optional<RoomRef> first_room(std::span<const PlanGroup> groups, std::string_view id) {
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (std::size_t r = 0; r < groups[g].rooms.size(); ++r) {
      if (groups[g].rooms[r].id == id) return RoomRef{g, r};
    }
  }
  return std::nullopt;
}

bool listed(std::span<const RoomRef> refs, RoomRef ref) {
  return std::ranges::find(refs, ref) != refs.end();
}

// A length that the query cannot give counts as 0, so sums built on it come out shorter instead of
// failing.
units::Length distance(PlanPoint a, PlanPoint b) {
  return solve::point_distance(a.x, a.y, b.x, b.y).value_or(0);
}

// The part's door carried onto the merged outline when it stands on one of
// its edges: its wall stretch cut to what the old stretch shares with the
// edge, its offsets moved by as much as the stretch's start moved on.
std::optional<PlanDoor> carried_door(const PlanDoor& door, std::span<const PlanPoint> outline,
                                     bool positive) {
  if (!door.span || outline.empty()) return std::nullopt;
  const std::size_t n = outline.size();
  for (std::size_t k = 0; k < n; ++k) {
    const PlanPoint s = outline[k];
    const PlanPoint e = outline[(k + 1) % n];
    // Both ends of the door's span must lie on the same edge. A door on a wall that the union
    // swallowed, or one whose span runs over a merged corner, matches no edge and is dropped; when
    // several edges fit, the earliest is used.
    if (!point_on_segment(s, e, door.span->start) || !point_on_segment(s, e, door.span->end))
      continue;
    PlanDoor out = door;
    out.normal = inward_normal(s, e, positive);
    const PlanPoint w1 = door.wall_start;
    const PlanPoint w2 = door.wall_end;
    // A wall stretch of no length has no direction to measure along, so the whole merged edge
    // becomes the door's wall and the offsets stay as they were.
    if (w1 == w2) {
      out.wall_start = s;
      out.wall_end = e;
      out.wall_length = distance(s, e);
      return out;
    }
    // The edge may run against the old stretch, so its ends are sorted by how far along w1 to w2
    // they lie. With an old stretch from 0 to 100 and an edge running from 150 back to 40, s is
    // the further end f and e is the nearer end g, with tg = 40.
    const units::Length ts = distance_along_segment(w1, w2, s);
    const units::Length te = distance_along_segment(w1, w2, e);
    const bool end_further = te >= ts;
    const PlanPoint f = end_further ? e : s;
    const PlanPoint g = end_further ? s : e;
    const units::Length tf = end_further ? te : ts;
    const units::Length tg = end_further ? ts : te;
    // The new stretch is the overlap of the two. In that example g at 40 replaces w1, while f is
    // not short of 100, so w2 stays and the stretch runs from 40 to 100. An edge that begins at or
    // before w1 keeps w1 and moves no offset.
    const PlanPoint c = tg >= 1 ? g : w1;
    const PlanPoint d = tf < distance_along_segment(w1, w2, w2) ? f : w2;
    const units::Length tc = tg >= 1 ? tg : 0;
    // The two offsets move by the same amount in opposite directions, so their sum holds unless
    // one saturates: with tc = 40, a placed offset of 70 becomes 30 and an offset base of 0
    // becomes 40.
    if (out.placed_offset) out.placed_offset = base::saturating_sub(*out.placed_offset, tc);
    if (out.source) out.source->offset_base = base::saturating_add(out.source->offset_base, tc);
    out.wall_start = c;
    out.wall_end = d;
    out.wall_length = distance(c, d);
    return out;
  }
  return std::nullopt;
}

// The first exactly equal corner, else the nearest by exact squared
// distance, the lowest index of equals.
std::size_t nearest_outline_corner(std::span<const PlanPoint> outline, PlanPoint p) {
  const auto same = std::ranges::find(outline, p);
  if (same != outline.end()) return static_cast<std::size_t>(same - outline.begin());
  // This 0 is not a usable index. The caller tells it from a real corner 0 by checking the outline
  // for emptiness itself.
  if (outline.empty()) return 0;
  // Corner 0 is the starting best and the scan begins at 1, so corner 0 wins a tie with any later
  // corner.
  return nearest_corner(outline, 1, outline.size(), p,
                        NearestCorner{squared_distance(outline[0], p), 0})
      .index;
}

// Where the merged room's count starts, before it is put on a merged
// corner.
std::optional<PlanPoint> merge_start_point(const job::Merge& merge,
                                           std::span<const PlanRoom* const> parts,
                                           std::span<const PlanGroup* const> part_groups) {
  if (merge.start) {
    // The position of the name in merge.parts is used to index `parts`, so the two lists must
    // match one for one. The main pass ensures this by giving up on a merge as soon as one part is
    // not found.
    const auto at = std::ranges::find(merge.parts, merge.start->part);
    if (at == merge.parts.end()) return std::nullopt;
    const PlanRoom& part = *parts[static_cast<std::size_t>(at - merge.parts.begin())];
    // A stored corner beyond the part's present outline gives no point at all. It does not fall
    // through to the largest part, so the merged room then starts at corner 0 with start_found
    // false.
    if (merge.start->corner >= part.outline.size()) return std::nullopt;
    return part.outline[merge.start->corner];
  }
  std::size_t largest = 0;
  i128 largest_area = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const i128 area = room_floor_area(*parts[i]);
    // Only a strictly larger area takes over, so the first of equally large parts is kept: areas
    // 50, 80, 80 choose index 1.
    if (i == 0 || area > largest_area) {
      largest = i;
      largest_area = area;
    }
  }
  if (parts.empty()) return std::nullopt;
  const PlanRoom& part = *parts[largest];
  // The largest part's own start corner comes first. Without one, the start point of its group is
  // used if it is exactly a corner of the part, and otherwise the part's first corner.
  if (part.start_corner) {
    if (*part.start_corner >= part.outline.size()) return std::nullopt;
    return part.outline[*part.start_corner];
  }
  if (part.outline.empty()) return std::nullopt;
  const PlanPoint group_start = part_groups[largest]->start_point.at;
  const auto same = std::ranges::find(part.outline, group_start);
  return same != part.outline.end() ? *same : part.outline[0];
}

std::string measured_by_of(std::span<const PlanRoom* const> parts) {
  std::vector<std::string> seen;
  for (const PlanRoom* part : parts) {
    // Only drawn parts contribute. Texts are trimmed before they are compared, and the comparison
    // is case-sensitive, so " north crew", "south crew" and "north crew" give "north crew, south
    // crew", in order of first appearance.
    if (room_kind(*part) != RoomKind::drawn || !part->measured_by) continue;
    const std::string text(base::trim(*part->measured_by));
    if (!text.empty() && std::ranges::find(seen, text) == seen.end()) seen.push_back(text);
  }
  std::string out;
  for (const std::string& text : seen) {
    if (!out.empty()) out += ", ";
    out += text;
  }
  return out;
}

// Fills one room from the united shape and wraps it in its own group. The outline must be set
// first, since doors, windows, start corner, label point and corner sources are all worked out
// against it. `parts` and `part_groups` run in step with merge.parts.
PlanGroup merged_group(const job::Job& job, const job::Merge& merge, const geom::Shape& shape,
                       std::span<const PlanRoom* const> parts,
                       std::span<const PlanGroup* const> part_groups) {
  PlanRoom room;
  room.id = merge.id;
  room.name = merge.name;
  room.outline = shape.outline;
  room.holes = shape.holes;
  // The shape's area comes doubled, which keeps it a whole number; halving drops an odd half unit,
  // so 25 becomes 12.
  const i128 doubled = geom::shape_area(shape);
  room.area = base::saturate_to_i64(doubled / 2);
  room.perimeter = shape_perimeter(shape);
  // The sign of the cross sum tells which way round the outline runs, and the doors need it to get
  // a normal that points into the floor.
  const bool positive = ring_cross_sum(room.outline, 0) > 0;
  units::Length taken = 0;
  for (const PlanRoom* part : parts) {
    for (const PlanDoor& door : part->doors) {
      if (auto carried = carried_door(door, room.outline, positive)) {
        // A door takes no more from the wall base than the stretch it still stands on: a width of
        // 36 on a stretch cut to 20 takes 20.
        taken = base::saturating_add(taken, std::min(carried->wall_length, carried->width));
        room.doors.push_back(std::move(*carried));
      }
    }
  }
  // The perimeter counts the rings of the holes too, so the wall base includes them.
  room.wall_base = base::saturating_sub(room.perimeter, taken);

  MergeComposition info;
  info.parts = merge.parts;
  const std::optional<PlanPoint> start = merge_start_point(merge, parts, part_groups);
  // Without a start point the room still gets corner 0, and start_found records that this is a
  // default and not a start that was found.
  room.start_corner = start ? nearest_outline_corner(room.outline, *start) : 0;
  info.start_found = start.has_value() && !room.outline.empty();

  room.area_text = units::fmt_area(room.area);
  room.label = room.name + " " + room.area_text;
  room.perimeter_text = units::length_text_whole_inches(room.perimeter);
  room.wall_base_text = units::length_text_whole_inches(room.wall_base);
  room.area_hundredths = units::area_hundredths_sf(room.area);
  room.label_point = interior_point(room.outline, room.holes);
  room.walls = room_walls(room.outline, room.holes);
  std::vector<PlanRoom> part_rooms;
  for (const PlanRoom* part : parts) part_rooms.push_back(*part);
  room.windows = windows_on_merged_outline(job, merge.id, part_rooms, room.outline);

  room.assumption_texts = part_notes(parts, nullptr);
  room.on_walls = part_wall_segments(parts, {});
  for (const PlanRoom* part : parts) {
    // One locked part is enough to lock the merged room.
    room.locked = room.locked || part->locked;
    info.part_labels.emplace_back(part->name, part->area_text);
  }
  // The sources are kept as ids, not group indices, because the group list is still to be changed.
  // build_merged_rooms turns them into indices at its end.
  info.part_sources = measured_part_refs(parts, part_groups);
  info.has_measured_part = !info.part_sources.empty();
  info.corner_sources = merged_corner_sources(room.outline, 0, parts, merge.parts);
  info.measured_by = measured_by_of(parts);
  room.merge = std::move(info);
  return new_plan_group("merged " + merge.id, merge.id, PlanGroupKind::merged,
                        job::QuarterTurn::deg0, std::move(room), std::nullopt);
}

// Takes the listed rooms out of one group, the marks and start marks of
// those rooms with them; a mark of no room whose item stood in one of them
// is flagged first.
void take_rooms_off(PlanGroup& group, std::vector<std::size_t> indices) {
  // Duplicates have to go, because erasing the same index twice would also remove the room that
  // moved into its place.
  std::ranges::sort(indices);
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  if (indices.empty()) return;
  // This has to run while the rooms are still in the group, since the lookup goes through the
  // group's rooms and compares their present indices.
  const std::vector<bool> on_parts = marks_on_parts(group.marks, group, indices);
  for (std::size_t m = 0; m < group.marks.size(); ++m) {
    if (on_parts[m]) group.marks[m].on_removed_room = true;
  }
  // The highest index goes first, so the lower ones still to be erased stay valid. Taking rooms 1
  // and 3 out of five moves a mark on room 4 to 3 and then to 2.
  for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
    const std::size_t r = *it;
    group.rooms.erase(group.rooms.begin() + static_cast<std::ptrdiff_t>(r));
    // The room's own marks are erased before the others shift down. The other way round, marks of
    // room r + 1 would already carry r and be erased with them.
    std::erase_if(group.marks, [r](const PlanMark& m) { return m.room_index == r; });
    for (PlanMark& m : group.marks) {
      if (m.room_index && *m.room_index > r) --*m.room_index;
    }
    std::erase_if(group.start_marks, [r](const StartMarkRecord& m) { return m.room_index == r; });
    for (StartMarkRecord& m : group.start_marks) {
      if (m.room_index > r) --m.room_index;
    }
  }
  recompute_group_bounds(group);
}

// Gives nothing both when the union itself fails and when its result cannot be reduced to a single
// outline. The main pass reports either case as parts that do not touch.
std::optional<geom::Shape> united_floor(std::span<const PlanRoom* const> parts) {
  std::vector<geom::Shape> shapes;
  for (const PlanRoom* part : parts) {
    for (geom::Shape& shape : room_floor_shapes(*part)) shapes.push_back(std::move(shape));
  }
  auto united = geom::union_shapes(shapes);
  if (!united) return std::nullopt;
  return single_outline(std::move(*united));
}

}  // namespace

units::Length shape_perimeter(const geom::Shape& shape) {
  units::Length sum = 0;
  const auto add_ring = [&](const Ring& ring) {
    for (std::size_t k = 0; k < ring.size(); ++k) {
      // The modulo joins the last corner to the first. An empty ring never enters the loop, so
      // there is no division by zero.
      sum = base::saturating_add(sum, distance(ring[k], ring[(k + 1) % ring.size()]));
    }
  };
  add_ring(shape.outline);
  for (const Ring& hole : shape.holes) add_ring(hole);
  return sum;
}

std::optional<CornerSource> corner_source(std::span<const PlanRoom* const> parts,
                                          std::span<const std::string> part_names, PlanPoint corner,
                                          std::size_t index) {
  for (std::size_t i = 0; i < parts.size() && i < part_names.size(); ++i) {
    const Ring& outline = parts[i]->outline;
    // Corners must match exactly. One that two parts share is credited to the earlier part only,
    // at its first place in that part's outline.
    const auto at = std::ranges::find(outline, corner);
    if (at == outline.end()) continue;
    return CornerSource{part_names[i], index, static_cast<std::size_t>(at - outline.begin())};
  }
  return std::nullopt;
}

SquaredDistance squared_distance(PlanPoint a, PlanPoint b) {
  // Widening before subtracting keeps the difference of two far-apart 64-bit values from
  // overflowing. Each difference stays below 2^64, so each square fits in 128 unsigned bits and
  // only the sum can run over.
  const base::u128 dx = base::magnitude128(i128{a.x} - b.x);
  const base::u128 dy = base::magnitude128(i128{a.y} - b.y);
  SquaredDistance d;
  // The flag is compared before the low bits, so a sum that ran over ranks as further than one
  // that did not, however small its low part is.
  d.past_128_bits = __builtin_add_overflow(dx * dx, dy * dy, &d.low);
  return d;
}

NearestCorner nearest_corner(std::span<const PlanPoint> points, std::size_t first, std::size_t end,
                             PlanPoint target, NearestCorner best) {
  for (std::size_t k = first; k < end && k < points.size(); ++k) {
    const SquaredDistance d = squared_distance(points[k], target);
    // A strict comparison keeps `best` on a tie, which is what lets callers give the earlier
    // corner precedence by passing it in.
    if (d < best.squared) best = NearestCorner{d, k};
  }
  return best;
}

std::vector<CornerSource> merged_corner_sources(std::span<const PlanPoint> outline,
                                                std::size_t start,
                                                std::span<const PlanRoom* const> parts,
                                                std::span<const std::string> part_names) {
  std::vector<CornerSource> sources;
  for (std::size_t k = start; k < outline.size(); ++k) {
    // Corners without a source are skipped, so a position in the result is not a corner number;
    // each entry carries its own index for that.
    if (auto source = corner_source(parts, part_names, outline[k], k))
      sources.push_back(std::move(*source));
  }
  return sources;
}

std::vector<std::string> part_notes(std::span<const PlanRoom* const> parts,
                                    const PlanRoom* further) {
  std::vector<std::string> notes;
  const auto add = [&](const PlanRoom& room) {
    for (const std::string& note : room.assumption_texts) notes.push_back(room.id + ": " + note);
  };
  for (const PlanRoom* part : parts) add(*part);
  if (further) add(*further);
  return notes;
}

std::vector<PointPair> part_wall_segments(std::span<const PlanRoom* const> parts,
                                          std::span<const PointPair> further) {
  std::vector<PointPair> segments;
  for (const PlanRoom* part : parts)
    segments.insert(segments.end(), part->on_walls.begin(), part->on_walls.end());
  segments.insert(segments.end(), further.begin(), further.end());
  return segments;
}

std::vector<std::size_t> part_rooms_of_group(std::span<const RoomRef> refs, std::size_t group) {
  std::vector<std::size_t> rooms;
  for (const RoomRef& ref : refs)
    if (ref.group == group) rooms.push_back(ref.room);
  return rooms;
}

// Until the merge loop ends, `groups` is only read. Changing it earlier would break both the index
// pairs in take_off and the pointers handed to the helpers.
std::vector<MergeProblem> build_merged_rooms(std::vector<PlanGroup>& groups, const job::Job& job,
                                             const std::optional<std::string>& focus) {
  std::vector<MergeProblem> problems;
  std::vector<RoomRef> take_off;
  if (job.baked) {
    for (const std::string& id : *job.baked) {
      const auto ref = first_room(groups, id);
      // Ids that are not on the plan and repeated ids are passed over without a problem, and a
      // baked id that names a room of another kind has no effect.
      if (!ref || listed(take_off, *ref)) continue;
      if (room_kind(groups[ref->group].rooms[ref->room]) == RoomKind::measured) {
        take_off.push_back(*ref);
      }
    }
  }
  std::vector<std::string> known;
  for (const PlanGroup& group : groups) {
    for (const PlanRoom& room : group.rooms) known.push_back(room.id);
  }
  std::vector<PlanGroup> built;
  if (job.merges) {
    for (const job::Merge& merge : *job.merges) {
      // The merge being edited, and one whose id a room on the plan already uses, are skipped
      // without a problem.
      if ((focus && merge.id == *focus) || std::ranges::find(known, merge.id) != known.end()) {
        continue;
      }
      // The id is noted before the merge is tried, so a second merge with the same id is skipped
      // even when the first one fails.
      known.push_back(merge.id);
      std::vector<RoomRef> refs;
      std::optional<MergeProblem> problem;
      for (const std::string& part : merge.parts) {
        const auto ref = first_room(groups, part);
        // A part that is missing, already baked, used by an earlier merge or named twice in this
        // one gives the same problem. Merges built in this pass sit in `built`, which is not
        // searched, so they cannot serve as parts here.
        if (!ref || listed(take_off, *ref) || listed(refs, *ref)) {
          problem = MergeProblem{MergeProblemKind::PartNotOnPlan, part, merge.id};
          break;
        }
        if (groups[ref->group].kind == PlanGroupKind::unplaced) {
          problem = MergeProblem{MergeProblemKind::PartNotPlaced, part, merge.id};
          break;
        }
        refs.push_back(*ref);
      }
      std::vector<const PlanRoom*> parts;
      std::vector<const PlanGroup*> part_groups;
      for (const RoomRef& ref : refs) {
        parts.push_back(&groups[ref.group].rooms[ref.room]);
        part_groups.push_back(&groups[ref.group]);
      }
      std::optional<geom::Shape> outline;
      if (!problem) {
        // Runs only when each part was found, since after a problem `parts` holds just those that
        // came before it.
        outline = united_floor(parts);
        if (!outline) problem = MergeProblem{MergeProblemKind::PartsDontTouch, "", merge.id};
      }
      if (!problem) {
        std::vector<PlanRoom> part_rooms;
        for (const PlanRoom* part : parts) part_rooms.push_back(*part);
        if (!std::holds_alternative<HolesKept>(check_merged_holes(*outline, part_rooms, {}))) {
          problem = MergeProblem{MergeProblemKind::HoleInside, "", merge.id};
        }
      }
      if (problem) {
        problems.push_back(std::move(*problem));
        continue;
      }
      built.push_back(merged_group(job, merge, *outline, parts, part_groups));
      // Parts are claimed only after the merge succeeded, so a failed merge leaves them free for a
      // later one.
      take_off.insert(take_off.end(), refs.begin(), refs.end());
    }
  }
  for (std::size_t g = 0; g < groups.size(); ++g)
    take_rooms_off(groups[g], part_rooms_of_group(take_off, g));
  // Groups of other kinds stay even with no rooms left, so the search below can still find them by
  // their section and source ids.
  std::erase_if(
      groups, [](const PlanGroup& g) { return g.kind == PlanGroupKind::drawn && g.rooms.empty(); });
  // Removal comes before appending because the group indices stored below must be final.
  const std::size_t first_built = groups.size();
  for (PlanGroup& group : built) groups.push_back(std::move(group));
  for (std::size_t m = first_built; m < groups.size(); ++m) {
    MergeComposition& info = *groups[m].rooms[0].merge;
    for (const PartSource& source : info.part_sources) {
      std::optional<std::size_t> index;
      // A group whose own placement names the part's room is preferred. The match on section and
      // source ids is tried only when there is none.
      for (std::size_t g = 0; g < groups.size() && !index; ++g) {
        if (groups[g].own_placement && groups[g].own_placement->room_id == source.room_id)
          index = g;
      }
      for (std::size_t g = 0; g < groups.size() && !index; ++g) {
        const PlanGroupKind kind = groups[g].kind;
        if (kind != PlanGroupKind::drawn && kind != PlanGroupKind::merged &&
            groups[g].section_id == source.section_id && groups[g].source_id == source.source_id) {
          index = g;
        }
      }
      // Several parts from one group leave a single entry.
      if (index && std::ranges::find(info.part_groups, *index) == info.part_groups.end()) {
        info.part_groups.push_back(*index);
      }
    }
  }
  return problems;
}

std::optional<FocusMerge> focused_merge_outline(const job::Job& job,
                                                std::span<const PlanGroup> groups,
                                                std::string_view focus) {
  const std::optional<std::size_t> index = job::find_merge(job, focus);
  if (!index) return std::nullopt;
  const job::Merge& merge = (*job.merges)[*index];
  std::vector<const PlanRoom*> parts;
  std::vector<PlanRoom> part_rooms;
  for (const std::string& part : merge.parts) {
    // A part that is not on the plan is left out here instead of stopping the merge, so the
    // outline can cover just the parts that remain.
    if (const auto ref = first_room(groups, part)) {
      parts.push_back(&groups[ref->group].rooms[ref->room]);
      part_rooms.push_back(*parts.back());
    }
  }
  FocusMerge out{merge.id, merge.name, merge.parts, {}};
  const std::optional<geom::Shape> outline = united_floor(parts);
  if (outline && std::holds_alternative<HolesKept>(check_merged_holes(*outline, part_rooms, {}))) {
    out.floor.push_back(outline->outline);
  }
  return out;
}

std::vector<PartSource> measured_part_refs(std::span<const PlanRoom* const> parts,
                                           std::span<const PlanGroup* const> groups) {
  std::vector<PartSource> out;
  for (std::size_t i = 0; i < parts.size() && i < groups.size(); ++i) {
    const RoomKind kind = room_kind(*parts[i]);
    if (kind == RoomKind::drawn || kind == RoomKind::merged) continue;
    out.push_back(PartSource{groups[i]->section_id, groups[i]->source_id, parts[i]->id});
  }
  return out;
}

std::vector<bool> marks_on_parts(std::span<const PlanMark> marks, const PlanGroup& group,
                                 std::span<const std::size_t> part_rooms) {
  std::vector<bool> out;
  out.reserve(marks.size());
  const PlanItemIndex index = plan_item_index(group);
  for (const PlanMark& mark : marks) {
    // A room index outside the group counts as no room, so such a mark is looked up by its item
    // like one without an index.
    if (mark.room_index && *mark.room_index < group.rooms.size()) {
      out.push_back(false);
      continue;
    }
    // The filter accepts every room, so the rooms about to be taken off are searched as well; they
    // are the ones asked about.
    const MarkSpot spot = locate_plan_item(group, index, mark, [](std::size_t) { return true; });
    out.push_back(spot.room && std::ranges::find(part_rooms, *spot.room) != part_rooms.end());
  }
  return out;
}

}  // namespace rebuild
}  // namespace plyfold::plan
