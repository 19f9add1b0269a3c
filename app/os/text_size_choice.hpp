#pragma once
// The text-size choice of the whole window, one byte: Normal draws at
// 100 %, Large at 115 %, Larger at 130 %. It lives here, below the
// interface and the shop files, because both hold it: the interface applies
// it and this desk's view file remembers it. Plain data.
#include <cstdint>

namespace plyfold::app::os {

enum class TextSize : std::uint8_t { normal = 0, large = 1, larger = 2 };

}  // namespace plyfold::app::os
