#include "solve/distance.hpp"

#include <limits>

#include "base/arith.hpp"
#include "base/int128.hpp"

namespace plyfold::solve {

using base::u128;

std::optional<std::int64_t> rounded_distance(std::uint64_t dx, std::uint64_t dy) {
  const u128 dx2 = static_cast<u128>(dx) * dx;
  const u128 dy2 = static_cast<u128>(dy) * dy;
  const u128 s = dx2 + dy2;
  if (s < dx2) return std::nullopt;  // carried out of 128 bits
  if (s >= (static_cast<u128>(1) << 126)) return std::nullopt;
  if (s == 0) return 0;
  // The floor root of 4s is twice the root of s, floored; halving it with
  // the odd bit carried up gives the root of s to the nearest whole.
  const std::uint64_t r = base::isqrt_floor(s * 4);
  const std::uint64_t rounded = (r >> 1) + (r & 1);
  if (rounded > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(rounded);
}

std::uint64_t abs_difference(std::int64_t a, std::int64_t b) {
  // Unsigned wrap-around gives the exact difference of the two.
  const auto ua = static_cast<std::uint64_t>(a);
  const auto ub = static_cast<std::uint64_t>(b);
  return a >= b ? ua - ub : ub - ua;
}

}  // namespace plyfold::solve
