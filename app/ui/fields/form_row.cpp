/*
 * Builds a form row from two ImGui items on one line, a label cell of fixed size and a text input.
 * The label is drawn first and its cell then claimed with a Dummy, so the input's position depends
 * on the cell's width and not on the words. The input's state is read straight after it is
 * submitted, then serves the focus ring, the hover help, the access log and the answer.
 */
#include "app/ui/fields/form_row.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <string>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/widgets/button.hpp"

namespace plyfold::app::ui {
inline namespace fields {

void field_row_label(FrameContext& ctx, const FormRowLook& fl, UiId id, float width,
                     std::string_view label, StyleName style, Color colour) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImFont* font = style_font(fl.look, fl.theme, style);
  const float line = font ? font->FontSize : ImGui::GetTextLineHeight();
  // A font 14 high starts (32 - 14) / 2 = 9 down; one taller than the row starts at its top.
  ImGui::SetCursorScreenPos({at.x, at.y + std::max(0.0f, (form_row_height - line) / 2)});
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, im_vec4(colour));
  ui::text_unformatted(label.data(), label.data() + label.size());
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
  // Read before the Dummy below, which then becomes the last item.
  const ImVec2 end = ImGui::GetItemRectMax();
  ctx.log_node(id, AccessRole::label, std::string(label), {at.x, at.y, end.x, end.y});
  // The cell is the label's whatever the words' own size.
  ImGui::SetCursorScreenPos(at);
  ImGui::Dummy({width, form_row_height});
}

FormFieldResponse labelled_field_row(FrameContext& ctx, const FormRowLook& fl, UiId id,
                                     const FormField& field, std::string& text) {
  const float gap = fl.theme.length(LengthName::space_3);
  field_row_label(ctx, fl, id.with("label"), field.label_width, field.label, StyleName::body,
                  fl.colors.ink);
  ImGui::SameLine(0, gap);

  const UiId box = id.with("field");
  ImFont* font = style_font(fl.look, fl.theme, StyleName::body);
  if (font) ImGui::PushFont(font);
  const float line = ImGui::GetTextLineHeight();
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      {ImGui::GetStyle().FramePadding.x,
                       std::max(ImGui::GetStyle().FramePadding.y, (form_row_height - line) / 2)});
  ImGui::PushStyleColor(ImGuiCol_Text, im_vec4(fl.colors.ink));
  // Acts on the next widget submitted, so it has to come before the input.
  if (field.take_focus) ImGui::SetKeyboardFocusHere();
  ImGui::SetNextItemWidth(field.field_width);
  const ImVec2 box_min = ImGui::GetCursorScreenPos();
  bool changed = false;
  {
    const ScopedId scope(box);
    // ImGui reads the hint as a C string, which a view does not promise to be.
    const std::string hint(field.hint);
    changed = ImGui::InputTextWithHint("##field", hint.c_str(), &text);
  }
  // These queries answer for the last item, so they come before anything else is submitted.
  const bool active = ImGui::IsItemActive();
  const bool lost_focus = ImGui::IsItemDeactivated();
  const bool hovered = ImGui::IsItemHovered();
  const ImVec2 box_max = ImGui::GetItemRectMax();
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
  if (font) ImGui::PopFont();

  if (active) {
    ctx.focused = box;
    const float out = fl.theme.length(LengthName::focus_gap);
    ImGui::GetWindowDrawList()->AddRect({box_min.x - out, box_min.y - out},
                                        {box_max.x + out, box_max.y + out},
                                        im_color(fl.colors.accent), ImGui::GetStyle().FrameRounding,
                                        0, fl.theme.length(LengthName::focus_ring));
  }
  Response r{box, {box_min.x, box_min.y, box_max.x, box_max.y}, hovered};
  r.changed = changed;
  with_hover_help(ctx, r, field.help, style_font(fl.look, fl.theme, StyleName::small));
  AccessState state;
  state.focused = active;
  state.value = text;
  ctx.log_node(box, AccessRole::text_field, std::string(field.label), r.rect, state);
  return {r, active, lost_focus};
}

}  // namespace fields
}  // namespace plyfold::app::ui
