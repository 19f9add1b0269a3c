#pragma once
// A text that must keep to one line of a given width: cut between
// characters (never inside one) and ended in "…" when it is wider. A
// blank left before the "…" is dropped.
//
// Interface thread only (it measures with the ImGui font).
#include <imgui.h>

#include <string>
#include <string_view>

namespace plyfold::app::ui {
inline namespace core {

// A text laid out on one line: what is drawn and its size.
struct TextLine {
  std::string text;
  ImVec2 size;
};

// The text whole when it fits, else its longest start that fits with "…";
// a null font measures nothing and keeps the text.
TextLine one_line_text(std::string_view text, float width, ImFont* font);

}  // namespace core
}  // namespace plyfold::app::ui
