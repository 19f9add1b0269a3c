/*
 * Shows one window's measurements as two typed rows and a read-only one, and turns what the user
 * does into at most one action for the caller. The window and room are only read, so a typed value
 * shows up here once the caller has applied the action and passes the changed window in. The
 * checks run in drawing order and share one result, which makes that order the priority between
 * them.
 */
#include "app/props/sections/window_panel.hpp"

#include <imgui.h>

#include <cmath>
#include <string>

#include "app/props/rows/item_texts.hpp"
#include "app/ui/fields/entry_fields.hpp"
#include "app/ui/fields/field_rows.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "base/arith.hpp"
#include "units/length.hpp"

namespace plyfold::app::props {
inline namespace sections {

std::optional<WindowPanelAction> window_panel(ui::FrameContext& ctx, const ui::UiLook& look,
                                              const ui::Theme& theme, const ui::ThemeColors& colors,
                                              ui::UiId area, const WindowRoom& room,
                                              const plan::PlacedSpan& window) {
  using Kind = WindowPanelAction::Kind;
  std::optional<WindowPanelAction> action;
  ImFont* small = ui::style_font(look, theme, ui::StyleName::small);
  item_title(ctx, look, theme, colors, area, "Window");
  item_note(ctx, look, theme, colors, area,
            "Drawn only: a window changes no SF, perimeter, seam or cut.");
  item_space(theme);

  // Built from the window's number, its of_drawn_room flag and its room, so fields of different
  // windows don't share an id; the last part, "width" or "from", separates the two rows of one
  // window.
  const ui::UiId key =
      ui::id("window-field", window.number, window.of_drawn_room).with(window.room);
  // Holds a view into room.name, not a copy, so the room must outlive both field rows. An empty
  // value means the rows can be typed in.
  const std::optional<std::string_view> locked =
      room.locked ? std::optional<std::string_view>(room.name) : std::nullopt;
  const std::string width = units::length_text(window.width);
  if (auto v = ui::properties_field_row<units::Length>(
          ctx, look, theme, colors, area, key.with("width"),
          {"Width", "", "NOT MEASURED", width,
           "The window's width, yours: type it, or drag its ends on the plan"},
          locked, ui::length_entry_field)) {
    action = WindowPanelAction{Kind::set_width, *v, {}};
  }
  // The position is kept as a corner distance plus a shift, and the row shows their sum: 100 and
  // -4 show as the length 96. The saturating add stops at the type's limit where a plain sum would
  // overflow.
  const std::string from =
      units::length_text(base::saturating_add(window.from_corner, window.shift));
  if (auto v = ui::properties_field_row<units::Length>(
          ctx, look, theme, colors, area, key.with("from"),
          {"From corner", "", "NOT MEASURED", from,
           "From the wall's corner to the window: type it, or drag the window along its wall"},
          locked, ui::length_entry_field)) {
    // Carries the whole distance from the corner as typed, not a shift, so whoever applies it has
    // to work out the stored parts.
    action = WindowPanelAction{Kind::move, *v, {}};
  }
  ui::properties_value_row(ctx, look, theme, colors, area, "Wall",
                           units::length_text_whole_inches(window.wall_length));

  const std::string room_label = "Room: " + room.name;
  const ui::Response pick = ui::text_button(ctx, look, area.with("window room"), room_label);
  ui::with_hover_help(ctx, pick, "Pick the room this window is in", small);
  // Each kind fills only its own member: picking a room uses the id and leaves the length at 0,
  // while the typed rows use the length and leave the id empty.
  if (pick.clicked) action = WindowPanelAction{Kind::pick_room, 0, room.id};
  ImGui::SameLine();
  const ui::Response del = ui::text_button(ctx, look, area.with("delete window"), "Delete window");
  ui::with_hover_help_and_key(ctx, del, "Delete this window", "Delete", small);
  if (del.clicked) action = WindowPanelAction{Kind::remove, 0, {}};
  return action;
}

}  // namespace sections
}  // namespace plyfold::app::props
