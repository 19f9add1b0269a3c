/*
 * Measures a leftover wall from its two corners, decides whether its room allows taking it out,
 * and draws the panel with both answers. One refusal, worked out at the start of the frame, drives
 * the note, the Delete button's state and its hover text, so the three can't disagree. Clicks come
 * back as a single action for the caller to carry out.
 */
#include "app/props/sections/leftover_wall_panel.hpp"

#include <imgui.h>

#include <cstdint>
#include <limits>

#include "app/props/rows/item_texts.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "base/arith.hpp"

namespace plyfold::app::props {
inline namespace sections {
namespace {

// |b - a|, held to the 64-bit range.
units::Length extent(units::Length a, units::Length b) {
  // The subtraction stops at the range's ends instead of overflowing. The lowest 64-bit value has
  // no positive counterpart, so negating it would be undefined; the largest value is given in its
  // place.
  const units::Length d = base::saturating_sub(b, a);
  if (d >= 0) return d;
  return d == std::numeric_limits<units::Length>::min() ? std::numeric_limits<units::Length>::max()
                                                        : -d;
}

}  // namespace

// The first reason that applies wins, so a room both locked and merged is reported as locked.
std::optional<plan::RefusalCode> leftover_wall_refusal(const LeftoverWallRoom& room) {
  if (room.locked) return plan::RefusalCode::locked;
  if (room.merged) return plan::RefusalCode::merged_room;
  if (!room.drawn) return plan::RefusalCode::measured_room;
  return std::nullopt;
}

LeftoverWallSizes leftover_wall_sizes(const plan::walls::LeftoverWall& wall) {
  const units::Length dx = extent(wall.low.x, wall.high.x);
  const units::Length dy = extent(wall.low.y, wall.high.y);
  LeftoverWallSizes sizes;
  // The vertical flag, not the longer side, decides which extent is the length. For a vertical
  // wall from (0, 0) to (72, 1920) the length is 1920, the thickness 72 and the floor 138240.
  sizes.length = wall.vertical ? dy : dx;
  sizes.thickness = wall.vertical ? dx : dy;
  sizes.floor = base::saturating_mul(sizes.length, sizes.thickness);
  return sizes;
}

std::optional<LeftoverWallAction> leftover_wall_panel(ui::FrameContext& ctx, const ui::UiLook& look,
                                                      const ui::Theme& theme,
                                                      const ui::ThemeColors& colors, ui::UiId area,
                                                      const LeftoverWallRoom& room,
                                                      const plan::walls::LeftoverWall& wall) {
  std::optional<LeftoverWallAction> action;
  ImFont* small = ui::style_font(look, theme, ui::StyleName::small);
  const std::optional<plan::RefusalCode> refusal = leftover_wall_refusal(room);
  item_title(ctx, look, theme, colors, area, "Leftover wall");
  item_note(ctx, look, theme, colors, area, plan::walls::leftover_wall_note(room.name, refusal));
  item_space(theme);

  const LeftoverWallSizes sizes = leftover_wall_sizes(wall);
  ui::properties_value_row(ctx, look, theme, colors, area, "Length",
                           units::length_text(sizes.length));
  ui::properties_value_row(ctx, look, theme, colors, area, "Thickness",
                           units::fmt_length(sizes.thickness));
  ui::properties_value_row(ctx, look, theme, colors, area, "Floor it adds",
                           units::fmt_area(sizes.floor));

  const ui::Response pick =
      ui::text_button(ctx, look, area.with("leftover wall room"), "Room: " + room.name);
  ui::with_hover_help(ctx, pick, "Pick the room this wall is in", small);
  // An action holding an id picks that room; the Delete branch sends an action holding none. Both
  // differ from the empty optional returned when nothing was clicked.
  if (pick.clicked) action = LeftoverWallAction{room.id};
  ImGui::SameLine();
  const ui::Response del =
      ui::text_button(ctx, look, area.with("delete wall"), "Delete wall", !refusal.has_value());
  // The Delete click is read only in the branch without a refusal, so a refused wall can't give a
  // delete action. That branch also runs after the room button's, so its action replaces a room
  // pick of the same frame.
  if (refusal) {
    ui::with_hover_help(ctx, del, plan::walls::wall_not_removable_text(*refusal, room.name), small);
  } else {
    ui::with_hover_help_and_key(ctx, del, "Take this wall out: the floor fills in where it stood",
                                "Delete", small);
    if (del.clicked) action = LeftoverWallAction{std::nullopt};
  }
  return action;
}

}  // namespace sections
}  // namespace plyfold::app::props
