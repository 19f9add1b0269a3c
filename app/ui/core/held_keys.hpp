#pragma once
// Keys held down when a modal window closes act on nothing until they are
// released. A question answered by a press (Enter keeps the job) closes
// while the key is still down, and the key's repeats, half a second later,
// would reach whatever lies under the question: a held Enter that kept a
// job would open it. So every key that is down at the start of a frame
// after one that showed a modal window is muted: its repeats are taken out
// of our queue (with the text they typed), and once a frame has shown no
// modal the toolkit no longer sees it held either. A key released, or
// pressed afresh, is itself again. While a modal stays up its own keys
// behave as before: a fresh press always passes, and the toolkit's text
// fields keep their repeats.
//
// Interface thread only.
#include <cstdint>
#include <span>
#include <vector>

#include "app/ui/core/input_queue.hpp"

struct ImGuiIO;

namespace plyfold::app::ui {
inline namespace core {

struct HeldKeys {
  std::vector<std::uint16_t> muted;  // scancodes held through a modal's frames
  bool modal_shown = false;          // a modal window was drawn this frame
};

// At the start of a frame, with the scancodes held once the frame's events
// are taken: the keys muted from now on, this frame's events of the muted
// keys taken out of `input`, and the muted keys hidden from `io` (when
// given) unless the last frame showed a modal. Clears `modal_shown` for
// the new frame.
void settle_held_keys(HeldKeys& keys, std::span<const std::uint16_t> held_now, InputQueue& input,
                      ImGuiIO* io);

}  // namespace core
}  // namespace plyfold::app::ui
