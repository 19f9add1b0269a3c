/*
 * Lays out and draws text-based widgets in the current ImGui frame. A copyable value measures its
 * runs first, submits one invisible button of that size, then paints the runs over it, so the
 * click, the hover and the logged node share one rectangle. Row placement keeps a right edge that
 * moves left with each item, so the rightmost item is placed first. The length echo is plain
 * string work and draws nothing.
 */
#include "app/ui/fields/field_widgets.hpp"

#include <algorithm>
#include <cfloat>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/widgets/button.hpp"
#include "base/text.hpp"
#include "units/length.hpp"

namespace plyfold::app::ui {
inline namespace fields {
namespace {

ImVec2 run_size(const UiLook& look, const LabelRun& run) {
  ImFont* font = look.font(run.font);
  if (!font) return {0, 0};
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, run.text.data(),
                             run.text.data() + run.text.size());
}

}  // namespace

std::string copy_help_text(std::string_view copy) {
  return "Copy " + std::string(copy) + ", to paste it into your quote";
}

bool copyable_value(FrameContext& ctx, const UiLook& look, UiId id, const LabelRun& label,
                    std::string_view copy) {
  return copyable_value(ctx, look, id, std::vector<LabelRun>{label}, copy);
}

bool copyable_value(FrameContext& ctx, const UiLook& look, UiId id,
                    const std::vector<LabelRun>& label, std::string_view copy) {
  float width = 0;
  float height = 0;
  for (const LabelRun& run : label) {
    const ImVec2 s = run_size(look, run);
    width += s.x;
    height = std::max(height, s.y);
  }
  bool pressed = false;
  {
    ScopedId scope(id);
    // InvisibleButton asserts on a zero size, so an empty label or a missing font still gets a 1
    // by 1 button.
    pressed = ImGui::InvisibleButton("copy", {std::max(width, 1.0f), std::max(height, 1.0f)});
  }
  Response r = last_item_response(id);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  float x = r.rect.left;
  std::string words;
  for (const LabelRun& run : label) {
    const ImVec2 s = run_size(look, run);
    if (ImFont* font = look.font(run.font)) {
      // Shorter runs are centred on the tallest: at height 20, a run 14 high starts 3 down.
      dl->AddText(font, font->FontSize, {x, r.rect.top + (height - s.y) / 2}, im_color(run.color),
                  run.text.data(), run.text.data() + run.text.size());
    }
    x += s.x;
    words += run.text;
  }
  if (r.hovered) ctx.cursor = CursorShape::copy;
  with_hover_help(ctx, r, copy_help_text(copy), look.font(look.text.small));
  // The clipboard call reads a C string, and a view need not end in a null.
  if (pressed) ImGui::SetClipboardText(std::string(copy).c_str());
  ctx.log_node(id, AccessRole::link, words, r.rect);
  return pressed;
}

// The gap goes before each item but the first: with right 300 and gap 8, widths 50 and then 30
// give left edges 250 and 212.
ImVec2 RowFromRight::place(float width, float height) {
  if (!first_) right_ -= gap_;
  first_ = false;
  right_ -= width;
  return {right_, row_.top + (row_.height() - height) / 2};
}

std::string length_echo(std::string_view text, bool inches_first) {
  const auto length = units::parse_length_input(text, inches_first);
  if (!length) return {};
  std::string printed = units::length_text(*length);
  // Compared with the trimmed text, so spaces around it do not by themselves bring up an echo.
  if (printed == base::trim(text)) return {};
  return "   = " + printed;
}

Response note_label(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, FontId font,
                    std::string_view text) {
  ImFont* f = look.font(font);
  if (f) ImGui::PushFont(f);
  ImGui::PushStyleColor(ImGuiCol_Text, im_vec4(colors.mark_filled));
  ImGui::PushTextWrapPos(0);
  ui::text_unformatted(text.data(), text.data() + text.size());
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  if (f) ImGui::PopFont();
  Response r = last_item_response(id("note label", text));
  ctx.log_node(r.id, AccessRole::label, std::string(text), r.rect);
  return r;
}

}  // namespace fields
}  // namespace plyfold::app::ui
