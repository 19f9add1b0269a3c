#pragma once
// Small pieces the library's pages, windows and rows share when they lay
// themselves out by hand: a theme length, a length as a vertical gap, and
// that gap left at the cursor.
//
// Interface thread (ImGui's cursor).
#include <imgui.h>

#include "app/library/product_rows.hpp"

namespace plyfold::app::library {

inline float length(const RowLook& rl, ui::LengthName name) { return rl.theme.length(name); }

inline float gap_of(const RowLook& rl, ui::LengthName name) {
  return token_gap(rl.theme.length(name));
}

// A gap of h at the cursor; none for nothing.
inline void gap(float h) {
  if (h > 0) ImGui::Dummy({1, h});
}

}  // namespace plyfold::app::library
