#include "app/ui/core/held_keys.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>
#include <utility>

namespace plyfold::app::ui {
inline namespace core {
namespace {

bool holds(std::span<const std::uint16_t> codes, std::uint16_t code) {
  return std::ranges::find(codes, code) != codes.end();
}

// The typed characters of `text` taken out of the toolkit's queue, one
// each, from its back.
void hide_text(ImGuiIO& io, const std::string& text) {
  const char* at = text.c_str();
  const char* end = at + text.size();
  while (at < end) {
    unsigned int code = 0;
    const int n = ImTextCharFromUtf8(&code, at, end);
    if (n <= 0) break;
    at += n;
    auto& chars = io.InputQueueCharacters;
    for (int i = chars.Size - 1; i >= 0; --i) {
      if (static_cast<unsigned int>(chars[i]) == code) {
        chars.erase(chars.Data + i);
        break;
      }
    }
  }
}

}  // namespace

void settle_held_keys(HeldKeys& keys, std::span<const std::uint16_t> held_now, InputQueue& input,
                      ImGuiIO* io) {
  const bool after_modal = std::exchange(keys.modal_shown, false);
  std::vector<std::uint16_t>& muted = keys.muted;
  std::erase_if(muted, [&](std::uint16_t code) { return !holds(held_now, code); });
  // A fresh press is the key let go and pressed again.
  std::vector<std::uint16_t> fresh;
  for (const KeyEvent& e : input.events()) {
    if (e.key != Key::none && !e.repeat) fresh.push_back(e.scancode);
  }
  std::erase_if(muted, [&](std::uint16_t code) { return holds(fresh, code); });
  if (after_modal) {
    for (const std::uint16_t code : held_now) {
      if (code != 0 && !holds(muted, code) && !holds(fresh, code)) muted.push_back(code);
    }
  }
  if (muted.empty()) return;

  std::vector<KeyEvent> kept;
  bool dropped_key = false;  // the event before was a muted key's: its text goes too
  for (const KeyEvent& e : input.events()) {
    if (e.key == Key::none) {
      if (dropped_key && io) hide_text(*io, e.text);
      if (!dropped_key) kept.push_back(e);
      dropped_key = false;
      continue;
    }
    dropped_key = holds(muted, e.scancode);
    if (!dropped_key) kept.push_back(e);
  }
  input.clear();
  for (KeyEvent& e : kept) input.push(std::move(e));

  // Under a modal still showing, its text fields keep their keys.
  if (!io || after_modal) return;
  for (const std::uint16_t code : muted) {
    if (code < IM_ARRAYSIZE(io->KeysDown)) io->KeysDown[code] = false;
  }
}

}  // namespace core
}  // namespace plyfold::app::ui
