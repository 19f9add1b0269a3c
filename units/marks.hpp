#pragma once
// What typed lengths and typed thicknesses share before they are read: the
// text lower-cased, typographic quote marks turned into the stored " (and,
// for lengths, '), and the spelled units "inches", "inch" and "in" (and, for
// lengths, "feet", "foot" and "ft") into those marks; '' is an inch mark.
// Internal to units/.
#include <string>
#include <string_view>

namespace plyfold::units {

enum class MarkWords { inches_only, feet_and_inches };

std::string fold_length_marks(std::string_view typed, MarkWords words);

}  // namespace plyfold::units
