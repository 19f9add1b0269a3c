#pragma once
// Small services around outline edits, for the canvas, the panels and the
// commands: the two corners of a wall, whole-inch snapping of a point, the
// typed box size "W x L", the outline of a box, the heading of a measured
// carpet edge and the filter of groups that new stairs line up with. None
// of them changes the job or the plan.
//
// Thread rule: pure functions; any thread may call them at once.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/int128.hpp"
#include "geom/point.hpp"
#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::plan::snap {

// The corners wall i runs between: (i, (i + 1) mod n), counting n as 1 for
// a room with no corners so that nothing divides by zero. i is not checked.
std::pair<std::uint64_t, std::uint64_t> wall_ends(std::uint64_t n, std::uint64_t i);

// Which coordinates snap_point_whole_inches moves.
inline constexpr std::uint32_t snap_x = 1;
inline constexpr std::uint32_t snap_y = 256;

// The point with x (flag bit 0) and y (bit 8) moved to the nearest whole
// inch counted from the plan's centre, halves away from the centre; at the
// ends of the 64-bit range the rounding stops at the last whole inch.
geom::PlanPoint snap_point_whole_inches(const Plan& plan, geom::PlanPoint point,
                                        std::uint32_t flags);

// A box size as typed: the width along x and the length along y.
struct TypedSize {
  units::Length width = 0;
  units::Length length = 0;

  bool operator==(const TypedSize&) const = default;
};

// "12'0 x 10'6" (also with X or ×, blanks or none): both sizes above 0, or
// the message to show.
std::expected<TypedSize, std::string> parse_size_w_x_l(std::string_view text);

// The box with corners (x1, y1) and (x2, y2), starting at (x1, y1) and
// turning so that its signed area is never negative.
std::vector<geom::PlanPoint> rectangle_ring(units::Length x1, units::Length y1, units::Length x2,
                                            units::Length y2);

// "Carpet edge at <position> (measured)", the second text after the
// position when there is one.
std::string carpet_edge_heading(std::string_view position, std::optional<std::string_view> second);

// The groups new stairs may line up with: any but a measured section not
// yet placed on the plan.
bool placed_group_filter(const PlanGroup& group);

// |a - b|, exact.
base::u128 exact_gap(units::Length a, units::Length b);

}  // namespace plyfold::plan::snap
