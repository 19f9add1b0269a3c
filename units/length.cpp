/*
 * Turns lengths and areas held as whole sixteenths into text. Both length formats start from the
 * same split into feet, inches and a reduced fraction, taken from the magnitude, and add the minus
 * sign themselves. Rounding and clamping happen on the integer before any text is made, so a carry
 * into the next inch or foot shows up correctly.
 */
#include "units/length.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "base/arith.hpp"

namespace plyfold::units {

namespace {

struct Split {
  std::uint64_t feet = 0;
  std::uint64_t inches = 0;
  std::uint64_t numerator = 0;  // 0 when there is no fraction
  std::uint64_t denominator = 16;
};

// Works on the unsigned magnitude so the most negative value splits too.
Split split_length(Length n) {
  const std::uint64_t mag = base::magnitude(n);
  Split s;
  s.feet = mag / 192;
  s.inches = (mag % 192) / 16;
  s.numerator = mag % 16;
  if (s.numerator != 0) {
    // Zero is kept out because it would halve forever. 2406 splits into 12 feet, 6 inches and
    // 6/16, which one halving reduces to 3/8.
    while (s.numerator % 2 == 0) {
      s.numerator /= 2;
      s.denominator /= 2;
    }
  }
  return s;
}

std::string fraction_text(const Split& s) {
  return std::to_string(s.numerator) + "/" + std::to_string(s.denominator);
}

}  // namespace

std::string_view length_error_text(LengthError e) {
  switch (e) {
    case LengthError::Empty:
      return "empty length";
    case LengthError::Negative:
      return "negative length";
    case LengthError::NotALength:
      return "not a length";
    case LengthError::BadFraction:
      return "fraction must be halves, quarters, eighths or sixteenths, less than 1";
    case LengthError::TooManyDecimals:
      return "more than 2 decimal places";
    case LengthError::InchesOver11:
      return "inches must be under 12 when feet are given";
    case LengthError::TooBig:
      return "length too big";
  }
  return "not a length";
}

std::string length_text(Length n) {
  const Split s = split_length(n);
  std::string out = n < 0 ? "-" : "";
  out += std::to_string(s.feet);
  out += '\'';
  out += std::to_string(s.inches);
  if (s.numerator != 0) {
    out += ' ';
    out += fraction_text(s);
  }
  return out;
}

std::string length_text_whole_inches(Length n) {
  // The largest multiple of 16 that fits, for values whose rounding overflows.
  constexpr Length top = std::numeric_limits<Length>::max() - 15;
  Length rounded;
  if (n >= 0) {
    const auto up = base::checked_add(n, 8);
    // Adding 8 and clearing the low four bits rounds a half up: 2408 (12'6 1/2) becomes 2416,
    // which is 12'7.
    rounded = up ? (*up & ~Length{15}) : top;
  } else {
    const auto up = base::checked_sub(8, n);
    // 8 - n is the magnitude plus 8, formed without negating n, which would overflow for the
    // lowest value. -8 gives -16, while -7 gives 0 and so no sign.
    rounded = up ? -(*up & ~Length{15}) : -top;
  }
  return length_text(rounded);
}

std::string fmt_length(Length n) {
  const Split s = split_length(n);
  const bool has_fraction = s.numerator != 0;
  const bool has_feet = s.feet >= 1;
  // Built by appending pieces to one string: g++ 12 at -O3 warns (-Wrestrict) about
  // temporaries joined with operator+ here, though nothing overlaps.
  std::string out;
  if (n < 0) out.push_back('-');
  const auto append_feet = [&] {
    out.append(std::to_string(s.feet));
    out.push_back('\'');
  };
  if (s.inches != 0) {
    if (has_feet) {
      append_feet();
      out.push_back(' ');
    }
    out.append(std::to_string(s.inches));
    if (has_fraction) {
      out.push_back(' ');
      out.append(fraction_text(s));
    }
    out.push_back('"');
  } else if (has_fraction) {
    if (has_feet) {
      append_feet();
      // After feet the zero inches are written out, as in 12' 0 3/8"; without feet the fraction
      // stands alone.
      out.append(" 0 ");
    }
    out.append(fraction_text(s));
    out.push_back('"');
  } else {
    // Whole feet, and also zero, which reads 0'.
    append_feet();
  }
  return out;
}

std::int64_t area_hundredths_sf(Area a) {
  // Two stages so that area x 100 is never formed.
  constexpr std::int64_t sf = square_sixteenths_per_sf;
  const std::int64_t q = a / sf;
  const std::int64_t r = a - q * sf;
  std::int64_t c = (r * 100) / sf;
  const std::int64_t rem = r * 100 - c * sf;
  // The remainder has the sign of the area, so the step goes away from zero: an area of 185 leaves
  // 18,500, past half of 36,864, and gives 1, while 184 gives 0.
  if ((rem < 0 ? -rem : rem) >= sf / 2) c += r < 0 ? -1 : 1;
  return q * 100 + c;
}

std::string fmt_area(Area a) {
  const std::int64_t h = area_hundredths_sf(a);
  const std::uint64_t mag = base::magnitude(h);
  std::string out = h < 0 ? "-" : "";
  out += std::to_string(mag / 100);
  out += '.';
  const std::uint64_t cents = mag % 100;
  if (cents < 10) out += '0';
  out += std::to_string(cents);
  out += " SF";
  return out;
}

ClampedLength clamped_length_text(Length n) {
  // 19,200 is 100 feet of 192. The text is made from the clamped value, so the two agree: 0 comes
  // back as 1 with 0'0 1/16.
  const Length v = std::clamp<Length>(n, 1, 19'200);
  return {v, length_text(v)};
}

PointTexts point_length_texts(Length x, Length y) { return {length_text(x), length_text(y)}; }

}  // namespace plyfold::units
