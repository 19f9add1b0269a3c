#pragma once
// The program's own icon, built into the program as a 256 × 256 PNG, for
// the window; and icons from PNG bytes for the about window. Threads: any
// thread.
#include <optional>
#include <span>
#include <string_view>

#include "picture/image_codec.hpp"

namespace plyfold::app::store {
inline namespace files {

// The built-in icon's pixels, or nothing when it doesn't decode.
std::optional<picture::RgbaImage> app_icon();

// The picture of PNG (or JPEG) bytes with every pixel opaque: the alpha
// bytes are set to 255.
std::optional<picture::RgbaImage> icon_image(std::string_view bytes);

}  // namespace files
}  // namespace plyfold::app::store
