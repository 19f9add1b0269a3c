// Fuzz target for the picture signatures and the decoder behind them: no
// bytes may crash the logo's conversion or the PDF picture's decoding, or
// take more memory than the decoding limit; a logo that converts is a PNG
// no larger than 1500 × 600 that decodes again.
//
//   build/test/fuzz_picture -max_total_time=300 fuzz/seeds/picture/*

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/shop/logo_file.hpp"
#include "picture/image_codec.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plyfold;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto p = app::shop::decode_picture(bytes)) {
    if (p->width == 0 || p->height == 0 || !p->pixels || !p->alpha) std::abort();
  }
  const auto logo = app::shop::logo_png_from_picture(bytes);
  if (!logo) return 0;
  const std::string_view png(reinterpret_cast<const char*>(logo->data()), logo->size());
  const auto back = picture::decode_rgba(png, picture::PictureKind::png);
  if (!back || back->width > 1500 || back->height > 600) std::abort();
  return 0;
}
