#pragma once
// Small orders and a fitting test over screen points, for the panels beside
// the plan: points by their distance to a reference, offsets by their
// length, and the first spot where a box fits inside a polygon clear of
// other boxes. The orders are stable (equal keys keep their order) and
// compare their float keys by the IEEE total order, so a NaN key sorts to
// an end instead of breaking the sort. Pure; any thread.
#include <imgui.h>

#include <iterator>
#include <optional>
#include <span>

#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::ui {
inline namespace core {

// Nearest first by the squared distance to `reference` (float arithmetic).
void merge_points_by_distance(std::span<ImVec2> points, ImVec2 reference);
// Shortest first by the squared length (float arithmetic).
void merge_points_by_length(std::span<ImVec2> vectors);

// Whether a box of `size` centred on `centre` fits: its corners moved one
// point in lie inside the polygon (crossing number, the last corner closing
// to the first), no polygon edge meets it grown by 2 points, and grown by 4
// it meets none of the boxes to avoid. Touching counts as meeting.
bool spot_fits_inside_polygon(ImVec2 centre, ImVec2 size, std::span<const ImVec2> polygon,
                              std::span<const Rect> avoid);

// The box of the first candidate from `next` on that fits; `next` is left
// just past it (or at `end`), so a further call goes on from there.
template <std::input_iterator It>
std::optional<Rect> first_spot_inside_polygon(It& next, It end, ImVec2 size,
                                              std::span<const ImVec2> polygon,
                                              std::span<const Rect> avoid) {
  while (next != end) {
    const ImVec2 c = *next;
    ++next;
    if (spot_fits_inside_polygon(c, size, polygon, avoid)) {
      return Rect{c.x - size.x / 2, c.y - size.y / 2, c.x + size.x / 2, c.y + size.y / 2};
    }
  }
  return std::nullopt;
}

}  // namespace core
}  // namespace plyfold::app::ui
