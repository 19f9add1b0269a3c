#pragma once
// The least a scale or a size is taken as before the paper divides by it:
// the smallest normal float, so a zero never gives an infinity or a NaN.
// Pure; any thread.
#include <limits>

namespace plyfold::report::pdf {
inline namespace doc {

inline constexpr float smallest_normal = std::numeric_limits<float>::min();

}  // namespace doc
}  // namespace plyfold::report::pdf
