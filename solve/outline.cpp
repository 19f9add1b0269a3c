/*
 * Answers exact questions about a ring of corners and about the references its corners are written
 * with. check_ring decides whether a ring can be a floor at all, and the length, perimeter and
 * total routines build on wall_end_points, which closes the ring. Sums are checked, and one that
 * does not fit comes back as nothing or as a too-big problem. The reference routines walk a name,
 * a list or a reading through a wall, calling themselves for the nested parts.
 */
#include "solve/outline.hpp"

#include <string>

#include "base/arith.hpp"
#include "geom/predicates.hpp"
#include "solve/distance.hpp"
#include "solve/rings.hpp"

namespace plyfold::solve {

namespace {

using base::i128;

SolveProblem too_big(const RoomLabels& labels) {
  return too_big_problem(labels.section, labels.label);
}

// The 0 is only a filler: the index is ignored when there is no closet.
SolveProblem maybe_in_closet(std::optional<std::uint64_t> closet, SolveProblem problem) {
  return problem_in_closet(closet.has_value(), closet.value_or(0), std::move(problem));
}

std::optional<units::Length> wall_length(const Ring& ring, std::size_t wall) {
  const auto [a, b] = wall_end_points(ring, wall);
  return rounded_distance(abs_difference(a.x, b.x), abs_difference(a.y, b.y));
}

void axes_of(const job::Ref& ref, const SectionMarks& marks, std::vector<job::Axis>& out) {
  if (const std::string* name = ref.as_name()) {
    // A mark without a known axis adds nothing, so the result can be empty or shorter than the
    // reference.
    if (const auto axis = mark_axis(marks, *name)) out.push_back(*axis);
    return;
  }
  if (const auto* list = ref.as_list()) {
    for (const job::Ref& element : *list) axes_of(element, marks, out);
    return;
  }
  // A reference that is neither a name nor a list is taken to be a reading through a wall, so the
  // pointer is used untested.
  const job::Through& through = *ref.as_through();
  const bool across_x = through.toward == job::Toward::left || through.toward == job::Toward::right;
  // The reading's own direction comes first, then the axes of what it is read from. Going left
  // from a mark on x gives x twice; repeats are kept.
  out.push_back(across_x ? job::Axis::x : job::Axis::y);
  axes_of(*through.through, marks, out);
}

bool names_directly(const job::Ref& ref, std::string_view mark) {
  if (const std::string* name = ref.as_name()) return *name == mark;
  if (const auto* list = ref.as_list()) {
    for (const job::Ref& element : *list) {
      if (names_directly(element, mark)) return true;
    }
  }
  return false;
}

}  // namespace

Problems one_problem(SolveProblem problem) {
  Problems out;
  out.push_back(std::move(problem));
  return out;
}

std::expected<units::Area, Problems> check_ring(const RoomLabels& labels, const Ring& ring,
                                                std::optional<std::uint64_t> closet) {
  // Crossings are looked for before the area, because the loops of a crossing ring can cancel in
  // the shoelace sum and give a figure that means nothing.
  const auto crossings = ring_crossings(ring);
  if (!crossings) return std::unexpected(one_problem(maybe_in_closet(closet, too_big(labels))));
  if (!crossings->empty()) {
    Problems out;
    for (const auto& c : *crossings) {
      out.push_back(maybe_in_closet(
          closet,
          SolveProblem{problem::WallsCross{labels.section, labels.label, c[0], c[1], c[2], c[3]}}));
    }
    return std::unexpected(std::move(out));
  }
  const auto sum = ring_double_area(ring);
  if (!sum) return std::unexpected(one_problem(maybe_in_closet(closet, too_big(labels))));
  // The sign only tells which way the ring turns, so corners listed in either direction are
  // accepted.
  const base::u128 doubled = base::magnitude128(*sum);
  // The limit is on the doubled figure, so the halved area is always below 2 to the power 63.
  if (doubled >= (static_cast<base::u128>(1) << 64)) {
    return std::unexpected(one_problem(maybe_in_closet(closet, too_big(labels))));
  }
  // Halving drops an odd half unit. The corners (0, 0), (1, 0) and (0, 1) double to 1, which
  // halves to 0 and is reported as no floor area.
  const units::Area area = static_cast<units::Area>(doubled / 2);
  if (area == 0) {
    return std::unexpected(one_problem(
        maybe_in_closet(closet, SolveProblem{problem::NoFloorArea{labels.section, labels.label}})));
  }
  return area;
}

std::expected<units::Length, Problems> ring_wall_length(const RoomLabels& labels, const Ring& ring,
                                                        std::size_t wall) {
  const auto length = wall_length(ring, wall);
  if (!length) return std::unexpected(one_problem(too_big(labels)));
  return *length;
}

// Adds the rounded wall lengths, so it can differ slightly from a rounded exact perimeter. An
// empty ring gives 0.
std::optional<units::Length> outline_perimeter(const Ring& ring) {
  units::Length total = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const auto length = wall_length(ring, i);
    if (!length) return std::nullopt;
    const auto sum = base::checked_add(total, *length);
    if (!sum) return std::nullopt;
    total = *sum;
  }
  return total;
}

// The ring must not be empty, since the remainder divides by its size, and the wall must be below
// that size. With four corners, wall 3 runs from corner 3 to corner 0.
std::pair<geom::PlanPoint, geom::PlanPoint> wall_end_points(const Ring& ring, std::size_t wall) {
  return {ring[wall], ring[(wall + 1) % ring.size()]};
}

std::optional<base::i128> ring_double_area(const Ring& ring) {
  return geom::doubled_area_checked(ring);
}

std::vector<job::Axis> ref_axes(const job::Ref& ref, const SectionMarks& marks) {
  std::vector<job::Axis> out;
  axes_of(ref, marks, out);
  return out;
}

std::optional<job::Axis> mark_axis(const SectionMarks& marks, const std::string& mark) {
  const auto found = marks.mark_axes.find(mark);
  if (found == marks.mark_axes.end()) return std::nullopt;
  return found->second;
}

bool corner_uses_mark(job::Axis axis, std::string_view mark, const job::Corner& corner) {
  return names_directly(axis == job::Axis::x ? corner.x : corner.y, mark);
}

std::expected<units::Length, Problems> opening_totals(const RoomLabels& labels, const Ring& ring,
                                                      const WallTally& total) {
  units::Length sum = 0;
  for (const auto& [wall, widths] : total) {
    const auto length = ring_wall_length(labels, ring, static_cast<std::size_t>(wall));
    if (!length) return std::unexpected(length.error());
    // Each wall counts for no more than its own length: doors of 60 and 50 on a wall of 100 add
    // 100, not 110.
    const auto next = base::checked_add(sum, std::min(*length, widths));
    if (!next) return std::unexpected(one_problem(too_big(labels)));
    sum = *next;
  }
  return sum;
}

std::optional<units::Area> room_floor_total(units::Area area,
                                            const std::vector<PlacedCloset>& closets) {
  units::Area total = area;
  for (const PlacedCloset& closet : closets) {
    auto next = base::checked_add(total, closet.floor_area);
    if (!next) return std::nullopt;
    total = *next;
    // A closet placed without an opening adds only its floor. A room of 100 with a closet of 20
    // and an opening of 3 comes to 123.
    if (closet.opening) {
      next = base::checked_add(total, closet.opening->area);
      if (!next) return std::nullopt;
      total = *next;
    }
  }
  return total;
}

void ref_wall_thicknesses(const job::Ref& ref, units::Length fallback,
                          std::vector<units::Length>& out) {
  if (ref.as_name()) return;
  if (const auto* list = ref.as_list()) {
    for (const job::Ref& element : *list) ref_wall_thicknesses(element, fallback, out);
    return;
  }
  const job::Through& through = *ref.as_through();
  // A wall with no thickness written takes the fallback, but one whose text does not parse adds
  // nothing. Walls come outermost first, with repeats kept, so a caller can see whether they
  // agree.
  if (!through.wall) {
    out.push_back(fallback);
  } else if (const auto read = units::parse_length(*through.wall)) {
    out.push_back(*read);
  }
  ref_wall_thicknesses(*through.through, fallback, out);
}

}  // namespace plyfold::solve
