/*
 * Fits pictures into boxes in whole numbers: fit_size does the scaling, fit_picture_in_box centres
 * its answer, and sheet_picture_pixel_size tries both sheet boxes that way before running fit_size
 * again on the pixel limits.
 */
#include "picture/picture_fit.hpp"

#include <algorithm>

namespace plyfold::picture {
namespace {

using i128 = __int128;

std::int64_t held(i128 v, std::int64_t low, std::int64_t high) {
  if (v < low) return low;
  if (v > high) return high;
  return static_cast<std::int64_t>(v);
}

// Width and height of w × h fitted into W × H, rounded to the nearest unit.
void fit_size(std::int64_t W, std::int64_t H, std::int64_t w, std::int64_t h, std::int64_t& fw,
              std::int64_t& fh) {
  // Cross-multiplying compares the two shapes without dividing, and 128 bits keep the products
  // exact. 4000 × 3000 into 744 × 848 takes the full width, and (2232000 + 2000) / 4000 gives a
  // height of 558.
  if (static_cast<i128>(H) * w < static_cast<i128>(W) * h) {
    fh = H;
    fw = held((static_cast<i128>(H) * w + h / 2) / h, 1, W);
  } else {
    fw = W;
    fh = held((static_cast<i128>(W) * h + w / 2) / w, 1, H);
  }
}

}  // namespace

UnitBox fit_picture_in_box(UnitBox box, std::uint32_t width, std::uint32_t height) {
  const std::int64_t w = std::max<std::uint32_t>(width, 1);
  const std::int64_t h = std::max<std::uint32_t>(height, 1);
  std::int64_t fw = 0;
  std::int64_t fh = 0;
  fit_size(box.width, box.height, w, h, fw, fh);
  return {box.x + (box.width - fw) / 2, box.y + (box.height - fh) / 2, fw, fh};
}

PixelSize sheet_picture_pixel_size(std::uint32_t width, std::uint32_t height) {
  const std::int64_t w = std::max<std::uint32_t>(width, 1);
  const std::int64_t h = std::max<std::uint32_t>(height, 1);
  const UnitBox upright = fit_picture_in_box(sheet_box_portrait, width, height);
  const UnitBox turned = fit_picture_in_box(sheet_box_landscape, width, height);
  const UnitBox& fit =
      turned.width * turned.height > upright.width * upright.height ? turned : upright;
  // A 4000 × 3000 picture covers more of the landscape box, at 811 × 608, so the limits are 1689 ×
  // 1266 and fit_size brings it to 1688 × 1266.
  const std::int64_t tw = std::max<std::int64_t>(fit.width * 200 / 96, 1);
  const std::int64_t th = std::max<std::int64_t>(fit.height * 200 / 96, 1);
  if (tw >= w && th >= h) {
    return {static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h)};
  }
  std::int64_t sw = 0;
  std::int64_t sh = 0;
  fit_size(tw, th, w, h, sw, sh);
  return {static_cast<std::uint32_t>(sw), static_cast<std::uint32_t>(sh)};
}

}  // namespace plyfold::picture
