#pragma once
// The one wrapping of text on screen. A line breaks at a blank between
// words, never inside a number, a length or a figure, nor between a number
// and its unit (base/line_breaks.hpp); a line ends where the next word
// would make it wider than the width. A word too wide for a line of its
// own is cut between characters, unless it holds a digit: a figure stays
// whole and runs past the width. "\n" ends a line.
//
// Every text that wraps on screen goes through here (the toolkit's own
// wrapping breaks after any "." or ",", inside "23.64"): drawn with
// `text_unformatted`, `add_wrapped_text`, measured with
// `wrapped_text_size`.
//
// Interface thread only (it measures with the ImGui font).
#include <imgui.h>

#include <string>
#include <string_view>
#include <vector>

namespace plyfold::app::ui {
inline namespace core {

// The lines of the text at the font's size `size` and `width` wide, each
// a view into the text without the blanks it broke at; at least one line.
std::vector<std::string_view> wrap_lines(const ImFont& font, float size, std::string_view text,
                                         float width);

// The text with its lines joined by "\n", as it is drawn.
std::string wrapped_lines_text(const ImFont& font, float size, std::string_view text, float width);

// The size of the text wrapped at `width` (no wrap at 0 or below); a null
// font measures nothing.
ImVec2 wrapped_text_size(const ImFont* font, float size, std::string_view text, float width);

// The text drawn wrapped at `width` (no wrap at 0 or below).
void add_wrapped_text(ImDrawList& list, const ImFont* font, float size, ImVec2 at, ImU32 colour,
                      std::string_view text, float width);

// ImGui::TextUnformatted, wrapped as above at the text wrap position in
// force (ImGui::PushTextWrapPos), unwrapped without one.
void text_unformatted(std::string_view text);
void text_unformatted(const char* begin, const char* end = nullptr);

}  // namespace core
}  // namespace plyfold::app::ui
