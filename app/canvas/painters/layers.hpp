#pragma once
// The plan's layers that the Contents panel ticks on and off: one 16-bit
// set on the job screen, a set bit hiding its layer, and which layer each
// draw item belongs to. The Seams, Grid, Heights and Subfloor bits hide no
// draw item of their own; the canvas reads them itself. The measured
// numbers of mark numbers 15 and 16 go when any of Seams, Subfloor or
// Joists is hidden.
//
// Pure; any thread.
#include <cstdint>

#include "plan/draw/basics/draw_item.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

using Layers = std::uint16_t;

inline constexpr Layers layer_rooms = 0x0001;
inline constexpr Layers layer_walls = 0x0002;
inline constexpr Layers layer_seams = 0x0004;
inline constexpr Layers layer_doors = 0x0008;
inline constexpr Layers layer_dimensions = 0x0010;
inline constexpr Layers layer_grid = 0x0020;
inline constexpr Layers layer_windows = 0x0040;
inline constexpr Layers layer_heights = 0x0080;
inline constexpr Layers layer_subfloor = 0x0100;
inline constexpr Layers layer_furniture = 0x0200;
inline constexpr Layers layer_joists = 0x0400;

// A new job screen hides Heights alone.
inline constexpr Layers default_hidden_layers = layer_heights;

// The bits that hide the item; 0 for an item no layer hides (the grid
// marker, paper lines, and any kind, class or mark number outside the
// table).
Layers item_layer_bits(const plan::draw::PlanDrawItem& item);

bool item_shown_by_layers(Layers hidden, const plan::draw::PlanDrawItem& item);

}  // namespace painters
}  // namespace plyfold::app::canvas
