#pragma once
// One order line for every hard-surface (boxed) product of a job's layout:
// the rooms and stairs it covers, their waste and where it comes from, the
// floor area, the cartons and one description line per room. A herringbone
// floor's waste is worked out per set of connected rooms from the length
// of the set's outer edge (a one-foot strip along every foot of edge).
//
// Everything is rebuilt from the job and the plan on each call; nothing is
// kept. Nothing fails: missing inputs leave fields absent and sums
// saturate. Any thread, on values it owns or only reads.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "job/job.hpp"
#include "plan/model/plan.hpp"
#include "report/order_line.hpp"

namespace plyfold::report {

// One ordinary (not stairs) room laid with the product.
struct HardRoomRecord {
  std::string id;
  std::string name;
  units::Area area = 0;  // square sixteenths

  bool operator==(const HardRoomRecord&) const = default;
};

// One line per boxed product of the job's layout, in product order; none
// without a layout. `shop_waste` is the shop's hard-surface waste setting.
std::vector<HardOrderLine> hard_order_lines(const job::Job& job, const plan::Plan& plan,
                                            std::optional<std::uint16_t> shop_waste);

// The line of the boxed product at `product_index`. `unnamed` counts the
// unnamed products met so far in one walk over the products (start at 0);
// an unnamed product raises it.
HardOrderLine hard_order_line(const job::Job& job, const plan::Plan& plan,
                              std::size_t product_index, std::optional<std::uint16_t> shop_waste,
                              std::uint32_t& unnamed);

// The records' rooms joined by doorways or open walls into sets: each set
// lists indexes into `ids`, ascending; sets come by their smallest member.
std::vector<std::vector<std::size_t>> connected_room_sets(const plan::Plan& plan,
                                                          std::span<const std::string> ids);

// One waste group per set: its rooms' names, their area, the set's edge
// and the waste e x 192,000 / a (halves up), absent for a set without floor
// or a waste past 32 bits.
std::vector<WasteGroup> herringbone_waste_groups(std::span<const std::vector<std::size_t>> sets,
                                                 std::span<const HardRoomRecord> records,
                                                 const plan::Plan& plan);

// The outer edge of a set of rooms, in sixteenths: their perimeters less
// the doorways and shared walls between them (each taken off on both
// sides once); never below 0.
units::Length herringbone_edge_length(const plan::Plan& plan, std::span<const std::string> ids);

// (room name, "<line name>, <install> - <area><waste part> - <joists>"), or
// nothing when the entry's install method is not set.
std::optional<std::pair<std::string, std::string>> hard_room_line(
    std::string_view line_name, std::span<const WasteGroup> groups,
    std::span<const HardRoomRecord> records, const job::Job& job,
    const plan::HardSurfaceEntry& entry);

}  // namespace plyfold::report
