/*
 * Makes textures from tightly packed RGBA pixels for either OpenGL or SDL's renderer, behind one
 * interface. Both makers first check the byte count and the side limit, then create and fill the
 * texture, and return null on a failure they detect. The handle is the back end's own name or
 * pointer in ImTextureID's form, so it must be released by a maker of the same back end.
 */
#include "app/gfx/picture_textures.hpp"

#include <cstdint>

namespace plyfold::app::gfx {

namespace {

// A 2 × 3 picture needs exactly 24 bytes. Both sides are widened before multiplying, since 65536 ×
// 65536 in 32 bits would wrap to 0.
bool fits(std::span<const std::uint8_t> rgba, std::uint32_t width, std::uint32_t height) {
  return width > 0 && height > 0 &&
         rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

class GlTextureMaker : public ui::TextureMaker {
 public:
  GlTextureMaker(const Gl& gl, std::uint32_t side) : gl_(gl), side_(side) {}

  ImTextureID picture_texture_from_rgba(std::span<const std::uint8_t> rgba, std::uint32_t width,
                                        std::uint32_t height) override {
    if (!fits(rgba, width, height) || width > side_ || height > side_) return nullptr;
    GLuint texture = 0;
    gl_.GenTextures(1, &texture);
    // GL never hands out 0 as a texture name, so 0 means none was made, and null stays free to
    // mean failure in the returned handle.
    if (texture == 0) return nullptr;
    gl_.BindTexture(GL_TEXTURE_2D, texture);
    // A photo shown smaller or larger than its pixels: filtered both ways.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Only level 0 is filled. GL's default minifying filter reads mipmaps, so without the linear
    // one set above the texture would be incomplete and not sample properly.
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(width),
                   static_cast<GLsizei>(height), 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    gl_.BindTexture(GL_TEXTURE_2D, 0);
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture));
  }

  void release_texture(ImTextureID texture) override {
    if (texture == nullptr) return;
    const auto name = static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(texture));
    gl_.DeleteTextures(1, &name);
  }

  std::uint32_t largest_texture_side() const override { return side_; }

 private:
  // Held by reference: the table must outlive this maker.
  const Gl& gl_;
  std::uint32_t side_;
};

class SdlTextureMaker : public ui::TextureMaker {
 public:
  SdlTextureMaker(SDL_Renderer* renderer, std::uint32_t side) : renderer_(renderer), side_(side) {}

  ImTextureID picture_texture_from_rgba(std::span<const std::uint8_t> rgba, std::uint32_t width,
                                        std::uint32_t height) override {
    if (!fits(rgba, width, height) || width > side_ || height > side_) return nullptr;
    // RGBA32 names the byte order in memory, red first, on little- and big-endian machines alike,
    // matching the span.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                          static_cast<int>(width), static_cast<int>(height));
    if (texture == nullptr) return nullptr;
    // The pitch is the bytes in a row, width × 4, with no padding. On failure the new texture is
    // destroyed here, as the caller gets no handle to release.
    if (SDL_UpdateTexture(texture, nullptr, rgba.data(), static_cast<int>(width * 4)) != 0) {
      SDL_DestroyTexture(texture);
      return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return static_cast<ImTextureID>(texture);
  }

  void release_texture(ImTextureID texture) override {
    if (texture != nullptr) SDL_DestroyTexture(static_cast<SDL_Texture*>(texture));
  }

  std::uint32_t largest_texture_side() const override { return side_; }

 private:
  // Borrowed: this class never destroys the renderer, which must still exist whenever a texture is
  // made or released.
  SDL_Renderer* renderer_;
  std::uint32_t side_;
};

}  // namespace

std::unique_ptr<ui::TextureMaker> gl_texture_maker(const Gl& gl, std::uint32_t largest_side) {
  return std::make_unique<GlTextureMaker>(gl, largest_side);
}

std::unique_ptr<ui::TextureMaker> sdl_texture_maker(SDL_Renderer* renderer,
                                                    std::uint32_t largest_side) {
  return std::make_unique<SdlTextureMaker>(renderer, largest_side);
}

}  // namespace plyfold::app::gfx
