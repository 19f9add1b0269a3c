/*
 * Turns the solver's answer for one room into the lists of its plan record and works out which
 * stretches of a wall are taken. The growth flags found for the room's start point go to the
 * functions that turn points, so outlines, closets and on-mark segments are mirrored alike.
 * Comparing references and looking up overridden marks together give the changed flags. For
 * openings, one fit test on the saved offset also sets the laying order, and the taken spans join
 * closets with openings laid earlier.
 */
#include "plan/rooms/measured_lists.hpp"

#include <algorithm>
#include <utility>

#include "base/arith.hpp"
#include "job/checks/lookup.hpp"
#include "plan/model/plan_queries.hpp"
#include "plan/rooms/corner_runs.hpp"
#include "plan/rooms/measured_room.hpp"
#include "solve/exact_queries.hpp"
#include "solve/solved_queries.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace rooms {

namespace {

using geom::PlanPoint;

bool same_wall_either_way(const job::WallPair& a, const job::WallPair& b) {
  return (a.from == b.from && a.to == b.to) || (a.from == b.to && a.to == b.from);
}

// A changed number counts only for a mark the section measured: an
// override left over for an id the section no longer has changes nothing.
bool names_changed_mark(const job::Job& job, std::string_view section, const job::Ref& ref) {
  const auto found = std::ranges::find(job.sections, section, &job::Section::id);
  if (found == job.sections.end()) return false;
  const std::vector<std::string> ids = ref_ids(ref);
  return std::ranges::any_of(ids, [&](const std::string& id) {
    return std::ranges::any_of(found->marks, [&](const job::Mark& m) { return m.id == id; }) &&
           job::mark_override(job, section, id).has_value();
  });
}

bool wall_changed(const job::Job& job, std::string_view section, const job::Corner& a,
                  const job::Corner& b) {
  // A reference shared by both corners moves them alike, so an axis counts just where its
  // references differ. With x a and a, y b and c, an override on a leaves the wall unflagged and
  // one on c flags it.
  if (!ref_values_equal(a.x, b.x) &&
      (names_changed_mark(job, section, a.x) || names_changed_mark(job, section, b.x)))
    return true;
  if (ref_values_equal(a.y, b.y)) return false;
  return names_changed_mark(job, section, a.y) || names_changed_mark(job, section, b.y);
}

void append_changed_flags(std::vector<bool>& flags, const job::Job& job, std::string_view section,
                          std::span<const job::Corner> corners) {
  const std::size_t n = corners.size();
  // The last wall closes the ring: with 4 corners, i = 3 pairs corner 3 with corner 0. An empty
  // list adds no flag and does not reach the remainder by zero.
  for (std::size_t i = 0; i < n; ++i)
    flags.push_back(wall_changed(job, section, corners[i], corners[(i + 1) % n]));
}

}  // namespace

GrowthFlags room_growth_flags(const job::Job& job, const solve::SolvedRoom& solved) {
  for (const job::Section& section : job.sections) {
    if (section.id != solved.section) continue;
    for (const job::Origin& origin : section.origins) {
      if (origin.id != solved.start_point) continue;
      return {origin.grows_x != job::GrowsX::left, origin.grows_y != job::GrowsY::up};
    }
    // The first section with the id settles it: a later one with the same id is not searched for
    // the start point.
    break;
  }
  return {};
}

// With grows_x false, (30, 12) becomes (-30, 12). Plain negation of the lowest 64-bit value would
// overflow; here it becomes the highest.
PlanPoint oriented_point(PlanPoint p, GrowthFlags flags) {
  return {flags.grows_x ? p.x : base::saturating_sub(0, p.x),
          flags.grows_y ? p.y : base::saturating_sub(0, p.y)};
}

// Corner order and count stay as they were, so corner indexes hold for both rings. Mirroring a
// single axis reverses the way the ring turns and mirroring both keeps it, so the turn has to be
// read from the oriented ring.
Ring oriented_ring(std::span<const PlanPoint> points, GrowthFlags flags) {
  Ring out;
  out.reserve(points.size());
  for (const PlanPoint p : points) out.push_back(oriented_point(p, flags));
  return out;
}

std::vector<Ring> closet_outlines_oriented(std::span<const solve::PlacedCloset> closets,
                                           GrowthFlags flags) {
  std::vector<Ring> out;
  out.reserve(closets.size());
  for (const solve::PlacedCloset& closet : closets)
    out.push_back(oriented_ring(closet.outline, flags));
  return out;
}

std::vector<ClosetRings> closet_rings_oriented(
    const std::optional<std::vector<job::Closet>>& job_closets,
    std::span<const solve::PlacedCloset> closets, GrowthFlags flags) {
  std::vector<ClosetRings> out;
  if (!job_closets) return out;
  // Pairing is by position alone, so both lists must keep the same closet order; with 3 job
  // closets and 2 solved ones the third is dropped.
  const std::size_t pairs = std::min(job_closets->size(), closets.size());
  for (std::size_t c = 0; c < pairs; ++c) {
    out.push_back(ClosetRings{oriented_ring(closets[c].opening_corners, flags),
                              oriented_ring(closets[c].outline, flags), (*job_closets)[c].wall});
  }
  return out;
}

// Taken by value so that rings can be moved out of the copy while the caller keeps its doorways
// for the door pass. Empty rings are skipped, so positions here need not match closet numbers.
std::vector<Ring> closet_doorway_rings(std::vector<ClosetRings> rings) {
  std::vector<Ring> out;
  for (ClosetRings& closet : rings) {
    if (!closet.doorway.empty()) out.push_back(std::move(closet.doorway));
  }
  return out;
}

bool ref_values_equal(const job::Ref& a, const job::Ref& b) {
  // Equal forms are settled first, so that once a is known to be a name, list or through, the same
  // accessor on b can be dereferenced below.
  if (a.form.index() != b.form.index()) return false;
  if (const std::string* name = a.as_name()) return *name == *b.as_name();
  if (const std::vector<job::Ref>* list = a.as_list()) {
    const std::vector<job::Ref>& other = *b.as_list();
    return std::ranges::equal(*list, other, ref_values_equal);
  }
  const job::Through& x = *a.as_through();
  const job::Through& y = *b.as_through();
  if (x.wall != y.wall || x.toward != y.toward) return false;
  // A moved-from holder has no value to dereference, so two such holders compare equal and one
  // beside a full one unequal.
  if (x.through.valueless_after_move() || y.through.valueless_after_move())
    return x.through.valueless_after_move() == y.through.valueless_after_move();
  return ref_values_equal(*x.through, *y.through);
}

// door_width_sources gives flag i to wall i, so the order matters: 4 room corners and one closet
// of 4 give flags 0 to 3 for the room and 4 to 7 for the closet.
std::vector<bool> walls_on_changed_numbers(const job::Job& job,
                                           std::span<const job::Corner> corners,
                                           const std::optional<std::vector<job::Closet>>& closets,
                                           std::string_view section) {
  std::vector<bool> flags;
  append_changed_flags(flags, job, section, corners);
  if (closets) {
    for (const job::Closet& closet : *closets)
      append_changed_flags(flags, job, section, closet.corners);
  }
  return flags;
}

std::vector<WindowOnRoom> measured_room_windows(
    const std::optional<std::vector<job::PlacedWindow>>& windows, std::string_view key) {
  std::vector<WindowOnRoom> out;
  if (!windows) return out;
  for (std::size_t i = 0; i < windows->size(); ++i) {
    const job::PlacedWindow& window = (*windows)[i];
    if (window.room != key) continue;
    out.push_back(
        WindowOnRoom{std::string(key), i, 0, false, window.from_corner, window.width, window.wall});
  }
  return out;
}

SpanRecord span_record_of(const WindowOnRoom& window) {
  SpanRecord record{window.index, window.wall, window.from_corner, window.width,
                    {},           0,           window.drawn};
  record.room = window.room;
  return record;
}

// The corners must be the solver's own, since they are turned here; corners already oriented would
// be mirrored twice and land back where they began.
std::vector<PointPair> on_mark_wall_segments(std::span<const solve::OnMarkWall> on_walls,
                                             std::span<const PlanPoint> corners,
                                             GrowthFlags flags) {
  std::vector<PointPair> out;
  for (const solve::OnMarkWall& on : on_walls) {
    if (on.from_corner >= corners.size() || on.to_corner >= corners.size()) continue;
    out.push_back(PointPair{oriented_point(corners[on.from_corner], flags),
                            oriented_point(corners[on.to_corner], flags)});
  }
  return out;
}

std::vector<std::string> closet_area_texts(std::span<const solve::PlacedCloset> closets) {
  std::vector<std::string> out;
  out.reserve(closets.size());
  for (const solve::PlacedCloset& closet : closets) {
    units::Area area = closet.floor_area;
    // The doorway's floor is length times thickness: 480 by 72 adds 34560 to the closet's floor
    // area.
    if (closet.opening) {
      area = base::saturating_add(
          area, base::saturating_mul(closet.opening->length, closet.opening->thickness));
    }
    out.push_back(units::fmt_area(area));
  }
  return out;
}

std::vector<std::string> assumption_text_list(const job::Job& job, std::string_view section,
                                              std::span<const solve::Assumption> assumptions) {
  std::vector<std::string> out;
  out.reserve(assumptions.size());
  for (const solve::Assumption& a : assumptions)
    out.push_back(solve::assumption_texts(job, section, a));
  return out;
}

std::optional<units::Length> fitting_placed_offset(std::span<const PlacedOffset> placed,
                                                   std::size_t index, const job::Opening& opening,
                                                   std::span<const PlanPoint> corners,
                                                   const solve::SolvedRoom& solved) {
  const auto entry = std::ranges::find(placed, index, &PlacedOffset::opening);
  if (entry == placed.end()) return std::nullopt;
  if (opening.wall.from >= corners.size() || opening.wall.to >= corners.size()) return std::nullopt;
  const PlanPoint a = corners[opening.wall.from];
  const PlanPoint b = corners[opening.wall.to];
  const std::optional<units::Length> length = solve::point_distance(a.x, a.y, b.x, b.y);
  if (!length) return std::nullopt;
  const units::Length width = solve::opening_width(opening, solved, index);
  // Touching the far corner still fits: on a wall of 1000 a width of 400 takes offset 600 but not
  // 601. The sum saturates because a wrapped one could come out negative and pass.
  if (base::saturating_add(entry->offset, width) > *length) return std::nullopt;
  if (entry->offset < 0 || opening.at) return std::nullopt;
  return entry->offset;
}

std::vector<std::size_t> opening_placement_order(std::span<const job::Opening> openings,
                                                 std::span<const PlacedOffset> placed,
                                                 std::span<const PlanPoint> corners,
                                                 const solve::SolvedRoom& solved) {
  std::vector<std::size_t> fits;
  std::vector<std::size_t> rest;
  // With 4 openings and a fitting spot for opening 2 alone, the order is 2, 0, 1, 3.
  for (std::size_t i = 0; i < openings.size(); ++i) {
    (fitting_placed_offset(placed, i, openings[i], corners, solved) ? fits : rest).push_back(i);
  }
  fits.insert(fits.end(), rest.begin(), rest.end());
  return fits;
}

std::vector<AlongSpan> closet_spans_on_wall(const job::WallPair& wall,
                                            std::span<const ClosetRings> closets,
                                            const WallLine& line) {
  std::vector<AlongSpan> out;
  for (const ClosetRings& closet : closets) {
    if (!same_wall_either_way(closet.wall, wall)) continue;
    // Distances run from line.start along the opening's wall, whichever way the closet names it. A
    // closet that gives no run takes nothing.
    if (const auto span =
            run_along_line(line.start, line.direction, closet.doorway, closet.outline))
      out.push_back(*span);
  }
  return out;
}

std::vector<AlongSpan> taken_spans_on_wall(std::span<const AlongSpan> closet_spans,
                                           std::span<const PlacedOpeningSpan> placed,
                                           const job::WallPair& wall, const WallLine& line) {
  std::vector<AlongSpan> out(closet_spans.begin(), closet_spans.end());
  for (const PlacedOpeningSpan& span : placed) {
    if (!same_wall_either_way(span.wall, wall)) continue;
    const PlanPoint ends[] = {span.first_end, span.second_end};
    // The ends are measured again from this wall's start, as the other opening may name the wall
    // the other way round: on a wall of 1000, one laid 100 to 400 from the far corner becomes 600
    // to 900.
    out.push_back(extent_along_direction(ends, line.start, line.direction));
  }
  return out;
}

}  // namespace rooms
}  // namespace plyfold::plan
