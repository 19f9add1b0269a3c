#pragma once
// Order totals of one hard-surface product over the rooms laid with it:
// floor area, area with waste and cartons, in exact whole numbers.
#include <cstdint>
#include <optional>
#include <span>

#include "base/int128.hpp"
#include "units/length.hpp"

namespace plyfold::job {
inline namespace derived {

// One room laid with the product: its floor area and the waste decided for
// it, if any is known.
struct HardRoomArea {
  units::Area area = 0;
  std::optional<std::uint32_t> waste_tenths;
  bool operator==(const HardRoomArea&) const = default;
};

struct HardOrderTotals {
  // Rooms' areas, each below 0 counting as 0; stops at the 64-bit maximum.
  units::Area area = 0;
  // Sum of area x (1,000 + waste tenths): the area with waste, times 1,000.
  // Absent when a room with floor has no waste.
  std::optional<base::u128> waste_sum;
  std::optional<std::int64_t> box_sf;   // hundredths of a square foot, over 0
  std::optional<std::int64_t> cartons;  // needs both of the above
  std::optional<std::uint32_t> pieces;  // carried through for the wording
  bool operator==(const HardOrderTotals&) const = default;
};

HardOrderTotals hard_order_totals(std::span<const HardRoomArea> rooms,
                                  std::optional<std::int64_t> box_sf_hundredths,
                                  std::optional<std::uint32_t> pieces);

// The area with waste in hundredths of a square foot, always rounded up.
std::optional<std::int64_t> area_with_waste_hundredths(const HardOrderTotals& totals);

// The floor area in hundredths of a square foot, to the nearest.
std::int64_t floor_area_hundredths(const HardOrderTotals& totals);

}  // namespace derived
}  // namespace plyfold::job
