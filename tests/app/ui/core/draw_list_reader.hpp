#pragma once
// Reading the last frame's draw lists in the interface tests: only where a
// colour or a shape is fixed and nothing else shows it.
#include <imgui.h>

#include <algorithm>
#include <optional>

#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::ui::test {

// The box around every vertex of exactly that colour inside the
// rectangle, or nothing.
inline std::optional<Rect> vertices_of_color_in(ImU32 color, const Rect& within) {
  const ImDrawData* data = ImGui::GetDrawData();
  if (!data) return std::nullopt;
  std::optional<Rect> box;
  for (int i = 0; i < data->CmdListsCount; ++i) {
    for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) {
      if (v.col != color) continue;
      if (v.pos.x < within.left || v.pos.x > within.right || v.pos.y < within.top ||
          v.pos.y > within.bottom) {
        continue;
      }
      if (!box) {
        box = Rect{v.pos.x, v.pos.y, v.pos.x, v.pos.y};
      } else {
        box->left = std::min(box->left, v.pos.x);
        box->top = std::min(box->top, v.pos.y);
        box->right = std::max(box->right, v.pos.x);
        box->bottom = std::max(box->bottom, v.pos.y);
      }
    }
  }
  return box;
}

inline std::optional<Rect> vertices_of_color(ImU32 color) {
  return vertices_of_color_in(color, {-1e9f, -1e9f, 1e9f, 1e9f});
}

inline int vertex_count() {
  const ImDrawData* data = ImGui::GetDrawData();
  return data ? data->TotalVtxCount : 0;
}

}  // namespace plyfold::app::ui::test
