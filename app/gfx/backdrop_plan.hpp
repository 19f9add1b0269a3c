#pragma once
// How the window's panel fills reach the screen. A clear of the whole
// window is nearly free on the software renderer, while each clear of a
// part of it costs a pass of its own; so when the panels tile the window
// without overlapping, the colour that covers the most of it becomes the
// window's clear and only the panels of other colours are cleared after.
// The picture is the same either way: every pixel ends with the fill of
// the one panel over it.
//
// Pure: no GL calls here (the window host makes them). Any thread.
#include <imgui.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::gfx {

// A panel's fill on the drawable, in whole pixels with the origin at the
// top left: x0 ≤ x < x1, y0 ≤ y < y1.
struct PixelBackdrop {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const PixelBackdrop&, const PixelBackdrop&) = default;
};

// The pixels a filled rectangle would cover (those with their centre
// inside), clamped to the drawable; empty ones are left out, the order
// kept. The scale turns screen points into pixels.
std::vector<PixelBackdrop> backdrop_pixels(const std::vector<ui::Backdrop>& backdrops,
                                           float scale_x, float scale_y, int width, int height);

struct BackdropPlan {
  // The colour to clear the whole drawable with in place of the window's
  // own; none keeps the window's.
  std::optional<std::array<std::uint8_t, 3>> clear;
  // What is cleared after, in this order.
  std::vector<PixelBackdrop> clears;
  friend bool operator==(const BackdropPlan&, const BackdropPlan&) = default;
};

// Part of the drawable a picture is copied over whole, later in the frame.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

bool has_pixels(const PixelRect& r);
// The pixels in both; an empty rectangle when they share none.
PixelRect meet(const PixelRect& a, const PixelRect& b);
// The whole pixels a rectangle given in points may touch, on a drawable
// whose top left is the point `offset`, at `scale` pixels a point.
PixelRect pixels_touched(float left, float top, float right, float bottom, ImVec2 offset,
                         ImVec2 scale);

// The pixels of `r` outside every one of `covered`, as rectangles that do
// not overlap (none when `r` is empty or covered whole).
std::vector<PixelRect> uncovered_pieces(const PixelRect& r, const std::vector<PixelRect>& covered);

// With the panels covering the drawable exactly once, the colour of the
// most panels (then of the larger total area, then the first) is the
// clear and its panels drop out; otherwise every panel is cleared over
// the window's own colour, in order. A panel wholly inside one handed over
// before it lies on that one, not on the window: it takes no part in the
// tiling nor in the choice of the clear, and is cleared after the panel
// under it, unless that panel is of its colour and nothing between them
// overlaps it. A panel lying wholly inside one of
// `covered` is overwritten before anything shows it: it still counts for
// the tiling, but neither chooses the clear nor is cleared.
BackdropPlan plan_backdrops(std::vector<PixelBackdrop> backdrops, int width, int height,
                            const std::vector<PixelRect>& covered = {});

}  // namespace plyfold::app::gfx
