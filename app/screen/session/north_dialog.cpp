/*
 * Draws the body of the north question and turns what the user does there into an angle and an
 * answer. The drawing order carries the data: the dial may change the caller's angle, then the
 * typed degrees may, and the words and buttons below them use the result in the same frame. The
 * answer is written only when a button is clicked, so a value left in it from an earlier frame
 * stays until the caller clears it.
 */
#include "app/screen/session/north_dialog.hpp"

#include <imgui.h>

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/fields/entry_fields.hpp"
#include "app/ui/fields/field_rows.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/compass.hpp"
#include "app/ui/widgets/dialogs.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "job/derived/lookup_words.hpp"

namespace plyfold::app::screen {
inline namespace session {

namespace {

// In screen points. This close to the centre a tiny movement would swing the needle widely, so the
// angle is left alone; a distance of exactly 4 still counts as too close.
constexpr float no_direction_within = 4;

// Gaps from the theme's spacing go in steps of 1/32 point.
void gap(const ui::Theme& theme, ui::LengthName name) {
  // A length of 5.3 becomes 170/32 = 5.3125. The dummy is an item of its own, so ImGui's item
  // spacing comes on top of it.
  ImGui::Dummy({1, std::round(theme.length(name) * 32) / 32});
}

void styled_label(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                  ui::StyleName style, ui::Color color, ui::UiId id, std::string_view text,
                  bool wrap) {
  // With no font for the style the text is drawn in the current one; the pop below tests the same
  // pointer, which keeps ImGui's font stack balanced.
  ImFont* font = ui::style_font(look, theme, style);
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(color));
  // ImGui takes the wrap position in window coordinates, not as a width, so the cursor's x is
  // added.
  if (wrap) ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + north_dialog_width);
  ui::text_unformatted(text.data(), text.data() + text.size());
  if (wrap) ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
  // Reads the rectangle of the text just drawn, so no other item may be submitted in between.
  const ui::Response r = ui::last_item_response(id);
  ctx.log_node(r.id, ui::AccessRole::label, std::string(text), r.rect);
}

// The dial's area, its needle following the pointer while it is pressed,
// dragged or clicked.
void north_dial(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                const ui::ThemeColors& colors, std::int16_t& angle) {
  const ui::UiId id = ui::id("north-dial");
  bool clicked = false;
  {
    const ui::ScopedId scope(id);
    clicked = ImGui::InvisibleButton("dial", {north_dialog_width, north_dial_height});
  }
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  const ImVec2 centre{(min.x + max.x) / 2, (min.y + max.y) / 2};
  // The active test follows a drag even when the pointer leaves the area; the click test also
  // takes in the frame of the release.
  if (clicked || ImGui::IsItemActive() || ImGui::IsItemActivated()) {
    const ImVec2 p = ImGui::GetIO().MousePos;
    // When the pointer gives no direction, the last angle stays.
    if (const auto turned = dial_angle_at(centre.x, centre.y, p.x, p.y)) angle = *turned;
  }
  // Drawn after the angle is updated, so the needle doesn't trail the pointer by a frame.
  ui::compass_picker(*ImGui::GetWindowDrawList(), look, theme, colors, centre, north_dial_radius,
                     angle);
  ctx.log_node(id, ui::AccessRole::canvas, "North dial", {min.x, min.y, max.x, max.y});
}

}  // namespace

// Works in doubles, so that subtracting two large finite floats can't overflow to infinity; a NaN
// or infinite coordinate is caught before the distance test.
std::optional<std::int16_t> dial_angle_at(float centre_x, float centre_y, float x, float y) {
  const double dx = static_cast<double>(x) - centre_x;
  const double dy = static_cast<double>(y) - centre_y;
  if (!std::isfinite(dx) || !std::isfinite(dy)) return std::nullopt;
  if (std::hypot(dx, dy) <= no_direction_within) return std::nullopt;
  // Swapping the usual atan2 arguments and negating dy puts zero at straight up and makes
  // clockwise positive. A pointer 30 right and 30 above has dx 30, dy -30 and gives 45; one
  // straight left gives -90. Just left of straight down, -179.8 rounds to -180, which the
  // normalizing brings to 180.
  const double degrees = std::atan2(dx, -dy) * 180 / std::numbers::pi;
  return job::normalize_degrees(static_cast<std::int64_t>(std::round(degrees)));
}

void set_north_dialog(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, std::int16_t& angle, NorthAnswer& answer,
                      ui::UiId degrees_field) {
  ImGui::BeginGroup();
  styled_label(ctx, look, theme, ui::StyleName::title, colors.ink, ui::id("north-title"),
               "Which way is north?", false);
  styled_label(ctx, look, theme, ui::StyleName::small, colors.muted, ui::id("north-hint"),
               "Drag the needle so N points the way north is on the house, or type the degrees.",
               true);
  gap(theme, ui::LengthName::space_2);
  north_dial(ctx, look, theme, colors, angle);
  gap(theme, ui::LengthName::space_2);
  // Made after the dial has run, so the field gets the angle as just dragged.
  const std::string value = std::to_string(angle);
  const ui::FieldRowTexts texts{
      "Degrees, clockwise from up", "", "NOT MEASURED", value,
      "Whole degrees: 20 turns north to the right of up, -20 to the left"};
  if (const auto typed = ui::labelled_field_row<std::int16_t>(
          ctx, look, theme, colors, degrees_field, texts, ui::degrees_entry_field)) {
    angle = *typed;
  }
  styled_label(ctx, look, theme, ui::StyleName::body, colors.ink, ui::id("north-words"),
               job::north_text(angle), false);
  gap(theme, ui::LengthName::space_3);
  north_dialog_buttons(ctx, look, theme, colors, angle, answer);
  ImGui::EndGroup();
}

void north_dialog_buttons(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme&,
                          const ui::ThemeColors& colors, std::int16_t angle, NorthAnswer& answer) {
  // Screen points: inside the dialog's group a window offset would count
  // the group's own indent twice.
  const float left = ImGui::GetCursorScreenPos().x;
  const ui::Response none = ui::with_hover_help(
      ctx,
      ui::row_button(ctx, look, colors, ui::id("north-none"), "No compass", ui::job_screen_row),
      "Take the compass off the plan and the printouts");
  if (none.clicked) answer.kind = NorthAnswer::Kind::remove_compass;
  const float spacing = ImGui::GetStyle().ItemSpacing.x;
  // Measured before drawing, so that the pair ends at the dialog's right edge. If the two buttons
  // came to 60 and 80 with a spacing of 8, the part would be 148 wide and Cancel would start 340 -
  // 148 = 192 points from the left.
  const float right_part =
      ui::button_width(look, "Cancel") + spacing + ui::button_width(look, "Set north");
  ImGui::SameLine();
  ImGui::SetCursorScreenPos(
      {left + north_dialog_width - right_part, ImGui::GetCursorScreenPos().y});
  north_dialog_set_cancel(ctx, look, colors, angle, answer);
}

void north_dialog_set_cancel(ui::FrameContext& ctx, const ui::UiLook& look,
                             const ui::ThemeColors& colors, std::int16_t angle,
                             NorthAnswer& answer) {
  const ui::Response cancel = ui::with_hover_help_and_key(
      ctx, ui::row_button(ctx, look, colors, ui::id("north-cancel"), "Cancel", ui::job_screen_row),
      "Keep north as it was", "Esc");
  // Leaves the kind and the edited angle as they are; closing is all it asks for.
  if (cancel.clicked) answer.close = true;
  ImGui::SameLine();
  const ui::Response set = ui::with_hover_help(
      ctx,
      ui::primary_button(ctx, look, colors, ui::id("north-set"), "Set north", ui::job_screen_row),
      "Put this north on the job");
  if (set.clicked) {
    answer.kind = NorthAnswer::Kind::set_north;
    answer.angle = angle;
  }
}

}  // namespace session
}  // namespace plyfold::app::screen
