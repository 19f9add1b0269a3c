#pragma once
// The size one text takes in a font at the font's own size, wrapped at
// `wrap` points when that is above zero, as the one wrapping of text on
// screen breaks it (ui::add_wrapped_text draws it so); no font measures
// nothing. Only measures, draws nothing. Interface thread (the font's
// glyph tables).
#include <imgui.h>

#include <string_view>

#include "app/ui/core/text_wrap.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

inline ImVec2 text_size(ImFont* font, std::string_view text, float wrap = 0) {
  if (font == nullptr) return {0, 0};
  return wrapped_text_size(font, font->FontSize, text, wrap);
}

}  // namespace widgets
}  // namespace plyfold::app::ui
