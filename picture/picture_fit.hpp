#pragma once
// Where a picture goes on paper: fitted into a box keeping its shape, and
// how many pixels of the measure-sheet photo are worth keeping for the
// printed page (200 to the inch of its place; never more than it has).
// Page units are 1/96 inch. Pure integer arithmetic: safe on any thread.
#include <cstdint>

namespace plyfold::picture {

// A box in whole page units.
struct UnitBox {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;
  friend bool operator==(const UnitBox&, const UnitBox&) = default;
};

struct PixelSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The measure-sheet page's picture boxes, upright and turned.
inline constexpr UnitBox sheet_box_portrait{36, 134, 744, 848};
inline constexpr UnitBox sheet_box_landscape{36, 134, 984, 608};

// The picture (each side taken as at least 1) fitted into the box and
// centred; sides are rounded to whole units and held between 1 and the
// box's. The box must be at least 1 × 1.
UnitBox fit_picture_in_box(UnitBox box, std::uint32_t width, std::uint32_t height);

// The size to scale the measure-sheet picture to, as it stands on the page
// (after turning): fitted into whichever sheet box gives it more area (the
// upright one on a tie) at 200 pixels to 96 units, but never larger than
// the picture itself.
PixelSize sheet_picture_pixel_size(std::uint32_t width, std::uint32_t height);

}  // namespace plyfold::picture
