/*
 * Builds "name width x depth" labels for furniture. Both overloads for pieces share one helper and
 * show the text held with each side, while the menu label formats numeric lengths through
 * units::length_text.
 */
#include "job/derived/details_words_furniture.hpp"

#include "base/text.hpp"

namespace plyfold::job {
inline namespace derived {
namespace {

std::string name_and_size(std::string_view name, const FurnitureSide& width,
                          const FurnitureSide& depth) {
  std::string out;
  // A blank name also drops the space after it, so the label starts directly with the width.
  const std::string_view trimmed = base::trim(name);
  if (!trimmed.empty()) {
    out += trimmed;
    out += ' ';
  }
  out += width.text;
  out += " x ";
  out += depth.text;
  return out;
}

}  // namespace

std::string furniture_name_and_size(const Furniture& furniture) {
  return name_and_size(furniture.name, furniture.width, furniture.depth);
}

std::string furniture_name_and_size(const PlacedFurniture& furniture) {
  return name_and_size(furniture.name, furniture.width, furniture.depth);
}

std::string furniture_menu_text(const FurnitureMenuKind& kind) {
  // The generic kind is recognised by its name matching generic_furniture_name exactly.
  std::string out(kind.name == generic_furniture_name ? std::string_view("Other") : kind.name);
  out += ' ';
  out += units::length_text(kind.width);
  out += " x ";
  out += units::length_text(kind.depth);
  return out;
}

}  // namespace derived
}  // namespace plyfold::job
