#pragma once
// Keys held down when a modal window opens or closes act on nothing until
// they are released. A question answered by a press (Enter keeps the job)
// closes while the key is still down, and the key's repeats, half a second
// later, would reach whatever lies under the question: a held Enter that
// kept a job would open it; a key held as a window opens would type into
// it. So a key that is down when a modal window first shows, or when a
// frame shows none after one that did, is muted: its repeats are taken out
// of our queue (with the text they typed), and once a frame has shown no
// modal the toolkit no longer sees it held either. A key released, or
// pressed afresh, is itself again. A key pressed while a modal stays up is
// the modal's: its repeats still leave our queue the frame after any modal
// frame (the modal may have closed on that frame, and nothing under it may
// act on them), but the toolkit keeps them and their text, so a letter held
// in a dialog's field types as it does anywhere else.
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
  std::vector<std::uint16_t> muted;  // scancodes held across a modal's opening or closing
  bool modal_shown = false;          // a modal window was drawn this frame
  bool modal_before = false;         // one was drawn in the frame before the last
};

// At the start of a frame, with the scancodes held once the frame's events
// are taken: the keys muted from now on, this frame's events of the muted
// keys taken out of `input`, and the muted keys hidden from `io` (when
// given) unless the last frame showed a modal; under a modal that has
// stayed up, the held keys' repeats leave `input` and stay with the
// toolkit. Clears `modal_shown` for the new frame.
void settle_held_keys(HeldKeys& keys, std::span<const std::uint16_t> held_now, InputQueue& input,
                      ImGuiIO* io);

}  // namespace core
}  // namespace plyfold::app::ui
