/*
 * Decides whether a new height is worth another layout, with the caller's record as its only
 * memory.
 */
#include "app/ui/core/height_settle.hpp"

#include <cmath>

namespace plyfold::app::ui {
inline namespace core {

bool settle_measured_height(HeightSettle& settle, float stored, float measured,
                            std::uint64_t inputs, std::uint64_t frame) {
  if (settle.inputs != inputs) settle = HeightSettle{.inputs = inputs};
  // A NaN measure is never taken.
  if (!(std::fabs(measured - stored) > 0.5f)) {
    settle.run = 0;
    return false;
  }
  if (settle.held) return false;
  const bool next_frame = settle.run > 0 && frame == settle.last_frame + 1;
  settle.run = next_frame ? static_cast<std::uint8_t>(settle.run + 1) : 1;
  settle.last_frame = frame;
  // Takes in frames 7, 8 and 9 bring the run to 3; frame 10 would make 4 and holds instead. A
  // skipped frame restarts at 1.
  if (settle.run > 3) {
    settle.held = true;
    return false;
  }
  return true;
}

}  // namespace core
}  // namespace plyfold::app::ui
