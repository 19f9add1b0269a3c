#pragma once
// Word lists of every enumeration of the job file, in declaration order
// (a word's position is its stored number), and the word matchers. A word
// matches only when it is the same bytes as one of the list.
#include <array>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>

namespace plyfold::job {

using VariantMatch = std::expected<std::uint8_t, std::string>;

// The position of word among words, or the unknown-variant message.
VariantMatch match_variant(std::string_view word, std::span<const std::string_view> words);

using WordList = std::span<const std::string_view>;

inline constexpr std::array<std::string_view, 2> grows_x_words{"left", "right"};
inline constexpr std::array<std::string_view, 2> grows_y_words{"up", "down"};
inline constexpr std::array<std::string_view, 2> axis_words{"x", "y"};
inline constexpr std::array<std::string_view, 4> toward_words{"left", "right", "up", "down"};
inline constexpr std::array<std::string_view, 2> numbers_words{"running", "walls"};
inline constexpr std::array<std::string_view, 5> sill_words{"none", "wood", "metal",
                                                            "aluminum-track", "other"};
inline constexpr std::array<std::string_view, 2> door_kind_words{"door", "doorwall"};
inline constexpr std::array<std::string_view, 2> stair_style_words{"waterfall", "hollywood"};
inline constexpr std::array<std::string_view, 4> box_corner_words{"lower_left", "lower_right",
                                                                  "upper_right", "upper_left"};
inline constexpr std::array<std::string_view, 2> product_kind_words{"roll", "boxed"};
inline constexpr std::array<std::string_view, 3> match_words{"straight", "half-drop", "none"};
inline constexpr std::array<std::string_view, 4> install_words{"floating", "nail-down",
                                                               "staple-down", "glue-down"};
inline constexpr std::array<std::string_view, 3> laid_words{"straight", "diagonal", "herringbone"};
inline constexpr std::array<std::string_view, 3> underlayment_words{"none", "attached", "separate"};
inline constexpr std::array<std::string_view, 2> grid_from_words{"group", "own"};
inline constexpr std::array<std::string_view, 2> thickness_unit_words{"inches", "mm"};
inline constexpr std::array<std::string_view, 7> subfloor_words{
    "concrete", "plywood", "osb", "plank-boards", "particleboard", "existing-floor", "other"};
inline constexpr std::array<std::string_view, 7> problem_kind_words{
    "cracks", "uneven", "moisture", "squeaks", "soft-spots", "old-adhesive", "other"};
inline constexpr std::array<std::string_view, 5> wall_base_words{"wood", "cove", "ceramic-tile",
                                                                 "none", "other"};
inline constexpr std::array<std::string_view, 4> built_in_kind_words{"vanity", "kitchen-island",
                                                                     "cabinets", "other"};
inline constexpr std::array<std::string_view, 2> built_in_base_words{"cabinet", "furniture"};
inline constexpr std::array<std::string_view, 3> joists_words{"x", "y", "unknown"};
inline constexpr std::array<std::string_view, 2> planks_words{"across", "along"};

// The words that carry data: `other` of Sill, Subfloor, WallBase and
// BuiltInKind carries a text, `separate` of Underlayment a pad.
inline constexpr std::uint8_t sill_other = 4;
inline constexpr std::uint8_t subfloor_other = 6;
inline constexpr std::uint8_t wall_base_other = 4;
inline constexpr std::uint8_t built_in_kind_other = 3;
inline constexpr std::uint8_t underlayment_separate = 2;

// The named matchers.
VariantMatch match_toward_variant(std::string_view word);
// The direction of a buffered `Through` reference, as raw bytes.
VariantMatch match_toward_variant_bytes(std::string_view bytes);
VariantMatch match_sill_variant(std::string_view word);
VariantMatch match_pattern_variant(std::string_view word);
VariantMatch match_door_kind_variant(std::string_view word);
VariantMatch subfloor_variant_id(std::string_view word);
VariantMatch problem_kind_variant_id(std::string_view word);
VariantMatch wall_base_variant_id(std::string_view word);
VariantMatch built_in_kind_variant_id(std::string_view word);
VariantMatch install_variant_id(std::string_view word);
VariantMatch box_corner_variant_id(std::string_view word);
VariantMatch thickness_unit_variant_id(std::string_view word);

}  // namespace plyfold::job
