#pragma once
// Lengths in whole sixteenths of an inch and areas in square sixteenths,
// with the plain text kept in files, the marked text shown to people, the
// square-feet text of an area, and the readers of stored and typed lengths.
// Everything is integer arithmetic; nothing here uses floating point.
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace plyfold::units {

// Sixteenths of an inch: 16 to the inch, 192 to the foot.
using Length = std::int64_t;
// Square sixteenths of an inch: 256 to the square inch, 36,864 to the square foot.
using Area = std::int64_t;

inline constexpr Length sixteenths_per_inch = 16;
inline constexpr Length sixteenths_per_foot = 192;
inline constexpr Area square_sixteenths_per_sf = 36'864;

// Why a stored length text was refused; the numbers are fixed.
enum class LengthError : std::uint8_t {
  Empty = 0,
  Negative = 1,
  NotALength = 2,
  BadFraction = 3,
  TooManyDecimals = 4,
  InchesOver11 = 5,
  TooBig = 6,
};

// The kind's own text: lower case, no full stop ("not a length").
std::string_view length_error_text(LengthError e);

// "12'6 3/8": feet, apostrophe, inches, then the reduced fraction; no inch mark.
std::string length_text(Length n);
// The length rounded to a whole inch (halves away from zero, saturating),
// written as length_text.
std::string length_text_whole_inches(Length n);
// "12' 6 3/8"": the marked text shown to people.
std::string fmt_length(Length n);

// Hundredths of a square foot, halves away from zero; never overflows.
std::int64_t area_hundredths_sf(Area a);
// "123.45 SF"; an area that rounds to zero is "0.00 SF" with no sign.
std::string fmt_area(Area a);

// The stored length form: "12'6 3/8", "12'", "6 3/8"", "150"".
std::expected<Length, LengthError> parse_length(std::string_view text);
// What a person typed into a length field; on failure, the message to show.
// Plank sizes read bare numbers as inches (inches_first), walls as feet.
std::expected<Length, std::string> parse_length_input(std::string_view text, bool inches_first);

struct ClampedLength {
  Length value = 1;
  std::string text;
};
// Raised to at least 1/16" and lowered to at most 100'.
ClampedLength clamped_length_text(Length n);

struct PointTexts {
  std::string x;
  std::string y;
};
// A point's two coordinates as signed plain texts, x first.
PointTexts point_length_texts(Length x, Length y);
// A coordinate text: an optional leading "-" before the stored length form.
std::expected<Length, LengthError> parse_signed_length(std::string_view text);

// The part of a length after the feet (or all of it, with no feet).
struct InchesPart {
  std::int64_t whole_inches = 0;
  Length total = 0;  // whole inches and fraction, in sixteenths
};
std::expected<InchesPart, LengthError> parse_inches_part(std::string_view text);
// "3/8" as sixteenths: halves, quarters, eighths or sixteenths, below one.
std::expected<Length, LengthError> parse_sixteenths_fraction(std::string_view text);
// "12.5" as feet with up to two decimals, rounded to the nearest sixteenth.
std::expected<Length, LengthError> parse_decimal_feet(std::string_view text);

}  // namespace plyfold::units
