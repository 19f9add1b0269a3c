#pragma once
// The numbers a seam or fill-cut drag on the canvas gives the carpet
// layout (the seam drag of the canvas action). All in
// sixteenths of an inch; drags are taken to whole inches.
//
// Pure; any thread.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "units/length.hpp"

namespace plyfold::app::canvas {
inline namespace panes {

// The cut list when it holds exactly pieces − 1 cuts, strictly increasing,
// each above 0, below the fill's length and a whole inch; an empty list
// when there is one piece. Otherwise nothing.
std::optional<std::vector<units::Length>> valid_fill_cuts(units::Length fill_length, int pieces,
                                                          std::span<const units::Length> cuts);

// The list with only the dragged cut moved by the drag taken to the
// nearest inch (halves away from zero), held six inches (96) inside its
// neighbours and the fill's ends, those bounds taken inward to whole
// inches; the list unchanged when the bounds cross; nothing when the
// index is past the end.
std::optional<std::vector<units::Length>> moved_fill_cuts(std::span<const units::Length> cuts,
                                                          std::size_t index, units::Length amount,
                                                          units::Length fill_length);

// The room's new seam shift: the drag taken to the nearest inch plus the
// current shift, the remainder by the usable roll width (roll width less
// trim, at least 16), with the sign of the sum.
units::Length seam_shift_after_drag(units::Length current_shift, units::Length amount,
                                    units::Length roll_width, units::Length trim);

}  // namespace panes
}  // namespace plyfold::app::canvas
