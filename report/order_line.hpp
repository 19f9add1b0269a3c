#pragma once
// What one hard-surface (boxed) product of a job needs ordered: its rooms
// and stairs, the waste that applies to them and where it comes from, the
// floor area, the cartons and the plank facts. Plain values, copied freely;
// hard_order_lines in report/hard_lines.hpp builds them and
// report/order_words.hpp words them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/int128.hpp"
#include "units/length.hpp"

namespace plyfold::report {

// Rooms of one line that share one waste. A line that is not laid in
// herringbone has exactly one group holding all its rooms.
struct WasteGroup {
  std::vector<std::string> rooms;      // room names
  std::optional<std::uint32_t> waste;  // tenths of a percent
  units::Area area = 0;                // square sixteenths
  units::Length edge = 0;              // herringbone edge length; 0 for other lays

  bool operator==(const WasteGroup&) const = default;
};

// Where a line's waste comes from.
inline constexpr std::uint8_t waste_from_narrow_plank = 0;  // straight, plank up to 7.5"
inline constexpr std::uint8_t waste_from_wide_plank = 1;    // straight, plank over 7.5"
inline constexpr std::uint8_t waste_from_product = 2;       // the product's own ("yours")
inline constexpr std::uint8_t waste_from_diagonal = 4;
inline constexpr std::uint8_t waste_from_herringbone = 5;  // each group its own
inline constexpr std::uint8_t waste_from_shop = 6;         // the shop's setting
inline constexpr std::uint8_t waste_from_nothing = 7;

// The product's laid pattern as the line keeps it.
inline constexpr std::uint8_t lay_straight = 0;
inline constexpr std::uint8_t lay_diagonal = 1;
inline constexpr std::uint8_t lay_herringbone = 2;

inline constexpr std::uint8_t install_not_set = 255;

struct HardOrderLine {
  // Sum over the groups of max(area, 0) x (1,000 + waste tenths); absent
  // when a group with floor has no waste.
  std::optional<base::u128> waste_sum;
  std::optional<std::int64_t> carton_sf;  // hundredths of a square foot, above 0
  std::optional<std::int64_t> cartons;    // needs waste_sum and carton_sf
  std::optional<std::uint32_t> pieces;    // a carton, 1 to 999
  units::Area floor_area = 0;             // square sixteenths, saturating
  std::optional<std::pair<units::Length, units::Length>> plank;  // width, length
  std::string name;
  std::vector<std::pair<std::string, std::int64_t>> rooms;     // name, hundredths SF
  std::vector<std::pair<std::string, std::uint32_t>> flights;  // name, steps
  std::vector<WasteGroup> waste_groups;
  std::vector<std::pair<std::string, std::string>> room_lines;  // room name, line
  std::optional<std::string> details;
  std::size_t product_index = 0;
  std::uint8_t waste_source = waste_from_nothing;
  bool plank_long = false;  // longer than 48"
  std::uint8_t lay = lay_straight;
  std::uint8_t install = install_not_set;

  bool operator==(const HardOrderLine&) const = default;
};

}  // namespace plyfold::report
