#pragma once
// Groups without a saved position set out in rows, left to right in plan
// order. The row width is chosen so the whole lies closest to a wanted
// shape, 4 wide by 3 high on the plan.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "geom/point.hpp"
#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace rebuild {

struct BoxSize {
  units::Length width = 0;
  units::Length height = 0;

  bool operator==(const BoxSize&) const = default;
};

// The wanted overall shape: `across` wide by `down` high.
struct RowRatio {
  std::int64_t across = 4;
  std::int64_t down = 3;

  bool operator==(const RowRatio&) const = default;
};

// Room left between boxes in a row, and between rows.
inline constexpr units::Length row_gap_across = 1152;  // 6 feet
inline constexpr units::Length row_gap_down = 1536;    // 8 feet

// Where each box goes, in input order, the first at `start`; nothing for
// no boxes. Every row width that some run of neighbouring boxes fills
// exactly is tried, and the narrowest whose overall box comes nearest the
// ratio wins.
std::optional<std::vector<geom::PlanPoint>> arrange_in_rows(std::span<const BoxSize> sizes,
                                                            geom::PlanPoint start, RowRatio ratio);

// Width and height of each group's box as it stands now, start point
// included unless hidden; 0 by 0 for a group with nothing to bound.
std::vector<BoxSize> group_sizes(std::span<const PlanGroup> groups);

// Lays the groups out in rows from (0, 0), moving each unturned so that
// its box starts where its row put it.
void arrange_groups_in_rows(std::span<PlanGroup> groups);

}  // namespace rebuild
}  // namespace plyfold::plan
