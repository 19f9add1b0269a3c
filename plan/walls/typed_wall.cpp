/*
 * Turns typed text and arrow choices into signed plan offsets, with x growing to the right and y
 * growing downward. Text gives the size and the way gives the sign, so the two are read separately
 * and joined last. Errors come back as sentences to show the user.
 */
#include "plan/walls/typed_wall.hpp"

#include "base/arith.hpp"
#include "base/text.hpp"

namespace plyfold::plan::walls {

namespace {

// An empty box counts as 0 here, because one box of the angled entry may be left blank;
// parse_typed_length reports an empty text as no length instead.
std::expected<units::Length, std::string> size_of(std::string_view text) {
  const std::string_view trimmed = base::trim(text);
  if (trimmed.empty()) return 0;
  return units::parse_length_input(trimmed, false);
}

// Saturates because the lowest value has no positive counterpart; it becomes the highest value
// instead of overflowing.
units::Length negated(units::Length n) { return base::saturating_sub(0, n); }

}  // namespace

PlanVector way_step(WallWay way, units::Length length) {
  switch (way) {
    case WallWay::right:
      return {length, 0};
    case WallWay::left:
      return {negated(length), 0};
    case WallWay::up:
      return {0, negated(length)};
    case WallWay::down:
      return {0, length};
    case WallWay::none:
      break;
  }
  return {0, 0};
}

std::expected<std::optional<units::Length>, std::string> parse_typed_length(std::string_view text) {
  const std::string_view trimmed = base::trim(text);
  if (trimmed.empty()) return std::optional<units::Length>{};
  auto length = units::parse_length_input(trimmed, false);
  if (!length) return std::unexpected(std::move(length.error()));
  return std::optional<units::Length>{*length};
}

std::expected<PlanVector, std::string> parse_start_offset(const AngledEntry& entry,
                                                          std::optional<PlanVector> pointer) {
  auto across = size_of(entry.across_text);
  if (!across) return std::unexpected(std::move(across.error()));
  auto down = size_of(entry.down_text);
  if (!down) return std::unexpected(std::move(down.error()));
  // A pointer level with the corner on one axis gives no default for that axis, so its way stays
  // none.
  WallWay across_default = WallWay::none;
  WallWay down_default = WallWay::none;
  if (pointer) {
    if (pointer->x > 0) across_default = WallWay::right;
    if (pointer->x < 0) across_default = WallWay::left;
    if (pointer->y > 0) down_default = WallWay::down;
    if (pointer->y < 0) down_default = WallWay::up;
  }
  PlanVector offset{*across, *down};
  if (offset.x != 0) {
    // A pressed arrow wins over the pointer. With a size of 960, no arrow and the pointer at (-3,
    // 7), the way is left and the offset becomes -960. A size of 0 skips this block and needs no
    // way.
    const WallWay way = entry.across_way != WallWay::none ? entry.across_way : across_default;
    if (way != WallWay::right && way != WallWay::left) {
      return std::unexpected(std::string("Pick which way across: the left or right arrow."));
    }
    if (way == WallWay::left) offset.x = negated(offset.x);
  }
  if (offset.y != 0) {
    const WallWay way = entry.down_way != WallWay::none ? entry.down_way : down_default;
    if (way != WallWay::up && way != WallWay::down) {
      return std::unexpected(std::string("Pick which way down: the up or down arrow."));
    }
    if (way == WallWay::up) offset.y = negated(offset.y);
  }
  return offset;
}

}  // namespace plyfold::plan::walls
