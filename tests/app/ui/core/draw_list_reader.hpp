#pragma once
// Reading the last frame's draw lists in the interface tests: only where a
// colour or a shape is fixed and nothing else shows it.
#include <imgui.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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

// One letter (or icon) of the font atlas as the last frame drew it, and
// the name of the window whose draw list holds it.
struct DrawnGlyph {
  Rect box;
  std::string window;
};

// Every glyph the last frame drew: the triangles on the font atlas whose
// corners all take it away from its white pixel and its baked lines.
inline std::vector<DrawnGlyph> drawn_glyphs() {
  std::vector<DrawnGlyph> out;
  const ImDrawData* data = ImGui::GetDrawData();
  const ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  if (!data || !atlas) return out;
  ImVec2 lines_min{1e9f, 1e9f}, lines_max{-1e9f, -1e9f};
  for (const ImVec4& uv : atlas->TexUvLines) {
    lines_min = {std::min({lines_min.x, uv.x, uv.z}), std::min({lines_min.y, uv.y, uv.w})};
    lines_max = {std::max({lines_max.x, uv.x, uv.z}), std::max({lines_max.y, uv.y, uv.w})};
  }
  const ImVec2 white = atlas->TexUvWhitePixel;
  const auto letter = [&](const ImDrawVert& v) {
    if (v.uv.x == white.x && v.uv.y == white.y) return false;
    return !(v.uv.x >= lines_min.x && v.uv.x <= lines_max.x && v.uv.y >= lines_min.y &&
             v.uv.y <= lines_max.y);
  };
  for (int i = 0; i < data->CmdListsCount; ++i) {
    const ImDrawList& list = *data->CmdLists[i];
    const std::string window = list._OwnerName ? list._OwnerName : "";
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback || cmd.TextureId != atlas->TexID) continue;
      for (unsigned int e = 0; e + 2 < cmd.ElemCount; e += 3) {
        const ImDrawVert* corner[3];
        bool all = true;
        for (int k = 0; k < 3; ++k) {
          corner[k] = &list.VtxBuffer[static_cast<int>(cmd.VtxOffset) +
                                      list.IdxBuffer[static_cast<int>(cmd.IdxOffset + e) + k]];
          all = all && letter(*corner[k]);
        }
        if (!all) continue;
        Rect box{corner[0]->pos.x, corner[0]->pos.y, corner[0]->pos.x, corner[0]->pos.y};
        for (const ImDrawVert* v : corner) {
          box = {std::min(box.left, v->pos.x), std::min(box.top, v->pos.y),
                 std::max(box.right, v->pos.x), std::max(box.bottom, v->pos.y)};
        }
        // What the clip leaves in view.
        box = {std::max(box.left, cmd.ClipRect.x), std::max(box.top, cmd.ClipRect.y),
               std::min(box.right, cmd.ClipRect.z), std::min(box.bottom, cmd.ClipRect.w)};
        if (box.right <= box.left || box.bottom <= box.top) continue;
        out.push_back({box, window});
      }
    }
  }
  return out;
}

inline int vertex_count() {
  const ImDrawData* data = ImGui::GetDrawData();
  return data ? data->TotalVtxCount : 0;
}

}  // namespace plyfold::app::ui::test
