#pragma once
// Integer arithmetic that never reaches undefined behaviour: checked and
// saturating operations, magnitudes, the rounding divisions the program
// uses, and integer square roots.
#include <cstdint>
#include <optional>

#include "base/int128.hpp"

namespace plyfold::base {

// Checked operations: nothing when the exact result does not fit.
std::optional<std::int64_t> checked_add(std::int64_t a, std::int64_t b);
std::optional<std::int64_t> checked_sub(std::int64_t a, std::int64_t b);
std::optional<std::int64_t> checked_mul(std::int64_t a, std::int64_t b);
std::optional<std::uint64_t> checked_add_u(std::uint64_t a, std::uint64_t b);
std::optional<std::uint64_t> checked_mul_u(std::uint64_t a, std::uint64_t b);
std::optional<std::int64_t> checked_neg(std::int64_t a);

// Saturating operations: clamp at the 64-bit limits.
std::int64_t saturating_add(std::int64_t a, std::int64_t b);
std::int64_t saturating_sub(std::int64_t a, std::int64_t b);
std::int64_t saturating_mul(std::int64_t a, std::int64_t b);
std::uint64_t saturating_add_u(std::uint64_t a, std::uint64_t b);
// A 128-bit value clamped into the signed 64-bit range.
std::int64_t saturate_to_i64(i128 v);
// A float's whole part (toward zero); NaN gives 0 and values beyond the
// range are held at the limit.
std::int64_t saturating_i64(float v);

// |a| as an unsigned number, so the most negative value has one too.
std::uint64_t magnitude(std::int64_t a);
u128 magnitude128(i128 a);

// Divisions of a by b (b != 0). Each says how the quotient is rounded.
// The signed 64-bit forms saturate on the one overflowing case
// (INT64_MIN / -1).
std::int64_t div_trunc(std::int64_t a, std::int64_t b);
std::int64_t div_floor(std::int64_t a, std::int64_t b);
std::int64_t div_ceil(std::int64_t a, std::int64_t b);
std::int64_t div_euclid(std::int64_t a, std::int64_t b);  // remainder >= 0
std::int64_t rem_euclid(std::int64_t a, std::int64_t b);  // in [0, |b|)
std::int64_t div_round_half_away(std::int64_t a, std::int64_t b);
std::int64_t div_round_half_up(std::int64_t a, std::int64_t b);  // ties toward +infinity

i128 div_trunc(i128 a, i128 b);
i128 div_floor(i128 a, i128 b);
i128 div_ceil(i128 a, i128 b);
i128 div_euclid(i128 a, i128 b);
i128 rem_euclid(i128 a, i128 b);
i128 div_round_half_away(i128 a, i128 b);
i128 div_round_half_up(i128 a, i128 b);

// Integer square roots of non-negative values: the largest r with r*r <= n,
// and the nearest r (a tie, which cannot happen for integers, is never met).
// Above 2^128 - 2^64 the nearest root would be 2^64; it stays at 2^64 - 1.
std::uint64_t isqrt_floor(u128 n);
std::uint64_t isqrt_nearest(u128 n);

}  // namespace plyfold::base
