/*
 * Decodes icon bytes into RGBA pixels, with a failed decode handed on as an empty result.
 */
#include "app/store/files/app_icon.hpp"

#include "assets/embedded.hpp"

namespace plyfold::app::store {
inline namespace files {

std::optional<picture::RgbaImage> app_icon() {
  const std::span<const std::byte> png = assets::app_icon_png();
  auto image = picture::decode_rgba(
      std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), std::nullopt);
  if (!image) return std::nullopt;
  return std::move(*image);
}

std::optional<picture::RgbaImage> icon_image(std::string_view bytes) {
  auto image = picture::decode_rgba(bytes, std::nullopt);
  if (!image) return std::nullopt;
  // A pixel takes four bytes with alpha last, so the loop touches bytes 3, 7, 11 and so on.
  for (std::size_t i = 3; i < image->pixels.size(); i += 4) image->pixels[i] = 255;
  return std::move(*image);
}

}  // namespace files
}  // namespace plyfold::app::store
