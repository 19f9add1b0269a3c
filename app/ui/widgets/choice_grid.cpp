/*
 * Decides how many columns a grid of choices gets and draws its buttons. The column choice comes
 * from two_column_fit, so this grid and the choice chips break at the same width. choice_button
 * draws through styled_button, lays the accent outline on top and then rewrites the node that the
 * button logged.
 */
#include "app/ui/widgets/choice_grid.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

namespace {

// One width per label, in the order given; 0 for each when there is no font.
std::vector<float> label_widths(const UiLook& look, std::span<const std::string> labels) {
  ImFont* font = look.font(look.text.button);
  std::vector<float> out;
  for (const std::string& label : labels)
    out.push_back(font ? font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, label.data(),
                                             label.data() + label.size())
                             .x
                       : 0);
  return out;
}

}  // namespace

std::vector<bool> choice_labels_fit(const UiLook& look, std::span<const std::string> labels,
                                    float column) {
  const float padding = ImGui::GetStyle().FramePadding.x;
  std::vector<bool> out;
  // The same test as two_column_fit's, answered per label: 80 wide with padding 6 needs 80 + 12 +
  // 8 = 100.
  for (const float w : label_widths(look, labels)) out.push_back(column >= w + 2 * padding + 8);
  return out;
}

std::vector<ChoiceRow> make_choice_rows(const UiLook& look, std::span<const std::string> labels,
                                        float width) {
  const std::vector<float> widths = label_widths(look, labels);
  const TwoColumnFit fit = two_column_fit(width, widths, ImGui::GetStyle().FramePadding.x);
  const std::size_t per_row = fit.two_per_row ? 2 : 1;
  std::vector<ChoiceRow> rows;
  // Five labels in twos give rows starting at 0, 2 and 4, the last holding one; no labels give no
  // rows.
  for (std::size_t i = 0; i < labels.size(); i += per_row)
    rows.push_back({i, std::min(per_row, labels.size() - i), fit.button_width});
  return rows;
}

Response choice_button(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId id,
                       bool selected, std::string_view label, std::string_view accessible,
                       float min_width, float min_height) {
  ButtonStyle style = plain_button_style(look, colors.is_dark ? ThemeKind::dark : ThemeKind::light);
  if (selected) {
    // The pressed fill stays plain, so pressing a selected button still shows.
    style.rest.fill = colors.accent_soft;
    style.hovered.fill = colors.accent_soft;
  }
  // A label wider than the column widens its button instead of being squeezed.
  const float natural = button_width(look, label);
  const Response r =
      styled_button(ctx, look, id, label, style, true, std::max(min_width, natural), min_height);
  if (selected && colors.stroke_control > 0) {
    // A stroke is centred on its path, so moving in by half its width keeps the outline within the
    // button.
    const float half = colors.stroke_control / 2.0f;
    ImGui::GetWindowDrawList()->AddRect(
        {r.rect.left + half, r.rect.top + half}, {r.rect.right - half, r.rect.bottom - half},
        im_color(colors.accent), style.rest.radius, 0, colors.stroke_control);
  }
  // Must follow styled_button with nothing logged in between, as it edits the last node.
  AccessNode& node = ctx.log.back();
  node.role = AccessRole::segment;
  node.label = std::string(accessible);
  node.state.selected = selected;
  return r;
}

}  // namespace widgets
}  // namespace plyfold::app::ui
