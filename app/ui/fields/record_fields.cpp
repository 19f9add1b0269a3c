/*
 * Draws two small record forms with ImGui and hands back what happened this frame; nothing is kept
 * here between frames. customer_fields runs down a constant table of boxes beside an array of
 * pointers to the caller's strings, so the two must stay in the same order. Focus loss is told by
 * comparing each box with the context's record of the focus before. measure_sheet_field draws one
 * line, whose right part is a button with a hint or, once a photo is set, whatever the caller's
 * callback draws.
 */
#include "app/ui/fields/record_fields.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <array>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "base/text.hpp"

namespace plyfold::app::ui {
inline namespace fields {
namespace {

// An empty hint selects the plain input without placeholder text. The views point at string
// literals, so they outlive every frame.
struct CustomerBox {
  std::string_view key;
  std::string_view label;
  std::string_view hint;
  std::string_view help;
};

// Row i edits values[i] in customer_fields, and row 0 is the one focus_first picks, so a reorder
// here needs the same reorder there. The keys must differ from each other, since they make both
// the box id and the ImGui id.
constexpr std::array<CustomerBox, 5> customer_boxes{{
    {"last", "Last name", "Jobs are listed by this name",
     "Type the customer's last name: Jobs lists the job by it"},
    {"first", "First name", "", "Type the customer's first name"},
    {"address", "Address", "Street", "Type the street address where the floor goes"},
    {"city", "City", "", "Type the city"},
    {"entry", "Entry code", "Lockbox or garage door",
     "Type the lockbox or garage door code for the installer"},
}};

// A null font leaves the current one in force; the pop repeats the push's test so that the font
// stack stays balanced.
void body_text(const UiLook& look, const Theme& theme, const ThemeColors& colors,
               std::string_view text) {
  ImFont* font = style_font(look, theme, StyleName::body);
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, im_vec4(colors.ink));
  ui::text_unformatted(text.data(), text.data() + text.size());
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
}

}  // namespace

CustomerFieldsResult customer_fields(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                     const ThemeColors& colors, UiId id, CustomerTexts texts,
                                     bool focus_first) {
  // The struct came by value but holds references, so these pointers reach the caller's own
  // strings.
  std::array<std::string*, 5> values{&texts.last_name, &texts.first_name, &texts.address,
                                     &texts.city, &texts.entry_code};
  CustomerFieldsResult out;
  // Read before any padding is pushed, this gives the padding that brings a box to its fixed
  // height: a font size of 16 leaves (32 - 16) / 2 = 8 above and below. A font larger than 32 gets
  // padding 0, and the box grows with the text.
  const float line = ImGui::GetFontSize();
  for (std::size_t i = 0; i < customer_boxes.size(); ++i) {
    const CustomerBox& box = customer_boxes[i];
    const UiId box_id = id.with(box.key);
    // The box's own padding, so that the label stands level with its text.
    ImGui::PushStyleVar(
        ImGuiStyleVar_FramePadding,
        {ImGui::GetStyle().FramePadding.x, std::max(0.0f, (customer_box_height - line) / 2)});
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    body_text(look, theme, colors, box.label);
    ImGui::TableNextColumn();
    // The focus request applies to the next item submitted, so it has to stand before the input.
    // It is repeated in each frame that focus_first stays true.
    if (i == 0 && focus_first) {
      ImGui::SetKeyboardFocusHere();
      ImGui::SetScrollHereY(0.5f);
    }
    // All the inputs are named "##box"; the pushed key is what keeps their ImGui ids apart.
    ImGui::PushID(box.key.data(), box.key.data() + box.key.size());
    ImGui::SetNextItemWidth(customer_box_width);
    // The temporary string made from the hint lives until the whole call is over, so its pointer
    // stays valid inside ImGui.
    const bool changed = box.hint.empty() ? ImGui::InputText("##box", values[i])
                                          : ImGui::InputTextWithHint(
                                                "##box", std::string(box.hint).c_str(), values[i]);
    ImGui::PopStyleVar();
    ImGui::PopID();
    // Popping the style and the id submits no item, so the item asked about here and in the next
    // call is still the input.
    const bool active = ImGui::IsItemActive();
    Response r = last_item_response(box_id);
    r.changed = changed;
    with_hover_help(ctx, r, box.help);
    if (active) {
      ctx.focused = box_id;
      // ImGui centres a stroke on its path, hence the half width: with a gap of 2 and a ring of 2,
      // grow is 3 and the ring covers 2 to 4 outside the box.
      const float grow = colors.focus_gap + colors.focus_ring / 2.0f;
      ImGui::GetWindowDrawList()->AddRect(
          {r.rect.left - grow, r.rect.top - grow}, {r.rect.right + grow, r.rect.bottom + grow},
          im_color(colors.accent), ImGui::GetStyle().FrameRounding + grow, 0, colors.focus_ring);
    }
    AccessState access;
    access.focused = active;
    access.value = *values[i];
    ctx.log_node(box_id, AccessRole::text_field, std::string(box.label), r.rect, access);
    out.has_focus = out.has_focus || active;
    // Moving from one box to another can set lost_focus and has_focus in the same frame, so
    // lost_focus alone doesn't mean that the form was left.
    out.lost_focus = out.lost_focus || (ctx.focused_before == box_id && !active);
    out.changed = out.changed || changed;
  }
  return out;
}

std::string sheet_file_name(const std::filesystem::path& photo) {
  return base::lossy_utf8(photo.filename().native());
}

SheetFieldClicks measure_sheet_field(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                     const ThemeColors& colors, UiId id,
                                     const std::optional<std::filesystem::path>& photo,
                                     bool picker_open, const SheetChosenRow& chosen_row) {
  SheetFieldClicks out;
  const float gap = theme.length(LengthName::space_2);
  // SameLine takes its gap from this spacing. It stays pushed through the callback as well, so the
  // chosen row is laid out with it too.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {gap, ImGui::GetStyle().ItemSpacing.y});
  ImGui::AlignTextToFramePadding();
  body_text(look, theme, colors, "Measure sheet");
  ImGui::SameLine();
  if (photo) {
    // An empty callback draws nothing and counts as no click; the test before the call keeps it
    // from throwing.
    out.remove = chosen_row && chosen_row(sheet_file_name(*photo));
  } else {
    const Response choose = text_button(ctx, look, id.with("choose"), "Choose...", !picker_open);
    with_hover_help(ctx, choose,
                    picker_open ? "The file picker is open: choose the image there, or cancel it."
                                : "Pick a JPG or PNG of the measure sheet from this computer: a "
                                  "copy goes with the job");
    // Tested against picker_open again, so that no second picker is asked for whatever the
    // disabled button reports.
    out.choose = choose.clicked && !picker_open;
    ImGui::SameLine();
    ImFont* small = style_font(look, theme, StyleName::small);
    if (small) ImGui::PushFont(small);
    ImGui::PushStyleColor(ImGuiCol_Text, im_vec4(colors.muted));
    ui::text_unformatted("or drop a JPG or PNG on this window");
    ImGui::PopStyleColor();
    if (small) ImGui::PopFont();
  }
  ImGui::PopStyleVar();
  return out;
}

}  // namespace fields
}  // namespace plyfold::app::ui
