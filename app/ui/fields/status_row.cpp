/*
 * Lays out short texts from the right edge of an area leftwards, moving one coordinate, the right
 * edge still free, past each piece and its divider. Ordinary pieces are painted straight to the
 * draw list and logged as labels; the copyable one is placed through the ImGui cursor as a widget
 * that can be clicked.
 */
#include "app/ui/fields/status_row.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_id.hpp"
#include "app/ui/fields/field_widgets.hpp"

namespace plyfold::app::ui {
inline namespace fields {

namespace {

constexpr float piece_gap = 8;
constexpr float rule_height = 12;

// Measures on one line, without wrapping; a null font counts as width 0.
float width_of(ImFont* font, std::string_view text) {
  if (font == nullptr) return 0;
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
}

}  // namespace

StatusPiecesDrawn status_pieces(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                const ThemeColors& colors, const Rect& area,
                                std::span<const StatusPiece> pieces, bool emphasis_last,
                                std::optional<std::string_view> copyable) {
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  const float mid = (area.top + area.bottom) / 2;
  const float rule = static_cast<float>(colors.stroke_rule);
  // With no piece drawn, left stays at the area's right edge.
  StatusPiecesDrawn out{area.right, std::nullopt};
  float right = area.right;
  // The test comes before the decrement, so the unsigned index never wraps and an empty list skips
  // the loop.
  for (std::size_t k = pieces.size(); k-- > 0;) {
    const StatusPiece& piece = pieces[k];
    const bool last = k + 1 == pieces.size();
    const FontId style =
        theme.style(last && emphasis_last ? StyleName::strong : StyleName::small).font;
    ImFont* font = look.font(style);
    const float w = width_of(font, piece.text);
    if (k + 1 < pieces.size()) {
      // The divider: a slot as wide as the rule, a line through its middle.
      const float slot_right = right - piece_gap;
      const float slot_left = slot_right - rule;
      // Tested before the line is painted, so no divider is left without its piece. With right at
      // 300 and a rule of 1, the slot is 291 to 292 and the piece ends at 283.
      if (slot_left - piece_gap - w < area.left) break;
      // A rule of no width paints nothing, but both gaps remain.
      if (rule > 0) {
        const float x = (slot_left + slot_right) / 2;
        painter.AddLine({x, mid - rule_height / 2}, {x, mid + rule_height / 2},
                        im_color(colors.row_border), rule);
      }
      right = slot_left - piece_gap;
    }
    const float x = right - w;
    // This matters for the last piece of the list, which had no divider test.
    if (x < area.left) break;
    const float h = font ? font->FontSize : 0;
    // The id follows the text, not the index, so a piece keeps it when its neighbours come or go.
    const UiId uid = id("status message").with(piece.text);
    if (copyable && piece.text == *copyable) {
      ImGui::SetCursorScreenPos({x, mid - h / 2});
      if (copyable_value(ctx, look, uid, LabelRun{piece.text, style, piece.colour}, piece.text)) {
        out.copied = piece.text;
      }
    } else {
      if (font != nullptr && !piece.text.empty()) {
        painter.AddText(font, font->FontSize, {x, mid - h / 2}, im_color(piece.colour),
                        piece.text.data(), piece.text.data() + piece.text.size());
      }
      ctx.log_node(uid, AccessRole::label, piece.text, {x, area.top, right, area.bottom});
    }
    right = x;
    out.left = x;
  }
  return out;
}

}  // namespace fields
}  // namespace plyfold::app::ui
