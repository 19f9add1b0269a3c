#pragma once
// The square-yard total Carpet to order last drew up to date, and when it
// last changed: a changed total is lit for a moment so the eye finds it.
// Plain data on the job screen; interface thread.
#include <string>

namespace plyfold::app::screen {
inline namespace session {

enum class FlashState : unsigned char { none, steady, changed };

struct TotalFlash {
  std::string shown;
  FlashState state = FlashState::none;
  double changed_at = 0;  // seconds on the interface clock
};

// How long a changed total stays lit, fading out.
inline constexpr double total_flash_seconds = 0.4;

// Takes the total drawn now and gives the highlight's strength, 0 to 1:
// 1 as the total changes, fading to 0 over total_flash_seconds. The first
// total drawn is never lit.
float total_flash_strength(TotalFlash& flash, const std::string& total, double now);

}  // namespace session
}  // namespace plyfold::app::screen
