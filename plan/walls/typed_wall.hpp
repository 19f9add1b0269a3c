#pragma once
// The readers of what is typed for a wall drawn wall by wall: one length,
// or the two-box angled entry (how far across and how far down) with the
// arrows chosen for each. Also the way a typed wall goes. A way left
// unchosen follows the pointer. Pure; any thread.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "plan/model/door.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {

// The way a typed wall goes, as the arrow keys choose it; stored as a byte.
enum class WallWay : std::uint8_t { right = 0, left = 1, up = 2, down = 3, none = 255 };

// Which box of the angled entry takes the typed characters.
enum class EntryFocus : std::uint8_t { across = 0, down = 1 };

// The angled entry: how far across and how far down, as typed, the box
// being typed, and the arrows chosen (across Right or Left, down Up or
// Down; none until one is pressed).
struct AngledEntry {
  std::string across_text;
  std::string down_text;
  EntryFocus focus = EntryFocus::across;
  WallWay across_way = WallWay::none;
  WallWay down_way = WallWay::none;

  bool operator==(const AngledEntry&) const = default;
};

// The step of a length going that way: Right (L, 0), Left (-L, 0), Up
// (0, -L), Down (0, L), the down part counted downward; none gives (0, 0).
PlanVector way_step(WallWay way, units::Length length);

// Trimmed, read feet first: nothing for an empty text, else the length or
// the reader's message.
std::expected<std::optional<units::Length>, std::string> parse_typed_length(std::string_view text);

// The offset (across, down) the entry gives, down counted downward: each
// text read feet first (an empty one is 0), each non-zero size given the
// way chosen for it or else the way the pointer's offset (dx, dy) from the
// corner points; a size with no way is refused with its sentence.
std::expected<PlanVector, std::string> parse_start_offset(const AngledEntry& entry,
                                                          std::optional<PlanVector> pointer);

}  // namespace plyfold::plan::walls
