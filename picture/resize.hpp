#pragma once
// Scaling and turning RGBA pictures. Each channel is scaled on its own:
// no premultiplied alpha and no sRGB linearisation, so a transparent
// pixel's colour counts like any other. Edges repeat their last pixel.
//
// Threads: any thread; nothing here holds state.
#include <cstdint>
#include <optional>

#include "picture/image_codec.hpp"

namespace plyfold::picture {

enum class ResizeFilter : std::uint8_t {
  catmull_rom,  // sharp, for the screen
  triangle,     // bilinear, for paper
};

// The picture at width × height (each at least 1); nothing when the
// picture has no pixels or the scaler can't get its memory.
std::optional<RgbaImage> resize_rgba(const RgbaImage& image, std::uint32_t width,
                                     std::uint32_t height, ResizeFilter filter);

// The same with a three-lobed Lanczos filter, widened by the scale when
// shrinking. Each output pixel is the weighted sum of the input pixels
// whose centres lie within the filter's reach of its own centre, the
// weights normalised over those; rows first, then columns, in floating
// point, rounded once at the end.
std::optional<RgbaImage> resize_lanczos3(const RgbaImage& image, std::uint32_t width,
                                         std::uint32_t height);

// Turned clockwise by 90° for each quarter turn (1 to 3); other values
// leave it as it is.
RgbaImage turn_clockwise(const RgbaImage& image, std::uint8_t quarter_turns);

}  // namespace plyfold::picture
