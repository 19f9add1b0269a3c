#pragma once
// Thicknesses in 1/8000 mm, in which every 64th of an inch and every
// thousandth of a millimetre is whole, so mixed inch and millimetre sums
// stay exact. Typed thicknesses are read exactly or refused, never rounded.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "base/int128.hpp"

namespace plyfold::units {

// 1/8000 mm: 8,000 to the millimetre, 203,200 to the inch.
using Thickness = std::int64_t;

inline constexpr Thickness thickness_per_mm = 8'000;
inline constexpr Thickness thickness_per_inch = 203'200;
inline constexpr Thickness thickness_max = 1'219'200;  // 6" (152.4 mm)

// The unit thicknesses are shown in; stored as the words "inches" and "mm".
enum class ThicknessUnit : std::uint8_t { inches = 0, mm = 1 };

// A thickness as typed: the trimmed text and the value read from it.
struct TypedThickness {
  std::string text;
  Thickness value = 0;
  friend bool operator==(const TypedThickness&, const TypedThickness&) = default;
};

// An exact non-negative ratio as read, before it is scaled to a unit.
struct Ratio {
  base::u128 numerator = 0;
  base::u128 denominator = 1;
};

// "3/4", "1 1/16"", "19mm", "4.5 mm"; on failure, the message to show.
std::expected<Thickness, std::string> parse_thickness(std::string_view text);

struct ThicknessText {
  std::string text;
  bool exact = true;  // false when rounded to the display step
};
// The magnitude to the nearest 64th of an inch or hundredth of a millimetre.
ThicknessText thickness_text(Thickness t, ThicknessUnit unit);

std::expected<TypedThickness, std::string> thickness_or_text(std::string_view text);
std::expected<TypedThickness, std::string> thickness_from_string(std::string text);
// "Can't read "{typed}". Type a thickness like 3/4" or 12mm."
std::string thickness_unreadable_text(std::string_view typed);

// Up to 12 digits, then optionally a point and 1 to 6 digits.
std::optional<Ratio> parse_decimal_ratio(std::string_view text);
// Two runs of 1 to 12 digits around a "/"; the denominator may be zero.
std::optional<Ratio> parse_fraction_ratio(std::string_view text);

}  // namespace plyfold::units
