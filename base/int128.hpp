#pragma once
// 128-bit integers for exact products of two 64-bit values (areas,
// orientation tests, square roots). One place names the compiler's type.

namespace plyfold::base {

using i128 = __int128;
using u128 = unsigned __int128;

inline constexpr i128 i128_max = static_cast<i128>(~static_cast<u128>(0) >> 1);
inline constexpr i128 i128_min = -i128_max - 1;

}  // namespace plyfold::base
