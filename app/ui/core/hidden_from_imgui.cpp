/*
 * Edits Dear ImGui's IO arrays directly: presses are cleared by scancode, and text is decoded one
 * character at a time and matched against the queued characters.
 */
#include "app/ui/core/hidden_from_imgui.hpp"

#include <imgui.h>
#include <imgui_internal.h>

namespace plyfold::app::ui {
inline namespace core {

void hide_keys_from_imgui(ImGuiIO& io, std::span<const std::uint16_t> codes, ImguiFrame frame) {
  for (const std::uint16_t code : codes) {
    if (code >= IM_ARRAYSIZE(io.KeysDown)) continue;
    io.KeysDown[code] = false;
    // NewFrame has already derived this duration from KeysDown; -1 is ImGui's value for a key that
    // is up.
    if (frame == ImguiFrame::begun) io.KeysDownDuration[code] = -1.0f;
  }
}

void hide_text_from_imgui(ImGuiIO& io, std::string_view text, TypedCopies copies) {
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at < end) {
    unsigned int code = 0;
    const int n = ImTextCharFromUtf8(&code, at, end);
    if (n <= 0) break;
    at += n;
    auto& chars = io.InputQueueCharacters;
    // Walking backwards keeps the indices still to visit valid after an erase.
    for (int i = chars.Size - 1; i >= 0; --i) {
      if (static_cast<unsigned int>(chars[i]) != code) continue;
      chars.erase(chars.Data + i);
      if (copies == TypedCopies::last_one) break;
    }
  }
}

}  // namespace core
}  // namespace plyfold::app::ui
