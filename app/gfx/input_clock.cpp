#include "app/gfx/input_clock.hpp"

#include <algorithm>

namespace plyfold::app::gfx {

namespace {
// The least step: the toolkit asserts on a step of zero.
constexpr double least_step = 1e-4;
// The step of the very first frame, as the toolkit's own back end takes it.
constexpr double first_step = 1.0 / 60;
}  // namespace

float InputClock::step(bool queued_input, std::uint32_t at_ms) {
  const double at = static_cast<double>(at_ms) / 1000.0;
  if (time < 0) {
    time = at;
    return static_cast<float>(first_step);
  }
  const double step = queued_input ? least_step : std::max(least_step, at - time);
  time += step;
  return static_cast<float>(step);
}

}  // namespace plyfold::app::gfx
