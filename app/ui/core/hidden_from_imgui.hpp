#pragma once
// Keys and typed text taken out of the toolkit's view, so that no widget
// acts on a press that something else has answered: the one place that
// edits the toolkit's key state and its queue of typed characters.
//
// Interface thread only.
#include <cstdint>
#include <span>
#include <string_view>

struct ImGuiIO;

namespace plyfold::app::ui {
inline namespace core {

// When the keys are hidden: before the frame's ImGui::NewFrame, which then
// times them as up, or after it, once it has timed them as pressed or
// held, so that their time goes too.
enum class ImguiFrame : std::uint8_t { not_begun, begun };

// The scancodes seen as up (codes past the toolkit's table are passed by).
void hide_keys_from_imgui(ImGuiIO& io, std::span<const std::uint16_t> codes, ImguiFrame frame);

// How many of a character go from the queue of typed characters.
enum class TypedCopies : std::uint8_t { last_one, every_one };

// Each character of `text` (UTF-8) out of the queue of typed characters,
// from its back.
void hide_text_from_imgui(ImGuiIO& io, std::string_view text, TypedCopies copies);

}  // namespace core
}  // namespace plyfold::app::ui
