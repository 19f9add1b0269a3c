/*
 * Gives the texture side limit a maker reports, or 8192 when the maker is null or reports 0.
 */
#include "app/ui/textures.hpp"

namespace plyfold::app::ui {

std::uint32_t usable_texture_side(const TextureMaker* maker) {
  constexpr std::uint32_t unsaid = 8192;
  if (maker == nullptr) return unsaid;
  const std::uint32_t side = maker->largest_texture_side();
  return side == 0 ? unsaid : side;
}

}  // namespace plyfold::app::ui
