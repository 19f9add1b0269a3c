/*
 * Settles one side limit for callers, so that neither a null maker nor a side of 0 reaches them.
 */
#include "app/ui/core/textures.hpp"

namespace plyfold::app::ui {
inline namespace core {

std::uint32_t usable_texture_side(const TextureMaker* maker) {
  constexpr std::uint32_t unsaid = 8192;
  if (maker == nullptr) return unsaid;
  const std::uint32_t side = maker->largest_texture_side();
  return side == 0 ? unsaid : side;
}

}  // namespace core
}  // namespace plyfold::app::ui
