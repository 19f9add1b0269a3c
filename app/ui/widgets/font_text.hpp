#pragma once
// The size one text takes in a font at the font's own size, wrapped at
// `wrap` points when that is above zero; no font measures nothing. Only
// measures, draws nothing. Interface thread (the font's glyph tables).
#include <imgui.h>

#include <cfloat>
#include <string_view>

namespace plyfold::app::ui {
inline namespace widgets {

inline ImVec2 text_size(ImFont* font, std::string_view text, float wrap = 0) {
  if (font == nullptr) return {0, 0};
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, wrap, text.data(), text.data() + text.size());
}

}  // namespace widgets
}  // namespace plyfold::app::ui
