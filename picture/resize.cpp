/*
 * Scales and turns pictures of four bytes a pixel. resize_rgba hands the work to stb, while
 * resize_lanczos3 gets the weights for each axis from taps_for, runs resample once per axis
 * through a float buffer and makes bytes last. turn_clockwise only moves pixels. The two scalers
 * answer nothing for a malformed picture or a zero size; turn_clockwise gives a malformed picture
 * back as it came.
 */
#include "picture/resize.hpp"

#include <stb/stb_image_resize.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <vector>

namespace plyfold::picture {
namespace {

// The buffer must be exactly width × height × 4 bytes, rows packed without padding; the pointer
// arithmetic below relies on it.
bool holds_pixels(const RgbaImage& image) {
  return image.width > 0 && image.height > 0 &&
         image.pixels.size() == static_cast<std::uint64_t>(image.width) * image.height * 4;
}

double lanczos3(double x) {
  x = std::abs(x);
  // The formula is 0 / 0 at the centre, where its limit is 1.
  if (x < 1e-12) return 1.0;
  if (x >= 3.0) return 0.0;
  const double px = std::numbers::pi * x;
  return 3.0 * std::sin(px) * std::sin(px / 3.0) / (px * px);
}

// For each output position along one side: the first input position and
// the normalised weights from there.
struct Taps {
  std::vector<std::uint32_t> first;
  std::vector<std::vector<float>> weights;
};

// Halving 4 pixels to 2 gives scale 2 and reach 6. Output 0 has its centre at 0.5 × 2 - 0.5 = 0.5,
// so its window of -5 to 6 is cut to inputs 0 to 3. When enlarging, widen stays 1 and the reach 3.
Taps taps_for(std::uint32_t in, std::uint32_t out) {
  const double scale = static_cast<double>(in) / out;
  const double widen = std::max(scale, 1.0);
  const double reach = 3.0 * widen;
  Taps taps;
  taps.first.resize(out);
  taps.weights.resize(out);
  for (std::uint32_t o = 0; o < out; ++o) {
    const double centre = (o + 0.5) * scale - 0.5;
    const auto lo = static_cast<std::int64_t>(std::max(0.0, std::ceil(centre - reach)));
    const auto hi = static_cast<std::int64_t>(
        std::min(static_cast<double>(in) - 1, std::floor(centre + reach)));
    std::vector<double> w;
    double sum = 0;
    for (std::int64_t i = lo; i <= hi; ++i) {
      const double v = lanczos3((static_cast<double>(i) - centre) / widen);
      w.push_back(v);
      sum += v;
    }
    taps.first[o] = static_cast<std::uint32_t>(lo);
    // Dividing by the sum makes the weights add up to 1 even where the picture's edge cuts the
    // window, so a flat colour keeps its value there.
    for (const double v : w) taps.weights[o].push_back(static_cast<float>(sum != 0 ? v / sum : 0));
  }
  return taps;
}

std::uint8_t to_byte(float v) {
  const float r = std::round(v);
  // Negative Lanczos weights can take a sum below 0 or past 255. The negated test also catches
  // NaN, for which the cast would be undefined.
  if (!(r > 0)) return 0;
  if (r > 255) return 255;
  return static_cast<std::uint8_t>(r);
}

// One pass over a w × h picture of 4 channels: along the rows (the taps
// give the new width) or down the columns (the new height).
template <class Source>
void resample(const Source* src, std::size_t w, std::size_t h, bool along_rows, const Taps& taps,
              float* dst) {
  // n is the new length of the scaled side, so dst needs room for n × h or w × n pixels.
  const std::size_t n = taps.first.size();
  if (along_rows) {
    for (std::size_t y = 0; y < h; ++y) {
      const Source* line = src + y * w * 4;
      float* to = dst + y * n * 4;
      for (std::size_t x = 0; x < n; ++x) {
        float acc[4] = {0, 0, 0, 0};
        const Source* p = line + static_cast<std::size_t>(taps.first[x]) * 4;
        for (const float weight : taps.weights[x]) {
          for (int c = 0; c < 4; ++c) acc[c] += weight * static_cast<float>(p[c]);
          p += 4;
        }
        for (int c = 0; c < 4; ++c) to[x * 4 + c] = acc[c];
      }
    }
    return;
  }
  const std::size_t row = w * 4;
  for (std::size_t y = 0; y < n; ++y) {
    float* to = dst + y * row;
    // The sums build up in dst itself, so it must start at zero. Adding whole rows at a time reads
    // memory in order.
    std::fill(to, to + row, 0.0f);
    const Source* p = src + static_cast<std::size_t>(taps.first[y]) * row;
    for (const float weight : taps.weights[y]) {
      for (std::size_t i = 0; i < row; ++i) to[i] += weight * static_cast<float>(p[i]);
      p += row;
    }
  }
}

}  // namespace

std::optional<RgbaImage> resize_rgba(const RgbaImage& image, std::uint32_t width,
                                     std::uint32_t height, ResizeFilter filter) {
  if (!holds_pixels(image) || width == 0 || height == 0) return std::nullopt;
  const std::uint64_t in_stride = static_cast<std::uint64_t>(image.width) * 4;
  const std::uint64_t out_stride = static_cast<std::uint64_t>(width) * 4;
  // stb takes sizes and strides as int. The strides are worked out in 64 bits so that this test
  // sees their true value: a width of 536870912 gives 2147483648, one past INT_MAX.
  if (in_stride > INT_MAX || out_stride > INT_MAX || image.height > INT_MAX || height > INT_MAX) {
    return std::nullopt;
  }
  RgbaImage out;
  out.width = width;
  out.height = height;
  out.pixels.resize(out_stride * height);
  const stbir_filter f =
      filter == ResizeFilter::catmull_rom ? STBIR_FILTER_CATMULLROM : STBIR_FILTER_TRIANGLE;
  if (stbir_resize_uint8_generic(
          image.pixels.data(), static_cast<int>(image.width), static_cast<int>(image.height),
          static_cast<int>(in_stride), out.pixels.data(), static_cast<int>(width),
          static_cast<int>(height), static_cast<int>(out_stride), 4, STBIR_ALPHA_CHANNEL_NONE, 0,
          STBIR_EDGE_CLAMP, f, STBIR_COLORSPACE_LINEAR, nullptr) == 0) {
    return std::nullopt;
  }
  return out;
}

std::optional<RgbaImage> resize_lanczos3(const RgbaImage& image, std::uint32_t width,
                                         std::uint32_t height) {
  if (!holds_pixels(image) || width == 0 || height == 0) return std::nullopt;
  const std::size_t iw = image.width;
  const std::size_t ih = image.height;
  const Taps across = taps_for(image.width, width);
  const Taps down = taps_for(image.height, height);
  // The pass that leaves the smaller picture between them goes first.
  const bool rows_first = static_cast<std::uint64_t>(width) * ih <= iw * height;
  const std::size_t mid_w = rows_first ? width : iw;
  const std::size_t mid_h = rows_first ? ih : height;
  // Floats let values outside 0 to 255 reach the second pass unclipped.
  std::vector<float> mid(mid_w * mid_h * 4);
  std::vector<float> out(static_cast<std::size_t>(width) * height * 4);
  if (rows_first) {
    resample(image.pixels.data(), iw, ih, true, across, mid.data());
    resample(mid.data(), mid_w, mid_h, false, down, out.data());
  } else {
    resample(image.pixels.data(), iw, ih, false, down, mid.data());
    resample(mid.data(), mid_w, mid_h, true, across, out.data());
  }
  RgbaImage result;
  result.width = width;
  result.height = height;
  result.pixels.resize(out.size());
  std::transform(out.begin(), out.end(), result.pixels.begin(), to_byte);
  return result;
}

RgbaImage turn_clockwise(const RgbaImage& image, std::uint8_t quarter_turns) {
  if (quarter_turns < 1 || quarter_turns > 3 || !holds_pixels(image)) return image;
  const std::uint32_t w = image.width;
  const std::uint32_t h = image.height;
  RgbaImage out;
  out.width = quarter_turns == 2 ? w : h;
  out.height = quarter_turns == 2 ? h : w;
  out.pixels.resize(image.pixels.size());
  for (std::uint32_t y = 0; y < h; ++y) {
    for (std::uint32_t x = 0; x < w; ++x) {
      std::uint64_t nx = 0;
      std::uint64_t ny = 0;
      switch (quarter_turns) {
        case 1:  // the left column becomes the top row
          nx = h - 1 - y;
          ny = x;
          break;
        case 2:
          nx = w - 1 - x;
          ny = h - 1 - y;
          break;
        // Only 3 gets here, as the guard at the top returned for other values; the right column
        // becomes the top row.
        default:
          nx = y;
          ny = w - 1 - x;
          break;
      }
      const std::uint8_t* from = image.pixels.data() + (static_cast<std::uint64_t>(y) * w + x) * 4;
      std::uint8_t* to = out.pixels.data() + (ny * out.width + nx) * 4;
      std::copy(from, from + 4, to);
    }
  }
  return out;
}

}  // namespace plyfold::picture
