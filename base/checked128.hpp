#pragma once
// Checked 128-bit arithmetic for exact geometric tests whose inputs are
// differences and products of 64-bit coordinates: nothing when the exact
// result does not fit in a signed 128-bit integer.
#include <optional>

#include "base/int128.hpp"

namespace plyfold::base {

inline std::optional<i128> checked_add128(i128 a, i128 b) {
  i128 r = 0;
  if (__builtin_add_overflow(a, b, &r)) return std::nullopt;
  return r;
}

inline std::optional<i128> checked_sub128(i128 a, i128 b) {
  i128 r = 0;
  if (__builtin_sub_overflow(a, b, &r)) return std::nullopt;
  return r;
}

inline std::optional<i128> checked_mul128(i128 a, i128 b) {
  i128 r = 0;
  if (__builtin_mul_overflow(a, b, &r)) return std::nullopt;
  return r;
}

}  // namespace plyfold::base
