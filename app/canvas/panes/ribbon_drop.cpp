/*
 * Draws the picked tab's button groups in rows under the folded strip and decides each frame
 * whether they stay up. The open tab's number is kept in js.ribbon_drop, where 255 means none, and
 * each way of closing writes 255 there. A frame first closes a drop whose fold or tab has changed,
 * then wraps and draws the groups and runs a clicked command. Escape and presses elsewhere are
 * read last, and only when no command was clicked.
 */
#include "app/canvas/panes/ribbon_drop.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdint>

#include "app/canvas/panes/job_keys.hpp"
#include "app/commands/ribbon_panel.hpp"
#include "app/commands/run_command.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/input_readers.hpp"

namespace plyfold::app::canvas {
inline namespace panes {

namespace {

constexpr float strip_height = 30;
constexpr float band_height = 90;

// Edges count as inside, so no press falls between the strip and the drop, which share a line.
bool inside(const ui::Rect& r, float x, float y) {
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// A large button ends the column of small ones before it. One large button 40 wide, then small
// ones of 30, 50, 20 and 60, gives 14 + 42 + 54 + 64 = 174.
float group_width(const commands::RibbonLook& look, const commands::RibbonGroup& group) {
  float width = 14;
  float column = 0;
  int in_column = 0;
  const auto end_column = [&] {
    // An empty column adds no width, so the closing call at the end is right after a full column
    // too.
    if (in_column > 0) width += column + 4;
    column = 0;
    in_column = 0;
  };
  for (const commands::RibbonButton& b : group.buttons) {
    if (!b.small) {
      end_column();
      width += commands::ribbon_button_width(look, b) + 2;
      continue;
    }
    column = std::max(column, commands::ribbon_button_width(look, b));
    if (++in_column == 3) end_column();
  }
  end_column();
  return width;
}

// The open drop-down list of a ribbon button, where one is open.
std::optional<ui::Rect> open_button_list() {
  const ImGuiContext& g = *GImGui;
  for (const ImGuiPopupData& popup : g.OpenPopupStack) {
    // A popup asked for but not yet begun has no window, hence no rectangle to test.
    if (popup.Window == nullptr) continue;
    const ImRect r = popup.Window->Rect();
    return ui::Rect{r.Min.x, r.Min.y, r.Max.x, r.Max.y};
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::pair<std::size_t, std::size_t>> ribbon_group_rows(
    const commands::RibbonLook& look, const std::vector<commands::RibbonGroup>& groups,
    float width) {
  std::vector<std::pair<std::size_t, std::size_t>> rows;
  std::size_t first = 0;
  float row = 0;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const float w = group_width(look, groups[i]);
    // The first test lets a group wider than the width have a row of its own instead of ending an
    // empty row. Widths 100, 80 and 90 at a width of 200 give (0, 2) and (2, 3).
    if (i > first && row + w > width) {
      rows.emplace_back(first, i);
      first = i;
      row = 0;
    }
    row += w;
  }
  // Runs for an empty list too, giving (0, 0), so the drop is at least one band high.
  rows.emplace_back(first, groups.size());
  return rows;
}

bool ribbon_drop_is_away(const ui::Rect& strip, const ui::Rect& drop,
                         const std::optional<ui::Rect>& open_menu, float x, float y) {
  if (inside(strip, x, y) || inside(drop, x, y)) return false;
  return !(open_menu && inside(*open_menu, x, y));
}

void ribbon_drop(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                 commands::CommandHost& host) {
  if (js.ribbon_drop == 255) return;
  if (!commands::ribbon_is_folded(js.ribbon_folded, ctx.screen.height()) ||
      js.ribbon_drop != js.ribbon_tab) {
    js.ribbon_drop = 255;
    return;
  }
  const ui::Rect& band = js.ribbon_rect;
  const ui::Rect strip{band.left, band.top, band.right, band.top + strip_height};
  const ui::Rect drop{band.left, strip.bottom, band.right, strip.bottom + band_height};
  const ui::ThemeColors& colors = args.theme.colors(args.kind);
  const commands::RibbonLook look = commands::ribbon_look(args.look, args.theme, colors);
  const std::vector<commands::RibbonGroup> groups = commands::ribbon_tabs(
      js, ctx, host, static_cast<commands::RibbonTab>(std::min<std::uint8_t>(js.ribbon_drop, 4)));
  // The 20 is the 10 left free at each side of a row below; change them together.
  const float inner = std::max(band.width() - 20, 1.0f);
  const auto rows = ribbon_group_rows(look, groups, inner);
  const float height = band_height * static_cast<float>(rows.size());

  ImGui::SetNextWindowPos({band.left, strip.bottom});
  ImGui::SetNextWindowSize({std::max(band.width(), 1.0f), height});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ui::im_vec4(colors.panel));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::Begin("ribbon drop", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollWithMouse |
                   ImGuiWindowFlags_NoFocusOnAppearing);
  const ui::Rect area{band.left, strip.bottom, band.right, strip.bottom + height};
  ctx.log_node(ui::id("panel", "ribbon drop"), ui::AccessRole::group, "ribbon drop", area);
  std::optional<commands::Command> command;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const float top = strip.bottom + band_height * static_cast<float>(k);
    const std::vector<commands::RibbonGroup> row(
        groups.begin() + static_cast<std::ptrdiff_t>(rows[k].first),
        groups.begin() + static_cast<std::ptrdiff_t>(rows[k].second));
    if (auto clicked = commands::ribbon_groups_row(
            ctx, look, row, {band.left + 10, top, band.right - 10, top + band_height},
            area.bottom)) {
      command = clicked;
    }
  }
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  const float line = static_cast<float>(colors.stroke_rule);
  if (line > 0) {
    // Up by half the stroke, so the whole line stays in the window: 2 thick at a bottom of 150, it
    // is centred on 149.
    const float y = area.bottom - line / 2;
    painter.AddLine({area.left, y}, {area.right, y}, ui::im_color(colors.border), line);
  }
  ImGui::End();
  ImGui::PopStyleVar(3);
  ImGui::PopStyleColor();

  // Returning here keeps the click that ran a command from also being read as a press away.
  if (command) {
    js.ribbon_drop = 255;
    js.command_ran = true;
    commands::run_command(js, ctx, host, *command);
    return;
  }
  const ui::RibbonDropInput input = ui::ribbon_drop_input(ctx, !job_question_up(js));
  // `drop` is one band high; this stretches it over the wrapped rows, or a press on the second row
  // would count as away.
  const ui::Rect shown{drop.left, drop.top, drop.right, std::max(drop.bottom, area.bottom)};
  if (input.escape) {
    js.ribbon_drop = 255;
  } else if (input.press_x && input.press_y &&
             ribbon_drop_is_away(strip, shown, open_button_list(), *input.press_x,
                                 *input.press_y)) {
    js.ribbon_drop = 255;
  }
}

}  // namespace panes
}  // namespace plyfold::app::canvas
