#pragma once
// The seam plan page's piece shading: every piece of laid carpet filled in
// one of three shades, unlike the pieces of its room it touches (searched
// with backtracking, at most 20,000 steps a room, else the first fitting
// shade piece by piece), and where it can unlike the touching pieces of
// earlier rooms.
//
// Pure; any thread.
#include <cstdint>
#include <vector>

#include "geom/shape.hpp"
#include "report/seams.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

struct PieceFill {
  geom::Ring polygon;  // hole-free
  std::uint8_t shade = 0;
  bool operator==(const PieceFill&) const = default;
};

inline constexpr std::uint64_t shade_search_steps = 20000;

// Each present room's shaped pieces in order, each cut into hole-free
// polygons carrying the piece's shade (0, 1 or 2).
std::vector<PieceFill> seam_page_piece_fills(const SeamInputs& layout);

}  // namespace pages
}  // namespace plyfold::report::pdf
