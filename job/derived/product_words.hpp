#pragma once
// A carpet's pattern repeat and a product's maker details as one line each.
#include <optional>
#include <string>

#include "job/product.hpp"

namespace plyfold::job {
inline namespace derived {

// "13 1/2" x 18" straight", or "18" repeat, half-drop" without a width
// repeat; nothing for a plain carpet.
std::optional<std::string> pattern_text(const Product& p);

// "Ridge, style 4410, color Sand."; nothing when no detail is given.
std::optional<std::string> product_details_text(const Product& p);

}  // namespace derived
}  // namespace plyfold::job
