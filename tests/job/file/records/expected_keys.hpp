#pragma once
// The keys a record's refusal of an unknown field lists, as its message
// words them.
#include <string_view>

namespace plyfold::job {

inline constexpr std::string_view product_keys_text =
    "one of `name`, `roll`, `width_repeat`, `length_repeat`, `match`, `color`, `kind`, "
    "`box_sf`, `waste`, `manufacturer`, `style_number`, `color_name`, `thickness`, "
    "`underlayment`, `install`, `plank_width`, `plank_length`, `pieces`, `laid`";

}  // namespace plyfold::job
