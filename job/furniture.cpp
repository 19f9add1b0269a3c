/*
 * Reads a typed furniture side into its trimmed text and length, or gives the message to show.
 */
#include "job/furniture.hpp"

#include "base/text.hpp"

namespace plyfold::job {

std::expected<FurnitureSide, std::string> parse_furniture_side(std::string_view text) {
  const std::string_view typed = base::trim(text);
  const auto value = units::parse_length_input(typed, false);
  if (!value) return std::unexpected(value.error());
  if (*value <= 0)
    return std::unexpected(std::string("A piece of furniture can't be 0 wide or deep."));
  // The limit itself is allowed: 19,200 units are 100 feet, at 192 to the foot, and 19,201 is
  // refused.
  if (*value > furniture_side_max) {
    return std::unexpected("A piece of furniture is at most " +
                           units::length_text(furniture_side_max) + " wide or deep.");
  }
  return FurnitureSide{std::string(typed), *value};
}

}  // namespace plyfold::job
