#pragma once
// Pictures turned into the window toolkit's textures by the back end that
// draws the window: the screens hand over straight RGBA pixels and get a
// texture id to draw with, and give it back when the picture goes. The
// back end says the largest side it takes; 0 means it didn't say, read as
// 8192. Headless runs have no maker (the frame's pointer is null) or a fake.
//
// Interface thread only: the back ends' drawing contexts belong to it.
#include <imgui.h>

#include <cstdint>
#include <span>

namespace plyfold::app::ui {
inline namespace core {

class TextureMaker {
 public:
  virtual ~TextureMaker() = default;
  // A texture of `width` × `height` pixels, four bytes each, rows top
  // down; null when the back end refused it.
  virtual ImTextureID picture_texture_from_rgba(std::span<const std::uint8_t> rgba,
                                                std::uint32_t width, std::uint32_t height) = 0;
  // Null is ignored.
  virtual void release_texture(ImTextureID texture) = 0;
  virtual std::uint32_t largest_texture_side() const = 0;
};

// The side the pictures are scaled to fit: the maker's (0 read as 8192),
// 8192 without a maker.
std::uint32_t usable_texture_side(const TextureMaker* maker);

}  // namespace core
}  // namespace plyfold::app::ui
