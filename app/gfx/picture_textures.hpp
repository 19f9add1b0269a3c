#pragma once
// The two back ends' makers of picture textures: OpenGL textures through
// the window's own GL table, and textures of SDL's renderer. Each keeps
// the largest side its back end reported.
//
// Main thread only, with the back end's context current.
#include <SDL.h>

#include <cstdint>
#include <memory>

#include "app/gfx/gl_calls.hpp"
#include "app/ui/core/textures.hpp"

namespace plyfold::app::gfx {

std::unique_ptr<ui::TextureMaker> gl_texture_maker(const Gl& gl, std::uint32_t largest_side);
std::unique_ptr<ui::TextureMaker> sdl_texture_maker(SDL_Renderer* renderer,
                                                    std::uint32_t largest_side);

}  // namespace plyfold::app::gfx
