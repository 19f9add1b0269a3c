#include "app/ui/core/held_keys.hpp"

#include <algorithm>
#include <utility>

#include "app/ui/core/hidden_from_imgui.hpp"

namespace plyfold::app::ui {
inline namespace core {
namespace {

bool holds(std::span<const std::uint16_t> codes, std::uint16_t code) {
  return std::ranges::find(codes, code) != codes.end();
}

}  // namespace

void settle_held_keys(HeldKeys& keys, std::span<const std::uint16_t> held_now, InputQueue& input,
                      ImGuiIO* io) {
  const bool after_modal = std::exchange(keys.modal_shown, false);
  // The last frame opened a modal, or the one before it closed one.
  const bool modal_came_or_went = after_modal != std::exchange(keys.modal_before, after_modal);
  std::vector<std::uint16_t>& muted = keys.muted;
  std::erase_if(muted, [&](std::uint16_t code) { return !holds(held_now, code); });
  // A fresh press is the key let go and pressed again.
  std::vector<std::uint16_t> fresh;
  for (const KeyEvent& e : input.events()) {
    if (e.key != Key::none && !e.repeat) fresh.push_back(e.scancode);
  }
  std::erase_if(muted, [&](std::uint16_t code) { return holds(fresh, code); });
  // Keys held under a modal that stayed up: out of our queue this frame
  // only, in case the modal closed last frame; the toolkit keeps them.
  std::vector<std::uint16_t> held_in_modal;
  for (const std::uint16_t code : held_now) {
    if (code == 0 || holds(muted, code) || holds(fresh, code)) continue;
    if (modal_came_or_went) {
      muted.push_back(code);
    } else if (after_modal) {
      held_in_modal.push_back(code);
    }
  }
  if (muted.empty() && held_in_modal.empty()) return;

  std::vector<KeyEvent> kept;
  bool dropped_key = false;  // the event before was a muted key's: its text goes too
  bool hide_text = false;    // and from the toolkit as well
  for (const KeyEvent& e : input.events()) {
    if (e.key == Key::none) {
      if (dropped_key && hide_text && io) hide_text_from_imgui(*io, e.text, TypedCopies::last_one);
      if (!dropped_key) kept.push_back(e);
      dropped_key = false;
      continue;
    }
    hide_text = holds(muted, e.scancode);
    dropped_key = hide_text || holds(held_in_modal, e.scancode);
    if (!dropped_key) kept.push_back(e);
  }
  input.clear();
  for (KeyEvent& e : kept) input.push(std::move(e));

  // Under a modal still showing, its text fields keep their keys.
  if (!io || after_modal) return;
  hide_keys_from_imgui(*io, muted, ImguiFrame::not_begun);
}

}  // namespace core
}  // namespace plyfold::app::ui
