#pragma once
// A texture maker that hands out numbered ids and counts what it made and
// what it was given back, with a largest side the test chooses.
#include <cstdint>
#include <span>
#include <vector>

#include "app/ui/core/textures.hpp"

namespace plyfold::app::views::test {

class CountingTextures : public ui::TextureMaker {
 public:
  explicit CountingTextures(std::uint32_t side = 4096) : side(side) {}
  ImTextureID picture_texture_from_rgba(std::span<const std::uint8_t>, std::uint32_t width,
                                        std::uint32_t height) override {
    ++made;
    sizes.push_back({width, height});
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(made));
  }
  void release_texture(ImTextureID texture) override {
    if (texture != nullptr) ++released;
  }
  std::uint32_t largest_texture_side() const override { return side; }

  std::uint32_t side;
  int made = 0;
  int released = 0;
  std::vector<std::array<std::uint32_t, 2>> sizes;
};

}  // namespace plyfold::app::views::test
