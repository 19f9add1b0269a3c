#pragma once
// Small real pictures for the tests, made with stb's writers: a PNG and a
// JPEG of a few pixels.
#include <stb/stb_image_write.h>

#include <string>
#include <vector>

namespace plyfold::app::store::testing {

inline void append_bytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                             static_cast<std::size_t>(size));
}

inline std::string png_bytes(int w = 4, int h = 3) {
  std::vector<unsigned char> rgba(static_cast<std::size_t>(w * h * 4), 0x80);
  std::string out;
  stbi_write_png_to_func(append_bytes, &out, w, h, 4, rgba.data(), w * 4);
  return out;
}

inline std::string jpeg_bytes(int w = 4, int h = 3) {
  std::vector<unsigned char> rgb(static_cast<std::size_t>(w * h * 3), 0x40);
  std::string out;
  stbi_write_jpg_to_func(append_bytes, &out, w, h, 3, rgb.data(), 85);
  return out;
}

}  // namespace plyfold::app::store::testing
