/*
 * Compares each total with the last one seen and turns the time since a change into a fading
 * strength.
 */
#include "app/screen/session/total_flash.hpp"

#include <algorithm>

namespace plyfold::app::screen {
inline namespace session {

float total_flash_strength(TotalFlash& flash, const std::string& total, double now) {
  if (flash.state == FlashState::none) {
    flash.shown = total;
    flash.state = FlashState::steady;
    return 0;
  }
  if (total != flash.shown) {
    // A change during a fade restarts it at full strength.
    flash.shown = total;
    flash.state = FlashState::changed;
    flash.changed_at = now;
    return 1;
  }
  if (flash.state != FlashState::changed) return 0;
  const double d = (now - flash.changed_at) / total_flash_seconds;
  if (d >= 1) return 0;
  // 0.1 seconds after a change, d is 0.25 and the strength 0.75.
  return static_cast<float>(1 - std::max(d, 0.0));
}

}  // namespace session
}  // namespace plyfold::app::screen
