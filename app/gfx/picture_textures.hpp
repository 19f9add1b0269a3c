#pragma once
// The two back ends' makers of picture textures: OpenGL textures through
// the window's own GL table, and textures of SDL's renderer. Each keeps
// the largest side its back end reported.
//
// Main thread only, with the back end's context current.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "app/gfx/gl_calls.hpp"
#include "app/ui/core/textures.hpp"

namespace plyfold::app::gfx {

std::unique_ptr<ui::TextureMaker> gl_texture_maker(const Gl& gl, std::uint32_t largest_side);
std::unique_ptr<ui::TextureMaker> sdl_texture_maker(SDL_Renderer* renderer,
                                                    std::uint32_t largest_side);

// Another maker's textures, counted: a new texture may take the name of
// one given back, so a frame drawing the same texture ids as the last may
// show other pixels.
class CountedTextureMaker final : public ui::TextureMaker {
 public:
  explicit CountedTextureMaker(std::unique_ptr<ui::TextureMaker> inner)
      : inner_(std::move(inner)) {}
  ImTextureID picture_texture_from_rgba(std::span<const std::uint8_t> rgba, std::uint32_t width,
                                        std::uint32_t height) override {
    ++made_;
    return inner_->picture_texture_from_rgba(rgba, width, height);
  }
  void release_texture(ImTextureID texture) override { inner_->release_texture(texture); }
  std::uint32_t largest_texture_side() const override { return inner_->largest_texture_side(); }
  std::uint64_t made() const { return made_; }

 private:
  std::unique_ptr<ui::TextureMaker> inner_;
  std::uint64_t made_ = 0;
};

}  // namespace plyfold::app::gfx
