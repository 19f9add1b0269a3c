#pragma once
// The toolkit's clock, kept to the user's pace rather than to how long
// frames take. The window draws one frame per key or button transition, so
// on a busy machine the frames for a quick double-click land half a second
// apart though the presses were 80 ms apart, and the toolkit, timing clicks
// by its frame clock, would see two single clicks. A transition that was
// already waiting when the last frame ended came while that frame was
// drawn: its frame is a hair after the last one. Any other frame is timed
// when its input arrived or, without input, when it starts. The clock
// never runs backwards.
//
// Plain data; the window's loop owns one (interface thread).
#include <cstdint>

namespace plyfold::app::gfx {

struct InputClock {
  double time = -1;  // seconds of the last frame; none yet

  // The step to hand the toolkit for the next frame (always above zero):
  // `queued_input` when the frame takes a transition that was waiting, `at_ms`
  // when its input arrived or the frame starts, in milliseconds.
  float step(bool queued_input, std::uint32_t at_ms);
};

}  // namespace plyfold::app::gfx
