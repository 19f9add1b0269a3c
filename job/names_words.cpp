/*
 * Turns a job-file word into its position in one fixed list, or into an error text built from the
 * word and that list. The named matchers only choose the list for match_variant, except the byte
 * version, which searches for itself and converts its input solely for the message.
 */
#include "job/names_words.hpp"

#include "job/names_message.hpp"

namespace plyfold::job {

VariantMatch match_variant(std::string_view word, std::span<const std::string_view> words) {
  // The position is narrowed to a byte, which holds it exactly for lists of up to 256 words. In
  // sill_words, "metal" gives 2.
  for (std::size_t i = 0; i < words.size(); ++i)
    if (words[i] == word) return static_cast<std::uint8_t>(i);
  return std::unexpected(unknown_variant_message(word, words));
}

VariantMatch match_toward_variant(std::string_view word) {
  return match_variant(word, toward_words);
}

VariantMatch match_toward_variant_bytes(std::string_view bytes) {
  for (std::size_t i = 0; i < toward_words.size(); ++i)
    if (toward_words[i] == bytes) return static_cast<std::uint8_t>(i);
  // Converting only after the search has failed keeps the comparison on the unaltered bytes.
  return std::unexpected(unknown_variant_message(lossy_utf8(bytes), toward_words));
}

VariantMatch match_sill_variant(std::string_view word) { return match_variant(word, sill_words); }
VariantMatch match_pattern_variant(std::string_view word) {
  return match_variant(word, grid_from_words);
}
VariantMatch match_door_kind_variant(std::string_view word) {
  return match_variant(word, door_kind_words);
}
VariantMatch subfloor_variant_id(std::string_view word) {
  return match_variant(word, subfloor_words);
}
VariantMatch problem_kind_variant_id(std::string_view word) {
  return match_variant(word, problem_kind_words);
}
VariantMatch wall_base_variant_id(std::string_view word) {
  return match_variant(word, wall_base_words);
}
VariantMatch built_in_kind_variant_id(std::string_view word) {
  return match_variant(word, built_in_kind_words);
}
VariantMatch install_variant_id(std::string_view word) {
  return match_variant(word, install_words);
}
VariantMatch box_corner_variant_id(std::string_view word) {
  return match_variant(word, box_corner_words);
}
VariantMatch thickness_unit_variant_id(std::string_view word) {
  return match_variant(word, thickness_unit_words);
}

}  // namespace plyfold::job
