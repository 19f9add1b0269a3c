#pragma once
// Merged rooms rebuilt from their parts on every recompute. The job keeps a
// merged room only as a Merge record (its id, name, parts and optional
// start); each recompute unites the parts' floors as they stand, carries
// the parts' doors that still stand on an outside wall and their windows,
// works out the start corner, areas, lengths and texts, and takes the
// parts off the plan. A merge that cannot be built leaves its parts where
// they are and gives one MergeProblem. The same pass takes baked measured
// rooms off the plan. The merge the editor has open under Edit parts is
// left out, and focused_merge_outline gives its outline instead.
//
// Thread rule: pure functions of their inputs (build_merged_rooms changes
// only the group list it is given); any thread may call them at once.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/int128.hpp"
#include "geom/point.hpp"
#include "job/job.hpp"
#include "plan/model/merge_parts.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan {
inline namespace rebuild {

// Builds every merge of the job, in stored order, onto the groups (placed
// sections, drawn rooms and stairs already in the list): the merged groups
// are appended, the parts and baked rooms taken off, drawn groups left
// empty removed. Gives the problems in merge order.
std::vector<MergeProblem> build_merged_rooms(std::vector<PlanGroup>& groups, const job::Job& job,
                                             const std::optional<std::string>& focus);

// The merge with the focus id and the outer ring of its parts' united
// floor, empty when they do not unite cleanly or lose or gain a hole;
// nothing when the job has no such merge.
std::optional<FocusMerge> focused_merge_outline(const job::Job& job,
                                                std::span<const PlanGroup> groups,
                                                std::string_view focus);

// The first part, in order, whose outline has the merged corner `corner`
// (at `index` in the merged outline); nothing for a corner the union made.
std::optional<CornerSource> corner_source(std::span<const PlanRoom* const> parts,
                                          std::span<const std::string> part_names,
                                          geom::PlanPoint corner, std::size_t index);

// Every merged corner from `start` on that a part has (corner_source's
// rule), in corner order.
std::vector<CornerSource> merged_corner_sources(std::span<const geom::PlanPoint> outline,
                                                std::size_t start,
                                                std::span<const PlanRoom* const> parts,
                                                std::span<const std::string> part_names);

// dx² + dy² exactly: the low 128 bits and whether the sum ran past them.
struct SquaredDistance {
  bool past_128_bits = false;
  base::u128 low = 0;

  friend auto operator<=>(const SquaredDistance&, const SquaredDistance&) = default;
};
SquaredDistance squared_distance(geom::PlanPoint a, geom::PlanPoint b);

struct NearestCorner {
  SquaredDistance squared;
  std::size_t index = 0;

  bool operator==(const NearestCorner&) const = default;
};

// The point of points[first, end) nearer the target than `best`, the
// earliest of equally near ones; `best` when none is strictly nearer.
NearestCorner nearest_corner(std::span<const geom::PlanPoint> points, std::size_t first,
                             std::size_t end, geom::PlanPoint target, NearestCorner best);

// Each part's notes, then the further room's, as "<room id>: <note>".
std::vector<std::string> part_notes(std::span<const PlanRoom* const> parts,
                                    const PlanRoom* further);

// The parts' drawing segments part by part, then the further ones.
std::vector<PointPair> part_wall_segments(std::span<const PlanRoom* const> parts,
                                          std::span<const PointPair> further);

// The room indices of the refs in that group, in list order.
std::vector<std::size_t> part_rooms_of_group(std::span<const RoomRef> refs, std::size_t group);

// For each part, in order, that is neither drawn nor merged: the two
// names of its plan group (section and start point ids) and its own id.
// `groups` holds each part's group, one for one.
std::vector<PartSource> measured_part_refs(std::span<const PlanRoom* const> parts,
                                           std::span<const PlanGroup* const> groups);

// One flag per mark of the group: the mark names no room of the group
// and the item it stands on lies in one of `part_rooms` (rooms a merge or
// a bake takes off the plan). A mark that names its room is never looked
// up and gives false.
std::vector<bool> marks_on_parts(std::span<const PlanMark> marks, const PlanGroup& group,
                                 std::span<const std::size_t> part_rooms);

// The sum of every edge's rounded length, the outline's and each hole's,
// each ring closed, saturating.
units::Length shape_perimeter(const geom::Shape& shape);

}  // namespace rebuild
}  // namespace plyfold::plan
